#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

#include <set>

#include "CBaseNormalTablePanelCell.h"
#include "CRowIndexMap.h"
#include "VantrelExport.h"

class QObject;
class QWidget;

namespace UW {

// The row bookkeeping of one normal-table column, without the widget: one
// cell per row id, which ids are handed out and which of them are free, the
// widget each cell holds, and the selected rows.
//
// The display order is the panel's, shared by all its columns: the rows read
// its map, its list and the id of the row being added, never write them. A
// row moves by the panel rewriting its list and map; the ids and their cells
// stay where they are.
class VANTREL_EXPORT CBaseNormalColumnRows
{
public:
    // The display index answered for the row being added.
    static const int kAddingRowIndex = 0x40000000;

    // rowIndexMap: row id -> display index; rowIDList: display index -> row
    // id; addingRowID: the row being added and not yet placed (-1 when none).
    // All three are the panel's and may be null.
    CBaseNormalColumnRows(const CRowIndexMap* rowIndexMap, const QList<int>* rowIDList, const int* addingRowID);

    // --- ids ---
    // Hands out one id: the smallest free one, else the next left-over
    // cell's, else a new cell's. *reused (when given) tells whether the cell
    // was there before (to be reset) or is new (to be created).
    int addRow(bool* reused = nullptr);
    // Grows to count ids in use; the ids in the order handed out, of which
    // the first *reused (when given) have old cells, the rest new ones.
    // Empty when count <= rowCount() (never shrinks).
    QVector<int> setRowCount(int count, int* reused = nullptr);
    // Frees an id placed in the panel's list: it leaves the selection, and a
    // range whose anchor it was stays selected without one. False, and
    // nothing done, for any other id.
    bool removeRow(int rowID);
    // Frees every id and empties the selection; cells and their widgets stay
    // (the caller takes the widgets first when they must go).
    void clear();
    // Frees each id that is free in other (both have handed out as many).
    void freeIdsLike(const CBaseNormalColumnRows& other);

    // Ids in use: handed out and not free, the pending row included.
    int rowCount() const { return m_nRoughRowCount - static_cast<int>(m_freeIDs.size()); }
    // Ids handed out, in use or free; the cells below it are in use or free,
    // the rest left over for reuse.
    int roughRowCount() const { return m_nRoughRowCount; }
    int freeCount() const { return static_cast<int>(m_freeIDs.size()); }
    // Free ids, ascending.
    const std::set<int>& freeIDs() const { return m_freeIDs; }
    bool isInUse(int rowID) const
    {
        return rowID >= 0 && rowID < m_nRoughRowCount && m_freeIDs.count(rowID) == 0;
    }

    // --- the panel's order, read ---
    // kAddingRowIndex for the pending row, else the panel's index, -1 none.
    int rowIndex(int rowID) const
    {
        // Without a pending row the pending id is -1, which must not make -1 a row.
        if (m_pAddingRowID && *m_pAddingRowID >= 0 && rowID == *m_pAddingRowID)
            return kAddingRowIndex;
        return m_pRowIndexMap ? m_pRowIndexMap->value(rowID, -1) : -1;
    }
    int rowID(int rowIndex) const
    {
        if (rowIndex == kAddingRowIndex && m_pAddingRowID)
            return *m_pAddingRowID;
        if (!m_pRowIDList || rowIndex < 0 || rowIndex >= m_pRowIDList->size())
            return -1;
        return m_pRowIDList->at(rowIndex);
    }
    // The display index of a row placed in the panel's list, else -1.
    int placedIndex(int rowID) const
    {
        const int index = rowIndex(rowID);
        return index >= 0 && index < rowCount() ? index : -1;
    }
    bool isPlaced(int rowID) const { return hasCell(rowID) && placedIndex(rowID) >= 0; }

    // --- cells: row id -> cell, for every id that ever was handed out ---
    bool hasCell(int rowID) const { return rowID >= 0 && rowID < m_cells.size(); }
    int cellCount() const { return m_cells.size(); }
    // Only for an id with a cell.
    CBaseNormalTablePanelCell& cell(int rowID) { return m_cells[rowID]; }
    const CBaseNormalTablePanelCell& cell(int rowID) const { return m_cells.at(rowID); }
    CBaseNormalTablePanelCell* cellOrNull(int rowID) { return hasCell(rowID) ? &m_cells[rowID] : nullptr; }
    const CBaseNormalTablePanelCell* cellOrNull(int rowID) const
    {
        return hasCell(rowID) ? &m_cells.at(rowID) : nullptr;
    }
    // The vector itself, for a derived column that walks the cells; its
    // size belongs to the bookkeeping.
    QVector<CBaseNormalTablePanelCell>& cells() { return m_cells; }
    // Kept up to date in place, for a derived column that reads it.
    const int& roughRowCountRef() const { return m_nRoughRowCount; }
    // Whether the cell at a display index is out of order with its
    // neighbours' (order 1 descending, 0 ascending); false off the rows.
    bool isOutOfOrder(int rowIndex, int order) const;

    // --- cell widgets: row id -> widget in the cell, widget -> row id ---
    // Puts a widget that no cell holds into the cell of an id with a cell;
    // the cell must be empty or hold it already.
    void setWidget(int rowID, QWidget* widget);
    // Empties the cell's widget slot; the widget it held, null when none.
    QWidget* takeWidget(int rowID);
    // The cell holding the widget lets go of it; false when none held it.
    bool forgetWidget(const QObject* widget);
    int widgetCount() const { return m_widgetRows.size(); }
    // The rows whose cell holds a widget, in no particular order.
    QList<int> widgetRowIDs() const { return m_widgetRows.values(); }

    // --- selection (row ids) ---
    // Only rowID (none for -1); it becomes the anchor.
    void setSelectedRow(int rowID);
    // Flips rowID in or out of the selection and makes it the anchor.
    void toggleRowSelectedByCtrl(int rowID);
    // The rows from the anchor to rowID in display order replace the last
    // such range; nothing unless both are placed.
    void shiftSelectRowsByShiftEnd(int rowID);
    std::set<int> selectedRows() const;
    bool isRowSelected(int rowID) const
    {
        return m_ctrlRows.count(rowID) > 0 || (m_nAnchorRowID >= 0 && m_rangeRows.count(rowID) > 0);
    }
    int anchorRowID() const { return m_nAnchorRowID; }

    // Empty when the bookkeeping holds together, else what does not: ids
    // handed out fit the cells, free ids lie below them, the pending row is
    // in use, the panel's map and list name exactly the placed ids in use,
    // widget and cell name each other, and the selection's range belongs to
    // its anchor.
    QString inconsistency() const;
    bool checkConsistency() const { return inconsistency().isEmpty(); }

private:
    const CRowIndexMap* m_pRowIndexMap;  // row id -> display index (the panel's)
    const QList<int>* m_pRowIDList;      // display index -> row id (the panel's)
    const int* m_pAddingRowID;           // id of the row being added, -1 none (the panel's)
    QVector<CBaseNormalTablePanelCell> m_cells;  // row id -> cell
    int m_nRoughRowCount;                // ids handed out, in use or free
    std::set<int> m_freeIDs;             // free row ids, ascending
    QHash<const QObject*, int> m_widgetRows;  // cell widget -> the one row id holding it
    // Selected: the kept rows plus, while there is an anchor, the range.
    std::set<int> m_ctrlRows;   // rows kept selected by ctrl presses and earlier ranges
    std::set<int> m_rangeRows;  // the anchor's range: the anchor alone or a shift range
    int m_nAnchorRowID;         // row of the last plain or ctrl press, -1 none
};

} // namespace UW
