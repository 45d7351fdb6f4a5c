#include "CScrollArea.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

#include "CLumaret.h"
#include "CStandScrollBar.h"
#include "EventTypes.h"

namespace UW {

namespace {

const int kBarInset = 3;

// Shows or hides a bar and gives it the range of one axis; the value is
// lowered to the new maximum, which scrolls the content back with it.
void placeBar(CStandScrollBar* bar, bool shown, int page, int content, const QRect& geometry)
{
    if (!shown) {
        bar->hide();
        bar->setValue(0);
        return;
    }
    bar->setRange(0, content - page);
    bar->setPageStep(page);
    bar->setGeometry(geometry);
    bar->show();
    bar->raise();
}

} // namespace

CScrollArea::CScrollArea(QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_scrollarea"), false, parent)
    , m_pWidget(nullptr)
    , m_pHScrollBar(new CStandScrollBar(0, Qt::Horizontal, this))
    , m_pVScrollBar(new CStandScrollBar(1, Qt::Vertical, this))
{
    const int barWidth = getScrollBarWidth();
    m_pHScrollBar->resize(m_pHScrollBar->width(), barWidth);
    m_pVScrollBar->resize(barWidth, m_pVScrollBar->height());
    m_pHScrollBar->hide();
    m_pVScrollBar->hide();
}

CScrollArea::~CScrollArea() = default;

void CScrollArea::setWidget(QWidget* widget)
{
    if (!widget)
        return;
    if (m_pWidget)
        m_pWidget->removeEventFilter(this);
    widget->setParent(this);
    widget->installEventFilter(this);
    m_pWidget = widget;
    m_pHScrollBar->raise();
    m_pVScrollBar->raise();
    adjustLayout(size(), widget->size());
}

int CScrollArea::getScrollBarWidth() const
{
    return lumaret()->getSize(QStringLiteral("siz_scroll_bar_width"));
}

void CScrollArea::setBackgroundColorKey(QString key)
{
    m_qsBackgroundColorKey = key;
    update();
}

void CScrollArea::handleWheel(QWheelEvent* event)
{
    wheelEvent(event);
}

void CScrollArea::adjustLayout(QSize view, QSize content)
{
    const int hb = m_pHScrollBar->height();
    const int vw = m_pVScrollBar->width();
    bool needH = false;
    bool needV = false;
    if (content.width() > view.width()) {
        needH = true;
        needV = content.height() > view.height() - hb;
    } else if (content.width() > view.width() - vw) {
        needH = needV = content.height() > view.height();
    } else {
        needV = content.height() > view.height();
    }

    const int hH = needH ? hb : 0;
    const int vW = needV ? vw : 0;
    placeBar(m_pHScrollBar, needH, view.width() - vW, content.width(),
             QRect(kBarInset, view.height() - hb, view.width() - 2 * kBarInset - vW, hb));
    placeBar(m_pVScrollBar, needV, view.height() - hH, content.height(),
             QRect(view.width() - vw, kBarInset, vw, view.height() - 2 * kBarInset - hH));
    // The bars only notify on change: keep the content where their (clamped)
    // values say, so a shrunk range never leaves it scrolled past its end.
    onHorizontalScrollValue(m_pHScrollBar->value());
    onVerticalScrollValue(m_pVScrollBar->value());
}

void CScrollArea::onHorizontalScrollValue(int value)
{
    if (m_pWidget)
        m_pWidget->move(-value, m_pWidget->y());
}

void CScrollArea::onVerticalScrollValue(int value)
{
    if (m_pWidget)
        m_pWidget->move(m_pWidget->x(), -value);
}

bool CScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pWidget && event->type() == QEvent::Resize)
        adjustLayout(size(), static_cast<QResizeEvent*>(event)->size());
    return false;
}

void CScrollArea::wheelEvent(QWheelEvent* event)
{
    // Nothing to scroll: the turn goes on to the parent (an outer area).
    if (!m_pVScrollBar->isVisible()) {
        event->ignore();
        return;
    }
    const int target = m_pVScrollBar->value() - event->angleDelta().y();
    m_pVScrollBar->setValue(qBound(m_pVScrollBar->minimum(), target, m_pVScrollBar->maximum()));
    event->accept();
}

void CScrollArea::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    const QString key = m_qsBackgroundColorKey.isEmpty() ? QStringLiteral("clr_graph_background") : m_qsBackgroundColorKey;
    painter.fillRect(rect(), *lumaret()->getColor(key));
}

void CScrollArea::resizeEvent(QResizeEvent* event)
{
    CVantrel::resizeEvent(event);
    if (m_pWidget)
        adjustLayout(event->size(), m_pWidget->size());
}

bool CScrollArea::handleEvent(int type, int id, int value, QString text, void* data)
{
    if (type == EVT_SCROLL_BAR_VALUE_CHANGED) {
        // A wheel turn past the end reports the unclamped target: scroll by
        // the bar's own (clamped) value so the content never passes its end.
        if (id == 0)
            onHorizontalScrollValue(m_pHScrollBar->value());
        else if (id == 1)
            onVerticalScrollValue(m_pVScrollBar->value());
        return true;
    }
    return CVantrel::handleEvent(type, id, value, text, data);
}

} // namespace UW
