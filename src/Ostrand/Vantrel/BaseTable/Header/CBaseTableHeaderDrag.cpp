/*
 * Keeps the state of a column drag without touching widgets. posMap takes a column's display index
 * to its position during the drag, and reversePosMap is its inverse. plan() computes the next
 * positions, step() hands out pixels, and finishAnimation() makes the plan current.
 */
#include "CBaseTableHeaderDrag_p.h"

#include <QList>

#include <algorithm>

namespace UW {

void CBaseTableHeaderDrag::press(int index, int x, const QList<int>& shown)
{
    state = Pressed;
    draggedIndex = index;
    pressX = x;
    gap = index;
    nextPosMap.clear();
    posMap.clear();
    // The pressed column and the hidden ones are left out of the map.
    for (int i : shown) {
        if (i != index)
            posMap.insert(i, i);
    }
    rebuildReverseMap();
}

bool CBaseTableHeaderDrag::plan(int next, int prev, int pixels)
{
    if (animating || next == prev)
        return false;
    moving.clear();
    nextPosMap.clear();
    // Columns between the old and new gap shift by one. Moving the gap from 1 to 3 sends position
    // 2 to 1 and 3 to 2.
    for (auto it = posMap.constBegin(); it != posMap.constEnd(); ++it) {
        const int p = it.value();
        int to = p;
        if (next > prev && prev < p && p <= next)
            to = p - 1;
        else if (next < prev && next <= p && p < prev)
            to = p + 1;
        if (to != p)
            moving.insert(it.key());
        nextPosMap.insert(it.key(), to);
    }
    // Cells move right when the gap moves left, and the other way round.
    distance = next < prev ? pixels : -pixels;
    stepSize = distance / kSteps;
    gap = next;
    animating = true;
    return true;
}

int CBaseTableHeaderDrag::step()
{
    // At least one pixel a tick, and never past the end.
    if (distance > 0)
        stepSize = std::min(std::max(stepSize, 1), distance);
    else if (distance < 0)
        stepSize = std::max(std::min(stepSize, -1), distance);
    else
        stepSize = 0;
    // The last step is cut to fit: 25 pixels at 10 a tick go as 10, 10, 5.
    distance -= stepSize;
    return stepSize;
}

bool CBaseTableHeaderDrag::finishAnimation()
{
    if (!animating)
        return false;
    if (!nextPosMap.isEmpty()) {
        posMap = nextPosMap;
        rebuildReverseMap();
        nextPosMap.clear();
    }
    moving.clear();
    distance = -1;
    animating = false;
    return true;
}

// This leaves animating and the planned positions alone, so finish a running animation first.
void CBaseTableHeaderDrag::release()
{
    state = None;
    draggedIndex = -1;
    pressX = -1;
    targetGap = kNoGap;
    posMap.clear();
    reversePosMap.clear();
}

void CBaseTableHeaderDrag::rebuildReverseMap()
{
    reversePosMap.clear();
    for (auto it = posMap.constBegin(); it != posMap.constEnd(); ++it)
        reversePosMap.insert(it.value(), it.key());
}

} // namespace UW
