/*
 * Turns the gaps between neighbouring items into drag handles. Mouse input comes in by two paths,
 * the list's own mouse handlers and the child events passed to handleEvent, and a press in a gap's
 * hit band leads to tryStartDrag on both. That records the gap and grabs the mouse, so the
 * following moves reach mouseMoveEvent, which turns the pointer position into a change of length
 * and lays the list out again. Releasing the button or leaving the list clears the shared drag
 * fields and gives up the grab.
 */
#include "CDragWidgetList.h"

#include <QMouseEvent>
#include <QPainter>

#include "CLumaret.h"
#include "CVantrelMouseEventParam.h"
#include "EventTypes.h"

namespace UW {

namespace {

// Used for hit tests only. The painted band is as thick as the spacing, 2 as set in the
// constructor, so a press a few pixels beside the line still counts.
const int kHitBand = 10;
const int kMinimumLength = 21;

} // namespace

CDragWidgetList::CDragWidgetList(Qt::Orientation orientation, QWidget* parent)
    : CWidgetList(orientation, parent)
    , m_szSplitterColorKey("clr_drag_widget_list_splitter")
    , m_bDragging(false)
    , m_nDragGap(0)
    , m_nDragOffset(0)
    , m_bDragEnable(true)
{
    setMargin(1, 1, 1, 1);
    setSpacing(2);
    // Without tracking, Qt sends moves only while a button is down, and the cursor would not
    // change on hovering over a gap.
    setMouseTracking(true);
}

CDragWidgetList::~CDragWidgetList() = default;

void CDragWidgetList::setSplitter(const char* colorKey, int)
{
    // Only the pointer is stored, so the string must outlive the list, as a literal does. No
    // repaint is requested; the new colour shows at the next paint.
    m_szSplitterColorKey = colorKey;
}

int CDragWidgetList::getDragRectCount() const
{
    const int gaps = m_items.size() - 1;
    return gaps < 1 ? 0 : gaps;
}

// The band straddles the far edge of the item before the gap. For a widget at x 0 with width 100
// and a thickness of 10, right() is 99 and the band covers x 95 to 104. A bad index, a missing
// item or a missing widget gives an empty rectangle, which contains no point and is not painted.
QRect CDragWidgetList::getDragRect(int gap, int thickness) const
{
    if (gap < 0 || gap >= m_items.size() - 1 || !m_items[gap] || !m_items[gap + 1])
        return QRect(0, 0, 0, 0);
    const QWidget* w = m_items[gap]->m_pWidget;
    if (!w)
        return QRect(0, 0, 0, 0);
    const QRect g = w->geometry();
    if (horizontal())
        return QRect(g.right() + 1 - thickness / 2, g.top(), thickness, g.height());
    return QRect(g.left(), g.bottom() + 1 - thickness / 2, g.width(), thickness);
}

// A gap can move only with a visible item somewhere on each side. With three items and the last
// one hidden, gap 0 can be dragged but gap 1 cannot, because nothing visible follows it.
bool CDragWidgetList::canDrag(int gap) const
{
    if (!m_bDragEnable)
        return false;
    bool before = false;
    bool after = false;
    for (int i = 0; i < m_items.size(); ++i) {
        if (!m_items[i] || !m_items[i]->m_bVisible)
            continue;
        if (i <= gap)
            before = true;
        else
            after = true;
    }
    return before && after;
}

int CDragWidgetList::gapAt(const QPoint& pos) const
{
    const int gaps = getDragRectCount();
    for (int i = 0; i < gaps; ++i) {
        if (getDragRect(i, kHitBand).contains(pos))
            return i;
    }
    return -1;
}

// Leaves m_nDragOffset alone; the callers set it to 0 themselves.
void CDragWidgetList::resetDragData()
{
    m_bDragging = false;
    m_nDragGap = 0;
}

void CDragWidgetList::releaseOwnGrab()
{
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
}

void CDragWidgetList::releaseOtherGrab(const QWidget* self)
{
    QWidget* grabber = QWidget::mouseGrabber();
    if (grabber && grabber != self)
        grabber->releaseMouse();
}

void CDragWidgetList::resetStretchFactors(int index1, int delta1, int index2, int delta2)
{
    if (index1 < 0 || index1 >= m_items.size() || index2 < 0 || index2 >= m_items.size())
        return;
    // All visible items are rewritten, not just the two neighbours, so that all stretch factors
    // end up on one scale, pixels. Items 100, 200 and 300 long with a delta of 30 at the first gap
    // get the factors 130, 170 and 300.
    for (int i = 0; i < m_items.size(); ++i) {
        CWidgetListItem* item = m_items[i];
        if (!item || !item->m_pWidget || !item->m_bVisible)
            continue;
        const int delta = i == index2 ? delta2 : (i == index1 ? delta1 : 0);
        const int length = (horizontal() ? item->m_pWidget->width() : item->m_pWidget->height()) + delta;
        if (!item->isFixedSize()) {
            // A factor below 1 would turn the item into a fixed one without a length.
            item->m_nStretch = qMax(1, length);
        } else {
            // A fixed item keeps its length in two places, the list entry and the widget's own
            // fixed size, and both must change together.
            item->m_nLength = length;
            if (horizontal())
                item->m_pWidget->setFixedWidth(length);
            else
                item->m_pWidget->setFixedHeight(length);
        }
    }
}

void CDragWidgetList::tryStartDrag(int gap, const QPoint& pos, const QRect& band)
{
    if (!canDrag(gap))
        return;
    m_bDragging = true;
    m_nDragGap = gap;
    // The pointer's distance from the start of the band, which mouseMoveEvent subtracts again: a
    // press at x 98 in a band starting at 95 stores 3.
    m_nDragOffset = horizontal() ? pos.x() - band.left() : pos.y() - band.top();
    // The grab keeps the moves coming to the list while the pointer passes over child widgets.
    grabMouse();
}

void CDragWidgetList::tryBlockMouseEvent(int gap, CVantrelMouseEventParam* param)
{
    if (!param || !canDrag(gap))
        return;
    // The cursor goes on the child under the pointer, since a cursor set on a child hides the one
    // set on the list.
    if (param->m_pWidget)
        param->m_pWidget->setCursor(horizontal() ? Qt::SplitHCursor : Qt::SplitVCursor);
    param->m_bHandled = true;
}

void CDragWidgetList::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
    const int gap = gapAt(event->pos());
    if (gap < 0)
        return;
    releaseOtherGrab(this);
    tryStartDrag(gap, event->pos(), getDragRect(gap, kHitBand));
}

void CDragWidgetList::mouseReleaseEvent(QMouseEvent*)
{
    resetDragData();
    m_nDragOffset = 0;
    releaseOwnGrab();
}

void CDragWidgetList::mouseMoveEvent(QMouseEvent* event)
{
    CVantrel::mouseMoveEvent(event);
    if (gapAt(event->pos()) >= 0)
        setCursor(horizontal() ? Qt::SizeHorCursor : Qt::SizeVerCursor);

    // The gap is checked against the present item count at each move, as the list may have changed
    // since the press.
    if (!m_bDragging || m_nDragGap < 0 || m_nDragGap >= m_items.size() - 1)
        return;
    QWidget* w1 = m_items[m_nDragGap]->m_pWidget;
    QWidget* w2 = m_items[m_nDragGap + 1]->m_pWidget;
    if (!w1 || !w2)
        return;
    if (m_eOrientation != Qt::Horizontal && m_eOrientation != Qt::Vertical) {
        update();
        return;
    }
    const int position = horizontal() ? event->pos().x() : event->pos().y();
    const int start1 = horizontal() ? w1->x() : w1->y();
    const int length1 = horizontal() ? w1->width() : w1->height();
    const int length2 = horizontal() ? w2->width() : w2->height();
    int d = position - m_nDragOffset - start1 - length1;
    const int low = 1 - length1;
    const int high = length2 - 1;
    // The ends are put in order first because very short widgets can swap them: two of length 0
    // give low 1 and high -1, and qBound needs its minimum not to exceed its maximum.
    d = qBound(qMin(low, high), d, qMax(low, high));
    if (length1 + d < kMinimumLength)
        d = kMinimumLength - length1;
    // With lengths 100 and 50 and d at 45, the second widget would shrink to 5, so d becomes 29
    // and the lengths end at 129 and 21.
    if (length2 - d < kMinimumLength)
        d = length2 - kMinimumLength;
    // Opposite deltas keep the sum of the two lengths unchanged. The factors must be stored before
    // resetLayout, which is called to apply them.
    resetStretchFactors(m_nDragGap, d, m_nDragGap + 1, -d);
    resetLayout(size());
    update();
}

void CDragWidgetList::leaveEvent(QEvent* event)
{
    CWidgetList::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
    resetDragData();
    m_nDragOffset = 0;
    releaseOwnGrab();
}

void CDragWidgetList::paintEvent(QPaintEvent* event)
{
    CWidgetList::paintEvent(event);
    const int gaps = getDragRectCount();
    if (gaps == 0)
        return;
    QPainter painter(this);
    // The key is looked up at each paint, so a new key or theme needs no more than a repaint.
    const QColor color = *lumaret()->getColor(QString::fromUtf8(m_szSplitterColorKey));
    for (int i = 0; i < gaps; ++i) {
        // A spacing of 0 gives an empty band, and nothing is filled.
        const QRect band = getDragRect(i, m_nSpacing);
        if (!band.isEmpty())
            painter.fillRect(band, color);
    }
}

bool CDragWidgetList::handleEvent(int type, int id, int value, QString text, void* data)
{
    if (type != EVT_WIDGET_MOUSEMOVE && type != EVT_WIDGET_MOUSEDOWN && type != EVT_WIDGET_MOUSEUP)
        return CVantrel::handleEvent(type, id, value, text, data);

    auto* param = static_cast<CVantrelMouseEventParam*>(data);
    if (!param || !param->m_pWidget || !param->m_pEvent)
        return false;
    // The event position is relative to the child that sent it; going through global coordinates
    // gives list coordinates, the ones getDragRect works in.
    const QPoint pos = mapFromGlobal(param->m_pWidget->mapToGlobal(param->m_pEvent->pos()));

    if (type == EVT_WIDGET_MOUSEMOVE) {
        const int gaps = getDragRectCount();
        // During a drag the grab sends moves to mouseMoveEvent, so this loop serves hovering over
        // children. Each band missed before a hit clears the drag state and the list's own grab. A
        // hit returns true even when canDrag refuses the gap and the cursor stays as it was.
        for (int i = 0; i < gaps; ++i) {
            if (!getDragRect(i, kHitBand).contains(pos)) {
                resetDragData();
                m_nDragOffset = 0;
                releaseOwnGrab();
                continue;
            }
            releaseOtherGrab(this);
            tryBlockMouseEvent(i, param);
            return true;
        }
        return false;
    }

    if (type == EVT_WIDGET_MOUSEDOWN) {
        const int gap = gapAt(pos);
        if (gap < 0)
            return false;
        param->m_bProcMouseEvent = false;
        releaseOtherGrab(this);
        tryStartDrag(gap, pos, getDragRect(gap, kHitBand));
        return true;
    }

    // Clearing the flag is enough here: mouseMoveEvent tests it before using the gap or the
    // offset, and tryStartDrag sets both afresh.
    m_bDragging = false;
    releaseOwnGrab();
    return false;
}

} // namespace UW
