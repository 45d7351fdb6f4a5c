#pragma once

#include "CFloatWidget.h"
#include "VantrelExport.h"

namespace UW {

class CBaseSlider;
class CCheckBox;
class CMagnifierWidget;

// The table's font pop-up: "手动控制字体" enables the magnifier below it,
// whose scale steps climb to the table (57 with the scale in percent).
// Hiding the pop-up sends 57 with 0. A slider the host adds as a child
// turns its release into 42 (id 0, font size) or 41 (id 1, row height).
class VANTREL_EXPORT CBaseTableUiSettingWidget : public CFloatWidget
{
    Q_OBJECT

public:
    explicit CBaseTableUiSettingWidget(QWidget* parent = nullptr);
    ~CBaseTableUiSettingWidget() override;

    // Clamped into the bounds; only a font or row-height slider shows them,
    // and the pop-up builds neither.
    void setFont(int size);
    void setHeight(int height);
    void setFontRange(int minimum, int maximum);
    void setHeightRange(int minimum, int maximum);

    CCheckBox* checkBox() const { return m_pCheckBox; }
    CMagnifierWidget* magnifier() const { return m_pMagnifier; }

protected:
    void createUi();

    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void hideEvent(QHideEvent* event) override;

    CCheckBox* m_pCheckBox;
    CMagnifierWidget* m_pMagnifier;
    CBaseSlider* m_pFontSlider;     // never built
    CBaseSlider* m_pHeightSlider;   // never built
    int m_nMinFontSize;
    int m_nMaxFontSize;
    int m_nMinRowHeight;
    int m_nMaxRowHeight;
};

} // namespace UW
