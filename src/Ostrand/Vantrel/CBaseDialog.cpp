/*
 * Gives themed dialogs their common life cycle: the constructor enters the dialog in the manager's
 * registry and the destructor takes it out. Button clicks arrive in handleEvent() and end in
 * processDialogButtonClicked(), where checkOK() may veto and onOK() does the work. A show arms a
 * flag, and the activation that follows uses it to move the focus once.
 */
#include "CBaseDialog.h"

#include <QEvent>
#include <QPainter>

#include "CBaseDialogManager.h"
#include "CLumaret.h"
#include "EventTypes.h"

namespace UW {

namespace {

// Qt::Widget is 0 and so counts as no type: Qt::FramelessWindowHint alone gains Qt::Dialog, while
// Qt::Tool stays as it is.
Qt::WindowFlags dialogFlags(Qt::WindowFlags flags)
{
    // As QDialog does: a dialog built without a window type stays a window.
    if (!(flags & Qt::WindowType_Mask))
        flags |= Qt::Dialog;
    return flags;
}

} // namespace

CBaseDialog::CBaseDialog(QString title, QString iconKey, QWidget* parent, Qt::WindowFlags flags)
    : CEventWidgetT<QDialog>(parent, dialogFlags(flags))
    , m_qsIconKey(iconKey)
    , m_pDefaultWidget(nullptr)
    , m_bActivatePending(false)
    , m_bAutoActivate(true)
{
    setWindowTitle(title);
    setWindowIcon(*lumaret()->getIcon(m_qsIconKey));
    update();
    tavvik::CSingletonT<CBaseDialogManager>::instance()->registerDialog(this);
}

CBaseDialog::~CBaseDialog()
{
    // The registry holds plain pointers, so the dialog must leave it before it is gone.
    tavvik::CSingletonT<CBaseDialogManager>::instance()->removeDialog(this);
}

QRect CBaseDialog::getMaskRect()
{
    return rect();
}

bool CBaseDialog::checkOK()
{
    return true;
}

void CBaseDialog::onOK()
{
}

bool CBaseDialog::processDialogButtonClicked(int buttonId)
{
    switch (buttonId) {
    case DLG_BTN_CLOSE:
    case DLG_BTN_CANCEL:
        // The id becomes the dialog's result, so exec() returns 103 for Cancel and 102 for OK, not
        // QDialog::Accepted, which is 1.
        done(buttonId);
        return true;
    case DLG_BTN_OK:
        if (checkOK()) {
            onOK();
            done(DLG_BTN_OK);
        }
        // A refusal by checkOK() also counts as handled; the dialog just stays open.
        return true;
    case DLG_BTN_APPLY:
        if (checkOK())
            onOK();
        return true;
    default:
        return false;
    }
}

bool CBaseDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // Only the first activation after a show moves focus; returning from
        // another window leaves the user's focus alone.
        if (m_bActivatePending && m_pDefaultWidget && m_pDefaultWidget->focusPolicy() != Qt::NoFocus)
            m_pDefaultWidget->setFocus(Qt::ActiveWindowFocusReason);
        // Cleared even when there was no widget to focus, so a default widget set later does not
        // take the focus on a return to the window.
        m_bActivatePending = false;
    }
    return QDialog::event(event);
}

void CBaseDialog::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), *lumaret()->getColor(QStringLiteral("clr_global_panel_bg")));
}

void CBaseDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_bInShow = true;
    if (m_bAutoActivate) {
        // Set before the activation is requested, so the flag is ready however soon the event
        // comes. Without auto-activation event() leaves the focus alone.
        m_bActivatePending = true;
        activateWindow();
    }
}

bool CBaseDialog::handleEvent(int type, int id, int, QString, void*)
{
    switch (type) {
    case EVT_PUSH_BUTTON_CLICKED:
        return processDialogButtonClicked(id);
    case EVT_WIDGET_MOUSEMOVE:
    case EVT_WIDGET_MOUSEDOWN:
    case EVT_WIDGET_MOUSEUP:
        return true;
    default:
        // Not consumed: climbs on to the deliverer of the dialog's parent.
        return false;
    }
}

void CBaseDialog::themeChanged()
{
    // The window keeps its own copy of the icon, so it is fetched again by key; the background
    // colour is looked up at each paint and only needs update().
    setWindowIcon(*lumaret()->getIcon(m_qsIconKey));
    update();
}

void CBaseDialog::scaleChanged()
{
}

} // namespace UW
