#pragma once

#include <QString>

#include "CCustomDialog.h"
#include "VantrelExport.h"

namespace UW {

class CSimpleTextWidget;

// The library's pop-up panel: the floating-panel background, an optional
// title line, and it closes (hides; it is not deleted) as soon as its
// window loses activation. Derived pop-ups lay out their content inside
// getMaskRect().
class VANTREL_EXPORT CFloatWidget : public CCustomDialog
{
    Q_OBJECT

public:
    CFloatWidget(bool withTitle, QWidget* parent);
    ~CFloatWidget() override;

    void setTitle(QString text);
    CSimpleTextWidget* titleWidget() const { return m_pTitleWidget; }

protected:
    void resetLayout(QSize size);

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    CSimpleTextWidget* m_pTitleWidget;
};

} // namespace UW
