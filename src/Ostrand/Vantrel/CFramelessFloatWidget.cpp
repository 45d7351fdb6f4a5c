#include "CFramelessFloatWidget.h"

#include <QEvent>

namespace UW {

CFramelessFloatWidget::CFramelessFloatWidget(QWidget* parent)
    : CCustomDialog(0, 0, "", 0, 0, 0, 0, parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Keeps a window type: without one a panel with a parent would embed
    // itself in the parent instead of floating.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

CFramelessFloatWidget::~CFramelessFloatWidget() = default;

void CFramelessFloatWidget::setWidget(QWidget* widget)
{
    setInnerStretchWidget(widget, 0, 0, 0, 0);
}

bool CFramelessFloatWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        close();
    return CBaseDialog::event(event);
}

void CFramelessFloatWidget::showEvent(QShowEvent* event)
{
    CCustomDialog::showEvent(event);
    if (m_pInnerWidget)
        m_pInnerWidget->setFocus();
}

} // namespace UW
