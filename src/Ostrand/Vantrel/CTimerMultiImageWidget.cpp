#include "CTimerMultiImageWidget.h"

#include <QPainter>
#include <QTimer>

#include "CGridImage.h"

namespace UW {

CTimerMultiImageWidget::CTimerMultiImageWidget(QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_timermultiimagewidget"), false, parent)
    , m_pTimer(new QTimer(this))
    , m_nCurrentIndex(0)
{
    connect(m_pTimer, &QTimer::timeout, this, &CTimerMultiImageWidget::onTimeout);
}

CTimerMultiImageWidget::~CTimerMultiImageWidget()
{
    m_pTimer->stop();
    qDeleteAll(m_images);
}

void CTimerMultiImageWidget::addImage(CGridImage* image)
{
    m_images.append(image);
    if (image && image->getSize() != size())
        resize(image->getSize());
}

void CTimerMultiImageWidget::clearImages()
{
    qDeleteAll(m_images);
    m_images.clear();
}

void CTimerMultiImageWidget::start(int ms)
{
    m_nCurrentIndex = 0;
    m_pTimer->start(ms);
}

bool CTimerMultiImageWidget::isRunning() const
{
    return m_pTimer->isActive();
}

void CTimerMultiImageWidget::onTimeout()
{
    // Without images there is nothing to step through.
    m_nCurrentIndex = m_images.isEmpty() ? 0 : (m_nCurrentIndex + 1) % m_images.size();
    update();
}

void CTimerMultiImageWidget::paintEvent(QPaintEvent*)
{
    if (m_nCurrentIndex < 0 || m_nCurrentIndex >= m_images.size() || !m_images.at(m_nCurrentIndex))
        return;
    QPainter painter(this);
    m_images.at(m_nCurrentIndex)->drawImage(&painter, rect());
}

} // namespace UW
