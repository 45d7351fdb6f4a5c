#pragma once

#include "CWidgetList.h"

namespace UW {

// A widget list outlined by a one-pixel themed border.
class VANTREL_EXPORT CLineWidgetList : public CWidgetList
{
public:
    CLineWidgetList(Qt::Orientation orientation, QWidget* parent);
    ~CLineWidgetList() override;

    // Kept for callers; the border colour is the theme's.
    void setColor(int color) { m_nColor = color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nColor;
};

} // namespace UW
