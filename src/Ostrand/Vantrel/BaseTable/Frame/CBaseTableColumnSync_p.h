#pragma once

#include "EBaseTableFlag.h"
#include "VantrelExport.h"

namespace UW {

class CBaseTableHeader;
class CBaseTableWidthFitter;
class IBaseTablePanel;

// The column operations that keep header and body in step: each changes the
// header, then the body at the display index the column had before, so both
// list the same columns in the same order; the width snapshot follows.
// Made for one operation on a frame that has both; laying out is the
// frame's business.
class VANTREL_EXPORT CBaseTableColumnSync
{
public:
    CBaseTableColumnSync(CBaseTableHeader& header, IBaseTablePanel& panel, CBaseTableWidthFitter& widths);

    // A new column in both, given the flag word; its id.
    int add(EBaseTableFlags flag);
    // Every column out of both (the snapshot is left to the caller).
    void clear();
    // Grows to count columns with the ids the header hands out; false when
    // there are that many already.
    bool grow(int count, EBaseTableFlags flag);
    // Each false for an id without a column, which then changes nothing.
    bool remove(int columnID);
    bool move(int columnID, int toIndex);
    bool setVisible(int columnID, bool visible);
    bool setLocked(int columnID, bool locked);
    bool setWidth(int columnID, int width);
    // The snapshot anew from the header's content widths.
    void refillWidths();

    // Where a move of the column at index toward toIndex lands among count
    // columns whose first lockedCount are locked: a target out of range
    // leaves it where it is; a locked column stops at the end of the locked
    // block, an unlocked one just behind it.
    static int moveTarget(int index, int toIndex, int count, int lockedCount, bool locked);

private:
    // Content width of the column's header cell: what setColumnWidth takes
    // (the header's own widths include the cell frame).
    int contentWidth(int columnID) const;

    CBaseTableHeader& m_header;
    IBaseTablePanel& m_panel;
    CBaseTableWidthFitter& m_widths;
};

} // namespace UW
