// The calls of the frame's API that go on unchanged to the header, the body
// or the paging bar, item by item; the frame's own behaviour (layout,
// scrolling, events, menus, configuration, export) is in IBaseTable.cpp.
#include "IBaseTable.h"

#include <limits>

#include "CBaseTableHeader.h"
#include "CLumaret.h"
#include "CPagingQueryWidget.h"
#include "IBaseTablePanel.h"

namespace UW {

// Items

int IBaseTable::realRowCount() { return rowCount(); }
// Does nothing at this level, and neither does removeRow(): a call that ends here leaves the rows
// as they are.
void IBaseTable::clear() {}
void IBaseTable::removeRow(int) {}
// Takes the same path as itemText(), so without a body it gives an empty string too.
QString IBaseTable::itemTextFromAll(int rowID, int columnID) { return itemText(rowID, columnID); }

// Without a body the answer is the largest int, not 0, because 0 is an ordinary cell value.
// Callers have to test for it before they add to it or compare it.
int IBaseTable::itemInt(int rowID, int columnID) const
{
    if (!m_pPanel)
        return std::numeric_limits<int>::max();
    // The row goes on as an ID, but the column is first turned into its position by the header.
    // Without a header columnIndex() gives -1, and that -1 is what the body receives.
    return m_pPanel->itemInt(rowID, columnIndex(columnID));
}

// The marker for a missing body is the largest long long here, so it has to be tested before the
// result is narrowed to int; narrowed, it no longer equals the marker of itemInt().
long long IBaseTable::itemLonglong(int rowID, int columnID) const
{
    if (!m_pPanel)
        return std::numeric_limits<long long>::max();
    return m_pPanel->itemLonglong(rowID, columnIndex(columnID));
}

// The marker is the largest finite double, not NaN or infinity, so std::isfinite() does not detect
// it. Compare with std::numeric_limits<double>::max().
double IBaseTable::itemDouble(int rowID, int columnID) const
{
    if (!m_pPanel)
        return std::numeric_limits<double>::max();
    return m_pPanel->itemDouble(rowID, columnIndex(columnID));
}

// An empty string stands for a missing body and cannot be told apart from an empty text that the
// body itself returns.
QString IBaseTable::itemText(int rowID, int columnID)
{
    if (!m_pPanel)
        return QString();
    return m_pPanel->itemText(rowID, columnIndex(columnID));
}

QVariant::Type IBaseTable::itemType(int rowID, int columnID)
{
    if (!m_pPanel)
        return QVariant::Invalid;
    return m_pPanel->itemType(rowID, columnIndex(columnID));
}

tavvik::CFlags<tavvik::EFormatNumberFlag> IBaseTable::itemFlag(int rowID, int columnID)
{
    if (!m_pPanel)
        return tavvik::CFlags<tavvik::EFormatNumberFlag>();
    return m_pPanel->itemFlag(rowID, columnIndex(columnID));
}

// ---------------------------------------------------------------------------
// Header forwarding

int IBaseTable::columnCount() const { return m_pHeader ? m_pHeader->columnCount() : 0; }
int IBaseTable::columnID(int index) const { return m_pHeader ? m_pHeader->columnID(index) : -1; }
// Turns a column ID into its present position. The item calls above and the _byIndex calls below
// rely on it, since they give the body a position, not an ID.
int IBaseTable::columnIndex(int columnID) const { return m_pHeader ? m_pHeader->columnIndex(columnID) : -1; }
int IBaseTable::columnWidth(int columnID) const { return m_pHeader ? m_pHeader->columnWidth(columnID) : 0; }
bool IBaseTable::columnVisible(int columnID) const { return m_pHeader ? m_pHeader->columnVisible(columnID) : false; }
bool IBaseTable::columnLocked(int columnID) const { return m_pHeader ? m_pHeader->columnLocked(columnID) : false; }

// The fallback is true here, while columnVisible() and columnLocked() fall back to false. With a
// header present, an unknown column answers false.
bool IBaseTable::columnFilterable(int columnID) const
{
    return m_pHeader ? m_pHeader->columnFilterable(columnID) : true;
}

QString IBaseTable::columnHeader(int columnID) const
{
    return m_pHeader ? m_pHeader->columnHeader(columnID) : QString();
}

// Without a header the text is dropped, not kept: a header created later does not get it from
// here.
void IBaseTable::setColumnHeader(int columnID, QString text)
{
    if (m_pHeader)
        m_pHeader->setColumnHeader(columnID, text);
}

void IBaseTable::setColumnFilterable(int columnID, bool filterable)
{
    if (m_pHeader)
        m_pHeader->setColumnFilterable(columnID, filterable);
}

void IBaseTable::setColumnHeaderFilteredStyle(int columnID, bool filtered)
{
    if (m_pHeader)
        m_pHeader->setColumnHeaderFilteredStyle(columnID, filtered);
}

void IBaseTable::setColumnHeaderSettingIconShow(int columnID)
{
    if (m_pHeader)
        m_pHeader->setColumnSetIconShow(columnID);
}

// The header keeps these two pointers themselves and reads them again when columns are added, so
// they must point to strings that outlive it, such as literals.
void IBaseTable::setHeaderTextInfo(const char* colorKey, const char* fontKey)
{
    if (m_pHeader)
        m_pHeader->setHeaderTextInfo(colorKey, fontKey);
}

void IBaseTable::setHeaderImage(QString image, int left, int top, int right, int bottom)
{
    if (m_pHeader)
        m_pHeader->setHeaderImage(image, left, top, right, bottom);
}

void IBaseTable::setHeaderColor(CButtonColor colors)
{
    if (m_pHeader)
        m_pHeader->setHeaderColor(colors);
    recalcAndUpdate(size());
}

// Leaves a key stored by setHeaderHeightKey() in place; only the header's present height changes.
void IBaseTable::setHeaderHeight(int height)
{
    if (m_pHeader)
        m_pHeader->setHeaderHeight(height);
    // The header has just fixed its own height, so the frame has to be laid out again around it.
    recalcAndUpdate(size());
}

void IBaseTable::setHeaderNumTextInfo(const char* colorKey, const char* fontKey, const char* text)
{
    if (m_pHeader)
        m_pHeader->setHeaderNumTextInfo(colorKey, fontKey, text);
    recalcAndUpdate(size());
}

// A null key returns before anything changes: the old key and the old height both stay.
void IBaseTable::setHeaderHeightKey(const char* key)
{
    if (!key)
        return;
    // Stored before the header is tested, so the key is remembered even when there is no header to
    // size yet.
    m_headerHeightKey = key;
    // The key is resolved to a number here and the header gets only that number, so the header
    // cannot look the size up again by itself.
    if (m_pHeader)
        m_pHeader->setHeaderHeight(lumaret()->getSize(QString::fromLatin1(key)));
    recalcAndUpdate(size());
}

// ---------------------------------------------------------------------------
// Body forwarding

int IBaseTable::rowCount() const { return m_pPanel ? m_pPanel->rowCount() : 0; }
int IBaseTable::rowID(int rowIndex) const { return m_pPanel ? m_pPanel->rowID(rowIndex) : -1; }
int IBaseTable::rowIndex(int rowID) const { return m_pPanel ? m_pPanel->rowIndex(rowID) : -1; }
int IBaseTable::itemHeight() const { return m_pPanel ? m_pPanel->itemHeight() : 0; }
int IBaseTable::selectedRow() const { return m_pPanel ? m_pPanel->selectedRow() : -1; }
std::set<int> IBaseTable::selectedRows() const { return m_pPanel ? m_pPanel->selectedRows() : std::set<int>(); }
// Takes a row ID; setSelectedRowIndex() is the variant for a position.
void IBaseTable::setSelectedRow(int rowID) { if (m_pPanel) m_pPanel->setSelectedRow(rowID); }
void IBaseTable::setSelectedRowMove(int rowID) { if (m_pPanel) m_pPanel->setSelectedRowMove(rowID); }
int IBaseTable::getSortColumnID() const { return m_pPanel ? m_pPanel->getSortColumnID() : -1; }
int IBaseTable::getSortOrder() const { return m_pPanel ? m_pPanel->getSortOrder() : -1; }
void IBaseTable::sortByColumn(int columnID, int order) { if (m_pPanel) m_pPanel->sortByColumn(columnID, order); }
void IBaseTable::reverseSortByColumn(int columnID) { if (m_pPanel) m_pPanel->reverseSortByColumn(columnID); }
// Without a body both ends of the range are -1, so a loop from start to end inclusive would still
// run once, with index -1. Test for a negative start first.
int IBaseTable::getStartRowIndex() const { return m_pPanel ? m_pPanel->getStartRowIndex() : -1; }
int IBaseTable::getEndRowIndex() const { return m_pPanel ? m_pPanel->getEndRowIndex() : -1; }
void IBaseTable::adjustLastRowIndex() { if (m_pPanel) m_pPanel->adjustLastRowIndex(); }
void IBaseTable::drawCurStockBackground(int row, bool on) { if (m_pPanel) m_pPanel->drawCurStockBackground(row, on); }
void IBaseTable::setSortShow(bool show) { if (m_pPanel) m_pPanel->setSortShow(show); }
void IBaseTable::setColUnitText(int columnID, QString text) { if (m_pPanel) m_pPanel->setColUnitText(columnID, text); }
void IBaseTable::setPanelFocus() { if (m_pPanel) m_pPanel->setFocus(); }

// The body selects by row ID, so the position is translated first: if row ID 17 stands at position
// 3, a call with 3 selects 17.
void IBaseTable::setSelectedRowIndex(int rowIndex)
{
    if (m_pPanel)
        m_pPanel->setSelectedRow(m_pPanel->rowID(rowIndex));
}

CBaseTableColumnWidgetDelegate* IBaseTable::columnDelegate(int columnID) const
{
    return m_pPanel ? m_pPanel->columnDelegate(columnID) : nullptr;
}

void IBaseTable::setMotionColorKeys(const char* plainKey, const char* riseKey, const char* fallKey)
{
    if (m_pPanel)
        m_pPanel->setMotionColorKeys(plainKey, riseKey, fallKey);
}

void IBaseTable::setItemSelectedBackgroundColorKey(const char* key, const char* noFocusKey)
{
    if (m_pPanel)
        m_pPanel->setItemSelectedBackgroundColorKey(key, noFocusKey);
}

void IBaseTable::setItemSelectedTextColorKey(const char* key, bool textColorOnly)
{
    if (m_pPanel)
        m_pPanel->setItemSelectedTextColorKey(key, textColorOnly);
}

void IBaseTable::setNumberColumnSelectedBackgroundColorKey(const char* key, const char* noFocusKey)
{
    if (m_pPanel)
        m_pPanel->setNumberColumnSelectedBackgroundColorKey(key, noFocusKey);
}

// The body's _byIndex calls take a position, so the ID is translated at the time of the call. With
// column ID 5 at position 2 this sends 2, while setColumnBoldFont() below sends the ID 5 itself.
void IBaseTable::setColumnFlashChange(int columnID, bool flash)
{
    if (m_pPanel)
        m_pPanel->setColumnFlashChange_byIndex(columnIndex(columnID), flash);
}

// Translated to a position like the flash setting above; setMotionColorKeys() is the variant
// without a column.
void IBaseTable::setColumnMotionColorKeys(int columnID, const char* plainKey, const char* riseKey,
                                          const char* fallKey)
{
    if (m_pPanel)
        m_pPanel->setMotionColorKeys_byIndex(columnIndex(columnID), plainKey, riseKey, fallKey);
}

void IBaseTable::setColumnBoldFont(int columnID, bool bold)
{
    if (m_pPanel)
        m_pPanel->setColumnBoldFont(columnID, bold);
}

void IBaseTable::setColumnDrawFocusEnterBkwhenSorted(int columnID, bool draw)
{
    if (m_pPanel)
        m_pPanel->setColumnDrawFocusEnterBkwhenSorted(columnID, draw);
}

void IBaseTable::setColumnShowIcon(int columnID, bool show)
{
    if (m_pPanel)
        m_pPanel->setColumnShowIcon(columnID, show);
}

void IBaseTable::setBackgroundColorKey(const char* key, const char* numberColumnKey)
{
    // A null key is allowed on this line: QString::fromLatin1() turns it into a null string, which
    // replaces the stored key. The number column's key is not kept by the frame.
    m_backgroundColorKey = QString::fromLatin1(key);
    if (m_pPanel)
        m_pPanel->setBackgroundColorKey(key, numberColumnKey);
    update();
}

// ---------------------------------------------------------------------------
// Paging bar forwarding

int IBaseTable::getDisplayCountPerPage() const
{
    // 0 means there is no paging bar, so a caller that divides a total by this count must test it
    // first.
    return m_pPagingWidget ? m_pPagingWidget->getDisplayCountPerPage() : 0;
}

CTablePageSetting IBaseTable::getPageSetting() const
{
    return m_pPagingWidget ? m_pPagingWidget->getPageSetting() : CTablePageSetting();
}

void IBaseTable::resetPageNum(int page) { if (m_pPagingWidget) m_pPagingWidget->resetPageNum(page); }
// The argument type picks the overload: a list of texts goes to setRowItsms(), an EPageQueryType
// to setRowItems(). The two widget calls differ by one letter.
void IBaseTable::setPagingQueryType(QStringList items) { if (m_pPagingWidget) m_pPagingWidget->setRowItsms(items); }
void IBaseTable::setPagingQueryType(EPageQueryType type) { if (m_pPagingWidget) m_pPagingWidget->setRowItems(type); }
void IBaseTable::setSimplePagingQueryType() { if (m_pPagingWidget) m_pPagingWidget->setSimplePagingQueryType(); }
void IBaseTable::setTotalCount(int total) { if (m_pPagingWidget) m_pPagingWidget->setTotalDataCount(total); }

// Switches the bar's first and end buttons, not the bar as a whole.
void IBaseTable::setPageButtonVisible(bool visible)
{
    if (m_pPagingWidget)
        m_pPagingWidget->setFirstEndButtonVisible(visible);
}

void IBaseTable::setPagingQueryBtnEnable(int buttonId, bool enabled)
{
    if (m_pPagingWidget)
        m_pPagingWidget->setPagingQueryBtnEnable(buttonId, enabled);
}

} // namespace UW
