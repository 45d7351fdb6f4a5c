#include "CBaseSlider.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "CBaseSliderIndicator.h"
#include "CImage.h"
#include "CJiuGongImage.h"
#include "EventTypes.h"

namespace UW {

namespace {

// n / d rounded to the nearest, halves away from zero; d > 0. Positions and
// values both round, so the pixel a value is drawn at maps back to it.
qint64 roundedDivision(qint64 n, qint64 d)
{
    return n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
}

} // namespace

CBaseSlider::CBaseSlider(int id, bool centred, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_baseslider"), false, parent)
    , m_nID(id)
    , m_bCentred(centred)
    , m_nSliderMargin(0)
    , m_nBarHeight(10)
    , m_nMinStep(1)
    , m_bPercentageFormat(false)
    , m_nMinimum(0)
    , m_nMaximum(100)
    , m_nValue(0)
    , m_bDragging(false)
    , m_nDragOffset(0)
{
    setMouseEventRule(MER_ACCEPT);
}

CBaseSlider::~CBaseSlider() = default;

// --- value and range -------------------------------------------------------

void CBaseSlider::valueChangedInternally()
{
    setIndicatorText();
    moveIndicator(width());
    update();
}

void CBaseSlider::setValue(int value)
{
    m_nValue = value;
    valueChangedInternally();
}

void CBaseSlider::setMinimum(int minimum)
{
    if (minimum >= m_nMaximum)
        return;
    m_nMinimum = minimum;
    if (m_nValue < minimum) {
        m_nValue = minimum;
        setIndicatorText();
        moveIndicator(width());
    }
    update();
}

void CBaseSlider::setMaximum(int maximum)
{
    if (maximum <= m_nMinimum)
        return;
    m_nMaximum = maximum;
    if (m_nValue > maximum) {
        m_nValue = maximum;
        setIndicatorText();
        moveIndicator(width());
    }
    update();
}

void CBaseSlider::setRange(int minimum, int maximum)
{
    m_nMinimum = std::max(minimum, 0);
    m_nMaximum = maximum > m_nMinimum ? maximum : m_nMinimum;
    m_nValue = std::clamp(m_nValue, m_nMinimum, m_nMaximum);
    valueChangedInternally();
}

void CBaseSlider::setMinStep(int step)
{
    // Snapping divides by the step.
    if (step < 1)
        return;
    m_nMinStep = step;
}

void CBaseSlider::setPercentageFormat(bool percentage)
{
    m_bPercentageFormat = percentage;
    setIndicatorText();
}

void CBaseSlider::setBarHeight(int height)
{
    m_nBarHeight = height;
    update();
}

void CBaseSlider::setSliderMargin(int margin)
{
    m_nSliderMargin = margin;
    update();
}

void CBaseSlider::setProgressMargin(int left, int top, int right, int bottom)
{
    m_progressMargin = CSpaceInfo(left, top, right, bottom);
    update();
}

// --- images and bubble -----------------------------------------------------

void CBaseSlider::setBackgroundImage(QString key, int x1, int x2, int y1, int y2)
{
    m_pBackgroundImage = std::make_unique<CJiuGongImage>(true, key, x1, x2, y1, y2);
    update();
}

void CBaseSlider::setProgressImage(QString key, int x1, int x2, int y1, int y2)
{
    m_pProgressImage = std::make_unique<CJiuGongImage>(true, key, x1, x2, y1, y2);
    update();
}

void CBaseSlider::setSliderImage(QString key)
{
    m_pSliderImage = std::make_unique<CImage>(key);
    update();
}

void CBaseSlider::setIndicator(CBaseSliderIndicator* indicator)
{
    m_pIndicator = indicator;
    setIndicatorText();
    if (isVisible())
        moveIndicator(width());
    update();
}

void CBaseSlider::setIndicatorBackgroundImage(QString key)
{
    if (m_pIndicator)
        m_pIndicator->setBackgroundImage(key);
}

void CBaseSlider::setIndicatorTextInfo(QString colorKey, QString fontKey)
{
    if (m_pIndicator)
        m_pIndicator->setTextInfo(colorKey, fontKey);
}

void CBaseSlider::setIndicatorTextMargin(int left, int top, int right, int bottom)
{
    if (m_pIndicator)
        m_pIndicator->setTextMargin(left, top, right, bottom);
}

void CBaseSlider::setIndicatorText()
{
    if (!m_pIndicator)
        return;
    QString text = QString::number(m_nValue);
    if (m_bPercentageFormat)
        text += QLatin1Char('%');
    m_pIndicator->setText(text);
}

void CBaseSlider::moveIndicator(int width)
{
    if (!m_pIndicator)
        return;
    QPoint bottomCentre(valueToXPos(m_nValue, width), getSliderRect().top());
    // The bubble usually lives beside the slider, so it may stand above it.
    QWidget* bubbleParent = m_pIndicator->parentWidget();
    if (bubbleParent && bubbleParent != this)
        bottomCentre = bubbleParent->mapFromGlobal(mapToGlobal(bottomCentre));
    m_pIndicator->moveTo(bottomCentre);
    m_pIndicator->show();
    m_pIndicator->raise();
}

// --- geometry ----------------------------------------------------------------

int CBaseSlider::extraHorizontalMargin() const
{
    const int bubble = m_pIndicator ? m_pIndicator->width() / 2 + 1 : 0;
    const int thumb = m_pSliderImage ? m_pSliderImage->width() / 2 + 1 : 0;
    return std::max(bubble, thumb) - m_progressMargin.m_nLeft;
}

QRect CBaseSlider::getBarRect() const
{
    const int e = extraHorizontalMargin();
    int top = 0;
    if (m_bCentred) {
        top = (height() - m_nBarHeight) / 2;
    } else {
        const int thumb = m_pSliderImage ? m_pSliderImage->height() : 0;
        top = thumb <= m_nBarHeight ? height() - m_nBarHeight : height() + (thumb - m_nBarHeight) / 2 - thumb;
    }
    return QRect(e, top, width() - 2 * e, m_nBarHeight);
}

QRect CBaseSlider::getProgressRectTotal() const
{
    const QRect bar = getBarRect();
    return QRect(bar.x() + m_progressMargin.m_nLeft, bar.y() + m_progressMargin.m_nTop,
                 bar.width() - m_progressMargin.horizontalSpace(), bar.height() - m_progressMargin.verticalSpace());
}

QRect CBaseSlider::getProgressRectCurrent() const
{
    QRect total = getProgressRectTotal();
    const int length = trackLength(width());
    const int span = m_nMaximum - m_nMinimum;
    const int filled = span > 0 ? int(roundedDivision(qint64(m_nValue - m_nMinimum) * length, span)) : 0;
    total.setWidth(filled);
    return total;
}

int CBaseSlider::trackLength(int width) const
{
    return width - 2 * extraHorizontalMargin() - m_progressMargin.horizontalSpace();
}

int CBaseSlider::trackStart() const
{
    return extraHorizontalMargin() + m_progressMargin.m_nLeft;
}

int CBaseSlider::valueToXPos(int value, int width) const
{
    const qint64 span = qint64(m_nMaximum) - m_nMinimum;
    if (span <= 0)
        return -1;
    return int(roundedDivision((qint64(value) - m_nMinimum) * trackLength(width), span) + trackStart());
}

int CBaseSlider::xPosToValue(int x, int width) const
{
    const int length = trackLength(width);
    if (length < 1)
        return -1;
    return int(roundedDivision((qint64(m_nMaximum) - m_nMinimum) * (qint64(x) - trackStart()), length) + m_nMinimum);
}

QRect CBaseSlider::getSliderRect() const
{
    if (!m_pSliderImage)
        return QRect();
    const QSize size = m_pSliderImage->getSize();
    const QRect bar = getBarRect();
    return QRect(valueToXPos(m_nValue, width()) - size.width() / 2, bar.top() - (size.height() - m_nBarHeight) / 2,
                 size.width(), size.height());
}

void CBaseSlider::setValueByMousePos(QPoint pos)
{
    qint64 v = xPosToValue(pos.x(), width());
    const qint64 d = v - m_nMinimum;
    if (d % m_nMinStep != 0) {
        const double q = double(d) / m_nMinStep;
        const double f = std::floor(q);
        v = m_nMinimum + qint64(q - f < 0.5 ? f : f + 1) * m_nMinStep;
    }
    const qint64 low = std::min(m_nMinimum, m_nMaximum);
    const qint64 high = std::max(m_nMinimum, m_nMaximum);
    m_nValue = int(std::clamp(v, low, high));
    valueChangedInternally();
}

// --- Qt handlers ---------------------------------------------------------------

void CBaseSlider::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
    // A press on the thumb grabs it where it is; one beside it jumps there.
    if (!getSliderRect().contains(event->pos()))
        setValueByMousePos(event->pos());
    m_bDragging = getSliderRect().contains(event->pos());
    m_nDragOffset = m_bDragging ? event->pos().x() - valueToXPos(m_nValue, width()) : 0;
}

void CBaseSlider::mouseMoveEvent(QMouseEvent* event)
{
    CVantrel::mouseMoveEvent(event);
    if (m_bDragging)
        setValueByMousePos(event->pos() - QPoint(m_nDragOffset, 0));
}

void CBaseSlider::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    m_bDragging = false;
    deliverEvent(EVT_SLIDER_RELEASED, m_nID, m_nValue, QString(), nullptr);
}

void CBaseSlider::enterEvent(QEvent* event)
{
    CVantrel::enterEvent(event);
    setCursor(Qt::PointingHandCursor);
}

void CBaseSlider::leaveEvent(QEvent* event)
{
    CVantrel::leaveEvent(event);
    m_bDragging = false;
    setCursor(Qt::ArrowCursor);
}

void CBaseSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_pBackgroundImage)
        m_pBackgroundImage->drawImage(&painter, getBarRect());
    if (m_pProgressImage) {
        painter.setClipRect(getProgressRectCurrent(), Qt::ReplaceClip);
        m_pProgressImage->drawImage(&painter, getProgressRectTotal());
        painter.setClipping(false);
    }
    if (m_pSliderImage)
        m_pSliderImage->drawImage(&painter, getSliderRect());
}

void CBaseSlider::resizeEvent(QResizeEvent* event)
{
    CVantrel::resizeEvent(event);
    if (isVisible()) {
        moveIndicator(event->size().width());
        update();
    }
}

void CBaseSlider::showEvent(QShowEvent* event)
{
    CVantrel::showEvent(event);
    moveIndicator(width());
}

void CBaseSlider::changeEvent(QEvent* event)
{
    CVantrel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        setWindowOpacity(isEnabled() ? 1.0 : 0.5);
        update();
    }
}

void CBaseSlider::themeChanged()
{
    update();
}

} // namespace UW
