#include "CVScrollWidgetList.h"

#include <QCoreApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>

#include "CLumaret.h"
#include "CScrollBar.h"
#include "EventTypes.h"
#include "IVScrollWidgetSplitter.h"

namespace UW {

namespace {

const int kHideSteps = 15;
const int kHideInterval = 20;
const int kUpdateDelay = 100;

} // namespace

CVScrollWidgetList::CVScrollWidgetList(QFlags<EVScrollWidgetFlag> flags, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_vscrollwidgetlist"), false, parent)
    , m_flag(flags)
    , m_pScrollBar(nullptr)
    , m_pSplitter(nullptr)
    , m_pHideTimer(nullptr)
    , m_nTopReserveWidgetCount(0)
    , m_nContentHeight(0)
    , m_nMinStep(1)
    , m_bScrollBarShown(false)
    , m_pUpdateTimer(nullptr)
{
    if (m_flag.testFlag(VSWF_SCROLL_BAR)) {
        m_pScrollBar = new CScrollBar(0, Qt::Vertical, this);
        m_pScrollBar->resize(lumaret()->getSize(QStringLiteral("siz_scroll_bar_width")), m_pScrollBar->height());
        m_pScrollBar->setMinimum(0);
        m_pScrollBar->setContextMenuPolicy(Qt::NoContextMenu);
        m_pScrollBar->hide();
    }
    m_pHideTimer = new QTimer(this);
    connect(m_pHideTimer, &QTimer::timeout, this, &CVScrollWidgetList::slotTimer);
    m_pUpdateTimer = new QTimer(this);
    connect(m_pUpdateTimer, &QTimer::timeout, this, &CVScrollWidgetList::slotUpdateTimer);
}

CVScrollWidgetList::~CVScrollWidgetList() = default;

void CVScrollWidgetList::addWidget(QWidget* widget)
{
    if (!widget)
        return;
    widget->setParent(this);
    m_widgets.append(widget);
}

void CVScrollWidgetList::updateUi()
{
    fullyRecalcAndUpdate(width(), height());
}

QWidget* CVScrollWidgetList::getWidgetAt(int index)
{
    return index >= 0 && index < m_widgets.size() ? m_widgets[index] : nullptr;
}

QWidget* CVScrollWidgetList::getLastWidget()
{
    return m_widgets.isEmpty() ? nullptr : m_widgets.last();
}

int CVScrollWidgetList::getScrollWidth() const
{
    return m_bScrollBarShown && m_pScrollBar ? m_pScrollBar->width() : 0;
}

int CVScrollWidgetList::getSplitterHeight() const
{
    return m_pSplitter ? m_pSplitter->getSplitterHeight() : 0;
}

int CVScrollWidgetList::getScrollValue() const
{
    return m_bScrollBarShown && m_pScrollBar ? m_pScrollBar->value() : 0;
}

int CVScrollWidgetList::getMinStep() const
{
    if (!hasScrollBar() || m_widgets.isEmpty())
        return 0;
    if (m_flag.testFlag(VSWF_ITEM_STEP) && m_widgets.first())
        return m_widgets.first()->height() + getSplitterHeight();
    return m_nMinStep;
}

int CVScrollWidgetList::widgetHeight(QWidget* widget, int width)
{
    if (widget->sizePolicy().hasHeightForWidth()) {
        const int h = widget->heightForWidth(width);
        if (h >= 0)
            return h;
    }
    return widget->height();
}

bool CVScrollWidgetList::isAnimating(int index) const
{
    return m_hideParam.m_bHiding && index == m_hideParam.m_nIndex && !m_hideParam.m_bFinished;
}

int CVScrollWidgetList::layoutContent(int width, Rows* widgetRows, Rows* splitterRows) const
{
    const int band = getSplitterHeight();
    int content = 0;
    int bands = 0;
    for (int i = 0; i < m_widgets.size(); ++i) {
        QWidget* widget = m_widgets[i];
        if (!widget)
            continue;
        const int h = widgetHeight(widget, width);
        const int t = content;
        if (!m_hiddenIndexes.contains(i)) {
            if (widgetRows)
                widgetRows->append(qMakePair(t, t + h));
            content = t + h;
        } else if (isAnimating(i)) {
            const int hidden = m_hideParam.m_nHiddenHeight;
            if (widgetRows) {
                if (m_hideParam.m_bLastVisible)
                    widgetRows->append(qMakePair(t - hidden, t + h - hidden));
                else
                    widgetRows->append(qMakePair(t, t + h));
            }
            content = t + h - hidden;
        } else {
            if (widgetRows)
                widgetRows->append(qMakePair(t, t));
            continue;
        }
        if (m_pSplitter) {
            if (splitterRows)
                splitterRows->append(qMakePair(t + h, content + band));
            content += band;
            ++bands;
        }
    }
    // No band after the last widget.
    if (m_pSplitter && bands > 0) {
        if (splitterRows)
            splitterRows->removeLast();
        content -= band;
    }
    return content;
}

bool CVScrollWidgetList::needShowScroll(int width, int height) const
{
    if (!hasScrollBar())
        return false;
    // The same content as the layout pass: hidden widgets take no room, the
    // bands do.
    return layoutContent(width, nullptr, nullptr) > height;
}

void CVScrollWidgetList::fullyRecalcAndUpdate(int width, int height)
{
    if (needShowScroll(width, height)) {
        m_bScrollBarShown = true;
        const int barWidth = m_pScrollBar->width();
        m_pScrollBar->setGeometry(width - barWidth, 0, barWidth, height);
        m_pScrollBar->show();
    } else {
        m_bScrollBarShown = false;
        if (m_pScrollBar)
            m_pScrollBar->hide();
    }
    recalcAndUpdate(width - getScrollWidth(), height, getScrollValue());
}

void CVScrollWidgetList::recalcAndUpdate(int width, int height, int scrollValue)
{
    m_widgetPositions.clear();
    m_splitterPositions.clear();
    m_nContentHeight = layoutContent(width, &m_widgetPositions, &m_splitterPositions);

    if (hasScrollBar() && m_bScrollBarShown) {
        m_pScrollBar->setPageStep(height);
        // A content that fits gives a bar without travel, never a negative range.
        m_pScrollBar->setMaximum(qMax(0, m_nContentHeight - height));
        m_pScrollBar->update();
        if (scrollValue > m_pScrollBar->maximum()) {
            // The bar reports the clamped value as event 17, which places the widgets.
            m_pScrollBar->setValue(m_pScrollBar->maximum());
            return;
        }
    }
    updateByRecalc(width, height, scrollValue);
}

void CVScrollWidgetList::updateByRecalc(int width, int height, int scrollValue)
{
    if (m_flag.testFlag(VSWF_SCROLL_BAR) && (!m_pScrollBar || m_pScrollBar->minimum() == m_pScrollBar->maximum()))
        return;

    const bool hidePartial = m_flag.testFlag(VSWF_HIDE_PARTIAL);
    // Positions may be older than a removal: only widgets that still exist count.
    const int count = qMin(m_widgetPositions.size(), m_widgets.size());
    for (int i = 0; i < count; ++i) {
        QWidget* widget = m_widgets[i];
        if (!widget)
            continue;
        const int top = m_widgetPositions[i].first;
        const int bottom = m_widgetPositions[i].second;
        bool inView = bottom >= scrollValue && top <= scrollValue + height;
        if (hidePartial)
            inView = inView && bottom <= scrollValue + height;
        if (inView && (!m_hiddenIndexes.contains(i) || isAnimating(i))) {
            widget->resize(width, bottom - top);
            widget->move(0, top - scrollValue);
            widget->show();
        } else {
            widget->hide();
        }
    }
    for (int i = count; i < m_widgets.size(); ++i) {
        if (m_widgets[i])
            m_widgets[i]->hide();
    }

    m_pUpdateTimer->start(kUpdateDelay);
    if (m_pScrollBar && scrollValue == m_pScrollBar->maximum())
        onAtEnd();
}

void CVScrollWidgetList::onAtEnd()
{
    deliverEvent(EVT_VSCROLL_WIDGET_LIST_AT_END, 0, 0, QString(), nullptr);
}

int CVScrollWidgetList::getHeight(QSize& size)
{
    int width = size.width();
    if (needShowScroll(size.width(), size.height()))
        width -= m_pScrollBar->width();
    if (m_widgets.isEmpty())
        return 0;
    const int band = getSplitterHeight();
    int total = 0;
    for (int i = 0; i < m_widgets.size(); ++i) {
        QWidget* widget = m_widgets[i];
        if (!widget)
            continue;
        if (!m_hiddenIndexes.contains(i))
            total += widgetHeight(widget, width) + band;
        else if (isAnimating(i))
            total += widgetHeight(widget, width) + band - m_hideParam.m_nHiddenHeight;
    }
    return total;
}

void CVScrollWidgetList::hideWidget(int index)
{
    if (index < 0 || index >= m_widgets.size())
        return;
    QWidget* widget = m_widgets[index];
    if (widget && !m_hideParam.m_bHiding) {
        int lastVisible = -1;
        for (int i = m_widgets.size() - 1; i >= 0; --i) {
            if (!m_hiddenIndexes.contains(i)) {
                lastVisible = i;
                break;
            }
        }
        m_hideParam.m_bHiding = true;
        m_hideParam.m_bLastVisible = lastVisible == index;
        m_hideParam.m_bFinished = false;
        m_hideParam.m_nIndex = index;
        m_hideParam.m_nStep = 0;
        m_hideParam.m_nHiddenHeight = 0;
        widget->lower();
        m_pHideTimer->start(kHideInterval);
    }
    m_hiddenIndexes.insert(index);
}

void CVScrollWidgetList::slotTimer()
{
    const int index = m_hideParam.m_nIndex;
    QWidget* widget = index >= 0 && index < m_widgets.size() ? m_widgets[index] : nullptr;
    if (!m_hideParam.m_bHiding || !widget) {
        cancelHide();
        return;
    }
    ++m_hideParam.m_nStep;
    const int full = widget->height() + getSplitterHeight();
    if (m_hideParam.m_nStep >= kHideSteps) {
        m_hideParam.m_nStep = kHideSteps;
        m_hideParam.m_nHiddenHeight = full;
        m_hideParam.m_bFinished = true;
    } else {
        m_hideParam.m_nHiddenHeight = (full / kHideSteps) * m_hideParam.m_nStep;
    }
    fullyRecalcAndUpdate(width(), height());
    if (m_hideParam.m_bFinished) {
        // Done before the events run, so nothing they do meets a finished
        // animation or a timer still due.
        cancelHide();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void CVScrollWidgetList::cancelHide()
{
    m_pHideTimer->stop();
    m_hideParam.reset();
}

void CVScrollWidgetList::slotUpdateTimer()
{
    update();
    m_pUpdateTimer->stop();
}

void CVScrollWidgetList::showWidgetAt(int index)
{
    if (!m_bScrollBarShown || !m_pScrollBar || index < 0 || index >= m_widgetPositions.size())
        return;
    const int viewHeight = height();
    const qint64 travel = qint64(m_nContentHeight) - viewHeight;
    if (travel <= 0)
        return;
    const qint64 top = m_widgetPositions[index].first;
    const qint64 bottom = m_widgetPositions[index].second;
    const qint64 minimum = m_pScrollBar->minimum();
    const qint64 range = qint64(m_pScrollBar->maximum()) - minimum;
    const qint64 topAligned = minimum + range * top / travel;
    const qint64 bottomAligned = minimum + range * (bottom - viewHeight) / travel;
    const qint64 current = m_pScrollBar->value();
    qint64 target;
    if (bottom - top <= viewHeight)
        target = qBound(qMin(bottomAligned, topAligned), current, qMax(bottomAligned, topAligned));
    else
        target = topAligned;
    if (target != current)
        m_pScrollBar->setValue(int(target));
}

void CVScrollWidgetList::resetScrollBar()
{
    if (hasScrollBar()) {
        m_pScrollBar->setValue(0);
        m_bScrollBarShown = false;
        m_pScrollBar->hide();
    }
}

void CVScrollWidgetList::removeWidgetAt(int index)
{
    if (index < 0 || index >= m_widgets.size())
        return;
    // The animation's index would no longer name its widget.
    cancelHide();
    if (QWidget* widget = m_widgets.takeAt(index))
        widget->hide();
    // Hidden widgets keep their place: the indexes after the removed one move down.
    QSet<int> hidden;
    for (int hiddenIndex : qAsConst(m_hiddenIndexes)) {
        if (hiddenIndex != index)
            hidden.insert(hiddenIndex > index ? hiddenIndex - 1 : hiddenIndex);
    }
    m_hiddenIndexes = hidden;
}

void CVScrollWidgetList::removeWidgetAt(QWidget* widget)
{
    const int index = widget ? m_widgets.indexOf(widget) : -1;
    if (index >= 0)
        removeWidgetAt(index);
}

void CVScrollWidgetList::removeLastWidget()
{
    removeWidgetAt(m_widgets.size() - 1);
}

void CVScrollWidgetList::clearWidgets(bool deleteWidgets)
{
    cancelHide();
    for (QWidget* widget : qAsConst(m_widgets)) {
        if (!widget)
            continue;
        widget->hide();
        if (deleteWidgets)
            widget->deleteLater();
    }
    m_widgets.clear();
    m_widgetPositions.clear();
    m_splitterPositions.clear();
    m_hiddenIndexes.clear();
    resetScrollBar();
    update();
}

void CVScrollWidgetList::clearWidgetsAndReserve()
{
    cancelHide();
    const int keep = qBound(0, m_nTopReserveWidgetCount, m_widgets.size());
    m_widgets.resize(keep);
    if (m_widgetPositions.size() > keep)
        m_widgetPositions.resize(keep);
    m_splitterPositions.clear();
    m_hiddenIndexes.clear();
    resetScrollBar();
}

void CVScrollWidgetList::onScrollValueChanged(int value)
{
    updateByRecalc(width() - getScrollWidth(), height(), value);
}

bool CVScrollWidgetList::handleEvent(int type, int id, int value, QString text, void* data)
{
    if (type == EVT_SCROLL_BAR_VALUE_CHANGED) {
        onScrollValueChanged(value);
        return true;
    }
    if (type == EVT_WIDGET_LIST_RELAYOUT) {
        fullyRecalcAndUpdate(width(), height());
        return true;
    }
    return CVantrel::handleEvent(type, id, value, text, data);
}

void CVScrollWidgetList::resizeEvent(QResizeEvent* event)
{
    CVantrel::resizeEvent(event);
    fullyRecalcAndUpdate(event->size().width(), event->size().height());
}

void CVScrollWidgetList::wheelEvent(QWheelEvent* event)
{
    if (!hasScrollBar() || !m_bScrollBarShown) {
        event->ignore();
        return;
    }
    const int target = m_pScrollBar->value() - event->angleDelta().y();
    m_pScrollBar->setValue(qBound(m_pScrollBar->minimum(), target, m_pScrollBar->maximum()));
    event->accept();
}

void CVScrollWidgetList::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_pSplitter)
        return;
    QPainter painter(this);
    const int scroll = getScrollValue();
    const int bandWidth = width() - getScrollWidth();
    for (const QPair<int, int>& band : qAsConst(m_splitterPositions)) {
        if (band.first <= height() + scroll && band.second >= scroll) {
            const QRect rect(0, band.first - scroll, bandWidth, band.second - band.first);
            m_pSplitter->paintSplitter(&painter, &rect);
        }
    }
}

} // namespace UW
