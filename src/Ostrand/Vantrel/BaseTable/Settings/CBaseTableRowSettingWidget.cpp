/*
 * Puts one slider into a small fixed-size pop-up and turns its release into a row-height event for
 * the table. The bounds are held both here and in the slider: setRange() updates the two together,
 * and setItemHeight() clamps against the copy held here before it moves the slider.
 */
#include "CBaseTableRowSettingWidget.h"

#include <algorithm>

#include "CBaseSlider.h"
#include "CWidgetList.h"
#include "EventTypes.h"

namespace UW {

CBaseTableRowSettingWidget::CBaseTableRowSettingWidget(QWidget* parent)
    : CFloatWidget(false, parent)
    , m_pSlider(nullptr)
    , m_nMinRowHeight(16)
    , m_nMaxRowHeight(20)
{
    // Reads the starting bounds 16 and 20 into the slider, so the initializers must have set them
    // by now.
    createUi();
    // The height adds up as 5 + 45 + 10 + 5 = 65. Across, 200 less two margins and two gaps of 5
    // leaves 180 for the slider.
    setFixedSize(200, 65);
}

CBaseTableRowSettingWidget::~CBaseTableRowSettingWidget() = default;

void CBaseTableRowSettingWidget::createUi()
{
    auto* outer = new CWidgetList(Qt::Vertical, this);
    outer->setFocusPolicy(Qt::NoFocus);
    outer->setMargin(5, 5, 5, 5);
    outer->setSpacing(0);

    auto* inner = new CWidgetList(Qt::Horizontal, outer);
    inner->setFixedHeight(45);
    inner->setMargin(0, 0, 0, 0);
    inner->setSpacing(0);
    inner->addFixedSpace(5);

    m_pSlider = new CBaseSlider(0, false, inner);
    m_pSlider->setBackgroundImage(QStringLiteral("img_money_transfer_slider_bg"), 4, 9, 1, 7);
    m_pSlider->setProgressImage(QStringLiteral("img_money_transfer_slider_progress"), 2, 141, 1, 5);
    m_pSlider->setSliderImage(QStringLiteral("img_money_transfer_slider_slider"));
    m_pSlider->setProgressMargin(1, 1, 1, 1);
    m_pSlider->setSliderMargin(2);
    m_pSlider->setBarHeight(8);
    m_pSlider->setIndicatorBackgroundImage(QStringLiteral("img_money_transfer_slider_indicator"));
    m_pSlider->setIndicatorTextInfo(QStringLiteral("clr_money_transfer_slider_indicator"),
                                    QStringLiteral("fnt_money_transfer_slider_indicator"));
    m_pSlider->setIndicatorTextMargin(0, 0, 0, 5);
    m_pSlider->setMinimum(m_nMinRowHeight);
    m_pSlider->setMaximum(m_nMaxRowHeight);
    m_pSlider->setMinStep(1);

    inner->addStretchWidget(m_pSlider, 1, WAN_FILL, false);
    inner->addFixedSpace(5);
    outer->addFixedWidget(inner, WAN_FILL, false);
    outer->addFixedSpace(10);
    setInnerStretchWidget(outer, 0, 0, 0, 0);
}

void CBaseTableRowSettingWidget::setRange(int minimum, int maximum)
{
    m_nMinRowHeight = minimum;
    m_nMaxRowHeight = maximum;
    if (!m_pSlider)
        return;
    // The slider refuses a bound that crosses the other: move the side that
    // makes room first.
    if (minimum >= m_pSlider->maximum()) {
        // From 16..20 to 30..40, raising the maximum to 40 first makes room for a minimum of 30.
        m_pSlider->setMaximum(maximum);
        m_pSlider->setMinimum(minimum);
    } else {
        // From 16..20 to 8..12, lowering the minimum to 8 first lets the maximum drop to 12.
        m_pSlider->setMinimum(minimum);
        m_pSlider->setMaximum(maximum);
    }
}

void CBaseTableRowSettingWidget::setItemHeight(int height)
{
    // Within 16 to 20, a height of 25 becomes 20 and one of 10 becomes 16.
    if (m_pSlider)
        m_pSlider->setValue(std::max(m_nMinRowHeight, std::min(height, m_nMaxRowHeight)));
}

bool CBaseTableRowSettingWidget::handleEvent(int type, int id, int value, QString text, void* data)
{
    if (type == EVT_SLIDER_RELEASED) {
        // Only the release is translated, with the slider's id and value passed along; other
        // slider events go to the base class.
        deliverEvent(EVT_TABLE_SET_ROW_HEIGHT, id, value, QString(), nullptr);
        return true;
    }
    return CFloatWidget::handleEvent(type, id, value, text, data);
}

} // namespace UW
