#pragma once

#include <QRadioButton>
#include <QString>

#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QRadioButton>;

namespace UW {

// A styled radio button in the event chain: toggles send event 92, clicks 93.
class VANTREL_EXPORT CRadioButton : public CEventWidgetT<QRadioButton>, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    CRadioButton(QString text, int id, QWidget* parent = nullptr);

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
