#pragma once

#include <functional>

#include "VantrelExport.h"

class QTimer;
class QWidget;

namespace UW {

class CBaseTableHeaderCell;
struct CBaseTableHeaderDrag;

// The cells' side of a column drag in the header: the pressed cell goes on
// top and follows the mouse, the cell under the cursor sets where the gap
// heads for, and the other cells slide on the ticks of the drag timer by
// what the drag state plans. It reaches the header only through Host.
class VANTREL_EXPORT CBaseTableHeaderDragController
{
public:
    // What the controller needs of the header it works for.
    struct Host
    {
        QWidget* widget = nullptr;  // the header: the cells' parent
        QTimer* timer = nullptr;    // ticks the gap animation; its timeout must reach tick()
        std::function<int()> columnCount;
        std::function<int()> lockedColumnCount;
        std::function<CBaseTableHeaderCell*(int index)> cellAt;  // display index -> its cell, null when none
        std::function<int()> splitLineWidth;
        std::function<void(int type, int id, int value, void* data)> deliver;  // an event up the chain
        std::function<void()> relayout;  // lays the cells out again from the drag state
        // Puts a cell at x (scrolled, unless locked), under the cells placed
        // before it, and moves x past it.
        std::function<void(CBaseTableHeaderCell* cell, int& x)> moveCell;
    };

    CBaseTableHeaderDragController(CBaseTableHeaderDrag& drag, Host host);

    // A press on the cell of the column at display index `index`, whose id
    // is columnID, at x in the cell.
    void press(int index, int columnID, int x);
    // The mouse moved to x in the pressed cell: true when the drag moves
    // (now or already), the mouse having gone beyond a small threshold.
    bool mouseMoved(int x);
    // The mouse at x in the pressed cell during a drag.
    void follow(int x);
    // Lays out the columns in the order of the drag, the gap left open for
    // the dragged one, from x; returns x after the last.
    int layOut(int x);
    // Starts the animation that moves the gap from prevGap to nextGap over
    // distance pixels, unless one runs or the gap stays.
    void tryStartAnimation(int nextGap, int prevGap, int distance);
    // One tick of the running animation.
    void tick();
    // Stops a running animation where the plan ends.
    void stopAnimation();
    // The mouse came up or left the pressed cell: ends the drag, reporting
    // the drop when the column moved.
    void release();

private:
    void logPosMaps() const;
    void releaseGrab();

    CBaseTableHeaderDrag& m_drag;
    Host m_host;
    // The pressed column's id: the drag state keeps display indexes, which
    // another column takes over when the pressed one is removed.
    int m_nPressedColumnID = -1;
};

} // namespace UW
