#include "CScrollBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

#include "CJiuGongImage.h"
#include "CStyleSheetCenter.h"
#include "CVantrelMouseEventParam.h"
#include "EventTypes.h"

namespace UW {

namespace {

const int kRepeatDelayMs = 500;
const int kRepeatIntervalMs = 50;

std::unique_ptr<CJiuGongImage> makeImage(const QString& key)
{
    return std::unique_ptr<CJiuGongImage>(new CJiuGongImage(true, key, 2, 4, 2, 4));
}

} // namespace

CScrollBar::CScrollBar(int id, Qt::Orientation orientation, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_hollisaberd_scrollbar"), false, parent)
    , m_nId(id)
    , m_nWheelMultiple(1)
    , m_nMinimum(0)
    , m_nMaximum(100)
    , m_nPageStep(5)
    , m_nSingleStep(1)
    , m_nValue(0)
    , m_eOrientation(Qt::Vertical)
    , m_bDragging(false)
    , m_bPaging(false)
    , m_nGrabOffset(0)
    , m_nPagingDirection(1)
    , m_nSliderMinLength(5)
    , m_pBackgroundImage(makeImage(QStringLiteral("img_scrollbar_background")))
    , m_pSliderImage(makeImage(QStringLiteral("img_scrollbar_slider")))
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setInterval(kRepeatDelayMs);
    connect(m_pTimer, &QTimer::timeout, this, &CScrollBar::onTimeout);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_eOrientation = orientation;
    resetMinimumSize();
    update();
    setValue(m_nValue, false);
    themeChanged();
}

CScrollBar::~CScrollBar()
{
    m_pTimer->stop();
}

void CScrollBar::setValue(int value)
{
    setValue(value, true);
}

void CScrollBar::setValue(int value, bool notify)
{
    const int clamped = qBound(m_nMinimum, value, m_nMaximum);
    stepTo(clamped, notify);
}

void CScrollBar::stepBy(qint64 delta)
{
    const qint64 target = qBound<qint64>(m_nMinimum, qint64(m_nValue) + delta, m_nMaximum);
    stepTo(int(target), true);
}

void CScrollBar::stepTo(int clamped, bool notify)
{
    const bool changed = clamped != m_nValue;
    m_nValue = clamped;
    layoutSlider();
    if (!changed)
        return;
    if (notify)
        deliverEvent(EVT_SCROLL_BAR_VALUE_CHANGED, m_nId, m_nValue, QString(), nullptr);
    update();
}

void CScrollBar::setMinimum(int minimum)
{
    m_nMinimum = minimum;
    if (m_nMinimum >= m_nMaximum)
        m_nMaximum = m_nMinimum;
    if (m_nValue < m_nMinimum)
        setValue(m_nMinimum, true);
    else
        setValue(m_nValue, false);
}

void CScrollBar::setMaximum(int maximum)
{
    m_nMaximum = maximum;
    if (m_nMinimum >= m_nMaximum)
        m_nMinimum = m_nMaximum;
    if (m_nValue > m_nMaximum)
        setValue(m_nMaximum, true);
    else
        setValue(m_nValue, false);
}

void CScrollBar::setRange(int minimum, int maximum)
{
    setMinimum(minimum);
    setMaximum(qMax(minimum, maximum));
}

void CScrollBar::setPageStep(int step)
{
    m_nPageStep = qMax(5, step);
}

void CScrollBar::setSingleStep(int step)
{
    m_nSingleStep = step;
}

void CScrollBar::setOrientation(Qt::Orientation orientation)
{
    m_eOrientation = orientation;
    resetMinimumSize();
    update();
}

void CScrollBar::setSliderMinSize(int length)
{
    m_nSliderMinLength = length;
    update();
}

void CScrollBar::setSliderImg(QString key)
{
    m_pSliderImage = makeImage(key);
    update();
}

void CScrollBar::moveLeftRight(bool left)
{
    if (m_eOrientation != Qt::Horizontal)
        return;
    stepBy(left ? -qint64(m_nSingleStep) : qint64(m_nSingleStep));
}

void CScrollBar::resetMinimumSize()
{
    if (m_eOrientation == Qt::Horizontal)
        setMinimumSize(0, 5);
    else
        setMinimumSize(5, 0);
}

int CScrollBar::axisPos(const QPoint& point) const
{
    return m_eOrientation == Qt::Horizontal ? point.x() : point.y();
}

int CScrollBar::axisLength() const
{
    return m_eOrientation == Qt::Horizontal ? width() : height();
}

int CScrollBar::sliderStart() const
{
    return m_eOrientation == Qt::Horizontal ? m_sliderRect.left() : m_sliderRect.top();
}

int CScrollBar::sliderLength() const
{
    return m_eOrientation == Qt::Horizontal ? m_sliderRect.width() : m_sliderRect.height();
}

void CScrollBar::layoutSlider()
{
    // Range arithmetic in doubles: the int range may span the whole int domain.
    const double range = double(m_nMaximum) - double(m_nMinimum);
    const double measure = double(m_nPageStep) + double(m_nMaximum);
    // A range without room to move (or one the page does not measure
    // positively against) shows a slider that fills the bar.
    if (range == 0 || m_nMaximum == 0 || measure <= 0) {
        m_sliderRect = rect();
        return;
    }
    const int length = axisLength();
    int sliderLen = int(double(m_nPageStep) / measure * length);
    sliderLen = qMin(qMax(sliderLen, m_nSliderMinLength), length);
    const int start = int((double(m_nValue) - double(m_nMinimum)) * double(length - sliderLen) / range);
    if (m_eOrientation == Qt::Horizontal)
        m_sliderRect = QRect(start, 0, sliderLen, height());
    else
        m_sliderRect = QRect(0, start, width(), sliderLen);
}

bool CScrollBar::deliverMouse(int type, QMouseEvent* event)
{
    CVantrelMouseEventParam param(this, event);
    deliverEvent(type, m_nId, 0, QString(), &param);
    if (!param.m_bHandled)
        setCursor(Qt::ArrowCursor);
    return param.m_bProcMouseEvent;
}

void CScrollBar::stopPaging()
{
    m_bPaging = false;
    m_pTimer->stop();
}

void CScrollBar::mousePressEvent(QMouseEvent* event)
{
    if (!deliverMouse(EVT_WIDGET_MOUSEDOWN, event))
        return;
    if (!m_sliderRect.contains(event->pos())) {
        m_bPaging = true;
        m_nPagingDirection = axisPos(event->pos()) < sliderStart() ? -1 : 1;
        stepBy(qint64(m_nPageStep) * m_nPagingDirection);
        m_lastPagingPos = event->pos();
        m_pTimer->start(kRepeatDelayMs);
    } else if (m_bPaging) {
        stopPaging();
    } else {
        m_bDragging = true;
        m_nGrabOffset = axisPos(event->pos()) - sliderStart();
    }
    event->accept();
}

void CScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!deliverMouse(EVT_WIDGET_MOUSEMOVE, event))
        return;
    if (m_bDragging) {
        const double freeTrack = axisLength() - sliderLength();
        if (std::fabs(freeTrack) > 1e-5) {
            // Shifts the value by the pointer's travel since the slider was last placed.
            const double travel = axisPos(event->pos()) - m_nGrabOffset - sliderStart();
            const double target = (double(m_nMaximum) - double(m_nMinimum)) * travel / freeTrack + m_nValue;
            setValue(int(qBound(double(m_nMinimum), target, double(m_nMaximum))), true);
        }
    } else if (m_bPaging) {
        m_lastPagingPos = event->pos();
        if (m_sliderRect.contains(m_lastPagingPos))
            stopPaging();
    }
    event->accept();
}

void CScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!deliverMouse(EVT_WIDGET_MOUSEUP, event))
        return;
    m_pTimer->stop();
    m_bDragging = false;
    m_bPaging = false;
    event->accept();
}

void CScrollBar::onTimeout()
{
    if (!m_bPaging)
        return;
    if (m_sliderRect.contains(m_lastPagingPos)) {
        stopPaging();
        return;
    }
    // Outside the bar the stepping pauses; the timer keeps running.
    if (!rect().contains(m_lastPagingPos))
        return;
    m_pTimer->setInterval(kRepeatIntervalMs);
    const int pos = axisPos(m_lastPagingPos);
    const bool onSide = m_nPagingDirection < 0 ? pos < sliderStart() : pos >= sliderStart() + sliderLength();
    if (onSide)
        stepBy(qint64(m_nPageStep) * m_nPagingDirection);
}

void CScrollBar::wheelEvent(QWheelEvent* event)
{
    QWidget::wheelEvent(event);
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    const int steps = (delta / 8) / -15;
    stepBy(qint64(m_nSingleStep) * m_nWheelMultiple * steps);
    event->accept();
}

void CScrollBar::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    const bool horizontal = m_eOrientation == Qt::Horizontal;
    qint64 delta = 0;
    switch (event->key()) {
    case Qt::Key_Home: delta = qint64(m_nMinimum) - m_nValue; break;
    case Qt::Key_End: delta = qint64(m_nMaximum) - m_nValue; break;
    case Qt::Key_PageUp: delta = -qint64(m_nPageStep); break;
    case Qt::Key_PageDown: delta = m_nPageStep; break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (horizontal != (event->key() == Qt::Key_Left)) {
            event->ignore();
            return;
        }
        delta = -qint64(m_nSingleStep);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (horizontal != (event->key() == Qt::Key_Right)) {
            event->ignore();
            return;
        }
        delta = m_nSingleStep;
        break;
    default:
        event->ignore();
        return;
    }
    stepBy(delta);
    event->accept();
}

void CScrollBar::leaveEvent(QEvent* event)
{
    CVantrel::leaveEvent(event);
    m_pTimer->stop();
    m_bDragging = false;
    m_bPaging = false;
}

void CScrollBar::paintEvent(QPaintEvent* event)
{
    CVantrel::paintEvent(event);
    if (!m_pBackgroundImage || !m_pSliderImage)
        return;
    QPainter painter(this);
    if (m_eOrientation == Qt::Horizontal) {
        m_pBackgroundImage->drawImage(&painter, QRect(0, 2, width(), height() - 4));
        m_pSliderImage->drawImage(&painter, m_sliderRect.adjusted(0, 2, 0, -2));
    } else {
        m_pBackgroundImage->drawImage(&painter, QRect(2, 0, width() - 4, height()));
        m_pSliderImage->drawImage(&painter, m_sliderRect.adjusted(2, 0, -2, 0));
    }
}

void CScrollBar::themeChanged()
{
    // The bar draws itself; the sheets reach its context menu.
    setStyleSheet(CStyleSheetCenter::getStyle(SS_SCROLL_BAR, nullptr) + CStyleSheetCenter::getStyle(SS_MENU, nullptr));
}

} // namespace UW
