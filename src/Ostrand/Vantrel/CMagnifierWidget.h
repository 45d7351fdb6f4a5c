#pragma once

#include "CVantrel.h"
#include "VantrelExport.h"

namespace UW {

class CBaseSlider;
class CPushButton;
class CSimpleTextWidget;

// The font-scale control: zoom-out, a percentage label, a slider over 100
// to 150 in steps of 25, and zoom-in. A new scale climbs as
// EVT_FONT_SCALE_CHANGED with the scale in percent.
class VANTREL_EXPORT CMagnifierWidget : public CVantrel
{
    Q_OBJECT

public:
    explicit CMagnifierWidget(QWidget* parent = nullptr);
    ~CMagnifierWidget() override;

    int getFontScale() const;
    void setFontScale(int scale, bool notify);

    CPushButton* zoomOutButton() const { return m_pZoomOutButton; }
    CSimpleTextWidget* scaleLabel() const { return m_pScaleLabel; }
    CBaseSlider* slider() const { return m_pSlider; }
    CPushButton* zoomInButton() const { return m_pZoomInButton; }

protected:
    void checkOuTOrInEnabled();

    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void resizeEvent(QResizeEvent* event) override;

    CPushButton* m_pZoomOutButton;
    CSimpleTextWidget* m_pScaleLabel;
    CBaseSlider* m_pSlider;
    CPushButton* m_pZoomInButton;
};

} // namespace UW
