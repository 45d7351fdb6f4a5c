/*
 * Looks up the cell at an x in two stages. The number cell and the locked block are asked one by
 * one from the left, and the remaining cells are halved, which needs their edges to rise with
 * position.
 */
#include "CBaseTableHeaderHitTest_p.h"

namespace UW {

int CBaseTableHeaderHitTest::positionAt(int count, const std::function<Cell(int position)>& cellAt, int x,
                                        int split, bool numberCellHits)
{
    // With split 2, a cell spanning 10 to 19 takes x from 8 to 21.
    const auto hits = [x, split](const Cell& cell) { return cell.left - split <= x && x <= cell.right + split; };
    int first = 0;
    if (count > 0) {
        const Cell numberCell = cellAt(0);
        if (numberCell.kind == NumberCell) {
            first = 1;
            if (numberCellHits && hits(numberCell))
                return first < count && cellAt(first).kind != PlaceHolder ? first : -1;
        }
    }
    for (; first < count; ++first) {
        const Cell cell = cellAt(first);
        if (cell.kind == PlaceHolder || !cell.locked)
            break;
        if (hits(cell))
            return first;
    }
    // The loop above stopped at first, so the halving never returns a locked cell it has already
    // passed.
    int low = first;
    int high = count - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const Cell cell = cellAt(mid);
        if (x > cell.right + split)
            low = mid + 1;
        else if (x < cell.left - split)
            high = mid - 1;
        else
            return mid;
    }
    return -1;
}

} // namespace UW
