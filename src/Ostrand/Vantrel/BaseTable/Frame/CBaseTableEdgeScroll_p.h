#pragma once

#include <memory>

#include "VantrelExport.h"

class QPoint;
class QScrollBar;
class QTimer;

namespace UW {

// The edge auto-scroll of the table frame: while a header column is dragged
// near the left or right edge, a timer moves the horizontal bar a step each
// tick until the cursor comes back inside, the column is dropped or the bar
// reaches its end.
class VANTREL_EXPORT CBaseTableEdgeScroll
{
public:
    static constexpr int kInterval = 30;  // msec between ticks
    static constexpr int kEdgeZone = 6;   // pixels from either side that start scrolling
    static constexpr int kStep = 10;      // pixels a tick

    CBaseTableEdgeScroll();
    ~CBaseTableEdgeScroll();
    CBaseTableEdgeScroll(const CBaseTableEdgeScroll&) = delete;
    CBaseTableEdgeScroll& operator=(const CBaseTableEdgeScroll&) = delete;

    // The bar the ticks move; not owned. Without one nothing starts.
    void setBar(QScrollBar* bar) { m_pBar = bar; }

    // Starts the ticks for a cursor at pos in a view of that width when the
    // bar shows and has room toward the edge the cursor is at; *running is
    // set while the ticks go on (a running timer is left running).
    void tryStart(bool barShown, const QPoint& pos, int width, bool* running);
    // Stops the ticks once a cursor at x is back inside, away from both edges.
    void tryStop(int x, int width);
    void stop();
    // One tick: the bar moves by the step, cut to what is left; at the end
    // the ticks stop.
    void tick();

    QTimer* timer() const { return m_timer.get(); }
    int& step() { return m_nStep; }

    // The step for a cursor at x in a view of that width: -kStep near the
    // left edge while the value can fall, +kStep near the right edge while it
    // can rise, 0 for no scrolling.
    static int startStep(int x, int width, int value, int minimum, int maximum);
    // Whether a cursor at x is inside, away from both edges.
    static bool inside(int x, int width);
    // False when the value already sits at the end the step points to (or the
    // step is 0); otherwise the step is cut to what is left and true.
    static bool cutStep(int& step, int value, int minimum, int maximum);

private:
    std::unique_ptr<QTimer> m_timer;
    QScrollBar* m_pBar = nullptr;
    int m_nStep = 0;  // pixels a tick, signed by direction
};

} // namespace UW
