#pragma once

#include "CCustomDialog.h"
#include "VantrelExport.h"

namespace UW {

// A frameless, always-on-top panel that hosts one content widget, floats
// above its parent's window and hides when its window loses activation.
class VANTREL_EXPORT CFramelessFloatWidget : public CCustomDialog
{
    Q_OBJECT

public:
    explicit CFramelessFloatWidget(QWidget* parent);
    ~CFramelessFloatWidget() override;

    // The content fills the panel from the next resize; null clears it.
    void setWidget(QWidget* widget);
    QWidget* widget() const { return m_pInnerWidget; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

} // namespace UW
