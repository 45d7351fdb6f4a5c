#pragma once

namespace UW {

// Which of the header's shown cells lies at an x, from their geometry as it
// stands (laid out, or moved by a drag), without widgets.
class CBaseTableHeaderHitTest
{
public:
    enum Kind { Column, NumberCell, PlaceHolder };

    // One shown cell of the header in header coordinates.
    struct Cell
    {
        Kind kind;
        int left;
        int right;  // last pixel column, as QRect::right()
        bool locked;
    };

    // The position in the row of the cell whose column lies at x, -1 when
    // none. The row has `count` cells, position -> cell by cellAt, as the
    // header keeps them: the number cell first, then the visible columns,
    // the placeholder last. A cell takes x up to split pixels beyond its
    // edges. The number cell answers with the column after it, but only
    // when numberCellHits (it is laid out). The number cell and the locked
    // block stay put above the scrolled cells sliding under them, so they
    // are asked first; the cells after them are searched by halving, so a
    // wide header asks for few cells. CellAt is called as Cell(int); a
    // template, since the header asks on every column's paint.
    template <class CellAt>
    static int positionAt(int count, const CellAt& cellAt, int x, int split, bool numberCellHits)
    {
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
};

} // namespace UW
