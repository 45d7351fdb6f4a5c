/*
 * Implements one table column that stores its cells by row ID and displays them by row index, with
 * m_pRows translating between the two. Setters look a cell up by ID, store the value, record a
 * flash colour for the change, re-measure the row and mark the content dirty; onTimer later ends
 * the flash, and paintEvent walks the visible indices back to cells. Row storage, cell widgets,
 * row widths and editing live in four helper objects that have to stay in step. Adding a row
 * therefore prepares its cell before its width is pushed, and removing one releases editor, widget
 * and width before the row itself goes.
 */
#include "CBaseNormalTablePanelColumn.h"

#include <QChildEvent>
#include <QCursor>
#include <QDebug>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>

#include <cfloat>
#include <climits>
#include <cmath>

#include "CBaseNormalCellWidgets_p.h"
#include "CBaseNormalColumnEditing_p.h"
#include "CBaseNormalColumnRows_p.h"
#include "CBaseNormalColumnWidths_p.h"
#include "CBaseNormalTablePanelColumnEditHost_p.h"
#include "CBaseTableCellPainter.h"
#include "CBaseTableColumnWidgetDelegate.h"
#include "CLogCenter.h"
#include "CLumaret.h"
#include "CSimpleText.h"
#include "CTableManager.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "IBaseTableTipElement.h"
#include "KDLog.h"
#include "TableLines_p.h"

namespace UW {

namespace {

// Debug lines: one column of one application table, and paint timings.
const int kDebugTableID = 345;       // DTID_COLUMN_UPDATE
const int kDebugColumnID = 6;
const int kColumnUpdateSwitch = 31;  // LSW_COLUMN_UPDATE
const int kTimingTableID = 88;       // DTID_TIMING
const int kTimingSwitch = 101;       // LSW_TIMING

// Shortest life of a flash in milliseconds. A cell updated at 10000 keeps its flash on a tick at
// 10499 and loses it on a tick at 10500.
const double kFlashMSec = 500.0;
// Serves two comparisons with zero: an update time this close to zero counts as unset, and a paint
// this short is not logged.
const double kTolerance = 1e-5;

// Cells store the returned pointer and not a copy of the colour, so the theme object behind it has
// to outlive their use of it.
const QColor* themeColor(const char* key)
{
    return lumaret()->getColor(QLatin1String(key));
}

const QFont* themeFont(const char* key)
{
    return lumaret()->getFont(QLatin1String(key));
}

int marginSize()
{
    return lumaret()->getSize(QStringLiteral("siz_table_column_x_min_margin"));
}

// Any one of the three pointers being set makes the cell count as flashing. Clearing a flash
// therefore means nulling all three, as onTimer does.
bool isFlashing(const CBaseNormalTablePanelCell& cell)
{
    return cell.m_pUpdateBgColor || cell.m_pFlashTextColor || cell.m_pBorderColor;
}

} // namespace

// The helpers call back into the column: cell widgets ask for their rectangle, the width heap for
// a row's minimum width. The other helpers and the cell references are set up from m_pRows, so it
// has to be initialised before them.
CBaseNormalTablePanelColumn::CBaseNormalTablePanelColumn(int tableID, int columnID, const CBaseTableHeader* header,
                                                         const CRowIndexMap* rowIndexMap,
                                                         const QList<int>* rowIDList, const int* addingRowID,
                                                         QWidget* parent)
    : IBaseTablePanelColumn(tableID, columnID, header, parent)
    , m_pRows(new CBaseNormalColumnRows(rowIndexMap, rowIDList, addingRowID))
    , m_pCellWidgets(new CBaseNormalCellWidgets(
          this, *m_pRows, [this](int index, QSize size) { return cellRectInner_byIndex(index, size); }))
    , m_pWidths(new CBaseNormalColumnWidths([this](int rowID) { return getItemMinSize(rowID).width(); }))
    , m_pEditHost(new EditHost(*this))
    , m_pEditing(new CBaseNormalColumnEditing(*m_pEditHost, tableID, columnID))
    , m_bContentDirty(true)
    , m_rowItems(m_pRows->cells())
    , m_nRoughRowCount(m_pRows->roughRowCountRef())
    , m_bEditable(false)
    , m_bAutoDeleteWidget(true)
    , m_bItemDblClickEnabled(true)
    , m_bFlashOnly(false)
{
    setObjectName(QStringLiteral("vomb_telmora_cbasenormaltablepanelcolumn"));
    // Without tracking, Qt sends move events only while a button is held, and the widget delegate
    // would get no hover movement.
    setMouseTracking(true);
}

CBaseNormalTablePanelColumn::~CBaseNormalTablePanelColumn()
{
    // The editor goes while the column can still take its last events (its
    // focus loss finds the column idle).
    m_pEditing->deleteEditor();
}

// The two integer comparisons come first, so for other columns the log switch is not even queried
// on the frequent update paths.
void CBaseNormalTablePanelColumn::logColumnUpdate(const char* method) const
{
    if (m_nTableID == kDebugTableID && m_nColumnID == kDebugColumnID
        && tavvik::CLogCenter::conLogEnabled(kColumnUpdateSwitch))
        tavvik::kdDebugNew("UPDATE : by column : %s", method);
}

// --- row bookkeeping ---

int CBaseNormalTablePanelColumn::rowCount() const
{
    return m_pRows->rowCount();
}

int CBaseNormalTablePanelColumn::gapCount() const
{
    return m_pRows->freeCount();
}

int CBaseNormalTablePanelColumn::rowIndex(int rowID) const
{
    return m_pRows->rowIndex(rowID);
}

int CBaseNormalTablePanelColumn::rowID(int rowIndex) const
{
    return m_pRows->rowID(rowIndex);
}

// Turns a row ID into its display index, or -1 when the row has no place among the displayed rows.
// With three rows, indices 0 to 2 pass and a reported index of 3 becomes -1.
int CBaseNormalTablePanelColumn::placedIndex(int rowID) const
{
    const int index = rowIndex(rowID);
    return index >= 0 && index < rowCount() ? index : -1;
}

void CBaseNormalTablePanelColumn::childEvent(QChildEvent* event)
{
    // Keeps the widget bookkeeping right when a cell widget is deleted or reparented from outside.
    // The child may already be in its destructor here, so it can be compared by address but not
    // used as a QWidget.
    if (event->type() == QEvent::ChildRemoved)
        m_pCellWidgets->childRemoved(event->child());
    IBaseTablePanelColumn::childEvent(event);
}

void CBaseNormalTablePanelColumn::reuseCell(int rowID)
{
    // The cell's reset would delete its widget; a host that keeps its
    // widgets gets them back hidden instead.
    m_pCellWidgets->takeWidget(rowID, m_bAutoDeleteWidget);
    resetCell(&m_rowItems[rowID]);
}

// m_pRows decides whether a freed ID is recycled. A recycled cell still carries its former row's
// state and has to be reset, while a new one just takes the column defaults. Unlike setRowCount,
// this schedules no repaint or widget layout.
int CBaseNormalTablePanelColumn::addRow()
{
    bool reused = false;
    const int id = m_pRows->addRow(&reused);
    if (reused)
        reuseCell(id);
    else
        createCell(&m_rowItems[id], id);
    // Comes after the cell is prepared, because the heap measures the row through getItemMinSize,
    // which reads that cell.
    m_pWidths->push(id);
    return id;
}

// Returns the IDs of the rows that were added. Recycled IDs stand at the front of the list: with
// five IDs and reused = 2, entries 0 and 1 are reset and entries 2 to 4 are created. An empty list
// ends the call without a repaint.
QVector<int> CBaseNormalTablePanelColumn::setRowCount(int count)
{
    int reused = 0;
    const QVector<int> ids = m_pRows->setRowCount(count, &reused);
    if (ids.isEmpty())
        return ids;
    for (int i = 0; i < ids.size(); ++i) {
        if (i < reused)
            reuseCell(ids.at(i));
        else
            createCell(&m_rowItems[ids.at(i)], ids.at(i));
    }
    for (const int id : ids)
        m_pWidths->push(id);
    recalcAndUpdate(size());
    return ids;
}

// The order matters: editing hears of the removal first, then widget and width are released while
// the ID still refers to this row, and m_pRows gives the ID up last.
void CBaseNormalTablePanelColumn::removeRow(int rowID)
{
    m_pEditing->rowRemoving(rowID);
    // Editing has been told by now even if the ID turns out to have no cell or no displayed
    // position; nothing else is touched in that case.
    if (!hasCell(rowID) || placedIndex(rowID) < 0)
        return;
    m_pCellWidgets->takeWidget(rowID, m_bAutoDeleteWidget);
    m_pWidths->remove(rowID);
    m_pRows->removeRow(rowID);
}

// Ends a running edit before its row disappears, then empties the helpers. Widgets are deleted or
// handed back according to m_bAutoDeleteWidget, the same as in removeRow.
void CBaseNormalTablePanelColumn::clear()
{
    finishEditItemImpl();
    // Walks the cell store itself and not the displayed rows, so cells of rows that are not on
    // display give up their widgets too.
    for (int id = 0; id < m_rowItems.size(); ++id)
        m_pCellWidgets->takeWidget(id, m_bAutoDeleteWidget);
    m_pRows->clear();
    m_nVerticalPosition = 0;
    // Calls the base version directly because m_pRows has just been cleared; the override would
    // send the selection change to it again.
    IBaseTablePanelColumn::setSelectedRow(-1);
    m_pWidths->clear();
    if (m_pWidgetDelegate)
        m_pWidgetDelegate->clear();
}

// Gives this column the same row IDs in use as the other one, without copying cell values. If the
// other has a rough count of 5 with IDs 1 and 3 free, five rows are made here, the widths of 1 and
// 3 are taken out again, and both IDs are freed.
void CBaseNormalTablePanelColumn::resetRowsLike(const CBaseNormalTablePanelColumn& other)
{
    clear();
    setRowCount(other.m_pRows->roughRowCount());
    // setRowCount has pushed a width for the new rows, including those about to be freed. Left in
    // the heap, they would break its agreement with the rows in use.
    for (const int id : other.m_pRows->freeIDs())
        m_pWidths->remove(id);
    m_pRows->freeIdsLike(*other.m_pRows);
}

bool CBaseNormalTablePanelColumn::checkConsistency() const
{
    if (!m_pRows->checkConsistency())
        return false;
    if (!m_pCellWidgets->checkConsistency())
        return false;
    if (!m_pWidths->checkConsistency(*m_pRows))
        return false;
    // An open editor has to belong to a row that is still in use; with no edit running there is
    // nothing more to check.
    return !isEditing() || m_pRows->isInUse(editingRowID());
}

CBaseNormalTablePanelCell* CBaseNormalTablePanelColumn::getItemCell(int rowID)
{
    // An ID without a cell gives null, so callers have to test the result. The by-index variants
    // pass through the same check.
    return hasCell(rowID) ? &m_rowItems[rowID] : nullptr;
}

const CBaseNormalTablePanelCell* CBaseNormalTablePanelColumn::getItemCellConst(int rowID) const
{
    return hasCell(rowID) ? &m_rowItems.at(rowID) : nullptr;
}

CBaseNormalTablePanelCell* CBaseNormalTablePanelColumn::getItemCell_byIndex(int rowIndex)
{
    return getItemCell(rowID(rowIndex));
}

const CBaseNormalTablePanelCell* CBaseNormalTablePanelColumn::getItemCellConst_byIndex(int rowIndex) const
{
    return getItemCellConst(rowID(rowIndex));
}

QWidget* CBaseNormalTablePanelColumn::itemWidget(int rowID)
{
    return hasCell(rowID) ? m_rowItems[rowID].m_pWidget : nullptr;
}

const QWidget* CBaseNormalTablePanelColumn::itemWidgetConst(int rowID) const
{
    return hasCell(rowID) ? m_rowItems.at(rowID).m_pWidget : nullptr;
}

int CBaseNormalTablePanelColumn::widgetCount() const
{
    return m_pRows->widgetCount();
}

void CBaseNormalTablePanelColumn::qDebugInfo() const
{
    QString removed = QStringLiteral("(");
    // Leaves a trailing comma: free IDs 1 and 3 print as (1,3,).
    for (const int id : m_pRows->freeIDs())
        removed += QString::number(id) + QLatin1Char(',');
    removed += QLatin1Char(')');
    qDebug("column (%d) : m_rowItems size = %d, removed_rows = %s, m_nRoughRowCount = %d, rowCount() = %d.",
           m_nColumnID, m_rowItems.size(), qPrintable(removed), m_nRoughRowCount, rowCount());
}

// --- item setters ---

void CBaseNormalTablePanelColumn::afterValueSet(int rowID, CBaseNormalTablePanelCell& cell,
                                                EBaseTableCellBgFlag change, bool update, const char* method)
{
    // A change flag of BTCBF_NONE leaves a flash that is already running as it is, so setting an
    // equal value does not cut it short.
    setCellUpdateBgColor(&cell, change);
    updateRowWidth(rowID);
    afterStyleSet(update, method);
}

void CBaseNormalTablePanelColumn::afterStyleSet(bool update, const char* method)
{
    // Set even when update is false. A caller can change many cells without repainting and then
    // call updateContent once to get a single repaint.
    m_bContentDirty = true;
    // Callers that pass a null method name skip the update log.
    if (method)
        logColumnUpdate(method);
    // The parameter hides the method of the same name, hence the explicit this.
    if (update)
        this->update();
}

void CBaseNormalTablePanelColumn::setItemInt(int rowID, int value, FormatFlags flags, bool update)
{
    if (!hasCell(rowID))
        return;
    CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
    // The cell's setter runs while the arguments are evaluated. The new value is thus stored, and
    // its rise, fall or change flag known, before afterValueSet measures the row. The other value
    // setters depend on this as well.
    afterValueSet(rowID, cell, cell.setInt(value, flags, m_bFlashChange), update,
                  "UW::CBaseNormalTablePanelColumn::setItemInt");
}

void CBaseNormalTablePanelColumn::setItemLonglong(int rowID, long long value, FormatFlags flags, bool update)
{
    if (!hasCell(rowID))
        return;
    CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
    afterValueSet(rowID, cell, cell.setLonglong(value, flags, m_bFlashChange), update,
                  "UW::CBaseNormalTablePanelColumn::setItemLonglong");
}

void CBaseNormalTablePanelColumn::setItemDouble(int rowID, double value, int decimals, FormatFlags flags,
                                                bool update)
{
    if (!hasCell(rowID))
        return;
    CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
    afterValueSet(rowID, cell, cell.setDouble(value, decimals, flags, m_bFlashChange), update,
                  "UW::CBaseNormalTablePanelColumn::setItemDouble");
}

void CBaseNormalTablePanelColumn::setItemPriceDouble(int rowID, double price, double step, bool update)
{
    if (!hasCell(rowID))
        return;
    CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
    afterValueSet(rowID, cell, cell.setPriceDouble(price, step, m_bFlashChange), update,
                  "UW::CBaseNormalTablePanelColumn::setItemPriceDouble");
}

void CBaseNormalTablePanelColumn::setItemText(int rowID, const QString& text, bool update)
{
    if (!hasCell(rowID))
        return;
    CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
    afterValueSet(rowID, cell, cell.setText(text, m_bFlashChange), update,
                  "UW::CBaseNormalTablePanelColumn::setItemText");
}

void CBaseNormalTablePanelColumn::setItemPercentageColumn(int rowID, QString text, int, FormatFlags, bool update)
{
    if (!hasCell(rowID))
        return;
    CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
    // The text arrives already formatted, so the two unnamed parameters are ignored. Change
    // detection is passed as true here, where the other value setters pass m_bFlashChange.
    afterValueSet(rowID, cell, cell.setText(text, true), update, nullptr);
}

void CBaseNormalTablePanelColumn::setItemBackgroundColorKey(int rowID, const char* key, bool update)
{
    if (!hasCell(rowID))
        return;
    // The key is resolved now and the cell keeps the colour pointer. Colour does not affect the
    // text width, so the row is not measured again, unlike in the font setters.
    m_rowItems[rowID].m_pBackgroundColor = themeColor(key);
    afterStyleSet(update, "UW::CBaseNormalTablePanelColumn::setItemBackgroundColorKey");
}

void CBaseNormalTablePanelColumn::setItemTextColorKey(int rowID, const char* key, bool update)
{
    if (!hasCell(rowID))
        return;
    m_rowItems[rowID].m_pTextColor = themeColor(key);
    afterStyleSet(update, "UW::CBaseNormalTablePanelColumn::setItemTextColorKey");
}

void CBaseNormalTablePanelColumn::setItemTextAlignment(int rowID, EAligns align, bool update)
{
    if (!hasCell(rowID))
        return;
    m_rowItems[rowID].m_nAlign = static_cast<int>(align);
    afterStyleSet(update, "UW::CBaseNormalTablePanelColumn::setItemTextAlignment");
}

void CBaseNormalTablePanelColumn::setItemTextFont(int rowID, const QFont& font, bool update)
{
    if (!hasCell(rowID))
        return;
    // The cell holds a font pointer, and the caller's font may be a temporary. Registering it
    // yields a pointer the cell can keep.
    m_rowItems[rowID].m_pFont = lumaret()->registerCustomFont(font, true);
    updateRowWidth(rowID);
    afterStyleSet(update, "UW::CBaseNormalTablePanelColumn::setItemTextFont");
}

void CBaseNormalTablePanelColumn::setItemTextFontKey(int rowID, const char* key, bool update)
{
    if (!hasCell(rowID))
        return;
    m_rowItems[rowID].m_pFont = themeFont(key);
    updateRowWidth(rowID);
    afterStyleSet(update, "UW::CBaseNormalTablePanelColumn::setItemTextFontKey");
}

void CBaseNormalTablePanelColumn::setItemTextSpecialTagImg(int rowID, QString image, QString text, bool update)
{
    if (!hasCell(rowID))
        return;
    // Image and text are dropped when the column shows no icons, which matches getItemMinSize: it
    // adds the image width only for icon columns. The width update and repaint run either way.
    if (isColumnShowIcon()) {
        CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
        cell.m_qsTagImage = image;
        cell.m_qsTagText = text;
    }
    updateRowWidth(rowID);
    afterStyleSet(update, nullptr);
}

void CBaseNormalTablePanelColumn::setItemEditable(int rowID, bool editable)
{
    if (hasCell(rowID))
        m_rowItems[rowID].setEditable(editable);
}

void CBaseNormalTablePanelColumn::setItemEnabled(int rowID, bool enabled)
{
    if (!hasCell(rowID))
        return;
    // Repaints at once and leaves the content dirty flag alone, so no later updateContent call is
    // needed.
    m_rowItems[rowID].setEnabled(enabled);
    logColumnUpdate("UW::CBaseNormalTablePanelColumn::setItemEnabled");
    update();
}

void CBaseNormalTablePanelColumn::setCompareData(int rowID, double data)
{
    if (hasCell(rowID))
        m_rowItems[rowID].setCompareData(data);
}

void CBaseNormalTablePanelColumn::setItemWidget(int rowID, QWidget* widget, EAligns align, bool deleteOld)
{
    m_pCellWidgets->setItemWidget(rowID, widget, align, deleteOld, m_bColumnVisible, size());
}

// --- column-wide settings ---

void CBaseNormalTablePanelColumn::setBackgroundColorKey(const char* key)
{
    // Resolved once and shared by the cells in the loop. Cells created or recycled later look the
    // colour up again from m_backgroundColorKey.
    const QColor* color = themeColor(key);
    for (int id = 0; id < m_nRoughRowCount; ++id)
        m_rowItems[id].m_pBackgroundColor = color;
    IBaseTablePanelColumn::setBackgroundColorKey(key);
}

void CBaseNormalTablePanelColumn::setColUnitText(QString text)
{
    // Free and pending cells too: the unit holds for every row; cells made
    // later take it in createCell.
    for (CBaseNormalTablePanelCell& cell : m_rowItems)
        cell.setUnitText(text);
    m_qsColUnit = text;
    // Every row's width includes the unit.
    m_pWidths->refresh(*m_pRows);
}

void CBaseNormalTablePanelColumn::setColumnBoldFont(bool bold)
{
    IBaseTablePanelColumn::setColumnBoldFont(bold);
    // Covers cells that are not on display too. Bold can change how wide the text is, so the row
    // widths are measured again afterwards.
    for (CBaseNormalTablePanelCell& cell : m_rowItems)
        cell.m_bBoldFont = bold;
    m_pWidths->refresh(*m_pRows);
}

void CBaseNormalTablePanelColumn::setColumnEditable(bool editable)
{
    // Kept for later rows: createCell and resetCell copy it into new and recycled cells, while the
    // loop below handles the displayed ones.
    m_bEditable = editable;
    const int rows = rowCount();
    for (int index = 0; index < rows; ++index) {
        if (CBaseNormalTablePanelCell* cell = getItemCell_byIndex(index))
            cell->setEditable(editable);
    }
}

void CBaseNormalTablePanelColumn::setColumnVisible(bool visible)
{
    IBaseTablePanelColumn::setColumnVisible(visible);
    m_pCellWidgets->setVisible(visible);
}

// --- width heap ---

void CBaseNormalTablePanelColumn::setAutoWidth(bool on)
{
    m_pWidths->setOn(on, *m_pRows);
}

bool CBaseNormalTablePanelColumn::autoWidth() const
{
    return m_pWidths->isOn();
}

const CBaseTableItemWidthHeap& CBaseNormalTablePanelColumn::widthHeap() const
{
    return m_pWidths->heap();
}

void CBaseNormalTablePanelColumn::updateRowWidth(int rowID)
{
    // Measuring text on each value change is work with no use while automatic width is off.
    if (m_pWidths->isOn())
        m_pWidths->update(rowID);
}

// Uses the heap only if it has an entry and the column holds no cell widgets, whose size hints can
// change without a setter here running; otherwise the base class works the width out. With a
// widest row of 80 and a margin of 4 the result is 80 + 2 * 4 = 88.
int CBaseNormalTablePanelColumn::getAdjustedWidth() const
{
    const int widest = m_pWidths->widest();
    if (widest >= 0 && m_pRows->widgetCount() == 0)
        return widest + 2 * marginSize();
    return IBaseTablePanelColumn::getAdjustedWidth();
}

// --- item getters ---

int CBaseNormalTablePanelColumn::itemInt(int rowID) const
{
    // A missing cell reads as the type's largest value, here and in the two getters below. Callers
    // cannot tell that apart from a cell that really holds this value.
    return hasCell(rowID) ? m_rowItems.at(rowID).getInt() : INT_MAX;
}

long long CBaseNormalTablePanelColumn::itemLonglong(int rowID) const
{
    return hasCell(rowID) ? m_rowItems.at(rowID).getLonglong() : LLONG_MAX;
}

double CBaseNormalTablePanelColumn::itemDouble(int rowID) const
{
    return hasCell(rowID) ? m_rowItems.at(rowID).getDouble() : DBL_MAX;
}

QString CBaseNormalTablePanelColumn::itemText(int rowID)
{
    if (!hasCell(rowID))
        return QString();
    // Delegates know rows by the decimal text of the row ID, so row 12 is asked for as "12". Their
    // text is returned as it is, without the column unit.
    if (m_pWidgetDelegate)
        return m_pWidgetDelegate->getText(QString::number(rowID));
    return m_rowItems.at(rowID).getText() + m_qsColUnit;
}

QVariant::Type CBaseNormalTablePanelColumn::itemType(int rowID)
{
    return hasCell(rowID) ? m_rowItems.at(rowID).dataType() : QVariant::Invalid;
}

CBaseNormalTablePanelColumn::FormatFlags CBaseNormalTablePanelColumn::itemFlag(int rowID)
{
    return hasCell(rowID) ? m_rowItems.at(rowID).dataFlag() : FormatFlags();
}

// --- selection ---

void CBaseNormalTablePanelColumn::setSelectedRow(int rowID)
{
    // The row model records the selection first, so the base class already finds it in place when
    // it runs. The Ctrl and Shift variants keep the same order.
    m_pRows->setSelectedRow(rowID);
    IBaseTablePanelColumn::setSelectedRow(rowID);
}

void CBaseNormalTablePanelColumn::toggleRowSelectedByCtrl(int rowID)
{
    m_pRows->toggleRowSelectedByCtrl(rowID);
    IBaseTablePanelColumn::toggleRowSelectedByCtrl(rowID);
}

void CBaseNormalTablePanelColumn::shiftSelectRowsByShiftEnd(int rowID)
{
    m_pRows->shiftSelectRowsByShiftEnd(rowID);
    IBaseTablePanelColumn::shiftSelectRowsByShiftEnd(rowID);
}

std::set<int> CBaseNormalTablePanelColumn::selectedRows()
{
    return m_pRows->selectedRows();
}

bool CBaseNormalTablePanelColumn::isRowSelected(int rowID) const
{
    return m_pRows->isRowSelected(rowID);
}

int CBaseNormalTablePanelColumn::anchorRowID() const
{
    return m_pRows->anchorRowID();
}

bool CBaseNormalTablePanelColumn::isRowShouldRelocate_byIndex(int rowIndex, int order) const
{
    return m_pRows->isOutOfOrder(rowIndex, order);
}

// --- flash ---

void CBaseNormalTablePanelColumn::setCellUpdateBgColor(CBaseNormalTablePanelCell* cell, EBaseTableCellBgFlag flag)
{
    if (!cell || flag == BTCBF_NONE)
        return;
    // In this mode a rise or fall sets a highlight border and text colour and leaves the
    // background alone, while a plain change removes both again.
    if (m_bFlashOnly) {
        if (flag == BTCBF_CHANGED) {
            cell->m_pBorderColor = nullptr;
            cell->m_pFlashTextColor = nullptr;
        } else {
            cell->m_pBorderColor = themeColor("clr_table_highlight_border");
            cell->m_pFlashTextColor = themeColor("clr_table_falsh_text");
        }
        return;
    }
    switch (flag) {
    case BTCBF_RISE:
        cell->setUpdateBackgroundColorKey(m_motionRiseColorKey);
        break;
    case BTCBF_FALL:
        cell->setUpdateBackgroundColorKey(m_motionFallColorKey);
        break;
    case BTCBF_CHANGED:
        cell->setUpdateBackgroundColorKey(m_motionColorKey);
        break;
    default:
        break;
    }
}

// Ends expired flashes in every row, visible or not, so that a row scrolled into view later does
// not appear with an old flash.
void CBaseNormalTablePanelColumn::onTimer(double now)
{
    bool repaint = false;
    const int rows = rowCount();
    const int start = getStartRowIndex();
    const int end = getEndRowIndex();
    for (int index = 0; index < rows; ++index) {
        CBaseNormalTablePanelCell* cell = getItemCell_byIndex(index);
        // An update time of about zero means the cell has not been stamped, so the elapsed time
        // would be meaningless.
        if (!cell || std::fabs(cell->m_dUpdateTime) <= kTolerance || now - cell->m_dUpdateTime < kFlashMSec
            || !isFlashing(*cell))
            continue;
        cell->m_pUpdateBgColor = nullptr;
        cell->m_pFlashTextColor = nullptr;
        cell->m_pBorderColor = nullptr;
        // Both range ends are inclusive. With visible rows 10 to 30, a flash ending in row 40 is
        // cleared without causing a repaint.
        repaint = repaint || (index >= start && index <= end);
    }
    if (repaint)
        update();
}

// --- layout ---

void CBaseNormalTablePanelColumn::updateContent()
{
    if (!m_bContentDirty)
        return;
    m_bContentDirty = false;
    update();
}

void CBaseNormalTablePanelColumn::updateUi()
{
    recalcAndUpdate(size());
}

// Cell widgets and the editor are real child widgets that do not follow the painted rows by
// themselves. They are moved here whenever rows, size or scroll position change.
void CBaseNormalTablePanelColumn::recalcAndUpdate(QSize size)
{
    moveCellWidgets(size);
    moveEditingEditor(size);
    logColumnUpdate("UW::CBaseNormalTablePanelColumn::recalcAndUpdate");
    update();
}

void CBaseNormalTablePanelColumn::setVerticalPosition(int verticalPosition)
{
    // The base class has to take the new position first, since the widget and editor rectangles
    // worked out next depend on it.
    IBaseTablePanelColumn::setVerticalPosition(verticalPosition);
    recalcAndUpdate(size());
}

void CBaseNormalTablePanelColumn::setFontSize(int, bool) {}

void CBaseNormalTablePanelColumn::resizeEvent(QResizeEvent* event)
{
    IBaseTablePanelColumn::resizeEvent(event);
    recalcAndUpdate(event->size());
}

void CBaseNormalTablePanelColumn::moveCellWidget(int rowID, QSize size)
{
    m_pCellWidgets->moveCellWidget(rowID, size);
}

void CBaseNormalTablePanelColumn::moveCellWidgets(QSize size)
{
    m_pCellWidgets->moveCellWidgets(size);
}

// --- cells ---

void CBaseNormalTablePanelColumn::createCell(CBaseNormalTablePanelCell* cell, int)
{
    // The row argument is unused: the cell gets nothing but column-wide defaults. paintEvent
    // relies on this when it fills throwaway cells for rows that hold no data.
    if (!cell)
        return;
    cell->m_pBackgroundColor = themeColor(m_backgroundColorKey);
    cell->setEditable(m_bEditable);
    if (m_flag.testFlag(BTF_FIXED_FONT))
        cell->setFixFont();
    cell->m_bBoldFont = m_bColumnBoldFont;
    cell->setUnitText(m_qsColUnit);
}

void CBaseNormalTablePanelColumn::resetCell(CBaseNormalTablePanelCell* cell)
{
    if (!cell)
        return;
    if (m_flag.testFlag(BTF_FIXED_FONT))
        cell->setFixFont();
    cell->reset();
    // These follow reset() so that the column's current settings have the last word over whatever
    // the reset leaves in the cell.
    cell->m_pBackgroundColor = themeColor(m_backgroundColorKey);
    cell->setEditable(m_bEditable);
    cell->m_bBoldFont = m_bColumnBoldFont;
}

// Size the row needs, without margins; the width heap calls this for each row it measures. A cell
// widget decides alone through its size hint. Otherwise value and unit are measured together and a
// tag image is added: text 40 wide and an image of 16 give 40 + 16 + 5 = 61.
QSize CBaseNormalTablePanelColumn::getItemMinSize(int rowID) const
{
    if (!hasCell(rowID))
        return QSize(0, 0);
    const CBaseNormalTablePanelCell& cell = m_rowItems.at(rowID);
    if (cell.m_pWidget)
        return cell.m_pWidget->minimumSizeHint();
    const QString valueText = cell.getText();
    // An empty value takes no room, even if the column has a unit or the cell a tag image.
    if (valueText.isEmpty())
        return QSize(0, 0);
    // Works on a copy, since the bold switch below must not reach the font the cell points to.
    QFont font = *cell.font();
    if (CTableManager::boldOnDigitColumn())
        font.setBold(true);
    QSize size = CSimpleText::getSize(valueText + m_qsColUnit, font);
    if (isColumnShowIcon() && !cell.m_qsTagImage.isEmpty()) {
        // An image name that yields no pixmap adds nothing to the width.
        if (const QPixmap* tag = lumaret()->getPixmap(cell.m_qsTagImage))
            size.setWidth(size.width() + tag->width() + 5);
    }
    return size;
}

// --- tip ---

void CBaseNormalTablePanelColumn::tryShowTip(int rowID)
{
    const int index = placedIndex(rowID);
    if (index < 0 || !hasCell(rowID) || !m_flag.testFlag(BTF_CELL_TIP))
        return;
    const QRect outer = cellRectOuter_byIndex(index);
    // Rows cut to half their height at the top or bottom show no tip.
    const QRect band(0, m_nItemHeight / 2, width(), height() - m_nItemHeight);
    // With rows of 20 in a column 200 high, the band covers y 10 to 189. A row spanning -12 to 7
    // misses it and shows no tip, while one spanning -8 to 11 touches it and goes on.
    if (!outer.intersects(band))
        return;

    const CBaseNormalTablePanelCell& cell = m_rowItems.at(rowID);
    QFont font = *themeFont("fnt_table_text_default");
    QString text;
    // A cell widget supplies its own text and font through the tip interface. One that does not
    // implement it leaves the text empty, and no tip appears.
    if (cell.m_pWidget) {
        if (auto* element = dynamic_cast<IBaseTableTipElement*>(cell.m_pWidget.data()))
            element->getTipInfo(text, font);
    } else {
        text = cell.getText() + m_qsColUnit;
        if (cell.m_pFont)
            font = *cell.m_pFont;
    }
    if (text.isEmpty())
        return;
    // A tip appears only for text that does not fit. In a cell 100 wide with margins of 4, 92
    // remain: text of 92 shows no tip, text of 93 does.
    if (QFontMetrics(font).horizontalAdvance(text) > cellRect(index).width() - 2 * marginSize())
        showTip(text, font, outer);
}

// --- mouse ---

void CBaseNormalTablePanelColumn::mousePressEvent(QMouseEvent* event)
{
    const int y = event->pos().y();
    // Editing is told of the press before the delegate and the base class handle it.
    m_pEditing->beforeDelegatePress();
    // The delegate gets the row as an ID but the rectangle by display index: a press on row ID 7
    // shown at index 2 passes "7" and the rectangle of index 2. The base class receives the event
    // afterwards in any case. The release, double-click and move handlers work the same way.
    if (m_pWidgetDelegate)
        m_pWidgetDelegate->handlePress(QString::number(yToRowID(y)), cellRect(yToRowIndex(y)), event);
    IBaseTablePanelColumn::mousePressEvent(event);
}

void CBaseNormalTablePanelColumn::mouseReleaseEvent(QMouseEvent* event)
{
    const int y = event->pos().y();
    if (m_pWidgetDelegate)
        m_pWidgetDelegate->handleRelease(QString::number(yToRowID(y)), cellRect(yToRowIndex(y)), event);
    IBaseTablePanelColumn::mouseReleaseEvent(event);
}

void CBaseNormalTablePanelColumn::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int y = event->pos().y();
    if (m_pWidgetDelegate)
        m_pWidgetDelegate->handleDoubleClick(QString::number(yToRowID(y)), cellRect(yToRowIndex(y)), event);
    IBaseTablePanelColumn::mouseDoubleClickEvent(event);
}

void CBaseNormalTablePanelColumn::mouseMoveEvent(QMouseEvent* event)
{
    const int y = event->pos().y();
    if (m_pWidgetDelegate)
        m_pWidgetDelegate->handleMouseMove(QString::number(yToRowID(y)), cellRect(yToRowIndex(y)), event);
    IBaseTablePanelColumn::mouseMoveEvent(event);
}

void CBaseNormalTablePanelColumn::leaveEvent(QEvent* event)
{
    if (m_pWidgetDelegate)
        m_pWidgetDelegate->handleLeaveEvent(event);
    IBaseTablePanelColumn::leaveEvent(event);
}

// --- painting ---

void CBaseNormalTablePanelColumn::paintEvent(QPaintEvent*)
{
    const double started = tavvik::clockMSec();
    QPainter painter(this);
    fillStatBackground(&painter);

    bool numberColumn = false;
    if (getEndRowIndexBound() > 0) {
        // A throwaway cell with the column defaults shows whether cells here start out with the
        // number flag, which later decides on the left edge line.
        CBaseNormalTablePanelCell probe;
        createCell(&probe, 0);
        numberColumn = (probe.m_cellFlag & BTCF_NUMBER) != 0;
    }
    const QColor splitColor = *themeColor(m_splitLineColorKey);
    const QPen splitPen(QBrush(splitColor), m_nSplitLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // A 1-px split line is filled over the pixels its pen covers; wider ones
    // keep the pen's square caps.
    auto splitLine = [&](int x1, int y1, int x2, int y2) {
        if (m_nSplitLineWidth == 1) {
            TableLines::line(painter, x1, y1, x2, y2, splitColor);
        } else {
            painter.setPen(splitPen);
            painter.drawLine(x1, y1, x2, y2);
        }
    };
    painter.setPen(splitPen);

    // Without a cell painter nothing but the background is drawn.
    if (m_pCellPainter) {
        const QColor statBorder = *themeColor("clr_table_stat_border");
        const int end = getEndRowIndex();
        const int half = m_nSplitLineWidth / 2;
        // Collected here and drawn after the row loop. Drawn inside it, a selection would be
        // partly covered by the next row, because its rectangle reaches one pixel beyond the cell
        // at top and bottom.
        QVector<QRect> selections;
        // Runs on to the end bound, beyond the last data row, so the grid also covers the empty
        // space below the data.
        for (int i = getStartRowIndex(); i <= getEndRowIndexBound(); ++i) {
            const int id = rowID(i);
            const bool selected = isRowSelected(id);
            CBaseNormalTablePanelCell scratch;
            createCell(&scratch, i);
            const bool pastData = i > end;
            // Rows past the data are drawn from the scratch cell, with the number flag removed so
            // that the painter does not receive a blank row as a number cell.
            if (pastData)
                scratch.m_cellFlag &= ~static_cast<unsigned int>(BTCF_NUMBER);
            const int y = rowTop(i) - m_nSplitLineWidth;
            const CBaseNormalTablePanelCell* cell = pastData ? &scratch : getItemCellConst(id);
            const QRect rect = cellRect(i);

            // A data row may have no cell. Its content is then skipped, but its split lines and
            // delegate painting still follow.
            if (cell) {
                const char* backgroundKey = nullptr;
                QRect drawRect = rect;
                if (m_bStatStyle) {
                    drawRect.setLeft(drawRect.left() + 1);
                } else {
                    // A locked column's background replaces the sort background because it is
                    // chosen second. A null key means neither applies, and stat style passes null
                    // too.
                    if (m_bSort && m_bDrawFocusEnterBkWhenSorted)
                        backgroundKey = m_bInFocus ? "clr_table_sort_background" : "clr_table_sort_background_noactive";
                    if (m_bColumnLocked)
                        backgroundKey = "clr_table_lock_column_background";
                }
                const int sortFlag = m_bSort && m_bSortShow ? 1 : 0;
                m_pCellPainter->drawCell(cell, &painter, &drawRect, i, backgroundKey, nullptr, m_bInFocus, sortFlag);
            }

            const int splitY = rect.bottom() + 1 + half;
            painter.setPen(splitPen);  // what the widget delegates paint with
            if (m_bDrawBorder) {
                // Keeps the whole pen inside the column. At width 100, a 1-px line lies at 100 +
                // (0 - 1) = 99; a 3-px pen is centred at 100 + (1 - 3) = 98 and covers 97 to 99.
                const int right = width() + (half - m_nSplitLineWidth);
                splitLine(right, y, right, splitY);
                splitLine(0, y, 0, splitY);
            }
            // Every selected row shows as selected, not just the last one met.
            if (selected && !pastData)
                selections.append(QRect(rect.x(), rect.y() - 1, rect.width(), rect.height() + 2));
            if (m_bStatStyle) {
                TableLines::line(painter, rect.left(), rect.top(), rect.width(), rect.top(), statBorder);
            } else {
                splitLine(rect.left(), rect.top() - 1, rect.width(), rect.top() - 1);
                // Rows draw just their top line, so the last one has to close the grid at the
                // bottom.
                if (i == getEndRowIndexBound())
                    splitLine(rect.left(), rect.bottom(), rect.width(), rect.bottom());
            }
            // Comes after the cell and its lines, so the delegate paints on top of them. Rows past
            // the data are announced as "-1", which delegates must not take for a row ID.
            if (m_pWidgetDelegate)
                m_pWidgetDelegate->handlePaint(pastData ? QStringLiteral("-1") : QString::number(id), rect, &painter,
                                               selected);
        }

        const int bottom = height() - 1 + half;
        // The right edge is drawn for every column, so a left edge is added only for number
        // columns and for the first column, which has no neighbour to its left.
        if (numberColumn || columnIndex() == 0)
            splitLine(0, 0, 0, bottom);
        splitLine(width() - 1, 0, width() - 1, bottom);

        const QColor border = *themeColor(m_bInFocus ? "clr_table_row_select_border"
                                                     : "clr_table_row_select_border_nofocus");
        const QColor fill = *themeColor(m_bInFocus ? "clr_table_row_select_rect" : "clr_table_row_select_rect_nofocus");
        for (const QRect& selection : qAsConst(selections)) {
            TableLines::line(painter, selection.left(), selection.bottom(), selection.right() + 1, selection.bottom(),
                             border);
            TableLines::line(painter, selection.left(), selection.top(), selection.right() + 1, selection.top(), border);
            // Laid last, over cell content and border lines alike, so the theme colour needs some
            // transparency for them to stay visible.
            painter.fillRect(selection, fill);
        }
    }

    const double elapsed = tavvik::clockMSec() - started;
    // The measured time includes the cell painter and the widget delegate, as both run within this
    // call.
    if (m_nTableID == kTimingTableID && elapsed > kTolerance && tavvik::CLogCenter::fileLogEnabled(kTimingSwitch))
        tavvik::kdDbgLogNew("PAINT : this = %p, table_id = %d, col_id = %d, time = %.2f.", static_cast<void*>(this),
                            m_nTableID, m_nColumnID, elapsed);
}

// --- editing ---

void CBaseNormalTablePanelColumn::setColumnEditor(CLineEdit* editor)
{
    // Editing state is held in m_pEditing; the methods in this section pass their calls straight
    // on to it.
    m_pEditing->setColumnEditor(editor);
}

void CBaseNormalTablePanelColumn::startEditItem(int rowID)
{
    m_pEditing->startEditItem(rowID);
}

void CBaseNormalTablePanelColumn::finishEditItem()
{
    m_pEditing->finishEditItem();
}

void CBaseNormalTablePanelColumn::finishEditItemImpl()
{
    m_pEditing->finishEditItemImpl();
}

CLineEdit* CBaseNormalTablePanelColumn::columnEditor() const
{
    return m_pEditing->columnEditor();
}

bool CBaseNormalTablePanelColumn::isEditing() const
{
    return m_pEditing->isEditing();
}

int CBaseNormalTablePanelColumn::editingRowID() const
{
    return m_pEditing->editingRowID();
}

void CBaseNormalTablePanelColumn::fillEditParam(CBaseTableItemEditParam* param)
{
    m_pEditing->fillEditParam(param);
}

void CBaseNormalTablePanelColumn::moveEditingEditor(QSize size)
{
    m_pEditing->moveEditingEditor(size);
}

bool CBaseNormalTablePanelColumn::handleEvent(int type, int id, int value, QString text, void* data)
{
    bool handled = false;
    // The return value says whether the event belonged to editing, while handled carries the
    // answer for the sender. An event can thus be consumed here and still report false.
    if (m_pEditing->handleEvent(type, text, data, &handled))
        return handled;
    switch (type) {
    case EVT_DELEGATE_UPDATE:
        update();
        return true;
    case EVT_DELEGATE_SET_CURSOR:
        // The sender's value is cast without a range check, so it has to be a valid
        // Qt::CursorShape number.
        setCursor(QCursor(Qt::CursorShape(value)));
        return true;
    default:
        break;
    }
    return IBaseTablePanelColumn::handleEvent(type, id, value, text, data);
}

} // namespace UW
