#pragma once

#include "CPushButton.h"
#include "VantrelExport.h"

namespace UW {

// The small rounded buttons inside a line edit: "+" (id 100), "-" (id 101)
// and the unit-label button (id 0).
class VANTREL_EXPORT CLineEditButton : public CPushButton
{
    Q_OBJECT

public:
    CLineEditButton(int id, QWidget* parent);
    ~CLineEditButton() override;

    static CButtonColor spinBackgroundColor();
    static CButtonColor spinTextColor();
    void resetDefaultTextColor();

protected:
    void paintBackground(QPainter* painter) override;
    void themeChanged() override;
};

} // namespace UW
