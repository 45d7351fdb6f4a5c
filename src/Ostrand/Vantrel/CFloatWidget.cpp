/*
 * Picks the frame image and margins once, from withTitle, and afterwards keeps the title label in
 * place: a resize and a new title both go through resetLayout. Closing hides the panel without
 * deleting it, so the same object can be shown again.
 */
#include "CFloatWidget.h"

#include <QEvent>
#include <QResizeEvent>

#include "CSimpleTextWidget.h"

namespace UW {

CFloatWidget::CFloatWidget(bool withTitle, QWidget* parent)
    : CCustomDialog(13, withTitle ? 24 : 0, withTitle ? "img_float_widget_bg_h" : "img_float_widget_bg", 14, 19,
                    withTitle ? 37 : 14, withTitle ? 42 : 19, parent)
    , m_pTitleWidget(new CSimpleTextWidget(false, -1, QStringLiteral(" "), this))
{
    m_pTitleWidget->setColorKey(QStringLiteral("clr_float_widget_title"));
    m_pTitleWidget->setFontKey(QStringLiteral("fnt_default_normal_fix"));
    // The label is built even without a title, only hidden, so setTitle and resetLayout need no
    // null check.
    m_pTitleWidget->setVisible(withTitle);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

CFloatWidget::~CFloatWidget() = default;

void CFloatWidget::setTitle(QString text)
{
    m_pTitleWidget->setText(text, 100000);
    setWindowTitle(text);
    resetLayout(size());
}

void CFloatWidget::resetLayout(QSize)
{
    const int m = m_nBorderMargin;
    // Centres the label in the title line: a title height of 24 and a label 16 high put it 4 below
    // the margin. The size argument plays no part.
    m_pTitleWidget->move(m + 10, m + (m_nTitleHeight - m_pTitleWidget->height()) / 2);
}

bool CFloatWidget::event(QEvent* event)
{
    // A click elsewhere deactivates the window: the pop-up goes away.
    if (event->type() == QEvent::WindowDeactivate)
        close();
    return CBaseDialog::event(event);
}

void CFloatWidget::resizeEvent(QResizeEvent* event)
{
    // Goes straight to QDialog, past the handler in CEventWidgetT that lays out the inner widget,
    // so that step is done by hand below.
    QDialog::resizeEvent(event);
    resetInnerWidgetGeometry(event->size());
    resetLayout(event->size());
}

void CFloatWidget::showEvent(QShowEvent* event)
{
    // Qt remembers a focus request made on a hidden window and grants it once the window is
    // active.
    if (m_pDefaultWidget)
        m_pDefaultWidget->setFocus();
    CCustomDialog::showEvent(event);
}

void CFloatWidget::hideEvent(QHideEvent* event)
{
    CEventWidgetT<QDialog>::hideEvent(event);
}

} // namespace UW
