#pragma once

#include <functional>

#include "VantrelExport.h"

namespace UW {

// Which of the header's shown cells lies at an x, from their geometry as it
// stands (laid out, or moved by a drag), without widgets.
class VANTREL_EXPORT CBaseTableHeaderHitTest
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
    // wide header asks for few cells.
    static int positionAt(int count, const std::function<Cell(int position)>& cellAt, int x, int split,
                          bool numberCellHits);
};

} // namespace UW
