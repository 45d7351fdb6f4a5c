/*
 * Runs a column drag from the press to the drop, keeping its state in the shared
 * CBaseTableHeaderDrag and reaching cells, timer and events through Host. press() records the
 * order and grabs the mouse, mouseMoved() decides when a press becomes a drag, and follow() moves
 * the cell and picks the target gap. tryStartAnimation() then plans a slide that tick() carries
 * out until stopAnimation() commits it. release() ends the drag, reports the drop and asks for a
 * new layout.
 */
#include "CBaseTableHeaderDragController_p.h"

#include <QCursor>
#include <QList>
#include <QMap>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "BaseTableDebugLog_p.h"
#include "CBaseTableHeaderCell.h"
#include "CBaseTableHeaderDrag_p.h"
#include "CBaseTableHeaderLog_p.h"
#include "EventTypes.h"

namespace UW {

namespace {

const int kDragThreshold = 10;
const int kDragTimerMSec = 20;

using namespace BaseTableHeaderLog;
using BaseTableDebugLog::consoleLine;
using BaseTableDebugLog::consoleOn;
using BaseTableDebugLog::fileLine;

// Writes key-value pairs for the log: a map of 0 to 0 and 2 to 1 gives "0-0, 2-1, ".
QString pairsText(const QMap<int, int>& map)
{
    QString text;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        text += QStringLiteral("%1-%2, ").arg(it.key()).arg(it.value());
    return text;
}

} // namespace

// The drag state is held by reference, so it must outlive the controller.
CBaseTableHeaderDragController::CBaseTableHeaderDragController(CBaseTableHeaderDrag& drag, Host host)
    : m_drag(drag)
    , m_host(std::move(host))
{
}

void CBaseTableHeaderDragController::logPosMaps() const
{
    if (!consoleOn(kDrag))
        return;
    consoleLine(kDrag, QStringLiteral("pos map : ") + pairsText(m_drag.posMap));
    consoleLine(kDrag, QStringLiteral("pos REVERSE map : ") + pairsText(m_drag.reversePosMap));
}

void CBaseTableHeaderDragController::press(int index, int columnID, int x)
{
    CBaseTableHeaderCell* pressed = m_host.cellAt(index);
    if (!pressed)
        return;
    m_nPressedColumnID = columnID;
    fileLine(kDrag, QString::asprintf("start drag column : m_iColIndexCellDrag = %d, id = %d.", index, columnID));
    fileLine(kDragStart, QString::asprintf("start drag column, id=%d, curr_index=%d.", columnID, index));
    QList<CBaseTableHeaderCell*> cells;
    QList<int> shown;
    // cellAt must give a cell for each index below columnCount(), as the result is used unchecked
    // here.
    for (int i = 0; i < m_host.columnCount(); ++i) {
        cells.append(m_host.cellAt(i));
        if (cells.last()->cellVisible())
            shown.append(i);
    }
    m_drag.press(index, x, shown);
    consoleLine(kDrag, QStringLiteral("m_draggingColumnNextPosMap clear 2."));
    logPosMaps();

    // The pressed cell goes over the cells of its own block only: an
    // unlocked one still passes under the locked block.
    if (pressed->cellLocked()) {
        // lower() sends a cell to the very bottom, so the order of the two loops matters: the
        // locked cells go down first and the unlocked ones then go beneath them. The other way
        // round, the locked block would end up underneath.
        for (CBaseTableHeaderCell* cell : cells) {
            if (cell != pressed && cell->cellLocked())
                cell->lower();
        }
    }
    for (CBaseTableHeaderCell* cell : cells) {
        if (cell != pressed && !cell->cellLocked())
            cell->lower();
    }

    // With the grab, moves and the release reach the pressed cell even when the cursor is outside
    // it.
    pressed->grabMouse();
    fileLine(kCellEvents, QString::asprintf("%p grab mouse.", static_cast<void*>(pressed)));
    // The start event carries the display index, whereas the end event carries the column id.
    m_host.deliver(EVT_TABLE_COLUMN_DRAG_START, index, 0, nullptr);
}

bool CBaseTableHeaderDragController::mouseMoved(int x)
{
    // A pressX of -1 means that no press is recorded.
    if (m_drag.pressX == -1)
        return false;
    // The distance must exceed the threshold: after a press at x = 50, 60 is still a click and 61
    // starts the drag. Once moving, the drag goes on even if the mouse comes back to where it
    // started.
    if (std::abs(m_drag.pressX - x) > kDragThreshold || m_drag.state == CBaseTableHeaderDrag::Moving) {
        m_drag.state = CBaseTableHeaderDrag::Moving;
        return true;
    }
    return false;
}

void CBaseTableHeaderDragController::follow(int x)
{
    if (m_drag.state != CBaseTableHeaderDrag::Moving)
        return;
    CBaseTableHeaderCell* dragged = m_host.cellAt(m_drag.draggedIndex);
    if (!dragged)
        return;
    m_host.deliver(EVT_DRAG_AUTO_SCROLL_STOP, 0, 0, nullptr);
    if (x != m_drag.pressX) {
        // x is relative to the cell, so the difference keeps the pressed point under the cursor. A
        // cell at 200 pressed at 30 with the mouse now at 42 moves to 212, where the cursor is at
        // 30 again.
        dragged->move(dragged->x() + x - m_drag.pressX, dragged->y());
        m_host.widget->update();
        m_host.deliver(EVT_TABLE_COLUMN_DRAG_MOVE, m_drag.draggedIndex, dragged->mapToGlobal(QPoint(0, 0)).x(),
                       nullptr);
    }
    // The receiver answers through this pointer to a local variable, so it has to write during the
    // call. Without an answer the value stays false and the drag goes on normally.
    bool scrolling = false;
    m_host.deliver(EVT_DRAG_AUTO_SCROLL_START, -1, 0, &scrolling);
    if (scrolling) {
        if (m_drag.animating)
            consoleLine(kDrag, QStringLiteral("timer stops 2 : move scroll bar."));
        // No target is sought while scrolling. Stopping commits the current plan, so the position
        // maps are consistent for the next layout.
        stopAnimation();
        return;
    }

    // The position is asked for afresh because x refers to where the dragged cell was before it
    // moved.
    const int cursorX = m_host.widget->mapFromGlobal(QCursor::pos()).x();
    int target = -1;
    for (int i = 0; i < m_host.columnCount(); ++i) {
        const CBaseTableHeaderCell* cell = m_host.cellAt(i);
        if (i == m_drag.draggedIndex || !cell->cellVisible())
            continue;
        // The left pixel is excluded and the right one included: a cell at 100 that is 110 wide is
        // hit from 101 to 209. Where neighbours share a border line, that line counts for the left
        // one.
        if (cell->x() < cursorX && cursorX <= cell->geometry().right()) {
            target = i;
            break;
        }
    }
    if (target < 0)
        return;
    // The target is a display index, but the gap needs the position that column holds now. That
    // position is then kept inside the dragged column's block: with two locked columns, an
    // unlocked one aimed at 1 goes to 2, and a locked one aimed at 4 goes to 1.
    int next = m_drag.posMap.value(target, -1);
    if (next < 0)
        return;
    // Locked columns stay a prefix: neither block can be dropped into the other.
    if (dragged->cellLocked())
        next = std::min(next, m_host.lockedColumnCount() - 1);
    else
        next = std::max(next, m_host.lockedColumnCount());
    // The target is remembered even if an animation is running and the call below does nothing;
    // tick() takes it up when the slide ends.
    m_drag.targetGap = next;
    consoleLine(kDragMove, QString::asprintf("next gap position %d, try start...", next));
    tryStartAnimation(m_drag.targetGap, m_drag.gap, dragged->width() - m_host.splitLineWidth());
}

int CBaseTableHeaderDragController::layOut(int x)
{
    const CBaseTableHeaderCell* dragged = m_host.cellAt(m_drag.draggedIndex);
    QString placed;
    // Goes by position, not display index. With four columns, column 1 dragged and the gap at 2,
    // the order is 0, 2, gap, 3. A position held by neither a column nor the gap takes no width.
    for (int q = 0; q < m_host.columnCount(); ++q) {
        if (m_drag.reversePosMap.contains(q)) {
            const int index = m_drag.reversePosMap.value(q);
            CBaseTableHeaderCell* cell = m_host.cellAt(index);
            if (cell && cell->cellVisible()) {
                m_host.moveCell(cell, x);
                placed += QStringLiteral("%1,").arg(index);
            }
        } else if (q == m_drag.gap && dragged) {
            x += dragged->width() - m_host.splitLineWidth();
        }
    }
    consoleLine(kDrag, QStringLiteral("on dragging reset layout (%1) : %2")
                           .arg(m_drag.reversePosMap.size())
                           .arg(placed));
    return x;
}

void CBaseTableHeaderDragController::tryStartAnimation(int nextGap, int prevGap, int distance)
{
    // Without a timer nothing is planned, since no tick would ever finish the slide.
    if (!m_host.timer || m_drag.animating || nextGap == prevGap)
        return;
    consoleLine(kAnimationStart,
                QString::asprintf("Timer img_about to start, prev gap index = %d, next gap index = %d.", prevGap,
                                  nextGap));
    const bool logAnimation = consoleOn(kAnimation);
    if (logAnimation)
        consoleLine(kAnimation, QStringLiteral("prev pos map : ") + pairsText(m_drag.posMap));

    m_drag.plan(nextGap, prevGap, distance);
    consoleLine(kDrag, QStringLiteral("m_draggingColumnNextPosMap clear 1."));
    if (logAnimation) {
        QString moving;
        for (auto it = m_drag.posMap.constBegin(); it != m_drag.posMap.constEnd(); ++it) {
            if (!m_drag.moving.contains(it.key()))
                continue;
            // Used for the log only: 1 marks a cell going to a lower position, 2 one going to a
            // higher.
            const int cond = m_drag.nextPosMap.value(it.key()) < it.value() ? 1 : 2;
            moving += QStringLiteral("%1 (cond %2, nPos = %3, iPrev = %4, iNext = %5)    ")
                          .arg(it.key()).arg(cond).arg(it.value()).arg(prevGap).arg(nextGap);
        }
        consoleLine(kAnimation, QStringLiteral("moving cell keys : ") + moving);
        consoleLine(kAnimation, QStringLiteral("drag index = %1, prev gap = %2, next gap = %3, next pos map : %4")
                                    .arg(m_drag.draggedIndex)
                                    .arg(prevGap)
                                    .arg(nextGap)
                                    .arg(pairsText(m_drag.nextPosMap)));
    }
    consoleLine(kDrag, QString::asprintf("Timer starts, distance = %d, next gap = %d.", m_drag.distance, nextGap));
    m_host.timer->start(kDragTimerMSec);
}

void CBaseTableHeaderDragController::tick()
{
    if (!m_drag.animating)
        return;
    // The step is taken once per tick and shared by all moving cells; asking for it per cell would
    // use up the distance too early.
    const int step = m_drag.step();
    for (int index : qAsConst(m_drag.moving)) {
        CBaseTableHeaderCell* cell = m_host.cellAt(index);
        if (index == m_drag.draggedIndex || !cell || !cell->cellVisible())
            continue;
        cell->move(cell->x() + step, cell->y());
        m_host.deliver(EVT_TABLE_COLUMN_AUTO_SHIFT, index, step, nullptr);
    }
    m_host.widget->update();
    if (m_drag.distance != 0)
        return;

    consoleLine(kDrag, QStringLiteral("timer stops 1 : move end."));
    consoleLine(kAnimation, QStringLiteral("animation complete 1 : time out, moving end."));
    // This must come before the retry below, which returns at once while an animation is marked as
    // running. If the gap slid from 1 to 2 while the cursor went on to 4, the next slide runs from
    // 2 to 4.
    stopAnimation();
    consoleLine(kAnimation, QString::asprintf("animation complete, check if start again, m_iTempNextGapPos=%d.",
                                              m_drag.targetGap));
    // The cursor may have moved on while the cells slid.
    if (const CBaseTableHeaderCell* dragged = m_host.cellAt(m_drag.draggedIndex))
        tryStartAnimation(m_drag.targetGap, m_drag.gap, dragged->width() - m_host.splitLineWidth());
}

// Also used to break off a slide: the planned positions become current at once, but the cells stay
// at the pixels they have reached until they are laid out again.
void CBaseTableHeaderDragController::stopAnimation()
{
    if (!m_drag.animating)
        return;
    m_host.timer->stop();
    // Read before finishAnimation(), which empties the plan.
    const bool planned = !m_drag.nextPosMap.isEmpty();
    m_drag.finishAnimation();
    if (planned) {
        consoleLine(kDrag, QStringLiteral("m_draggingColumnNextPosMap clear 3."));
        logPosMaps();
    }
}

// Used when the pressed cell cannot be identified any more. A grab held by a widget outside the
// header is left alone.
void CBaseTableHeaderDragController::releaseGrab()
{
    QWidget* grabber = QWidget::mouseGrabber();
    if (grabber && (grabber == m_host.widget || m_host.widget->isAncestorOf(grabber)))
        grabber->releaseMouse();
}

void CBaseTableHeaderDragController::release()
{
    // Makes a call without a drag, or a second one, do nothing.
    if (m_drag.state != CBaseTableHeaderDrag::Pressed && m_drag.state != CBaseTableHeaderDrag::Moving)
        return;
    if (m_drag.animating)
        consoleLine(kDrag, QStringLiteral("timer stops 3 : mouse release."));
    stopAnimation();
    consoleLine(kAnimation, QStringLiteral("animation complete 2 : mouse release, end drag"));
    CBaseTableHeaderCell* dragged = m_host.cellAt(m_drag.draggedIndex);
    // A removed column's index now belongs to the next one, which nobody dragged.
    if (dragged && dragged->getID() != m_nPressedColumnID)
        dragged = nullptr;
    // Saved because the state is reset before the drop is reported.
    const bool wasMoving = m_drag.state == CBaseTableHeaderDrag::Moving;
    // The dragged column may have gone while the mouse was down: the drag
    // ends all the same, or the next press would find a stale state.
    m_host.timer->stop();
    // Reset before the grab is released and the event delivered, so that a call coming back into
    // release() or follow() from there returns early.
    m_drag.state = CBaseTableHeaderDrag::None;
    if (dragged) {
        dragged->releaseMouse();
        if (wasMoving) {
            consoleLine(kAnimationStart,
                        QString::asprintf("DRAG END : move col(%d) to %d.", dragged->getID(), m_drag.gap));
            // Reports the gap rather than targetGap: a drop during a slide goes where that slide
            // was heading, even if the cursor had already picked another target.
            m_host.deliver(EVT_TABLE_COLUMN_DRAG_END, dragged->getID(), m_drag.gap, nullptr);
        }
    } else {
        releaseGrab();
    }
    fileLine(kCellEvents, QString::asprintf("2 : m_iColIndexCellDrag = %d.", m_drag.draggedIndex));
    // Clears the maps only after the gap and index have been used, and before relayout(), which
    // reads the drag state.
    m_drag.release();
    m_nPressedColumnID = -1;
    // A plain click moved no cell, so it needs no new layout.
    if (wasMoving) {
        // Cells the table did not move stay where the drag left them otherwise.
        m_host.relayout();
        m_host.widget->update();
    }
}

} // namespace UW
