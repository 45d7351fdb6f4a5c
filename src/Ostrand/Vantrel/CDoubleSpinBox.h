#pragma once

#include <QDoubleSpinBox>

#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"
#include "VantrelExport.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QDoubleSpinBox>;

namespace UW {

// Qt's double spin box in the theme and the event chain; also the cell
// editor of the tables' spin-box delegate. Focus loss by a click climbs as
// event 87, Escape as 88 and Return or Enter as 89, each with the text.
// Focusing the box selects its whole text.
class VANTREL_EXPORT CDoubleSpinBox : public CEventWidgetT<QDoubleSpinBox>, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    CDoubleSpinBox(int id, QWidget* parent = nullptr);
    ~CDoubleSpinBox() override;

    int getID() const { return m_nID; }
    void setSpinBoxAlignment(QFlags<Qt::AlignmentFlag> alignment);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void themeChanged() override;

    int m_nID;
};

} // namespace UW
