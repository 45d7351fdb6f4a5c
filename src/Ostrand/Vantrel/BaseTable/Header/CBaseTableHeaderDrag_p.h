#pragma once

#include <QMap>
#include <QSet>

#include <climits>

#include "VantrelExport.h"

namespace UW {

// The state of a column drag in the header and of the animation that opens
// the gap where the column would drop, without widgets: the header moves
// the cells by what step() gives. Positions are display indexes.
struct VANTREL_EXPORT CBaseTableHeaderDrag
{
    enum State { None = 0, Pressed = 2, Moving = 3 };
    static const int kNoGap = INT_MAX;
    static const int kSteps = 5;  // ticks an animation is cut into

    // A press on the column at display index `index`, x in the cell;
    // `shown` are the display indexes of the visible columns.
    void press(int index, int x, const QList<int>& shown);
    // Plans the animation that moves the gap from prev to next over
    // `distance` pixels. False, with nothing changed, while one runs or when
    // the gap stays.
    bool plan(int next, int prev, int distance);
    // One tick: the signed pixels the moving cells go now; the remaining
    // distance shrinks by it. 0 once nothing remains.
    int step();
    // Ends a running animation: the planned positions become the current
    // ones. False when none was running.
    bool finishAnimation();
    // Back to no drag.
    void release();
    void rebuildReverseMap();

    int state = None;
    int draggedIndex = -1;          // display index of the pressed column, -1 when none
    int pressX = -1;                // x of the press in the cell, -1 when none
    QMap<int, int> posMap;          // display index -> position it is laid out at now (dragged one excluded)
    QMap<int, int> reversePosMap;   // position -> display index: the inverse of posMap
    QMap<int, int> nextPosMap;      // display index -> position once the running animation ends
    QSet<int> moving;               // display indexes the running animation moves
    int gap = -1;                   // position the dragged column would drop at now
    int targetGap = kNoGap;         // position under the cursor the gap heads for
    int distance = 0;               // signed pixels still to move
    int stepSize = 0;               // pixels per tick
    bool animating = false;
};

} // namespace UW
