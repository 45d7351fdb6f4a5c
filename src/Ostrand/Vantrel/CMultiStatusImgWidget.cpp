#include "CMultiStatusImgWidget.h"

#include <QPainter>

namespace UW {

CMultiStatusImgWidget::CMultiStatusImgWidget(QString image, int count, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_tabe_cmultistatusimgwidget"), false, parent)
    , CNStateImage(image, count)
    , m_nCurrentStatus(stateCount() > 1 ? 1 : 0)
{
    connect(&m_timer, &QTimer::timeout, this, &CMultiStatusImgWidget::slot_timeout);
    resize(getSize());
}

CMultiStatusImgWidget::~CMultiStatusImgWidget()
{
    m_timer.stop();
}

void CMultiStatusImgWidget::slot_timeout()
{
    ++m_nCurrentStatus;
    if (m_nCurrentStatus >= stateCount())
        m_nCurrentStatus = 0;
    update();
}

void CMultiStatusImgWidget::showEvent(QShowEvent*)
{
    m_timer.start(1000);
}

void CMultiStatusImgWidget::hideEvent(QHideEvent*)
{
    m_timer.stop();
}

void CMultiStatusImgWidget::paintEvent(QPaintEvent*)
{
    // Drawn over the whole widget; the painter clips to the dirty region, so
    // a partial repaint does not squeeze the image into it.
    QPainter painter(this);
    drawImage(&painter, m_nCurrentStatus, rect());
}

} // namespace UW
