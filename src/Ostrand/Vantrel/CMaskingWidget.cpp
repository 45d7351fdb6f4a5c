#include "CMaskingWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "CJiuGongImage.h"
#include "CLumaret.h"
#include "EventTypes.h"

namespace UW {

CMaskingWidget::CMaskingWidget(bool imageFlag, QString image, int left, int top, int right, int bottom, int id,
                               QString showColor, QWidget* parent)
    : CVantrel(QStringLiteral("masking_widget"), false, parent)
    , m_nId(id)
    , m_qsShowColor(showColor)
    , m_standoutRect(0, 0, 0, 0)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setImage(imageFlag, image, left, top, right, bottom);
}

CMaskingWidget::~CMaskingWidget() = default;

void CMaskingWidget::setImage(bool imageFlag, QString image, int a, int b, int c, int d)
{
    if (image.isEmpty())
        return;
    m_pImage.reset(new CJiuGongImage(imageFlag, image, a, b, c, d));
    update();
}

QString CMaskingWidget::imageKey() const
{
    return m_pImage ? m_pImage->imageKey() : QString();
}

void CMaskingWidget::setShowColor(QString key)
{
    if (!key.isEmpty())
        m_qsShowColor = key;
}

void CMaskingWidget::showStandout(QRect rect)
{
    m_standoutRect = rect;
    update();
}

void CMaskingWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    if (m_pImage)
        m_pImage->drawImage(&painter, rect());
    if (!m_standoutRect.isEmpty() && !m_qsShowColor.isEmpty()) {
        painter.setPen(*lumaret()->getColor(m_qsShowColor));
        painter.drawRect(m_standoutRect);
    }
}

void CMaskingWidget::mouseMoveEvent(QMouseEvent* event)
{
    QPoint pos = event->pos();
    deliverEvent(EVT_MASKING_MOUSEMOVE, 0, 0, QString(), &pos);
}

void CMaskingWidget::mousePressEvent(QMouseEvent* event)
{
    QPoint pos = event->pos();
    deliverEvent(EVT_MASKING_MOUSEDOWN, 0, 0, QString(), &pos);
}

void CMaskingWidget::leaveEvent(QEvent*)
{
    m_standoutRect.setSize(QSize(0, 0));
    update();
}

} // namespace UW
