/*
 * Shows a short text on a stretched image in a frameless window of its own that does not take
 * focus. Setting the text fixes the window's width, and painting uses the stored font with a
 * colour looked up each time. Key and mouse press events that reach the tip are copied to its
 * parent widget, after focus has been moved to the nearest ancestor that accepts it.
 */
#include "CBaseTableTipWidget.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "CJiuGongImage.h"
#include "CLumaret.h"

namespace UW {

namespace {

const int kTextFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBaseline;  // 0x184
const int kTextPadding = 20;

} // namespace

CBaseTableTipWidget::CBaseTableTipWidget(QWidget* parent)
    : CVantrel(QStringLiteral("vomb_birchelwander_basetabletipwidget"), false, parent)
    , m_pOpacityEffect(new QGraphicsOpacityEffect(this))
    , m_pTipImage(std::make_unique<CJiuGongImage>(true, QStringLiteral("img_table_tip"), 1, 4, 1, 4))
    , m_font(*lumaret()->getFont(QStringLiteral("fnt_table_text_default")))
{
    m_pOpacityEffect->setOpacity(1.0);
    setGraphicsEffect(m_pOpacityEffect);
    relayout();
    // The tool flag makes this a separate window, yet parentWidget() still returns the parent, on
    // which the forwarding below relies.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Showing the tip must not take activation from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(false);
    setFocusPolicy(Qt::NoFocus);
}

// The graphics effect is a child object and goes with the widget.
CBaseTableTipWidget::~CBaseTableTipWidget() = default;

void CBaseTableTipWidget::setText(QString text)
{
    m_qsText = std::move(text);
    relayout();
    update();
}

void CBaseTableTipWidget::setFont(QFont font)
{
    m_font = std::move(font);
    update();
}

void CBaseTableTipWidget::relayout()
{
    // The padding is the total for both sides: a text 80 pixels wide gives 100, and centring
    // leaves about 10 on each side. An empty text gives width 0, for which paintEvent draws
    // nothing.
    setFixedWidth(m_qsText.isEmpty() ? 0 : QFontMetrics(m_font).horizontalAdvance(m_qsText) + kTextPadding);
}

void CBaseTableTipWidget::paintEvent(QPaintEvent* event)
{
    CVantrel::paintEvent(event);
    if (width() <= 0)
        return;
    QPainter painter(this);
    m_pTipImage->drawImage(&painter, rect());
    painter.setFont(m_font);
    painter.setPen(*lumaret()->getColor(QStringLiteral("clr_table_text_default")));
    painter.drawText(rect(), kTextFlags, m_qsText);
}

void CBaseTableTipWidget::leaveEvent(QEvent* event)
{
    CVantrel::leaveEvent(event);
    hide();
}

void CBaseTableTipWidget::focusParent()
{
    // Stops at the first ancestor with a focus policy; if there is none, focus stays where it is.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
}

void CBaseTableTipWidget::forwardKey(QKeyEvent* event)
{
    QWidget* target = parentWidget();
    if (!target)
        return;
    focusParent();
    // The copy has no text, is not marked as auto-repeat and counts as one key.
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), QString(), false, 1);
    QCoreApplication::sendEvent(target, &copy);
}

void CBaseTableTipWidget::forwardMouse(QMouseEvent* event)
{
    QWidget* target = parentWidget();
    if (!target)
        return;
    focusParent();
    // The tip and its parent have different origins, so the point goes through global coordinates.
    // With the tip at (200, 100) and the parent at (150, 80), a press at (5, 5) becomes (55, 25)
    // in the parent.
    const QPoint pos = target->mapFromGlobal(mapToGlobal(event->pos()));
    QMouseEvent copy(event->type(), pos, target->mapToGlobal(pos), event->button(), event->buttons(),
                     event->modifiers());
    // sendEvent returns only after delivery, so a copy on the stack is enough.
    QCoreApplication::sendEvent(target, &copy);
}

void CBaseTableTipWidget::keyPressEvent(QKeyEvent* event)
{
    CVantrel::keyPressEvent(event);
    forwardKey(event);
}

void CBaseTableTipWidget::keyReleaseEvent(QKeyEvent* event)
{
    CVantrel::keyReleaseEvent(event);
    forwardKey(event);
}

void CBaseTableTipWidget::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
    forwardMouse(event);
}

void CBaseTableTipWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    CVantrel::mouseDoubleClickEvent(event);
    forwardMouse(event);
}

} // namespace UW
