#include "CImageWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "CImage.h"
#include "CJiuGongImage.h"
#include "EventTypes.h"

namespace UW {

CImageWidget::CImageWidget(int id, QString image, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_imagewidget"), false, parent)
    , m_nID(id)
    , m_bClickable(false)
{
    setMouseEventRule(MER_IGNORE);
    setImage(image);
}

CImageWidget::CImageWidget(int id, QString image, int x1, int x2, int y1, int y2, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_imagewidget"), false, parent)
    , m_nID(id)
    , m_bClickable(false)
{
    setMouseEventRule(MER_IGNORE);
    setImage(image, x1, x2, y1, y2);
}

CImageWidget::~CImageWidget() = default;

void CImageWidget::setImage(QString image)
{
    if (image.isEmpty())
        return;
    m_pImage = std::make_unique<CImage>(image);
    setFixedSize(m_pImage->getSize());
    update();
}

void CImageWidget::setImage(QString image, int x1, int x2, int y1, int y2)
{
    if (image.isEmpty())
        return;
    m_pImage = std::make_unique<CJiuGongImage>(true, image, x1, x2, y1, y2);
    update();
}

void CImageWidget::setPixmap(QPixmap pixmap)
{
    if (!m_pImage)
        return;
    m_pImage->setPixmap(pixmap);
    setFixedSize(m_pImage->getSize());
    update();
}

void CImageWidget::setClickable(bool on)
{
    m_bClickable = on;
    setMouseTracking(on);
    setMouseEventRule(on ? MER_ACCEPT : MER_IGNORE);
}

void CImageWidget::paintEvent(QPaintEvent*)
{
    if (!m_pImage)
        return;
    QPainter painter(this);
    m_pImage->drawImage(&painter, rect());
}

void CImageWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_bClickable)
        deliverEvent(EVT_IMAGE_CLICKED, m_nID, event ? int(event->button()) : int(Qt::LeftButton), QString(), nullptr);
    CVantrel::mousePressEvent(event);
}

void CImageWidget::enterEvent(QEvent* event)
{
    if (m_bClickable)
        setCursor(Qt::PointingHandCursor);
    QWidget::enterEvent(event);
}

void CImageWidget::leaveEvent(QEvent* event)
{
    if (m_bClickable)
        setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

} // namespace UW
