/*
 * Moves a scroll bar by timer while a cursor stays in the edge zone of a view. tryStart() picks a
 * signed step and starts the timer; each timeout runs tick(), which trims the step to the room
 * left and moves the bar. tryStop(), stop() or the end of the bar's range halts the ticks. The
 * step is kept in m_nStep between ticks, so the direction holds until another start picks a new
 * one.
 */
#include "CBaseTableEdgeScroll_p.h"

#include <QPoint>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

#include "CLogCenter.h"
#include "KDLog.h"

namespace UW {

namespace {
const int kLogEdgeScroll = 17;  // console switch of the edge auto-scroll lines
} // namespace

CBaseTableEdgeScroll::CBaseTableEdgeScroll()
    : m_timer(new QTimer)
{
    // The timer dies with this object, so the connection cannot outlive it.
    QObject::connect(m_timer.get(), &QTimer::timeout, [this]() { tick(); });
}

CBaseTableEdgeScroll::~CBaseTableEdgeScroll() = default;

void CBaseTableEdgeScroll::tryStart(bool barShown, const QPoint& pos, int width, bool* running)
{
    if (barShown && m_pBar) {
        const int value = m_pBar->value();
        if (tavvik::CLogCenter::conLogEnabled(kLogEdgeScroll))
            tavvik::kdDebugNew("pt = (%d, %d), scroll value = %d (%d - %d).", pos.x(), pos.y(), value,
                               m_pBar->minimum(), m_pBar->maximum());
        const int step = startStep(pos.x(), width, value, m_pBar->minimum(), m_pBar->maximum());
        // A step of 0 leaves a running timer and its old step as they are; a cursor that has come
        // back inside is the business of tryStop().
        if (step != 0) {
            if (tavvik::CLogCenter::conLogEnabled(kLogEdgeScroll))
                tavvik::kdDebugNew(step < 0 ? "start 1." : "start 2.");
            m_nStep = step;
            m_timer->start(kInterval);
        }
    }
    // *running is only ever set to true here, so the caller has to initialise it. A timer started
    // by an earlier call counts too, even if the bar is hidden by now.
    if (m_timer->isActive() && running)
        *running = true;
}

void CBaseTableEdgeScroll::tryStop(int x, int width)
{
    if (m_timer->isActive() && inside(x, width))
        m_timer->stop();
}

void CBaseTableEdgeScroll::stop()
{
    m_timer->stop();
}

void CBaseTableEdgeScroll::tick()
{
    if (!m_pBar) {
        m_timer->stop();
        return;
    }
    const int value = m_pBar->value();
    // The cut goes into m_nStep itself. At value 95 of 100 a step of 10 becomes 5 and the bar
    // lands on 100; the next tick finds no room and stops the timer.
    if (!cutStep(m_nStep, value, m_pBar->minimum(), m_pBar->maximum())) {
        m_timer->stop();
        return;
    }
    m_pBar->setValue(value + m_nStep);
}

int CBaseTableEdgeScroll::startStep(int x, int width, int value, int minimum, int maximum)
{
    // In a view 100 wide the left zone is x 0 to 5 and the right one starts at 94. If the view is
    // so narrow that the zones overlap, the left one wins while the value can still fall.
    if (x < kEdgeZone && value > minimum)
        return -kStep;
    if (x >= width - kEdgeZone && value < maximum)
        return kStep;
    return 0;
}

bool CBaseTableEdgeScroll::inside(int x, int width)
{
    return x >= kEdgeZone && x < width - kEdgeZone;
}

bool CBaseTableEdgeScroll::cutStep(int& step, int value, int minimum, int maximum)
{
    if (step > 0) {
        if (value >= maximum)
            return false;
        step = std::min(step, maximum - value);
    } else if (step < 0) {
        if (value <= minimum)
            return false;
        step = std::max(step, minimum - value);
    } else {
        return false;
    }
    return true;
}

} // namespace UW
