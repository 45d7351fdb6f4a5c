/*
 * Runs a table whose columns read their rows from one shared model. The panel holds the model
 * pointer, the row count and a paint slice and passes them to its columns; whatever changes the
 * model, the count or the order drops the slice, so that the next paint reads afresh.
 * updateTable() compares the records noted at the last look with the present ones to repaint few
 * rows. A row drag runs from armRowDrag() on the press through dragMove() to dropRow() on the
 * release, which changes the order in the model itself.
 */
#include "CBaseHpfTablePanel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdlib>

#include "CBaseHpfTablePanelColumn.h"
#include "CBaseTableColumnWidgetDelegate.h"
#include "CBaseTableHeader.h"
#include "CDragFolatWidget.h"
#include "CHpfPaintSlice_p.h"
#include "CHpfTableNumberColumn.h"
#include "CVantrelMouseEventParam.h"
#include "EventTypes.h"
#include "IBaseHighPerformanceTableModel.h"
#include "NumberFormat.h"

namespace UW {

CBaseHpfTablePanel::CBaseHpfTablePanel(int tableID, CBaseTableHeader* header, QWidget* parent)
    : IBaseTablePanel(tableID, header, parent)
    , m_nRowCount(0)
    , m_pDataModel(nullptr)
    , m_pDragFloat(nullptr)
    , m_nDragSourceRow(0)
    , m_nPressX(0)
    , m_nRowOffset(0)
    , m_bPressed(false)
    , m_bFirstMove(false)
    , m_bDropArmed(false)
    , m_bDragStartSet(false)
    , m_nPressedRow(0)
    , m_pPaintSlice(std::make_shared<CHpfPaintSlice>())
{
    // The number column is kept outside m_columns, so its flag, lock and column flag are set by
    // hand here.
    auto* numberColumn = new CHpfTableNumberColumn(tableID, -1, header, this);
    m_pNumberColumn = numberColumn;
    numberColumn->setFlag(m_flag);
    numberColumn->setColumnLocked(true);
    numberColumn->setColumnTableFlag(BTCF_NUMBER);
    m_pDragFloat = new CDragFolatWidget(this);
    m_pDragFloat->hide();
    // Sender and receiver are the same object, so the slot runs inside the emit in dragMove(),
    // before m_bFirstMove is cleared.
    connect(this, &CBaseHpfTablePanel::sigStartDrag, this, &CBaseHpfTablePanel::slotStartDrag);
    // The header's number cell keeps its default width until it hears the
    // measured one.
    resetNumberColumnWidth();
}

CBaseHpfTablePanel::~CBaseHpfTablePanel() = default;

// Calls f for the data columns in order and for the number column last. The cast passes over null
// entries and columns of another type.
template <class F>
void CBaseHpfTablePanel::forEachHpfColumn(F f)
{
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (auto* hpf = dynamic_cast<CBaseHpfTablePanelColumn*>(column))
            f(hpf);
    }
    if (auto* number = dynamic_cast<CBaseHpfTablePanelColumn*>(m_pNumberColumn))
        f(number);
}

// --- model and rows ---

void CBaseHpfTablePanel::setDataModel(IBaseHpfTableModel* model)
{
    // Only the data columns get the model, and the row count stays as it was; updateTable() takes
    // the new size. Columns created later receive the model in initColumn().
    m_pDataModel = model;
    m_pPaintSlice->drop();
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (auto* hpf = dynamic_cast<CBaseHpfTablePanelColumn*>(column))
            hpf->setHpfData(model);
    }
}

// A changed count repaints everything, an unchanged one just the rows whose records differ.
// Without a model nothing happens and the old rows stay.
void CBaseHpfTablePanel::updateTable()
{
    if (!m_pDataModel)
        return;
    const int count = m_pDataModel->size();
    if (count != m_nRowCount || !rowsShowRecords()) {
        setRowCount(count);  // repaints every row
        // This look repaints nothing; it notes the records now shown, so that the next call has
        // something to compare with.
        if (rowsShowRecords())
            lookAtShownRows(false);
        return;
    }
    lookAtShownRows(true);
}

// Records are never changed once handed to the model, so a row that shows
// the record the last look found needs no repaint; the rows of the visible
// band that do are repainted, nothing when there are none. Delegates paint
// from state of their own: a table with one repaints whole.
void CBaseHpfTablePanel::lookAtShownRows(bool repaintChanged)
{
    // The band is cut to rows that exist: with 25 rows, a start of 10 and a bound of 29, last is
    // 24 and count 15. An empty table or a missing number column makes last -1 and count 0.
    const int first = std::max(getStartRowIndex(), 0);
    const int last = m_pNumberColumn ? std::min(m_pNumberColumn->getEndRowIndexBound(), m_nRowCount - 1) : -1;
    const int count = std::max(last - first + 1, 0);
    QList<boost::shared_ptr<IBaseHpfTableData>> rows;
    if (count > 0)
        m_pDataModel->getDatas(first, count, rows);
    // Rows are compared by place in the two lists, so the model must have returned the full count
    // and the noted list must stand for the same model and band. Otherwise every column is
    // repainted whole.
    bool comparable = rows.size() == count && m_pPaintSlice->shows(m_pDataModel, first, count);
    forEachHpfColumn([&comparable](CBaseHpfTablePanelColumn* column) {
        if (column->getWidgetDelegate())
            comparable = false;
    });
    // The noted rows are read below after this call, so drop() has to leave that list in place.
    m_pPaintSlice->drop();  // the next paint reads the model afresh
    if (repaintChanged && !comparable) {
        forEachHpfColumn([](CBaseHpfTablePanelColumn* column) { column->update(); });
    } else if (repaintChanged) {
        const QList<boost::shared_ptr<IBaseHpfTableData>>& shown = m_pPaintSlice->shownRows();
        // Neighbouring changed rows are joined into one update. With first 10 and changes at i 2,
        // 3 and 5, the columns get rows 12 to 13 and then 15 to 15. A null record counts as
        // changed, even if it was null before.
        for (int i = 0; i < rows.size();) {
            if (rows.at(i) && rows.at(i) == shown.at(i)) {
                ++i;
                continue;
            }
            int end = i + 1;
            while (end < rows.size() && !(rows.at(end) && rows.at(end) == shown.at(end)))
                ++end;
            forEachHpfColumn([&](CBaseHpfTablePanelColumn* column) { column->updateRows(first + i, first + end - 1); });
            i = end;
        }
    }
    // Done last because the loop above still reads the old list. The noted shared pointers keep
    // their records alive, so a new record cannot turn up at an old one's address and pass for
    // unchanged.
    m_pPaintSlice->noteShown(m_pDataModel, first, std::move(rows));
}

void CBaseHpfTablePanel::setRowCount(int count)
{
    m_nRowCount = count;
    // The host changed the model: the next paint reads it afresh.
    m_pPaintSlice->drop();
    const int old = rowCount();
    forEachHpfColumn([count](CBaseHpfTablePanelColumn* column) { column->setRowCount(count); });
    if (Quennet::getMaxSameLevel(old) != Quennet::getMaxSameLevel(count))
        resetNumberColumnWidth();
}

void CBaseHpfTablePanel::updateContent()
{
    // Dropped first, so that columns reading rows while they update do not get the old ones.
    m_pPaintSlice->drop();
    forEachHpfColumn([](CBaseHpfTablePanelColumn* column) { column->updateContent(); });
}

// Empties the view and not the model. If the model still holds 50 records, the next updateTable()
// finds 50 against 0 and brings the rows back.
void CBaseHpfTablePanel::clear()
{
    m_nHorizontalPosition = 0;
    m_nVerticalPosition = 0;
    // Columns created later take this count: they must not paint old rows.
    m_nRowCount = 0;
    forEachHpfColumn([](CBaseHpfTablePanelColumn* column) { column->clear(); });
    updateColumns();
}

void CBaseHpfTablePanel::clearColumns()
{
    // Runs while the columns still exist, as it goes through them; the base class takes them away
    // afterwards.
    clear();
    IBaseTablePanel::clearColumns();
}

// --- sorting ---

void CBaseHpfTablePanel::clearSort()
{
    // The icon is removed while m_nSortColumnID still names the column. The model's own order is
    // not touched here; sortByColumn() with a negative id clears that as well.
    if (m_pHeader && m_nSortColumnID >= 0)
        m_pHeader->setColumnIcon(m_nSortColumnID, QString());
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (column)
            column->setSort(false);
    }
    m_nSortOrder = -1;
    m_nSortColumnID = -1;
}

// When nothing is sorted the stored id is -1, so this takes the unsorted branch of sortByColumn()
// and clears the model's sort again.
void CBaseHpfTablePanel::resort()
{
    sortByColumn(m_nSortColumnID, m_nSortOrder);
}

void CBaseHpfTablePanel::sortByColumn(int columnID, int order)
{
    // Without BTF_SORT even a negative id, which would end the sort, does nothing.
    if (!m_flag.testFlag(BTF_SORT))
        return;
    if (columnID < 0) {
        // Not sorted (as a layout string says): the rows keep their present
        // order and new ones are no longer sorted in.
        clearSort();
        if (m_pDataModel)
            m_pDataModel->clearSort();
        m_pPaintSlice->drop();
        update();
        return;
    }
    // Another id without a column widget sorts nothing, so the shown sort
    // stays: the model keeps its order.
    CBaseHpfTablePanelColumn* column = getHpfColumn_byID(columnID);
    if (!column)
        return;
    // Must come before the new id is stored, since clearSort() takes the icon from the old column
    // and sets id and order to -1. For the same column the icon is simply replaced below.
    if (columnID != m_nSortColumnID)
        clearSort();
    m_nSortColumnID = columnID;
    // Any order but ascending sorts descending, and is kept as such.
    m_nSortOrder = order == 0 ? 0 : 1;
    if (m_pHeader)
        m_pHeader->setColumnIcon(columnID, m_nSortOrder != 0 ? QStringLiteral("img_table_sort_descending")
                                                             : QStringLiteral("img_table_sort_ascending"));
    column->sortByColumnID(columnID, m_nSortOrder);
    // Dropped after the sort, because the same row numbers now stand for other records.
    m_pPaintSlice->drop();
    column->setSort(true);
    update();
    updateContent();
}

// A column not sorted yet starts descending. Repeated calls for column 3 give order 1, 0, 1 and so
// on.
void CBaseHpfTablePanel::reverseSortByColumn(int columnID)
{
    if (columnID == m_nSortColumnID && m_nSortOrder == 1)
        sortByColumn(columnID, 0);
    else
        sortByColumn(columnID, 1);
}

// --- item values ---

int CBaseHpfTablePanel::itemInt(int row, int columnID) const
{
    // INT_MAX stands for a missing column and cannot be told from a cell that holds this value;
    // the long long and double versions answer with the largest value of their type in the same
    // way.
    const IBaseTablePanelColumn* column = getColumnConst(columnID);
    return column ? column->itemInt(row) : INT_MAX;
}

long long CBaseHpfTablePanel::itemLonglong(int row, int columnID) const
{
    const IBaseTablePanelColumn* column = getColumnConst(columnID);
    return column ? column->itemLonglong(row) : LLONG_MAX;
}

double CBaseHpfTablePanel::itemDouble(int row, int columnID) const
{
    const IBaseTablePanelColumn* column = getColumnConst(columnID);
    return column ? column->itemDouble(row) : DBL_MAX;
}

QString CBaseHpfTablePanel::itemText(int row, int columnID)
{
    IBaseTablePanelColumn* column = getColumn(columnID);
    return column ? column->itemText(row) : QString();
}

int CBaseHpfTablePanel::rowIndex(int rowID) const
{
    // Row ids are the row indexes themselves. A negative id becomes 0, so a result of 0 does not
    // prove that row 0 was meant; rowID() passes negative values through.
    return std::max(rowID, 0);
}

int CBaseHpfTablePanel::rowID(int rowIndex) const
{
    return rowIndex;
}

// --- selection ---

void CBaseHpfTablePanel::setSelectedRow(int rowID)
{
    // The id goes to the columns and, unchanged, to a function that wants an index, which works
    // because the two are equal in this panel.
    forEachHpfColumn([rowID](CBaseHpfTablePanelColumn* column) { column->setSelectedRow(rowID); });
    confirmShowRow_byIndex(rowID);
}

void CBaseHpfTablePanel::setSelectedRowMove(int rowID)
{
    forEachHpfColumn([rowID](CBaseHpfTablePanelColumn* column) { column->setSelectedRow(rowID); });
    confirmShowRowMove_byIndex(rowID);
}

void CBaseHpfTablePanel::setFontSize(int columnID, int fontSize, bool bold)
{
    if (IBaseTablePanelColumn* column = getColumn(columnID))
        column->setFontSize(fontSize, bold);
}

// --- style by column id ---

void CBaseHpfTablePanel::setColumnLockColorKey(int columnID, const char* key, bool update)
{
    if (CBaseHpfTablePanelColumn* column = getHpfColumn_byID(columnID))
        column->setColumnLockColorKey(key, update);
}

void CBaseHpfTablePanel::setItemTextAlignment(int columnID, EAligns align, bool update)
{
    if (CBaseHpfTablePanelColumn* column = getHpfColumn_byID(columnID))
        column->setItemTextAlignment(columnID, align, update);
}

void CBaseHpfTablePanel::setItemTextFont(int columnID, const QFont& font, bool update)
{
    if (CBaseHpfTablePanelColumn* column = getHpfColumn_byID(columnID))
        column->setItemTextFont(columnID, font, update);
}

void CBaseHpfTablePanel::setItemTextFontKey(int columnID, const char* key, bool update)
{
    if (CBaseHpfTablePanelColumn* column = getHpfColumn_byID(columnID))
        column->setItemTextFontKey(columnID, key, update);
}

void CBaseHpfTablePanel::setNumberColumnLockColorKey(const char* key, bool update)
{
    if (auto* number = dynamic_cast<CBaseHpfTablePanelColumn*>(m_pNumberColumn))
        number->setColumnLockColorKey(key, update);
}

// --- columns ---

IBaseTablePanelColumn* CBaseHpfTablePanel::createColumn(int columnID)
{
    auto* column = new CBaseHpfTablePanelColumn(m_nTableID, columnID, m_pHeader, this);
    // The number column is a widget of its own, so data columns are created without its flag.
    column->setFlag(m_flag & ~EBaseTableFlags(BTF_NUMBER_COLUMN));
    column->setColumnTableFlag(BTCF_ENABLED);
    return column;
}

void CBaseHpfTablePanel::initColumn(IBaseTablePanelColumn* column)
{
    IBaseTablePanel::initColumn(column);
    if (auto* hpf = dynamic_cast<CBaseHpfTablePanelColumn*>(column)) {
        // All columns share this one slice object, so a single drop() by the panel reaches every
        // one of them. Model and row count are passed on here because a column may be created long
        // after they were set.
        hpf->setPaintSlice(m_pPaintSlice);
        hpf->setHpfData(m_pDataModel);
        hpf->setRowCount(m_nRowCount);
    }
}

CBaseHpfTablePanelColumn* CBaseHpfTablePanel::getHpfColumn_byID(int columnID)
{
    return dynamic_cast<CBaseHpfTablePanelColumn*>(getColumn(columnID));
}

CBaseHpfTablePanelColumn* CBaseHpfTablePanel::getHpfColumn_byIndex(int index)
{
    return dynamic_cast<CBaseHpfTablePanelColumn*>(getColumn_byIndex(index));
}

const CBaseHpfTablePanelColumn* CBaseHpfTablePanel::getHpfColumnConst_byIndex(int index) const
{
    return dynamic_cast<const CBaseHpfTablePanelColumn*>(getColumnConst_byIndex(index));
}

// --- mouse ---

void CBaseHpfTablePanel::armRowDrag(const QPoint& pos)
{
    // Without BTF_ROW_DRAG nothing is armed, and dragMove() and dropRow() are held back by the
    // same flag.
    if (!m_flag.testFlag(BTF_ROW_DRAG))
        return;
    m_bPressed = true;
    m_bFirstMove = true;
    m_bDropArmed = true;
    m_pressPos = pos;
    m_nDragSourceRow = yToRowID(pos.y());
    m_nPressX = pos.x();
    const int h = itemHeight();
    // The distance of the press from the top of its row: at height 20 a press at y 47 gives 47 -
    // 40 = 7. Subtracting it from a later y gives the top edge of the dragged row. The division
    // needs an item height other than zero.
    m_nRowOffset = pos.y() - h * (pos.y() / h);
}

void CBaseHpfTablePanel::mousePressEvent(QMouseEvent* event)
{
    IBaseTablePanel::mousePressEvent(event);
    if (!procMouseEvent() || event->button() != Qt::LeftButton)
        return;
    armRowDrag(event->pos());
    m_bDragStartSet = false;
    CBaseHpfTablePanelColumn* column = getHpfColumn_byIndex(xToColumnIndex(event->pos().x()));
    if (!column)
        return;
    const int row = column->yToRowIndex(event->pos().y());
    m_nPressedRow = row;
    // A press above the first or below the last row takes back what armRowDrag() set, so neither
    // dragMove() nor dropRow() acts on it.
    if (row < 0 || row >= rowCount()) {
        m_bPressed = false;
        m_bDropArmed = false;
        return;
    }
    m_dragStartPos = event->globalPos();
    m_bDragStartSet = true;
    selectRow_byIndex(row, event->modifiers(), column->columnID());
    // The event's number carries the row, so the column id travels as text and a listener has to
    // convert it back.
    const QString columnText = Quennet::formatIntNumber(column->columnID(), 0, Quennet::CFormatNumberFlags());
    if (event->type() == QEvent::MouseButtonPress)
        deliverEvent(EVT_TABLE_ITEM_PRESSED, m_nTableID, row, columnText, nullptr);
    else if (event->type() == QEvent::MouseButtonDblClick)
        deliverEvent(EVT_TABLE_ITEM_DOUBLE_CLICKED, m_nTableID, row, columnText, nullptr);
}

void CBaseHpfTablePanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    CVantrel::mouseDoubleClickEvent(event);
    if (!procMouseEvent() || event->button() != Qt::LeftButton)
        return;
    // Qt sends a double click in place of the second press, so the drag is armed here too and can
    // start while the button stays down.
    armRowDrag(event->pos());
    CBaseHpfTablePanelColumn* column = getHpfColumn_byIndex(xToColumnIndex(event->pos().x()));
    if (!column)
        return;
    const int row = column->yToRowIndex(event->pos().y());
    if (row < 0 || row >= rowCount()) {
        m_bPressed = false;
        m_bDropArmed = false;
        return;
    }
    selectRow_byIndex(row, event->modifiers(), -1);
    deliverEvent(EVT_TABLE_ITEM_DOUBLE_CLICKED, m_nTableID, row,
                 Quennet::formatIntNumber(column->columnID(), 0, Quennet::CFormatNumberFlags()), nullptr);
}

void CBaseHpfTablePanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Cleared whether or not BTF_ROW_DRAG is set, since the drag started with Ctrl in
        // handleEvent() does not depend on that flag.
        m_bDragStartSet = false;
        if (m_flag.testFlag(BTF_ROW_DRAG))
            dropRow(event->pos().y());
    }
    CVantrel::mouseReleaseEvent(event);
}

void CBaseHpfTablePanel::dropRow(int y)
{
    // The picture and the pressed state end with every release, even when the row stays where it
    // was.
    m_pDragFloat->hide();
    m_bPressed = false;
    // Only a press of this panel arms a drop: a release after a press
    // elsewhere (the row numbers, outside the rows) moves nothing.
    const bool armed = m_bDropArmed;
    m_bDropArmed = false;
    // A release within one row height of the press counts as a click and moves nothing.
    if (armed && std::abs(y - m_pressPos.y()) > itemHeight()) {
        // Take unscrolled rows 20 high and a press at y 47, so row 2 with offset 7. A release at
        // 107 puts the row's top at 100 and gives row 5. Going up, a release at 11 puts the top at
        // 4, inside row 0, and gives row 1, the place below it. A release at 5 puts the top above
        // the panel and gives row 0.
        int target = 0;
        if (y > m_pressPos.y())
            target = yToRowID(y - m_nRowOffset);
        else if (y - m_nRowOffset > 0)
            target = yToRowID(y - m_nRowOffset) + 1;
        // In an empty table this makes the target -1, which the range check below turns away.
        if (target >= rowCount())
            target = rowCount() - 1;
        if (m_pDataModel) {
            // Both rows are checked against the model's present size, as it may have changed since
            // the press or since the last updateTable().
            const int size = m_pDataModel->size();
            if (m_nDragSourceRow >= 0 && m_nDragSourceRow < size && target >= 0 && target < size) {
                m_pDataModel->exchangeRowIndex(m_nDragSourceRow, target);
                // The selection follows the dragged row to its new place; the two updates after it
                // make the columns read the new order.
                setSelectedRow(target);
                updateTable();
                updateContent();
            }
        }
    }
    // Reached by refused drops as well, so that no column is left in the moving state dragMove()
    // gave it.
    forEachHpfColumn([](CBaseHpfTablePanelColumn* column) { column->beginMove(false, -1); });
}

void CBaseHpfTablePanel::leaveEvent(QEvent* event)
{
    CVantrel::leaveEvent(event);
    // Ends the picture and further dragging. m_bDropArmed is kept, so a release that still reaches
    // the panel is judged by dropRow().
    if (m_bPressed) {
        m_bPressed = false;
        m_pDragFloat->hide();
    }
}

void CBaseHpfTablePanel::dragMove(QMouseEvent* event)
{
    // Called from handleEvent() for reported mouse moves, not from a mouse handler of the panel.
    const int y = event->pos().y();
    if (m_flag.testFlag(BTF_ROW_DRAG) && m_bPressed) {
        int target = 0;
        // Once the dragged row's top is at or above the panel's top edge, the picture stays where
        // it was and the target is row 0.
        if (y - m_nRowOffset > 0) {
            emit sigStartDrag(event->globalPos(), m_bFirstMove);
            // Cleared only after a move has been announced, so the picture is grabbed once for
            // each press.
            m_bFirstMove = false;
            target = yToRowID(y - m_nRowOffset);
        }
        // The first data column answers for all of them, because beginMove() gives every column
        // the same target.
        auto* first = m_columns.isEmpty() ? nullptr : dynamic_cast<CBaseHpfTablePanelColumn*>(m_columns.first());
        if (first && first->isMoveIndexDef(target))
            forEachHpfColumn([target](CBaseHpfTablePanelColumn* column) { column->beginMove(true, target); });
    }
}

void CBaseHpfTablePanel::slotStartDrag(QPoint pos, bool isFirst)
{
    const int h = itemHeight();
    if (isFirst) {
        // The narrower of panel and header, so that the picture leaves out the blank area right of
        // the columns.
        const int w = std::min(width(), m_pHeader ? m_pHeader->headerWidth() : width());
        // Rounds the press down to a multiple of the row height: at height 20, y 47 gives 40.
        const int top = h * (m_pressPos.y() / h);
        QPixmap picture = grab(QRect(0, top, w, h - 2));
        // The same size as the grabbed area, so the picture fills the floating widget exactly.
        m_pDragFloat->resize(w, h - 2);
        if (!picture.isNull())
            m_pDragFloat->setPixMap(picture);
    }
    m_pDragFloat->show();
    // m_nPressX is the x of m_pressPos, so the picture's left edge stays on the panel's left edge
    // and the row moves only up and down. Taking off m_nRowOffset keeps the pointer at the spot in
    // the row where it was pressed.
    m_pDragFloat->move(mapToGlobal(m_pressPos).x() - m_nPressX, pos.y() - m_nRowOffset);
}

bool CBaseHpfTablePanel::handleEvent(int type, int id, int value, QString text, void* data)
{
    if (type == EVT_WIDGET_MOUSEMOVE) {
        auto* param = static_cast<CVantrelMouseEventParam*>(data);
        QMouseEvent* event = param ? param->m_pEvent : nullptr;
        if (event) {
            // The row drag comes first and goes by BTF_ROW_DRAG. The test after it ignores that
            // flag and wants Ctrl as the only modifier, so Ctrl with Shift does not report a drag
            // start.
            dragMove(event);
            // Measured from the press on a row, both points global: the
            // widgets that report moves each have their own coordinates.
            if (m_bDragStartSet && event->buttons().testFlag(Qt::LeftButton)
                && event->modifiers() == Qt::ControlModifier
                && (event->globalPos() - m_dragStartPos).manhattanLength() >= QApplication::startDragDistance())
                deliverEvent(EVT_TABLE_ROW_DRAG_START, m_nTableID, m_nPressedRow, QString(), param);
        }
        return false;
    }
    if (type == EVT_DELEGATE_UPDATE) {
        // A delegate's change can upset the row order only in the sorted column, and only if the
        // delegate says it influences the sort; then the same column and order are applied again.
        if (id == m_nSortColumnID) {
            CBaseTableColumnWidgetDelegate* delegate = columnDelegate(m_nSortColumnID);
            if (delegate && delegate->isInfluenceSort())
                sortByColumn(m_nSortColumnID, m_nSortOrder);
        }
        return true;
    }
    return IBaseTablePanel::handleEvent(type, id, value, text, data);
}

} // namespace UW
