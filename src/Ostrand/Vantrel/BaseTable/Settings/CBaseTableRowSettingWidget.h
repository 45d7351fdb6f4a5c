#pragma once

#include "CFloatWidget.h"
#include "VantrelExport.h"

namespace UW {

class CBaseSlider;

// The floating row-height pop-up of a table: one slider; releasing it
// tells the table the new row height (EVT_TABLE_SET_ROW_HEIGHT).
class VANTREL_EXPORT CBaseTableRowSettingWidget : public CFloatWidget
{
    Q_OBJECT

public:
    explicit CBaseTableRowSettingWidget(QWidget* parent = nullptr);
    ~CBaseTableRowSettingWidget() override;

    void setRange(int minimum, int maximum);
    // Clamped into the range.
    void setItemHeight(int height);
    CBaseSlider* slider() const { return m_pSlider; }
    int minRowHeight() const { return m_nMinRowHeight; }
    int maxRowHeight() const { return m_nMaxRowHeight; }

protected:
    void createUi();
    bool handleEvent(int type, int id, int value, QString text, void* data) override;

    CBaseSlider* m_pSlider;
    int m_nMinRowHeight;
    int m_nMaxRowHeight;
};

} // namespace UW
