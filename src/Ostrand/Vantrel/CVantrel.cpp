/*
 * Gives widgets shared handling of mouse input, activation and a help overlay. The Qt mouse
 * handlers all go through handleMouse, which applies the mouse rule and may turn the input into an
 * event for deliverEvent. Such events, and those of the overlay, come in through handleEvent,
 * which looks up the help text under the pointer. Activation runs the other way, from a widget
 * down through its children. The overlay is made on the first setMasking call, so the code that
 * uses it checks for null first.
 */
#include "CVantrel.h"

#include <QMouseEvent>
#include <QPainter>

#include <boost/format.hpp>
#include <log4cxx/logger.h>

#include "CLogCenter.h"
#include "CLumaret.h"
#include "CMaskingWidget.h"
#include "CMessageTip.h"
#include "CVantrelMouseEventParam.h"
#include "ELogSwitch.h"
#include "EventTypes.h"
#include "IHelpWidget.h"

namespace UW {

CVantrel::CVantrel(QString objectName, bool opaquePaint, QWidget* parent)
    : CEventWidgetT<QWidget>(parent, Qt::WindowFlags())
    , m_eMouseEventRule(MER_DELIVER)
    , m_originalCursor(Qt::ArrowCursor)
    , m_pMaskingWidget(nullptr)
    , m_bActive(false)
    , m_bProcMouseEvent(true)
{
    setObjectName(objectName);
    setCursor(Qt::ArrowCursor);
    // With this attribute Qt does not erase the background before painting, so a widget that
    // passes true must paint its whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent, opaquePaint);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt sends move events just while a button is held, and hovering would
    // deliver no EVT_WIDGET_MOUSEMOVE.
    setMouseTracking(true);
    setFont(*lumaret()->getFont(QStringLiteral("fnt_default_normal")));
}

CVantrel::~CVantrel() = default;

bool CVantrel::setActive(bool active, bool force)
{
    // Compared before the flag is overwritten below; both the signal and the return value depend
    // on it.
    const bool changed = m_bActive != active;
    if (tavvik::CLogCenter::conLogEnabled(LSW_ACTIVE)) {
        static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("KDConsole");
        if (logger->isDebugEnabled()) {
            LOG4CXX_DEBUG(logger, (boost::format("[%1%] active %2% -> %3%") % static_cast<const void*>(this)
                                   % int(m_bActive) % int(active)).str());
        }
    }
    m_bActive = active;

    // A copy of the list, so a child's activation handler can add children without disturbing the
    // loop.
    const QObjectList children = this->children();
    for (QObject* child : children) {
        // The recursion follows direct children of this type. Any other child is passed over,
        // together with the widgets beneath it.
        if (auto* base = dynamic_cast<CVantrel*>(child))
            base->setActive(active, force);
    }

    if (active) {
        // Delivered on every call with active true, even if nothing changed. onActive and the
        // signal also need a change or force, and deactivating triggers none of the three.
        deliverEvent(EVT_WIDGET_ACTIVATED, 0, 0, QString(), nullptr);
        if (changed || force) {
            onActive();
            emit sig_activeChanged(true);
        }
    }
    return changed;
}

void CVantrel::onActive()
{
}

QRect CVantrel::getMaskRect()
{
    return rect();
}

void CVantrel::paintBackgroud(const QColor& color)
{
    // A painter can open on a widget just while it is being painted, so this has to be called from
    // within a paintEvent.
    QPainter painter(this);
    painter.fillRect(rect(), color);
}

void CVantrel::setMasking(bool imageFlag, QString image, int left, int top, int right, int bottom, int id,
                          QString showColor)
{
    if (!m_pMaskingWidget)
        m_pMaskingWidget = new CMaskingWidget(imageFlag, image, left, top, right, bottom, id, showColor, this);
    m_pMaskingWidget->setFixedSize(size());
    m_pMaskingWidget->hide();
}

void CVantrel::showMasking()
{
    if (!m_pMaskingWidget)
        return;
    m_pMaskingWidget->show();
    m_pMaskingWidget->raise();
}

void CVantrel::hideMasking()
{
    if (m_pMaskingWidget)
        m_pMaskingWidget->hide();
}

bool CVantrel::isMaskingShow()
{
    return m_pMaskingWidget && m_pMaskingWidget->isVisible();
}

void CVantrel::fitMasking()
{
    if (!m_pMaskingWidget)
        return;
    m_pMaskingWidget->setFixedSize(size());
    m_pMaskingWidget->move(0, 0);
}

// Needs an existing overlay, which both callers check. When no widget on the way up carries help,
// the plain child is returned and *help stays null.
QWidget* CVantrel::childUnderMasking(const QPoint& point, IHelpWidget** help)
{
    *help = nullptr;
    // The overlay covers the whole widget, so childAt would find it first. It is lowered for the
    // lookup and raised again before any return.
    m_pMaskingWidget->lower();
    QWidget* child = childAt(point);
    m_pMaskingWidget->raise();
    // Over nothing but the overlay itself there is no child either.
    if (!child || child == this || child == m_pMaskingWidget)
        return nullptr;
    // Starts at the innermost child, so the nearest carrier wins: for a label inside a
    // help-carrying panel, the panel is returned.
    for (QWidget* w = child; w && w != this; w = w->parentWidget()) {
        if (auto* carrier = dynamic_cast<IHelpWidget*>(w)) {
            *help = carrier;
            return w;
        }
    }
    return child;
}

void CVantrel::handleMouse(QMouseEvent* event, int eventType)
{
    // Reset for each event, so a receiver's refusal lasts for one event. A subclass that calls the
    // base handler first can read the outcome through procMouseEvent().
    m_bProcMouseEvent = true;
    // Moves over a top-level widget are neither delivered nor ignored, whatever the rule.
    const bool moveOnWindow = eventType == EVT_WIDGET_MOUSEMOVE && isWindow();
    switch (m_eMouseEventRule) {
    case MER_IGNORE:
        // Ignoring the event makes Qt offer it to the parent widget.
        if (!moveOnWindow)
            event->ignore();
        break;
    case MER_DELIVER:
        if (!moveOnWindow) {
            CVantrelMouseEventParam param(this, event);
            deliverEvent(eventType, 0, 0, QString(), &param);
            // The receivers have finished with param by now, so their answers are copied out
            // before it goes out of scope.
            m_bProcMouseEvent = param.m_bProcMouseEvent;
            // When no receiver has claimed the cursor, this undoes a shape set during an earlier
            // event.
            if (!param.m_bHandled)
                setCursor(m_originalCursor);
        }
        event->accept();
        break;
    case MER_ACCEPT:
        event->accept();
        break;
    }
}

void CVantrel::mousePressEvent(QMouseEvent* event)
{
    handleMouse(event, EVT_WIDGET_MOUSEDOWN);
}

void CVantrel::mouseReleaseEvent(QMouseEvent* event)
{
    handleMouse(event, EVT_WIDGET_MOUSEUP);
}

void CVantrel::mouseDoubleClickEvent(QMouseEvent* event)
{
    handleMouse(event, EVT_WIDGET_MOUSEDBLCLICK);
}

void CVantrel::mouseMoveEvent(QMouseEvent* event)
{
    handleMouse(event, EVT_WIDGET_MOUSEMOVE);
}

void CVantrel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
}

void CVantrel::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    fitMasking();
}

void CVantrel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    resetInnerWidgetGeometry(event->size());
    if (m_pMaskingWidget) {
        m_pMaskingWidget->setFixedSize(event->size());
        m_pMaskingWidget->update();
    }
}

bool CVantrel::handleEvent(int type, int id, int value, QString text, void* data)
{
    switch (type) {
    case EVT_WIDGET_MOUSEMOVE:
    case EVT_WIDGET_MOUSEDOWN:
    case EVT_WIDGET_MOUSEUP:
        // Child mouse events stop at the first top-level base widget.
        return isWindow();
    // The point is used in both the overlay's and this widget's coordinates, which agree while the
    // overlay sits at (0, 0).
    case EVT_MASKING_MOUSEMOVE: {
        if (!m_pMaskingWidget || !data)
            return true;
        const QPoint point = *static_cast<const QPoint*>(data);
        IHelpWidget* help = nullptr;
        QWidget* found = childUnderMasking(point, &help);
        if (!found)
            return true;  // over empty space the outline stays as it was
        // Stays empty when the widget found has no help text, so the previous outline is replaced
        // by an empty one.
        QRect standout(0, 0, 0, 0);
        // When help is set, found is the carrier itself. A carrier at (5, 5) in a panel at (20,
        // 30) is outlined from (25, 35).
        if (help && !help->helpText().isEmpty())
            standout = QRect(found->mapTo(this, QPoint(0, 0)), found->size());
        m_pMaskingWidget->showStandout(standout);
        return true;
    }
    case EVT_MASKING_MOUSEDOWN: {
        if (!m_pMaskingWidget || !data)
            return true;
        const QPoint point = *static_cast<const QPoint*>(data);
        IHelpWidget* help = nullptr;
        if (!childUnderMasking(point, &help) || !help || help->helpText().isEmpty())
            return true;
        const QPoint global = m_pMaskingWidget->mapToGlobal(point);
        CMessageTip::showTip(m_pMaskingWidget, global.x(), global.y(), help->helpText(), 3, 300);
        return true;
    }
    default:
        return CEventDeliverer::handleEvent(type, id, value, text, data);
    }
}

void CVantrel::themeChanged()
{
    update();
}

} // namespace UW
