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

QString CRadioButton::indicatorStyleSheet()
{
    CLumaret* theme = lumaret();
    const auto rule = [theme](const char* selector, const char* key) {
        return QStringLiteral("QRadioButton::indicator%1 { %2; } ")
            .arg(QLatin1String(selector), theme->getImageSheet(QLatin1String(key)));
    };
    QString sheet = rule(":unchecked", "img_radio_button_unchecked")
                    + rule(":unchecked:disabled", "img_radio_button_unchecked_d")
                    + rule(":checked", "img_radio_button_checked")
                    + rule(":checked:disabled", "img_radio_button_checked_d");
    return sheet.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void CRadioButton::themeChanged()
{
    setStyleSheet(QStringLiteral("QRadioButton {color: %1;}QRadioButton::indicator { width: 15px; height: 15px } ")
                      .arg(lumaret()->getColorSheetByKey(QStringLiteral("clr_default")))
                  + indicatorStyleSheet());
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
