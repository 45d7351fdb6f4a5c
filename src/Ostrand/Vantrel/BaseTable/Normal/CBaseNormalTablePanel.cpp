/*
 * Keeps the rows of a table whose columns are separate widgets, addressing rows by id and showing
 * them by position. m_rowIDList holds the ids in display order and m_rowIndexMap is its inverse;
 * the columns get pointers to both, so sorting or moving a row changes these two and no cell. A
 * new or removed row goes to the columns first, then to the two lists, then through
 * afterRowCountChanged. This works only while all columns hold the same used and free ids, with
 * the number column as the reference. Mouse events, edits and flashes are handed on to the
 * columns.
 */
#include "CBaseNormalTablePanel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QTimer>
#include <QtDebug>

#include <algorithm>

#include "CBaseNormalTableNumberColumn.h"
#include "CBaseNormalTablePanelColumn.h"
#include "CBaseTableColumnPushButtonDelegate.h"
#include "CBaseTableHeader.h"
#include "CBaseTableHeaderCell.h"
#include "CLogCenter.h"
#include "CLumaret.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "KDLog.h"
#include "NumberFormat.h"

namespace UW {

namespace {
// Milliseconds between flash ticks, so slotTimeout runs about four times a second while the panel
// is active.
const int kFlashInterval = 250;
// These ids and switches gate the log lines: a line is written only for its one table id and with
// its switch on. The row-count lines share the table id of the sort lines.
const int kSortTableID = 777;       // DTID_SORT
const int kSortSwitch = 21;         // LSW_SORT
const int kRowCountSwitch = 17;     // LSW_ROW_COUNT
const int kTimingTableID = 88;      // DTID_TIMING
const int kTimingSwitch = 101;      // LSW_TIMING
const int kUpdateTableID = 333;     // DTID_UPDATE_CONTENT
const int kUpdateSwitch = 53;       // LSW_UPDATE_CONTENT
} // namespace

// The comparator given to std::stable_sort is a plain function without a panel of its own, so
// sortByColumn names the panel in this static pointer. The mutex keeps a second panel from
// overwriting the pointer during a sort.
QMutex CBaseNormalTablePanel::s_sortMutex;
CBaseNormalTablePanel* CBaseNormalTablePanel::s_pSortingPanel = nullptr;

CBaseNormalTablePanel::CBaseNormalTablePanel(int tableID, CBaseTableHeader* header, QWidget* parent)
    : IBaseTablePanel(tableID, header, parent)
    , m_nAddingRowID(-1)
    , m_pFlashTimer(nullptr)
{
    // The number column gets pointers to the panel's own map, list and pending id, not copies. It
    // sees each change at once, and these members have to stay in place as long as the column uses
    // them.
    auto* number = new CBaseNormalTableNumberColumn(tableID, header, &m_rowIndexMap, &m_rowIDList, &m_nAddingRowID,
                                                    this);
    // The column hides itself unless m_flag holds BTF_NUMBER_COLUMN, but it exists either way,
    // because new row ids are taken from it.
    number->setFlag(m_flag);
    number->setColumnLocked(true);
    number->setDrawBorder(true);
    m_pNumberColumn = number;

    m_pFlashTimer = new QTimer(this);
    connect(m_pFlashTimer, &QTimer::timeout, this, &CBaseNormalTablePanel::slotTimeout);

    // The header's number cell keeps its default width until it hears 22.
    resetNumberColumnWidth();
}

CBaseNormalTablePanel::~CBaseNormalTablePanel()
{
    m_pFlashTimer->stop();
    // Child widgets such as the columns are deleted later, by the QWidget destructor. Their rows
    // are cleared here while the map and the list they point to are still alive.
    clear();
}

// --- column lookups ---

CBaseNormalTablePanelColumn* CBaseNormalTablePanel::getNormalColumn(int columnID)
{
    // qobject_cast passes null through and turns a column of another class into null, so callers
    // of these lookups need only one test.
    return qobject_cast<CBaseNormalTablePanelColumn*>(getColumn(columnID));
}

const CBaseNormalTablePanelColumn* CBaseNormalTablePanel::getNormalColumnConst(int columnID) const
{
    return qobject_cast<const CBaseNormalTablePanelColumn*>(getColumnConst(columnID));
}

CBaseNormalTablePanelColumn* CBaseNormalTablePanel::getNormalColumn_byIndex(int index)
{
    return qobject_cast<CBaseNormalTablePanelColumn*>(getColumn_byIndex(index));
}

const CBaseNormalTablePanelColumn* CBaseNormalTablePanel::getNormalColumnConst_byIndex(int index) const
{
    return qobject_cast<const CBaseNormalTablePanelColumn*>(getColumnConst_byIndex(index));
}

CBaseNormalTableNumberColumn* CBaseNormalTablePanel::getNumberColumn()
{
    return qobject_cast<CBaseNormalTableNumberColumn*>(m_pNumberColumn);
}

const CBaseNormalTableNumberColumn* CBaseNormalTablePanel::getNumberColumnConst() const
{
    return qobject_cast<const CBaseNormalTableNumberColumn*>(m_pNumberColumn);
}

// --- column widgets ---

IBaseTablePanelColumn* CBaseNormalTablePanel::createColumn(int columnID)
{
    auto* column = new CBaseNormalTablePanelColumn(m_nTableID, columnID, m_pHeader, &m_rowIndexMap, &m_rowIDList,
                                                   &m_nAddingRowID, this);
    // The same ids as its siblings, free ones included: a plain row count
    // would hand it 0..n-1 and leave a row whose id was reused without a cell.
    if (const CBaseNormalTableNumberColumn* number = getNumberColumnConst())
        column->resetRowsLike(*number);
    column->setColumnVisible(true);
    column->setColumnBoldFont(m_bColumnBoldFont);
    return column;
}

// Emptying the rows leaves a pooled column with a row count of 0, which is how initColumn notices
// that it has to be filled again.
void CBaseNormalTablePanel::releaseColumn(IBaseTablePanelColumn* column)
{
    IBaseTablePanel::releaseColumn(column);
    if (auto* normal = qobject_cast<CBaseNormalTablePanelColumn*>(column))
        normal->clear();
}

void CBaseNormalTablePanel::initColumn(IBaseTablePanelColumn* column)
{
    IBaseTablePanel::initColumn(column);
    // A pooled column comes back without createColumn and without rows.
    auto* normal = qobject_cast<CBaseNormalTablePanelColumn*>(column);
    const CBaseNormalTableNumberColumn* number = getNumberColumnConst();
    // A column fresh from createColumn already has the number column's count and is left alone; a
    // pooled one with 0 rows against, say, 12 is filled with the same ids.
    if (normal && number && normal->rowCount() != number->rowCount())
        normal->resetRowsLike(*number);
}

void CBaseNormalTablePanel::clearColumns()
{
    // The rows go first, while m_columns still lists the columns that have to drop them.
    clear();
    IBaseTablePanel::clearColumns();
}

void CBaseNormalTablePanel::removeColumn_byIndex(int index)
{
    // The index names this column only until the base call takes it out, so its rows are cleared
    // before that.
    if (CBaseNormalTablePanelColumn* column = getNormalColumn_byIndex(index))
        column->clear();
    IBaseTablePanel::removeColumn_byIndex(index);
}

void CBaseNormalTablePanel::clearColumns(int columnID)
{
    CBaseNormalTablePanelColumn* column = getNormalColumn(columnID);
    const CBaseNormalTableNumberColumn* number = getNumberColumnConst();
    if (!column || !number)
        return;
    // The column itself stays in the panel. Its rows are set up anew on the number column's ids,
    // so it goes on agreeing with its siblings about which ids are free.
    column->resetRowsLike(*number);
    column->update();
}

void CBaseNormalTablePanel::setFontSize(int columnID, int fontSize, bool bold)
{
    if (IBaseTablePanelColumn* column = getColumn(columnID))
        column->setFontSize(fontSize, bold);
}

// --- index translation ---

int CBaseNormalTablePanel::rowIndex(int rowID) const
{
    // The pending row is not in the map and has to be answered first. Testing for >= 0 keeps a
    // rowID of -1 from matching the -1 that means no pending row.
    if (m_nAddingRowID >= 0 && rowID == m_nAddingRowID)
        return kAddingRowIndex;
    return m_rowIndexMap.value(rowID, -1);
}

int CBaseNormalTablePanel::rowID(int rowIndex) const
{
    // With no pending row this gives -1, the same answer as for an index outside the list.
    if (rowIndex == kAddingRowIndex)
        return m_nAddingRowID;
    return rowIndex >= 0 && rowIndex < m_rowIDList.size() ? m_rowIDList.at(rowIndex) : -1;
}

// --- rows ---

int CBaseNormalTablePanel::addRowToColumns()
{
    // Each column picks an id by itself and only the number column's is returned. The id fits all
    // of them because they hold the same used and free ids; a column left out of one add or remove
    // would no longer match.
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (auto* normal = qobject_cast<CBaseNormalTablePanelColumn*>(column))
            normal->addRow();
    }
    CBaseNormalTableNumberColumn* number = getNumberColumn();
    return number ? number->addRow() : -1;
}

void CBaseNormalTablePanel::afterRowCountChanged(int before, int after)
{
    // The number column's width is worked out again only when the count passes to another
    // getMaxSameLevel value; otherwise refreshing the columns is enough. Callers therefore pass
    // both counts, not the difference.
    if (Quennet::getMaxSameLevel(before) == Quennet::getMaxSameLevel(after))
        updateColumnUis();
    else
        resetNumberColumnWidth();
    assertCheck();
}

int CBaseNormalTablePanel::appendRow()
{
    const int id = addRowToColumns();
    if (id < 0)
        return -1;
    // The position is the size before the append: with 3 rows the new id maps to 3 and becomes the
    // fourth entry. No other row moves, so nothing is renumbered.
    m_rowIndexMap.insert(id, m_rowIDList.size());
    m_rowIDList.append(id);
    // A row put at the end need not fit the sort order, so the sort state and icon are dropped.
    // The rows stay in the order they have.
    clearSort();
    afterRowCountChanged(rowCount() - 1, rowCount());
    return id;
}

int CBaseNormalTablePanel::prependRow()
{
    const int id = addRowToColumns();
    if (id < 0)
        return -1;
    m_rowIDList.prepend(id);
    // Every older row moves down by one, hence the renumbering from 0.
    m_rowIndexMap.renumber(m_rowIDList, 0);
    clearSort();
    afterRowCountChanged(rowCount() - 1, rowCount());
    return id;
}

int CBaseNormalTablePanel::insertRow_byIndex(int index)
{
    // An index equal to the size is allowed and appends the row.
    if (index < 0 || index > m_rowIDList.size())
        return -1;
    const int id = addRowToColumns();
    if (id < 0)
        return -1;
    m_rowIDList.insert(index, id);
    // Positions before index are unchanged. Ids 4, 7, 2 with 9 inserted at 1 become 4, 9, 7, 2,
    // and only 9, 7 and 2 need a new position.
    m_rowIndexMap.renumber(m_rowIDList, index);
    clearSort();
    afterRowCountChanged(rowCount() - 1, rowCount());
    return id;
}

int CBaseNormalTablePanel::addRowBegin()
{
    // A second begin places the first pending row rather than losing it.
    if (m_nAddingRowID >= 0)
        addRowEnd(true);
    // From here the row has cells in the columns but is in neither m_rowIDList nor m_rowIndexMap;
    // rowIndex answers kAddingRowIndex for it until addRowEnd places it. Without a number column
    // this stays -1 and no row is pending.
    m_nAddingRowID = addRowToColumns();
    return m_nAddingRowID;
}

void CBaseNormalTablePanel::addRowEnd(bool append)
{
    const int id = m_nAddingRowID;
    if (id < 0)
        return;
    // Reset before placing, so that rowIndex then finds the row in the map instead of reporting it
    // as pending.
    m_nAddingRowID = -1;
    // With a sort in force the row goes where its values belong and append has no say. The order
    // stays valid, so clearSort is not needed here, unlike in appendRow.
    if (m_nSortColumnID >= 0) {
        placeSorted(id);
    } else if (append) {
        m_rowIndexMap.insert(id, m_rowIDList.size());
        m_rowIDList.append(id);
    } else {
        m_rowIDList.prepend(id);
        m_rowIndexMap.renumber(m_rowIDList, 0);
    }
    // The count rose in addRowBegin but is reported only now: 9 placed rows became 10 with the
    // pending one, and this call passes 9 and 10.
    afterRowCountChanged(rowCount() - 1, rowCount());
}

QVector<int> CBaseNormalTablePanel::setRowCount(int count)
{
    const int old = rowCount();
    CBaseNormalTableNumberColumn* number = getNumberColumn();
    // This only grows the table: a count at or below the present one removes nothing and returns
    // an empty list.
    if (count <= old || !number)
        return QVector<int>();
    logRowCount("UW::CBaseNormalTablePanel::setRowCount begin.");
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (auto* normal = qobject_cast<CBaseNormalTablePanelColumn*>(column))
            normal->setRowCount(count);
    }
    const QVector<int> ids = number->setRowCount(count);
    logRowCount("UW::CBaseNormalTablePanel::setRowCount columns set row count end.");
    // The ids are taken from the number column rather than counted up here, since freed ids are
    // handed out again. Each one is mapped to the list's size just before it is appended.
    for (const int id : ids) {
        m_rowIndexMap.insert(id, m_rowIDList.size());
        m_rowIDList.append(id);
    }
    logRowCount("UW::CBaseNormalTablePanel::setRowCount update row id info end.");
    afterRowCountChanged(old, count);
    logRowCount("UW::CBaseNormalTablePanel::setRowCount end.");
    return ids;
}

void CBaseNormalTablePanel::removeRow(int rowID)
{
    int index = rowIndex(rowID);
    if (index < 0 || index >= m_rowIDList.size())
        return;
    // Edits end (and the host hears of it) while every column still holds
    // the row: a host adding rows from that event must find the columns
    // agreeing on the free ids.
    for (IBaseTablePanelColumn* column : QList<IBaseTablePanelColumn*>(m_columns)) {
        // The loop runs over a copy of m_columns, because a host hearing of the ended edit may add
        // or drop columns and would upset an iteration over the list itself.
        auto* normal = qobject_cast<CBaseNormalTablePanelColumn*>(column);
        if (normal && normal->isEditing() && normal->editingRowID() == rowID)
            normal->finishEditItem();
    }
    // The host may have removed or moved the row while the edit ended, so the index taken above no
    // longer counts and is read again.
    index = rowIndex(rowID);
    if (index < 0 || index >= m_rowIDList.size())
        return;
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (auto* normal = qobject_cast<CBaseNormalTablePanelColumn*>(column))
            normal->removeRow(rowID);
    }
    if (CBaseNormalTableNumberColumn* number = getNumberColumn())
        number->removeRow(rowID);
    // The id is handed out again: no delegate may show the old row's state.
    const QString key = QString::number(rowID);
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (column && column->getWidgetDelegate())
            column->getWidgetDelegate()->removeKey(key);
    }
    // The lists let go of the row after the columns have. The other rows keep their relative
    // order, so a sort stays in force.
    removeRowIndexInfo(rowID);
    afterRowCountChanged(rowCount() + 1, rowCount());
}

void CBaseNormalTablePanel::removeSelectedRow()
{
    const int id = selectedRow();
    // The position is read before the row goes, as the id has none afterwards.
    const int index = rowIndex(id);
    if (index < 0 || index >= m_rowIDList.size())
        return;
    removeRow(id);
    int next = -1;
    // The row below has slid into the freed position. With 5 rows, removing position 2 selects the
    // row formerly at 3; removing position 4 leaves 4 rows, so position 3 is taken. An emptied
    // table selects -1, and the event carries -1 too.
    if (index < m_rowIDList.size())
        next = m_rowIDList.at(index);
    else if (index - 1 >= 0 && index - 1 < m_rowIDList.size())
        next = m_rowIDList.at(index - 1);
    setSelectedRow(next);
    deliverEvent(EVT_TABLE_ROW_SELECTED, m_nTableID, next, QString(), nullptr);
}

void CBaseNormalTablePanel::relocateRow(int rowID)
{
    const int index = rowIndex(rowID);
    // Without a sort column a changed row stays where it is; with one, it moves only if that
    // column reports it as out of place.
    if (m_nSortColumnID >= 0 && index >= 0 && index < m_rowIDList.size() && isRowShouldRelocate_byIndex(index)) {
        // The row has to leave the list first: the binary search in placeSorted relies on the
        // order of the other rows and could otherwise meet the row itself and take it for an equal
        // one.
        removeRowIndexInfo(rowID);
        placeSorted(rowID);
        updateUi();
    }
    assertCheck();
}

void CBaseNormalTablePanel::clear()
{
    // List, map and pending id are emptied before the columns, so a column that reads them while
    // clearing finds no ids left.
    m_rowIndexMap.clear();
    m_rowIDList.clear();
    // A pending row's cells go with the columns' rows.
    m_nAddingRowID = -1;
    m_nHorizontalPosition = 0;
    m_nVerticalPosition = 0;
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (auto* normal = qobject_cast<CBaseNormalTablePanelColumn*>(column))
            normal->clear();
    }
    if (CBaseNormalTableNumberColumn* number = getNumberColumn())
        number->clear();
    updateColumns();
}

void CBaseNormalTablePanel::removeRowIndexInfo(int rowID)
{
    const int index = rowIndex(rowID);
    if (index < 0 || index >= m_rowIDList.size())
        return;
    // The index is read before the map loses the id, and renumbering closes the gap: removing
    // position 1 of 4 moves the rows at 2 and 3 to 1 and 2.
    m_rowIDList.removeAt(index);
    m_rowIndexMap.remove(rowID);
    m_rowIndexMap.renumber(m_rowIDList, index);
}

void CBaseNormalTablePanel::rebuildIndexMap()
{
    // A sort can move every row, so the map is rebuilt from the list as a whole.
    m_rowIndexMap.clear();
    m_rowIndexMap.renumber(m_rowIDList, 0);
}

void CBaseNormalTablePanel::afterRowAddedImpl()
{
    // The new row has to be counted already, because the count before is taken as rowCount() - 1.
    clearSort();
    afterRowCountChanged(rowCount() - 1, rowCount());
}

void CBaseNormalTablePanel::updateColumnUis()
{
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (auto* normal = qobject_cast<CBaseNormalTablePanelColumn*>(column))
            normal->updateUi();
    }
    if (CBaseNormalTableNumberColumn* number = getNumberColumn())
        number->updateUi();
    // Sent once, after the updateUi calls of all columns, rather than once per column.
    deliverEvent(EVT_TABLE_PANEL_LAYOUT_CHANGED, m_nTableID, 0, QString(), nullptr);
}

bool CBaseNormalTablePanel::checkConsistency() const
{
    // Equal sizes plus each id mapped to its own position prove that the two are inverses. A
    // duplicate fails: for ids 3, 3 the map would have to answer both 0 and 1 for 3.
    if (m_rowIDList.size() != m_rowIndexMap.size())
        return false;
    for (int i = 0; i < m_rowIDList.size(); ++i) {
        if (m_rowIndexMap.value(m_rowIDList.at(i), -1) != i)
            return false;
    }
    // A pending row has cells but no place in the list: 5 placed rows and one pending make 6 in
    // rowCount() and in each column.
    const int pending = m_nAddingRowID >= 0 ? 1 : 0;
    if (rowCount() != m_rowIDList.size() + pending)
        return false;
    if (columnCount() > 0) {
        const CBaseNormalTablePanelColumn* first = getNormalColumnConst_byIndex(0);
        if (!first || first->rowCount() != m_rowIDList.size() + pending)
            return false;
    }
    for (const IBaseTablePanelColumn* column : m_columns) {
        const auto* normal = qobject_cast<const CBaseNormalTablePanelColumn*>(column);
        if (normal && (normal->rowCount() != rowCount() || !normal->checkConsistency()))
            return false;
    }
    const CBaseNormalTableNumberColumn* number = getNumberColumnConst();
    return !number || number->checkConsistency();
}

void CBaseNormalTablePanel::assertCheck() const
{
    // A light check for use after row changes: it compares only the first data column with the two
    // lists, where checkConsistency goes through all columns. Without data columns there is
    // nothing to compare.
    if (columnCount() <= 0)
        return;
    const CBaseNormalTablePanelColumn* first = getNormalColumnConst_byIndex(0);
    const int pending = m_nAddingRowID >= 0 ? 1 : 0;
    // Q_ASSERT_X tests nothing in builds with QT_NO_DEBUG, hence the plain return for a null
    // column below and the Q_UNUSED for pending.
    Q_ASSERT_X(first != nullptr, "CBaseNormalTablePanel", "NULL != pFirstColumn");
    if (!first)
        return;
    Q_ASSERT_X(first->rowCount() == m_rowIndexMap.size() + pending, "CBaseNormalTablePanel",
               "pFirstColumn->rowCount() == m_rowIndexMap.size()");
    Q_ASSERT_X(first->rowCount() == m_rowIDList.size() + pending, "CBaseNormalTablePanel",
               "pFirstColumn->rowCount() == m_rowIDList.size()");
    Q_UNUSED(pending);
}

// --- sorting ---

bool CBaseNormalTablePanel::lessRowForStableSort(int a, int b)
{
    // Only a result below 0 counts as less, so equal rows give false both ways round, as
    // std::stable_sort requires.
    return s_pSortingPanel && s_pSortingPanel->compareRowsForSort(a, b) < 0;
}

int CBaseNormalTablePanel::compareRowsForSort(int a, int b) const
{
    auto* self = const_cast<CBaseNormalTablePanel*>(this);
    // Button cells hold no value: such a column sorts by its button texts.
    if (auto* buttons = dynamic_cast<CBaseTableColumnPushButtonDelegate*>(self->columnDelegate(m_nSortColumnID))) {
        const QString ta = buttons->getText(QString::number(a));
        const QString tb = buttons->getText(QString::number(b));
        // The texts compare by character code, so "10" comes before "9". Descending swaps the
        // operands instead of reversing a finished list, so equal texts give 0 in both orders and
        // their rows keep their places.
        if (m_nSortOrder == 0)
            return ta < tb ? -1 : (tb < ta ? 1 : 0);
        return tb < ta ? -1 : (ta < tb ? 1 : 0);
    }
    const CBaseNormalTablePanelColumn* column = getNormalColumnConst(m_nSortColumnID);
    if (!column)
        return 0;
    const CBaseNormalTablePanelCell* cellA = column->getItemCellConst(a);
    const CBaseNormalTablePanelCell* cellB = column->getItemCellConst(b);
    if (!cellA)
        return -1;
    if (!cellB)
        return 1;
    return m_nSortOrder == 0 ? cellA->compare(*cellB) : cellB->compare(*cellA);
}

int CBaseNormalTablePanel::sortedInsertIndex(int rowID) const
{
    const int n = m_rowIDList.size();
    if (n == 0)
        return 0;
    // Binary search in the current sort order. For 25 into 10, 20, 30, 40: mid 1 is 20, so lo
    // becomes 2; mid 2 is 30, so hi becomes 1; the loop ends and 25 goes to 2. An equal row ends
    // the search at once and the new row is put in front of it, which need not be ahead of all its
    // equals.
    int lo = 0;
    int hi = n - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = compareRowsForSort(m_rowIDList.at(mid), rowID);
        if (c == 0)
            return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    // With a consistent comparator this is lo; the extra comparisons keep an
    // inconsistent one from placing the row out of the list.
    if (lo < n) {
        if (compareRowsForSort(m_rowIDList.at(lo), rowID) < 0)
            return lo + 1;
        // A row that sorts before all others ends here: for 5 into 10, 20, 30, 40, lo is 0 and hi
        // is -1, and the list must not be read at -1.
        if (hi < 0)
            return 0;
        return compareRowsForSort(m_rowIDList.at(hi), rowID) <= 0 ? lo : hi;
    }
    if (hi < 0)
        return lo;
    // Here lo has passed the end. For 50 into 10, 20, 30, 40, lo is 4 and hi is 3; the last row is
    // not greater, so n appends.
    return compareRowsForSort(m_rowIDList.at(hi), rowID) <= 0 ? n : hi;
}

// rowID must not be in the list yet: addRowEnd passes the row that was pending, and relocateRow
// takes its row out first.
void CBaseNormalTablePanel::placeSorted(int rowID)
{
    const int index = sortedInsertIndex(rowID);
    m_rowIDList.insert(index, rowID);
    m_rowIndexMap.renumber(m_rowIDList, index);
}

bool CBaseNormalTablePanel::isRowShouldRelocate_byIndex(int rowIndex) const
{
    if (m_nSortColumnID < 0)
        return false;
    const CBaseNormalTablePanelColumn* column = getNormalColumnConst(m_nSortColumnID);
    return column && column->isRowShouldRelocate_byIndex(rowIndex, m_nSortOrder);
}

void CBaseNormalTablePanel::sortByColumn(int columnID, int order)
{
    // Without BTF_SORT nothing changes, not even the stored column and order.
    if (!m_flag.testFlag(BTF_SORT))
        return;
    // clearSort resets column and order to -1 and takes down the old column's icon, so it has to
    // run before the new values are stored. Sorting the same column again skips it.
    if (columnID != m_nSortColumnID)
        clearSort();
    m_nSortColumnID = columnID;
    // Any order but ascending sorts descending, and is kept as such, so the
    // relocation of changed rows and the saved layout agree with the rows.
    // Without a column, 0 and 1 are kept for the next header click.
    if (columnID >= 0)
        m_nSortOrder = order == 0 ? 0 : 1;
    else
        m_nSortOrder = order == 0 || order == 1 ? order : -1;
    if (columnID >= 0) {
        logSort("qsort begin");
        {
            // The lock covers setting, using and clearing the pointer, since the comparator reads
            // the panel from it at each comparison.
            QMutexLocker locker(&s_sortMutex);
            s_pSortingPanel = this;
            // Rows that compare equal keep the order they had. As clearSort leaves the rows in
            // place, sorting by one column and then by another keeps the first order among the
            // ties of the second.
            std::stable_sort(m_rowIDList.begin(), m_rowIDList.end(), &CBaseNormalTablePanel::lessRowForStableSort);
            s_pSortingPanel = nullptr;
        }
        logSort("qsort end");
        rebuildIndexMap();
        if (m_pHeader)
            m_pHeader->setColumnIcon(columnID, m_nSortOrder != 0 ? QStringLiteral("img_table_sort_descending")
                                                                 : QStringLiteral("img_table_sort_ascending"));
        if (IBaseTablePanelColumn* column = getColumn(columnID))
            column->setSort(true);
        updateColumnUis();
    }
    logSort("UW::CBaseNormalTablePanel::sortByColumnend");
}

void CBaseNormalTablePanel::reverseSortByColumn(int columnID)
{
    // Descending turns into ascending and anything else into descending, so with no order yet (-1)
    // the first call sorts descending. The order is read before sortByColumn can reset it; for a
    // new column it is the old column's order that gets reversed.
    sortByColumn(columnID, m_nSortOrder == 1 ? 0 : 1);
}

void CBaseNormalTablePanel::resort()
{
    // Column and order are the stored ones, so clearSort is not run. With no sort column (-1) the
    // rows stay as they are.
    sortByColumn(m_nSortColumnID, m_nSortOrder);
    assertCheck();
}

void CBaseNormalTablePanel::clearSort()
{
    // The icon is found by the stored column id, so it is taken down before the id is reset below.
    // Only marks and state go; m_rowIDList is not touched.
    if (m_pHeader && m_nSortColumnID >= 0)
        m_pHeader->setColumnIcon(m_nSortColumnID, QString());
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (column)
            column->setSort(false);
    }
    if (m_pNumberColumn)
        m_pNumberColumn->setSort(false);
    m_nSortOrder = -1;
    m_nSortColumnID = -1;
}

// --- other operations ---

void CBaseNormalTablePanel::testAutoFitColumnWidth(int rowID, int columnIndex)
{
    if (!m_flag.testFlag(BTF_AUTO_FIT_WIDTH))
        return;
    const CBaseNormalTablePanelColumn* column = getNormalColumnConst_byIndex(columnIndex);
    if (!column)
        return;
    // The content needs a margin on both sides: a width of 60 with a margin of 4 makes 68.
    const int needed = column->getItemMinSize(rowID).width()
                       + 2 * lumaret()->getSize(QStringLiteral("siz_table_column_x_min_margin"));
    // The header holds the width in force: a loaded layout reaches the
    // header's cells, not the column widgets, and asking against a stale
    // width would narrow the column.
    const int id = columnID(columnIndex);
    const CBaseTableHeaderCell* cell = m_pHeader ? m_pHeader->getHeaderCellConst(id) : nullptr;
    const int current = cell ? cell->cellWidth() : column->columnWidth();
    // This only asks for more width, by event, and leaves the column as it is. Needing 68 against
    // 64 sends 68; against 80 it sends nothing. The event carries the column id where
    // EVT_TABLE_ROW_SELECTED, for one, carries the table id.
    if (needed > current)
        deliverEvent(EVT_TABLE_COLUMN_RESIZE, id, needed, QString(), nullptr);
}

void CBaseNormalTablePanel::finishEditItem()
{
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (auto* normal = qobject_cast<CBaseNormalTablePanelColumn*>(column))
            normal->finishEditItem();
    }
    if (CBaseNormalTableNumberColumn* number = getNumberColumn())
        number->finishEditItem();
}

void CBaseNormalTablePanel::updateContent()
{
    if (m_nTableID == kUpdateTableID && tavvik::CLogCenter::fileLogEnabled(kUpdateSwitch))
        tavvik::kdDbgLogNew("%s", "UW::CBaseNormalTablePanel::updateContent");
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (auto* normal = qobject_cast<CBaseNormalTablePanelColumn*>(column))
            normal->updateContent();
    }
    if (CBaseNormalTableNumberColumn* number = getNumberColumn())
        number->updateContent();
}

void CBaseNormalTablePanel::qDebugInfo()
{
    qDebug("\n********** panel : row count = %d. **********", rowCount());
    if (const CBaseNormalTableNumberColumn* number = getNumberColumnConst())
        number->qDebugInfo();
    qDebug("\n");
}

void CBaseNormalTablePanel::logSort(const char* line) const
{
    if (m_nTableID == kSortTableID && tavvik::CLogCenter::fileLogEnabled(kSortSwitch))
        tavvik::kdDbgLogNew("%s", line);
}

void CBaseNormalTablePanel::logRowCount(const char* line) const
{
    if (m_nTableID == kSortTableID && tavvik::CLogCenter::fileLogEnabled(kRowCountSwitch))
        tavvik::kdDbgLogNew("%s", line);
}

// --- flashes ---

bool CBaseNormalTablePanel::isFlashTimerActive() const
{
    return m_pFlashTimer && m_pFlashTimer->isActive();
}

void CBaseNormalTablePanel::onActive()
{
    IBaseTablePanel::onActive();
    if (isActive())
        m_pFlashTimer->start(kFlashInterval);
    else
        m_pFlashTimer->stop();
}

bool CBaseNormalTablePanel::setActive(bool active, bool force)
{
    const bool changed = IBaseTablePanel::setActive(active, force);
    // The base runs onActive only on activation.
    if (!active)
        m_pFlashTimer->stop();
    return changed;
}

void CBaseNormalTablePanel::slotTimeout()
{
    // One time is taken for the whole tick, so all columns judge their flashes against the same
    // moment. It is also the start time for the timing line below. The number column gets no tick.
    const double now = tavvik::clockMSec();
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (auto* normal = qobject_cast<CBaseNormalTablePanelColumn*>(column))
            normal->onTimer(now);
    }
    if (m_nTableID == kTimingTableID && tavvik::CLogCenter::fileLogEnabled(kTimingSwitch))
        tavvik::kdDbgLogNew("%s : %f msec.", "UW::CBaseNormalTablePanel::slotTimeout", tavvik::clockMSec() - now);
}

// --- mouse and focus ---

CBaseNormalTablePanelColumn* CBaseNormalTablePanel::bodyCellAt(const QPoint& pos, int& rowID, int& index)
{
    // rowID and index are written only once a column is hit, and then even if the row is not a
    // placed one. Callers start both at -1 and go by the returned column.
    CBaseNormalTablePanelColumn* column = getNormalColumn_byIndex(xToColumnIndex(pos.x()));
    if (!column)
        return nullptr;
    rowID = column->yToRowID(pos.y());
    index = rowIndex(rowID);
    return index >= 0 && index < m_rowIDList.size() ? column : nullptr;
}

void CBaseNormalTablePanel::mousePressEvent(QMouseEvent* event)
{
    IBaseTablePanel::mousePressEvent(event);
    if (!procMouseEvent())
        return;
    int id = -1;
    int index = -1;
    CBaseNormalTablePanelColumn* column = bodyCellAt(event->pos(), id, index);
    if (!column)
        return;
    // Read before selectRow_byIndex changes the selection. Afterwards the pressed row could look
    // selected from the start, and a first press would already open the editor.
    const bool wasSelected = id == selectedRow();
    selectRow_byIndex(index, event->modifiers(), -1);
    // A press on the row already selected edits the pressed cell, unless the
    // host dropped the row or the column on hearing of the selection.
    if (wasSelected && isEditTarget(id, column))
        column->startEditItem(id);
    // QWidget's default double-click handler calls mousePressEvent with the double-click event.
    // Such a call can select and edit above, but it is not reported as a press here.
    if (event->type() == QEvent::MouseButtonPress) {
        // The button travels as the address of a local variable, which is good only until
        // deliverEvent returns; a receiver that needs it later has to copy the value.
        Qt::MouseButton button = event->button();
        deliverEvent(EVT_TABLE_ITEM_PRESSED, m_nTableID, id, QString::number(column->columnID()), &button);
    }
}

void CBaseNormalTablePanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    CVantrel::mouseDoubleClickEvent(event);
    if (!procMouseEvent())
        return;
    int id = -1;
    int index = -1;
    CBaseNormalTablePanelColumn* column = bodyCellAt(event->pos(), id, index);
    if (!column)
        return;
    selectRow_byIndex(index, event->modifiers(), -1);
    // The host may have changed the selection on hearing of it, so the selection is read again,
    // and row and column are checked to be still there.
    if (selectedRow() == id && isEditTarget(id, column))
        column->startEditItem(id);
    if (event->type() != QEvent::MouseButtonDblClick)
        return;
    // With double clicks enabled, the left button is reported as a double click and the other
    // buttons not at all. With them disabled, the event counts as an ordinary press of whichever
    // button it was.
    if (column->itemDblClickEnabled()) {
        if (event->button() == Qt::LeftButton)
            deliverEvent(EVT_TABLE_ITEM_DOUBLE_CLICKED, m_nTableID, id,
                         Quennet::formatIntNumber(column->columnID(), 0, Quennet::CFormatNumberFlags()), nullptr);
        return;
    }
    Qt::MouseButton button = event->button();
    deliverEvent(EVT_TABLE_ITEM_PRESSED, m_nTableID, id, QString::number(column->columnID()), &button);
}

bool CBaseNormalTablePanel::isEditTarget(int rowID, const CBaseNormalTablePanelColumn* column) const
{
    const int index = rowIndex(rowID);
    auto* widget = const_cast<CBaseNormalTablePanelColumn*>(column);
    // contains compares pointers without following them, so the test also holds for a column that
    // the host has deleted meanwhile. The const is cast away only because the list stores
    // non-const pointers.
    return index >= 0 && index < m_rowIDList.size() && widget && m_columns.contains(widget);
}

void CBaseNormalTablePanel::focusOutEvent(QFocusEvent* event)
{
    IBaseTablePanel::focusOutEvent(event);
    // Focus moving into a cell editor is part of the edit.
    QWidget* focus = QApplication::focusWidget();
    // No focus widget at all means that the focus has left the application's widgets, which ends
    // the edit as well.
    if (!focus || !isAncestorOf(focus))
        finishEditItem();
}

// --- forwarders ---

#define NT_FORWARD_BY_INDEX(call)                                              \
    if (CBaseNormalTablePanelColumn* column = getNormalColumn_byIndex(columnIndex)) \
        column->call;

// The forwarders from here on take a row id but a column position. The macro relies on a parameter
// named columnIndex, and a position without a normal column drops the call silently.
void CBaseNormalTablePanel::setItemText(int rowID, int columnIndex, const QString& text, bool update)
{
    NT_FORWARD_BY_INDEX(setItemText(rowID, text, update))
}

void CBaseNormalTablePanel::setItemInt(int rowID, int columnIndex, int value, FormatFlags flags, bool update)
{
    NT_FORWARD_BY_INDEX(setItemInt(rowID, value, flags, update))
}

void CBaseNormalTablePanel::setItemLonglong(int rowID, int columnIndex, long long value, FormatFlags flags,
                                            bool update)
{
    NT_FORWARD_BY_INDEX(setItemLonglong(rowID, value, flags, update))
}

void CBaseNormalTablePanel::setItemDouble(int rowID, int columnIndex, double value, int decimals, FormatFlags flags,
                                          bool update)
{
    NT_FORWARD_BY_INDEX(setItemDouble(rowID, value, decimals, flags, update))
}

void CBaseNormalTablePanel::setItemPercentage(int rowID, int columnIndex, QString text, int decimals,
                                              FormatFlags flags, bool update)
{
    NT_FORWARD_BY_INDEX(setItemPercentageColumn(rowID, text, decimals, flags, update))
}

void CBaseNormalTablePanel::setItemPriceDouble(int rowID, int columnIndex, double price, double step, bool update)
{
    NT_FORWARD_BY_INDEX(setItemPriceDouble(rowID, price, step, update))
}

void CBaseNormalTablePanel::setItemTextColorKey(int rowID, int columnIndex, const char* key, bool update)
{
    NT_FORWARD_BY_INDEX(setItemTextColorKey(rowID, key, update))
}

void CBaseNormalTablePanel::setItemTextFontKey(int rowID, int columnIndex, const char* key, bool update)
{
    NT_FORWARD_BY_INDEX(setItemTextFontKey(rowID, key, update))
}

void CBaseNormalTablePanel::setItemTextAlignment(int rowID, int columnIndex, EAligns align, bool update)
{
    NT_FORWARD_BY_INDEX(setItemTextAlignment(rowID, align, update))
}

void CBaseNormalTablePanel::setItemBackgroundColorKey(int rowID, int columnIndex, const char* key, bool update)
{
    NT_FORWARD_BY_INDEX(setItemBackgroundColorKey(rowID, key, update))
}

void CBaseNormalTablePanel::setItemTextSpecialTagImg(int rowID, int columnIndex, QString image, QString text,
                                                     bool update)
{
    NT_FORWARD_BY_INDEX(setItemTextSpecialTagImg(rowID, image, text, update))
}

// If no column is found the widget is neither placed nor deleted, so it stays with the caller.
void CBaseNormalTablePanel::setItemWidget(int rowID, int columnIndex, QWidget* widget, EAligns align,
                                          bool deleteOld)
{
    NT_FORWARD_BY_INDEX(setItemWidget(rowID, widget, align, deleteOld))
}

void CBaseNormalTablePanel::setItemEnabled(int rowID, int columnIndex, bool enabled)
{
    NT_FORWARD_BY_INDEX(setItemEnabled(rowID, enabled))
}

void CBaseNormalTablePanel::setItemEditable_byIndex(int rowID, int columnIndex, bool editable)
{
    NT_FORWARD_BY_INDEX(setItemEditable(rowID, editable))
}

QWidget* CBaseNormalTablePanel::itemWidget(int rowID, int columnIndex)
{
    CBaseNormalTablePanelColumn* column = getNormalColumn_byIndex(columnIndex);
    return column ? column->itemWidget(rowID) : nullptr;
}

const QWidget* CBaseNormalTablePanel::itemWidgetConst(int rowID, int columnIndex) const
{
    const CBaseNormalTablePanelColumn* column = getNormalColumnConst_byIndex(columnIndex);
    return column ? column->itemWidgetConst(rowID) : nullptr;
}

void CBaseNormalTablePanel::startEditItem(int rowID, int columnIndex)
{
    NT_FORWARD_BY_INDEX(startEditItem(rowID))
}

void CBaseNormalTablePanel::setColumnEditable_byIndex(int columnIndex, bool editable)
{
    NT_FORWARD_BY_INDEX(setColumnEditable(editable))
}

void CBaseNormalTablePanel::setColumnEditor_byIndex(int columnIndex, CLineEdit* editor)
{
    NT_FORWARD_BY_INDEX(setColumnEditor(editor))
}

#undef NT_FORWARD_BY_INDEX

// Takes a column id, unlike the forwarders above, which take a position. Moving the row to fit a
// changed value is the work of relocateRow.
void CBaseNormalTablePanel::setCompareData(int rowID, int columnID, double data)
{
    if (CBaseNormalTablePanelColumn* column = getNormalColumn(columnID))
        column->setCompareData(rowID, data);
}

void CBaseNormalTablePanel::setItemDblClickEnabled(int columnID, bool enabled)
{
    // The setting decides in mouseDoubleClickEvent whether a double click is reported as such or
    // as a press.
    if (CBaseNormalTablePanelColumn* column = getNormalColumn(columnID))
        column->setItemDblClickEnabled(enabled);
}

void CBaseNormalTablePanel::setAutoDeleteWidget(bool autoDelete)
{
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (auto* normal = qobject_cast<CBaseNormalTablePanelColumn*>(column))
            normal->setAutoDeleteWidget(autoDelete);
    }
    if (CBaseNormalTableNumberColumn* number = getNumberColumn())
        number->setAutoDeleteWidget(autoDelete);
}

void CBaseNormalTablePanel::setFlashOnlyUpdateBorderAndText()
{
    // The number column is left out, in line with slotTimeout, which gives it no flash ticks.
    for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
        if (auto* normal = qobject_cast<CBaseNormalTablePanelColumn*>(column))
            normal->setFlashOnlyUpdateBorderAndText();
    }
}

} // namespace UW
