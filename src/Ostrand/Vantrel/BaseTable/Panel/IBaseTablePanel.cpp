#include "IBaseTablePanel.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cfloat>
#include <climits>

#include "CBaseTableCellPainter.h"
#include "CBaseTableColumnWidgetDelegate.h"
#include "CBaseTableHeader.h"
#include "CLogCenter.h"
#include "CLumaret.h"
#include "CSimpleText.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "IBaseTablePanelColumn.h"
#include "KDLog.h"
#include "NumberFormat.h"

namespace UW {

namespace {

const int kMinNumberColumnWidth = 32;
const int kNumberColumnPadding = 12;
const int kColumnUpdateTableID = 345;  // DTID_COLUMN_UPDATE
const int kColumnUpdateSwitch = 31;    // LSW_COLUMN_UPDATE
const int kTimingTableID = 88;         // DTID_TIMING
const int kTimingSwitch = 101;         // LSW_TIMING
const int kPanelFocusSwitch = 13;      // LSW_PANEL_FOCUS

} // namespace

IBaseTablePanel::IBaseTablePanel(int tableID, CBaseTableHeader* header, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_i_basetablepanel"), false, parent)
    , m_nTableID(tableID)
    , m_flag(BTF_DEFAULT)
    , m_pHeader(header)
    , m_pNumberColumn(nullptr)
    , m_nItemHeight(20)
    , m_nSplitLineWidth(1)
    , m_backgroundColorKey(nullptr)
    , m_numberBackgroundColorKey(nullptr)
    , m_splitLineColorKey(nullptr)
    , m_sortSplitLineColorKey(nullptr)
    , m_sortNoActiveSplitLineColorKey(nullptr)
    , m_pCellPainter(nullptr)
    , m_pNumberCellPainter(nullptr)
    , m_nSortColumnID(-1)
    , m_nBackupSortColumnID(-1)
    , m_nSortOrder(-1)
    , m_nBackupSortOrder(-1)
    , m_selectedTextColorKey(nullptr)
    , m_selectedBackgroundColorKey(nullptr)
    , m_selectedNoFocusBackgroundColorKey(nullptr)
    , m_numberFontKey(nullptr)
    , m_nHorizontalPosition(0)
    , m_nVerticalPosition(0)
    , m_bSelectedTextColorOnly(false)
    , m_bStatStyle(false)
    , m_bColumnBoldFont(false)
    , m_bDrawCurStockBackground(false)
    , m_nCurStockRow(0)
{
    setFocusPolicy(Qt::StrongFocus);
}

IBaseTablePanel::~IBaseTablePanel()
{
    // The widgets still borrow the painters, but none paints from here on.
    delete m_pCellPainter;
    m_pCellPainter = nullptr;
    delete m_pNumberCellPainter;
    m_pNumberCellPainter = nullptr;
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (column)
            column->deleteLater();
    }
    m_columns.clear();
    m_releasedColumns.clear();
}

// --- virtual slots ---

void IBaseTablePanel::setFontSize(int, int, bool) {}

void IBaseTablePanel::setBackgroundColorKey(const char* key, const char* numberColumnKey)
{
    m_backgroundColorKey = key;
    m_numberBackgroundColorKey = numberColumnKey;
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (column)
            column->setBackgroundColorKey(key);
    }
    if (m_pNumberColumn)
        m_pNumberColumn->setBackgroundColorKey(numberColumnKey);
    updateColumns();
    update();
}

void IBaseTablePanel::setSplitLine(const char* colorKey, int width, const char* sortColorKey,
                                   const char* sortNoActiveColorKey)
{
    m_splitLineColorKey = colorKey;
    // A negative width would make the row pitch smaller than a row.
    m_nSplitLineWidth = std::max(width, 0);
    m_sortSplitLineColorKey = sortColorKey;
    m_sortNoActiveSplitLineColorKey = sortNoActiveColorKey;
    forEachColumn([&](IBaseTablePanelColumn* column) {
        column->setSplitLine(colorKey, m_nSplitLineWidth, sortColorKey, sortNoActiveColorKey);
    });
}

void IBaseTablePanel::setMotionColorKeys(const char* plainKey, const char* riseKey, const char* fallKey)
{
    forEachColumn([&](IBaseTablePanelColumn* column) { column->setMotionColorKeys(plainKey, riseKey, fallKey); });
}

void IBaseTablePanel::setItemHeight(int height)
{
    m_nItemHeight = IBaseTablePanelColumn::boundedItemHeight(height);
    forEachColumn([&](IBaseTablePanelColumn* column) { column->setItemHeight(m_nItemHeight); });
}

void IBaseTablePanel::clearColumns()
{
    clearColumnsImpl();
    if (m_pNumberColumn)
        m_pNumberColumn->raise();
    updateUi();
}

void IBaseTablePanel::setColumnCount(int count)
{
    while (m_columns.size() < count) {
        IBaseTablePanelColumn* column = acquireColumn(m_columns.size());
        initColumn(column);
        m_columns.append(column);
    }
    if (m_pNumberColumn) {
        m_pNumberColumn->raise();
        m_pNumberColumn->setCellPainter(m_pNumberCellPainter);
        m_pNumberColumn->setBackgroundColorKey(m_numberBackgroundColorKey);
    }
    updateUi();
}

void IBaseTablePanel::addColumn(int columnID)
{
    IBaseTablePanelColumn* column = acquireColumn(columnID);
    initColumn(column);
    m_columns.append(column);
    updateUi();
}

void IBaseTablePanel::removeColumn_byIndex(int index)
{
    if (index < 0 || index >= m_columns.size() || !m_columns.at(index))
        return;
    releaseColumn(m_columns.takeAt(index));
    updateUi();
}

int IBaseTablePanel::itemInt(int row, int columnIndex) const
{
    const IBaseTablePanelColumn* column = getColumnConst_byIndex(columnIndex);
    return column ? column->itemInt(row) : INT_MAX;
}

long long IBaseTablePanel::itemLonglong(int row, int columnIndex) const
{
    const IBaseTablePanelColumn* column = getColumnConst_byIndex(columnIndex);
    return column ? column->itemLonglong(row) : LLONG_MAX;
}

double IBaseTablePanel::itemDouble(int row, int columnIndex) const
{
    const IBaseTablePanelColumn* column = getColumnConst_byIndex(columnIndex);
    return column ? column->itemDouble(row) : DBL_MAX;
}

QString IBaseTablePanel::itemText(int row, int columnIndex)
{
    IBaseTablePanelColumn* column = getColumn_byIndex(columnIndex);
    return column ? column->itemText(row) + column->getColUnit() : QString();
}

QVariant::Type IBaseTablePanel::itemType(int row, int columnIndex)
{
    IBaseTablePanelColumn* column = getColumn_byIndex(columnIndex);
    return column ? column->itemType(row) : QVariant::Invalid;
}

tavvik::CFlags<tavvik::EFormatNumberFlag> IBaseTablePanel::itemFlag(int row, int columnIndex)
{
    IBaseTablePanelColumn* column = getColumn_byIndex(columnIndex);
    return column ? column->itemFlag(row) : tavvik::CFlags<tavvik::EFormatNumberFlag>();
}

void IBaseTablePanel::setSelectedRow(int rowID)
{
    forEachColumn([&](IBaseTablePanelColumn* column) { column->setSelectedRow(rowID); });
    confirmShowRow_byIndex(rowIndex(rowID));
}

void IBaseTablePanel::setSelectedRowMove(int rowID)
{
    forEachColumn([&](IBaseTablePanelColumn* column) { column->setSelectedRow(rowID); });
    confirmShowRowMove_byIndex(rowIndex(rowID));
}

void IBaseTablePanel::toggleRowSelectedByCtrl(int rowID)
{
    forEachColumn([&](IBaseTablePanelColumn* column) { column->toggleRowSelectedByCtrl(rowID); });
    confirmShowRow_byIndex(rowIndex(rowID));
}

void IBaseTablePanel::shiftSelectRowsByShiftEnd(int rowID)
{
    forEachColumn([&](IBaseTablePanelColumn* column) { column->shiftSelectRowsByShiftEnd(rowID); });
    confirmShowRow_byIndex(rowIndex(rowID));
}

void IBaseTablePanel::setPosition(int horizontalPosition, int, int verticalPosition)
{
    m_nHorizontalPosition = horizontalPosition;
    m_nVerticalPosition = verticalPosition;
    forEachColumn([&](IBaseTablePanelColumn* column) { column->setVerticalPosition(verticalPosition); });
    updateUi();
    deliverEvent(EVT_TABLE_PANEL_LAYOUT_CHANGED, m_nTableID, 0, QString(), nullptr);
}

// --- column list ---

IBaseTablePanelColumn* IBaseTablePanel::acquireColumn(int columnID)
{
    IBaseTablePanelColumn* column = m_releasedColumns.take(columnID);
    if (column) {
        column->setParent(this);
    } else {
        column = createColumn(columnID);
        Q_ASSERT(column);
        connect(column, &IBaseTablePanelColumn::widgetDelegateChanged, this,
                [this, column] { emit columnDelegateChanged(column); });
    }
    column->show();
    return column;
}

void IBaseTablePanel::releaseColumn(IBaseTablePanelColumn* column)
{
    if (!column)
        return;
    m_releasedColumns.insert(column->columnID(), column);
    column->hide();
}

void IBaseTablePanel::initColumn(IBaseTablePanelColumn* column)
{
    if (!column)
        return;
    column->setCellPainter(m_pCellPainter);
    column->setFlag(m_flag);
    column->setBackgroundColorKey(m_backgroundColorKey);
    column->setSplitLine(m_splitLineColorKey, m_nSplitLineWidth, m_sortSplitLineColorKey,
                         m_sortNoActiveSplitLineColorKey);
    column->setItemHeight(m_nItemHeight);
    column->setItemSelectedBackgroundColorKey(m_selectedBackgroundColorKey, m_selectedNoFocusBackgroundColorKey);
    column->setItemSelectedTextColorKey(m_selectedTextColorKey, m_bSelectedTextColorOnly);
    column->setVerticalPosition(m_nVerticalPosition);
    column->setStatStyle(m_bStatStyle);
    column->setDrawItemSelectedTextBackground(m_nCurStockRow, m_bDrawCurStockBackground);
}

void IBaseTablePanel::clearColumnsImpl()
{
    for (IBaseTablePanelColumn* column : qAsConst(m_columns))
        releaseColumn(column);
    m_columns.clear();
}

void IBaseTablePanel::moveColumn_byIndex(int from, int to)
{
    if (from != to) {
        moveColumnImpl_byIndex(from, to);
        const IBaseTablePanelColumn* moved = getColumnConst_byIndex(to);
        if (moved && moved->columnLocked())
            setNewDrawBorderColumn_byIndex(lockedColumnCount() - 1);
    }
    updateUi();
}

void IBaseTablePanel::moveColumnImpl_byIndex(int from, int to)
{
    if (from == to || from < 0 || from >= m_columns.size() || !m_columns.at(from))
        return;
    IBaseTablePanelColumn* column = m_columns.takeAt(from);
    m_columns.insert(std::min(std::max(to, 0), m_columns.size()), column);
}

void IBaseTablePanel::setColumnLocked_byIndex(int index, bool locked)
{
    IBaseTablePanelColumn* column = getColumn_byIndex(index);
    if (!column || column->columnLocked() == locked)
        return;
    setColumnLockedImpl_byIndex(index, locked);
    // The header already counts the change.
    const int lockedCount = lockedColumnCount();
    moveColumnImpl_byIndex(index, locked ? lockedCount - 1 : lockedCount);
    setNewDrawBorderColumn_byIndex(lockedCount - 1);
    updateUi();
}

void IBaseTablePanel::setColumnLockedImpl_byIndex(int index, bool locked)
{
    if (IBaseTablePanelColumn* column = getColumn_byIndex(index))
        column->setColumnLocked(locked);
}

void IBaseTablePanel::setNewDrawBorderColumn_byIndex(int index)
{
    if (m_pNumberColumn)
        m_pNumberColumn->setDrawBorder(index < 0);
    const int count = columnCount();
    for (int i = 0; i < count; ++i) {
        if (IBaseTablePanelColumn* column = getColumn_byIndex(i))
            column->setDrawBorder(i == index);
    }
}

void IBaseTablePanel::updateByHeaderConfig()
{
    if (m_columns.isEmpty())
        return;
    const int count = columnCount();
    for (int i = 0; i < count; ++i) {
        const int id = m_pHeader->columnID(i);
        int found = -1;
        for (int j = i; j < count && j < m_columns.size(); ++j) {
            const IBaseTablePanelColumn* column = m_columns.at(j);
            if (column && column->columnID() == id) {
                found = j;
                break;
            }
        }
        if (found >= 0)
            moveColumnImpl_byIndex(found, i);
        setColumnLockedImpl_byIndex(i, m_pHeader->columnLocked(id));
        if (IBaseTablePanelColumn* column = getColumn_byIndex(i))
            column->setColumnVisible(m_pHeader->columnVisible(id));
        updateUi();
    }
    setNewDrawBorderColumn_byIndex(lockedColumnCount() - 1);
}

void IBaseTablePanel::setColumnVisible_byIndex(int index, bool visible)
{
    if (IBaseTablePanelColumn* column = getColumn_byIndex(index))
        column->setColumnVisible(visible);
    updateUi();
}

void IBaseTablePanel::setColumnWidth_byIndex(int index, int width)
{
    if (IBaseTablePanelColumn* column = getColumn_byIndex(index))
        column->setColumnWidth(width);
}

void IBaseTablePanel::dragColumnToPos_byIndex(int index, int globalX)
{
    if (IBaseTablePanelColumn* column = getColumn_byIndex(index))
        column->move(mapFromGlobal(QPoint(globalX, 0)).x(), column->y());
}

void IBaseTablePanel::autoShiftColumn_byIndex(int index, int dx)
{
    if (IBaseTablePanelColumn* column = getColumn_byIndex(index))
        column->move(column->x() + dx, column->y());
}

void IBaseTablePanel::raiseColumn_byIndex(int index)
{
    const int lockedCount = lockedColumnCount();
    if (index >= 0 && index < lockedCount) {
        for (int i = 0; i < lockedCount; ++i) {
            IBaseTablePanelColumn* column = getColumn_byIndex(i);
            if (column && i != index)
                column->lower();
        }
    }
    const int count = columnCount();
    for (int i = lockedCount; i < count; ++i) {
        IBaseTablePanelColumn* column = getColumn_byIndex(i);
        if (column && i != index)
            column->lower();
    }
}

// --- layout ---

void IBaseTablePanel::updateUi()
{
    recalcAndUpdate(size());
}

void IBaseTablePanel::recalcAndUpdate(QSize)
{
    if (!m_pHeader)
        return;
    const int h = height();
    if (m_pNumberColumn)
        m_pNumberColumn->setGeometry(0, 0, m_pHeader->numberButtonWidth(), h);
    // Lowering in display order leaves each widget above the ones after it:
    // the locked block covers the scrolled columns that slide under it, and
    // the row-number column, never lowered, stays above all.
    const int count = m_pHeader->columnCount();
    for (int i = 0; i < count && i < m_columns.size(); ++i) {
        IBaseTablePanelColumn* column = m_columns.at(i);
        if (!column)
            continue;
        const int id = m_pHeader->columnID(i);
        column->setGeometry(m_pHeader->columnLeft(id), 0, m_pHeader->columnWidth(id), h);
        column->lower();
    }
}

void IBaseTablePanel::updateColumns()
{
    if (m_nTableID == kColumnUpdateTableID && tavvik::CLogCenter::conLogEnabled(kColumnUpdateSwitch))
        tavvik::kdDebugNew("UPDATE : by panels");
    forEachColumn([&](IBaseTablePanelColumn* column) { column->update(); });
}

// --- rows ---

int IBaseTablePanel::rowCount() const
{
    return m_pNumberColumn ? m_pNumberColumn->rowCount() : 0;
}

int IBaseTablePanel::getCellTotalHeight() const
{
    return m_pNumberColumn ? m_pNumberColumn->getCellTotalHeight() : 0;
}

int IBaseTablePanel::getStartRowIndex() const
{
    return m_pNumberColumn ? m_pNumberColumn->getStartRowIndex() : -1;
}

int IBaseTablePanel::getEndRowIndex() const
{
    return m_pNumberColumn ? m_pNumberColumn->getEndRowIndex() : -1;
}

int IBaseTablePanel::selectedRow() const
{
    return m_pNumberColumn ? m_pNumberColumn->selectedRow() : -1;
}

std::set<int> IBaseTablePanel::selectedRows()
{
    return m_pNumberColumn ? m_pNumberColumn->selectedRows() : std::set<int>();
}

int IBaseTablePanel::yToRowID(int y) const
{
    return m_pNumberColumn ? m_pNumberColumn->yToRowID(y) : -1;
}

int IBaseTablePanel::rowCountPerView() const
{
    return (std::min(height(), getCellTotalHeight()) - m_nSplitLineWidth) / rowPitch();
}

void IBaseTablePanel::adjustLastRowIndex()
{
    const int r = rowIndex(selectedRow());
    if (static_cast<long long>(rowPitch()) * (r + 1LL - getStartRowIndex()) > height())
        confirmShowRow_byIndex(getEndRowIndex() + 1);
}

// --- header queries ---

int IBaseTablePanel::columnCount() const
{
    return m_pHeader ? m_pHeader->columnCount() : 0;
}

int IBaseTablePanel::columnID(int index) const
{
    return m_pHeader ? m_pHeader->columnID(index) : -1;
}

int IBaseTablePanel::columnIndex(int columnID) const
{
    return m_pHeader ? m_pHeader->columnIndex(columnID) : -1;
}

int IBaseTablePanel::xToColumnIndex(int x) const
{
    return m_pHeader ? m_pHeader->xToColumnIndex(x) : -1;
}

int IBaseTablePanel::lockedColumnCount() const
{
    return m_pHeader ? m_pHeader->lockedColumnCount() : 0;
}

int IBaseTablePanel::panelWidth() const
{
    return m_pHeader ? m_pHeader->headerWidth() : 0;
}

// --- widgets ---

const IBaseTablePanelColumn* IBaseTablePanel::getColumnConst_byIndex(int index) const
{
    return index >= 0 && index < m_columns.size() ? m_columns.at(index) : nullptr;
}

IBaseTablePanelColumn* IBaseTablePanel::getColumn_byIndex(int index)
{
    return index >= 0 && index < m_columns.size() ? m_columns.at(index) : nullptr;
}

IBaseTablePanelColumn* IBaseTablePanel::getColumn(int columnID)
{
    return getColumn_byIndex(columnIndex(columnID));
}

const IBaseTablePanelColumn* IBaseTablePanel::getColumnConst(int columnID) const
{
    return getColumnConst_byIndex(columnIndex(columnID));
}

CBaseTableColumnWidgetDelegate* IBaseTablePanel::columnDelegate(int columnID)
{
    IBaseTablePanelColumn* column = getColumn(columnID);
    return column ? column->getWidgetDelegate() : nullptr;
}

int IBaseTablePanel::getAdjustedWidth_byIndex(int index) const
{
    const IBaseTablePanelColumn* column = getColumnConst_byIndex(index);
    return column ? column->getAdjustedWidth() : 0;
}

int IBaseTablePanel::getAdjustVisibleWidth_byIndex(int index) const
{
    const IBaseTablePanelColumn* column = getColumnConst_byIndex(index);
    return column ? column->getAdjustVisibleRowsColumnWidth() : 0;
}

// --- sort state ---

void IBaseTablePanel::backupSortColumnID()
{
    m_nBackupSortColumnID = m_nSortColumnID;
    m_nBackupSortOrder = m_nSortOrder;
    m_nSortColumnID = -1;
}

void IBaseTablePanel::resetSortColumnID()
{
    m_nSortColumnID = m_nBackupSortColumnID;
    m_nSortOrder = m_nBackupSortOrder;
}

// --- appearance ---

void IBaseTablePanel::setMotionColorKeys_byIndex(int index, const char* plainKey, const char* riseKey,
                                                 const char* fallKey)
{
    if (IBaseTablePanelColumn* column = getColumn_byIndex(index))
        column->setMotionColorKeys(plainKey, riseKey, fallKey);
}

void IBaseTablePanel::setItemSelectedBackgroundColorKey(const char* key, const char* noFocusKey)
{
    m_selectedBackgroundColorKey = key;
    m_selectedNoFocusBackgroundColorKey = noFocusKey;
    forEachColumn([&](IBaseTablePanelColumn* column) { column->setItemSelectedBackgroundColorKey(key, noFocusKey); });
}

void IBaseTablePanel::setItemSelectedTextColorKey(const char* key, bool textColorOnly)
{
    m_selectedTextColorKey = key;
    m_bSelectedTextColorOnly = textColorOnly;
    forEachColumn([&](IBaseTablePanelColumn* column) { column->setItemSelectedTextColorKey(key, textColorOnly); });
}

void IBaseTablePanel::setNumberColumnSelectedBackgroundColorKey(const char* key, const char* noFocusKey)
{
    if (m_pNumberColumn)
        m_pNumberColumn->setItemSelectedBackgroundColorKey(key, noFocusKey);
}

void IBaseTablePanel::setNumberTextInfo(const char* colorKey, const char* fontKey, EAligns align)
{
    if (m_pNumberColumn)
        m_pNumberColumn->setTextInfo(colorKey, fontKey, align);
    m_numberFontKey = fontKey;
    resetNumberColumnWidth();
}

void IBaseTablePanel::setSortShow(bool show)
{
    forEachColumn([&](IBaseTablePanelColumn* column) { column->setSortShow(show); });
}

void IBaseTablePanel::drawCurStockBackground(int row, bool on)
{
    m_nCurStockRow = row;
    m_bDrawCurStockBackground = on;
    forEachColumn([&](IBaseTablePanelColumn* column) { column->drawCurStockBackground(row, on); });
}

void IBaseTablePanel::setFlag(EBaseTableFlags flag)
{
    m_flag = flag;
    forEachColumn([&](IBaseTablePanelColumn* column) { column->setFlag(flag); });
    updateUi();
}

void IBaseTablePanel::setCellPainter(CBaseTableCellPainter* painter)
{
    // Handing back the painter already held keeps both painters as they are.
    if (painter != m_pCellPainter || !m_pNumberCellPainter) {
        if (painter != m_pCellPainter)
            delete m_pCellPainter;
        m_pCellPainter = painter;
        if (m_pNumberCellPainter != painter)
            delete m_pNumberCellPainter;
        m_pNumberCellPainter = new CBaseTableCellPainter;
    }
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (column && column != m_pNumberColumn)
            column->setCellPainter(m_pCellPainter);
    }
    if (m_pNumberColumn)
        m_pNumberColumn->setCellPainter(m_pNumberCellPainter);
}

void IBaseTablePanel::setColumnBoldFont(int columnID, bool bold)
{
    if (IBaseTablePanelColumn* column = getColumn(columnID)) {
        m_bColumnBoldFont = bold;
        column->setColumnBoldFont(bold);
    }
}

void IBaseTablePanel::setColumnShowIcon(int columnID, bool show)
{
    if (IBaseTablePanelColumn* column = getColumn(columnID))
        column->setColumnShowIcon(show);
}

void IBaseTablePanel::setColumnDrawFocusEnterBkwhenSorted(int columnID, bool draw)
{
    if (IBaseTablePanelColumn* column = getColumn(columnID))
        column->setColumnDrawFocusEnterBkwhenSorted(draw);
}

void IBaseTablePanel::setColUnitText(int columnID, QString text)
{
    if (IBaseTablePanelColumn* column = getColumn(columnID))
        column->setColUnitText(std::move(text));
}

void IBaseTablePanel::setColumnDelegate(int columnID, CBaseTableColumnWidgetDelegate* delegate)
{
    if (IBaseTablePanelColumn* column = getColumn(columnID))
        column->setWidgetDelegate(delegate);
}

void IBaseTablePanel::setColumnFlashChange_byIndex(int index, bool flash)
{
    if (IBaseTablePanelColumn* column = getColumn_byIndex(index))
        column->setFlashChange(flash);
}

// --- selection and scrolling ---

void IBaseTablePanel::selectRow_byIndex(int rowIndex, Qt::KeyboardModifiers modifiers, int columnID)
{
    const int id = rowID(rowIndex);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (m_flag.testFlag(BTF_MULTI_SELECT) && ctrl != shift) {
        if (ctrl) {
            toggleRowSelectedByCtrl(id);
            deliverEvent(EVT_TABLE_ROWS_SELECTED, m_nTableID, id, QStringLiteral("1"), &columnID);
        } else {
            shiftSelectRowsByShiftEnd(id);
            deliverEvent(EVT_TABLE_ROWS_SELECTED, m_nTableID, id, QStringLiteral("0"), &columnID);
        }
        return;
    }
    setSelectedRow(id);
    deliverEvent(EVT_TABLE_ROW_SELECTED, m_nTableID, id, ctrl ? QStringLiteral("1") : QStringLiteral("0"),
                 &columnID);
}

void IBaseTablePanel::confirmShowRow_byIndex(int rowIndex)
{
    const int total = getCellTotalHeight();
    const int view = height();
    if (total <= view)
        return;
    const int pitch = rowPitch();
    const long long r = rowIndex == rowCount() - 1 ? rowIndex + 1LL : rowIndex;
    const int top = static_cast<int>(std::clamp<long long>(r * pitch + m_nSplitLineWidth, 0, total));
    int bottom = m_nItemHeight + top - view;
    if (m_flag.testFlag(BTF_ROW_SCROLL) && pitch > 0)
        bottom -= bottom % pitch;
    const int low = std::min(std::max(bottom, 0), total);
    if (m_nVerticalPosition < low)
        deliverEvent(EVT_TABLE_VSCROLL_TO, -1, low, QString(), nullptr);
    else if (m_nVerticalPosition > top)
        deliverEvent(EVT_TABLE_VSCROLL_TO, -1, top, QString(), nullptr);
}

void IBaseTablePanel::confirmShowRowMove_byIndex(int rowIndex)
{
    const int start = getStartRowIndex();
    const int end = getEndRowIndex();
    const int half = (end - start) / 2;
    if ((end + start) / 2 <= rowIndex)
        confirmShowRow_byIndex(rowIndex + half);
    else
        confirmShowRow_byIndex(rowIndex - half);
}

void IBaseTablePanel::handleKeyUpDown(QKeyEvent* event)
{
    const bool up = event->key() == Qt::Key_Up;
    const int r = rowIndex(selectedRow());
    const int start = getStartRowIndex();
    const int end = getEndRowIndex();
    const int pitch = rowPitch();
    int target = up ? r - 1 : r + 1;
    if (m_flag.testFlag(BTF_ROW_SCROLL) && (r < start || r > end)) {
        // The selection scrolled out of view: go to the edge row in view; a
        // last row showing half or less is skipped.
        const int edge = up ? end : start;
        const int rest = pitch > 0 ? height() % pitch : 0;
        target = (!up || rest > pitch / 2) ? edge : std::max(edge - 1, 0);
    }
    if (target < 0 || target >= rowCount())
        return;
    selectRow_byIndex(target, event->modifiers(), -1);
}

// --- row-number column ---

int IBaseTablePanel::getNumberColumnWidth() const
{
    if (!m_flag.testFlag(BTF_NUMBER_COLUMN))
        return 0;
    const int rows = m_pNumberColumn ? m_pNumberColumn->rowCount() : 0;
    const int widest = Quennet::getMaxSameLevel(rows);
    const QFont* font = lumaret()->getFont(QLatin1String(m_numberFontKey));
    const int width = CSimpleText::getSize(QString::number(widest), *font).width() + kNumberColumnPadding;
    return width > kMinNumberColumnWidth ? width : kMinNumberColumnWidth;
}

void IBaseTablePanel::resetNumberColumnWidth()
{
    const int width = getNumberColumnWidth();
    deliverEvent(EVT_TABLE_NUMBER_COLUMN_WIDTH, -1, width, QString(), nullptr);
    if (!m_pNumberColumn)
        return;
    m_pNumberColumn->setColumnWidth(width);
    if (m_pHeader)
        m_pNumberColumn->resize(m_pHeader->numberButtonWidth(), m_pNumberColumn->height());
}

// --- widget handlers ---

void IBaseTablePanel::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
    if (procMouseEvent() && event->type() == QEvent::MouseButtonPress && event->button() == Qt::RightButton)
        deliverEvent(EVT_TABLE_CONTEXT_MENU, m_nTableID, 0, QString(), nullptr);
}

void IBaseTablePanel::keyPressEvent(QKeyEvent* event)
{
    const double started = tavvik::clockMSec();
    CVantrel::keyPressEvent(event);
    const int r = rowIndex(selectedRow());
    const int rows = rowCount();
    const bool rowScroll = m_flag.testFlag(BTF_ROW_SCROLL);
    switch (event->key()) {
    case Qt::Key_Delete:
        deliverEvent(EVT_TABLE_DELETE_KEY, m_nTableID, rowID(r), QString(), nullptr);
        break;
    case Qt::Key_Up:
        if (r >= 1)
            handleKeyUpDown(event);
        break;
    case Qt::Key_Down:
        if (r >= 0 && r < rows - 1)
            handleKeyUpDown(event);
        break;
    case Qt::Key_Home:
        if (r >= 0)
            selectRow_byIndex(0, event->modifiers(), -1);
        break;
    case Qt::Key_End:
        if (r >= 0)
            selectRow_byIndex(rows - 1, event->modifiers(), -1);
        break;
    case Qt::Key_PageUp:
        if (r >= 0) {
            if (rowScroll)
                deliverEvent(EVT_TABLE_VSCROLL_TO, -1, std::max(m_nVerticalPosition - height(), 0), QString(),
                             nullptr);
            else
                selectRow_byIndex(std::max(r - rowCountPerView(), 0), event->modifiers(), -1);
        }
        break;
    case Qt::Key_PageDown:
        if (r >= 0) {
            if (rowScroll)
                deliverEvent(EVT_TABLE_VSCROLL_TO, -1,
                             std::min(m_nVerticalPosition + height(), getCellTotalHeight()), QString(), nullptr);
            else
                selectRow_byIndex(std::min(r + rowCountPerView(), rows - 1), event->modifiers(), -1);
        }
        break;
    default:
        break;
    }
    if (m_nTableID == kTimingTableID && tavvik::CLogCenter::fileLogEnabled(kTimingSwitch))
        tavvik::kdDbgLogNew("%s : key = %d, time = %f msec.", "UW::IBaseTablePanel::keyPressEvent", event->key(),
                            tavvik::clockMSec() - started);
}

void IBaseTablePanel::focusInEvent(QFocusEvent* event)
{
    if (tavvik::CLogCenter::conLogEnabled(kPanelFocusSwitch))
        tavvik::kdDebugNew("[focus in] %p reason : %d.", static_cast<void*>(this), static_cast<int>(event->reason()));
    CVantrel::focusInEvent(event);  // sends EVT_WIDGET_ACTIVATED
    forEachColumn([&](IBaseTablePanelColumn* column) { column->setInFocus(true); });
}

void IBaseTablePanel::focusOutEvent(QFocusEvent* event)
{
    if (tavvik::CLogCenter::conLogEnabled(kPanelFocusSwitch))
        tavvik::kdDebugNew("[focus out] %p reason : %d.", static_cast<void*>(this), static_cast<int>(event->reason()));
    CVantrel::focusOutEvent(event);
    forEachColumn([&](IBaseTablePanelColumn* column) { column->setInFocus(false); });
}

void IBaseTablePanel::resizeEvent(QResizeEvent* event)
{
    CVantrel::resizeEvent(event);
    recalcAndUpdate(event->size());
    deliverEvent(EVT_TABLE_PANEL_LAYOUT_CHANGED, m_nTableID, 0, QString(), nullptr);
}

bool IBaseTablePanel::handleEvent(int type, int id, int value, QString text, void* data)
{
    if (type == EVT_LINE_EDIT_EDITING_FINISHED) {
        setFocus(Qt::TabFocusReason);
        return true;
    }
    return CVantrel::handleEvent(type, id, value, text, data);
}

void IBaseTablePanel::scaleChanged()
{
    resetNumberColumnWidth();
}

} // namespace UW
