#include "CRadioButton.h"

#include "CLumaret.h"
#include "EventTypes.h"

namespace UW {

CRadioButton::CRadioButton(QString text, int id, QWidget* parent)
    : CEventWidgetT<QRadioButton>(parent, Qt::WindowFlags())
    , m_nID(id)
{
    setText(text);
    connect(this, &QAbstractButton::clicked, this, &CRadioButton::onClicked);
    connect(this, &QAbstractButton::toggled, this, &CRadioButton::onToggled);
    themeChanged();
    resize(QRadioButton::minimumSizeHint());
}

void CRadioButton::themeChanged()
{
    setStyleSheet(QStringLiteral("QRadioButton {color: %1;}QRadioButton::indicator { width: 15px; height: 15px }")
                      .arg(lumaret()->getColorSheetByKey(QStringLiteral("clr_default"))));
    update();
}

void CRadioButton::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    setCursor(Qt::PointingHandCursor);
}

void CRadioButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
}

void CRadioButton::onClicked(bool checked)
{
    deliverEvent(EVT_RADIO_BUTTON_CLICKED, m_nID, checked ? 1 : 0, QString(), nullptr);
}

void CRadioButton::onToggled(bool checked)
{
    deliverEvent(EVT_RADIO_BUTTON_TOGGLED, m_nID, checked ? 1 : 0, QString(), nullptr);
}

} // namespace UW
