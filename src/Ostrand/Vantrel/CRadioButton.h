#pragma once

#include <QRadioButton>
#include <QString>

#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QRadioButton>;

namespace UW {

// A styled radio button in the event chain: toggles send event 92, clicks 93.
// Its indicator is the theme's "img_radio_button_*" images rather than the
// platform style's, whose checked look does not fit the dark theme.
class VANTREL_EXPORT CRadioButton : public CEventWidgetT<QRadioButton>, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    CRadioButton(QString text, int id, QWidget* parent = nullptr);

    // The style-sheet rules that draw the indicator from the theme's four
    // radio images (checked, unchecked, and both disabled).
    static QString indicatorStyleSheet();

    int getID() const { return m_nID; }

protected slots:
    void onClicked(bool checked);
    void onToggled(bool checked);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void themeChanged() override;

private:
    int m_nID;
};

} // namespace UW
