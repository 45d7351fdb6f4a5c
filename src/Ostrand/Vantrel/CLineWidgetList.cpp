#include "CLineWidgetList.h"

#include <QPainter>

#include "CLumaret.h"

namespace UW {

CLineWidgetList::CLineWidgetList(Qt::Orientation orientation, QWidget* parent)
    : CWidgetList(orientation, parent)
    , m_nColor(0)
{
}

CLineWidgetList::~CLineWidgetList() = default;

void CLineWidgetList::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(*lumaret()->getColor(QStringLiteral("clr_linewidgetlist_border")));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

} // namespace UW
