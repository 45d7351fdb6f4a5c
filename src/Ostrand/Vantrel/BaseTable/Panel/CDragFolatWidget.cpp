#include "CDragFolatWidget.h"

#include <QPainter>

namespace UW {

CDragFolatWidget::CDragFolatWidget(QWidget* parent)
    : CVantrel(QStringLiteral("drag_folat_widget"), false, parent)
{
    setWindowOpacity(0.7);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

CDragFolatWidget::~CDragFolatWidget() = default;

void CDragFolatWidget::setPixMap(QPixmap& pixmap)
{
    m_pPixmap.reset(new QPixmap(pixmap));
    update();
}

void CDragFolatWidget::paintEvent(QPaintEvent* event)
{
    CVantrel::paintEvent(event);
    if (m_pPixmap && !m_pPixmap->isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, *m_pPixmap);
    }
}

} // namespace UW
