#pragma once

#include <QSpinBox>

#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"
#include "VantrelExport.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QSpinBox>;

namespace UW {

// Qt's int spin box in the theme and the event chain: value changes climb
// as event 85. A box emptied by the user and left by a click becomes 0.
class VANTREL_EXPORT CSpinBox : public CEventWidgetT<QSpinBox>, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    CSpinBox(int id, QWidget* parent = nullptr);
    ~CSpinBox() override;

    int getID() const { return m_nID; }
    void setSpinBoxAlignment(QFlags<Qt::AlignmentFlag> alignment);

protected slots:
    void slotValueChanged(int value);
    void slotValueChanged(const QString& text);
    void focusOutEvent(QFocusEvent* event) override;

protected:
    void themeChanged() override;

    int m_nID;
};

} // namespace UW
