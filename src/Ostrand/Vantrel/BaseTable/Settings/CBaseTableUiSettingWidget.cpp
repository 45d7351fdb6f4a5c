/*
 * Shows a check box that switches a magnifier on and off, and translates slider releases into
 * font-size or row-height events by the slider's id. The font and height setters clamp against
 * bounds stored here and do nothing more while their slider pointers are null. Hiding the pop-up
 * reports a font scale of 0 to the table.
 */
#include "CBaseTableUiSettingWidget.h"

#include <algorithm>

#include "CBaseSlider.h"
#include "CCheckBox.h"
#include "CMagnifierWidget.h"
#include "CWidgetList.h"
#include "EventTypes.h"

namespace UW {

namespace {

// If the bounds are crossed, the minimum wins, because std::max is applied last.
int clamped(int value, int minimum, int maximum)
{
    return std::max(minimum, std::min(value, maximum));
}

void applyRange(CBaseSlider* slider, int minimum, int maximum)
{
    if (!slider)
        return;
    // The slider refuses a bound that crosses the other: move the side that
    // makes room first.
    if (minimum >= slider->maximum()) {
        // The new minimum would touch or pass the old maximum: from 10..20 to 20..30 the maximum
        // goes up to 30 first.
        slider->setMaximum(maximum);
        slider->setMinimum(minimum);
    } else {
        // From 16..20 to 8..12 the minimum goes down first, so 12 never falls below it.
        slider->setMinimum(minimum);
        slider->setMaximum(maximum);
    }
}

} // namespace

CBaseTableUiSettingWidget::CBaseTableUiSettingWidget(QWidget* parent)
    : CFloatWidget(false, parent)
    , m_pCheckBox(nullptr)
    , m_pMagnifier(nullptr)
    , m_pFontSlider(nullptr)
    , m_pHeightSlider(nullptr)
    , m_nMinFontSize(10)
    , m_nMaxFontSize(20)
    , m_nMinRowHeight(16)
    , m_nMaxRowHeight(20)
{
    createUi();
    setFixedSize(200, 160);
}

CBaseTableUiSettingWidget::~CBaseTableUiSettingWidget() = default;

void CBaseTableUiSettingWidget::createUi()
{
    auto* list = new CWidgetList(Qt::Vertical, this);
    list->setFocusPolicy(Qt::NoFocus);
    list->setMargin(8, 8, 8, 8);
    list->setSpacing(0);

    m_pCheckBox = new CCheckBox(0, QStringLiteral("手动控制字体"), list);
    m_pMagnifier = new CMagnifierWidget(list);
    // Disabled until a check box click arrives; handleEvent() then lets it follow the box.
    m_pMagnifier->setEnabled(false);

    // This stretch and the equal one after the magnifier keep the pair centred vertically.
    list->addStretchSpace(1);
    list->addFixedWidget(m_pCheckBox, WAN_FILL, false);
    list->addFixedSpace(10);
    list->addFixedWidget(m_pMagnifier, WAN_FILL, false);
    list->addStretchSpace(1);

    const int m = getBorderMargin();
    setInnerStretchWidget(list, m, m, m, m);
}

void CBaseTableUiSettingWidget::setFont(int size)
{
    if (m_pFontSlider)
        m_pFontSlider->setValue(clamped(size, m_nMinFontSize, m_nMaxFontSize));
}

void CBaseTableUiSettingWidget::setHeight(int height)
{
    if (m_pHeightSlider)
        m_pHeightSlider->setValue(clamped(height, m_nMinRowHeight, m_nMaxRowHeight));
}

void CBaseTableUiSettingWidget::setFontRange(int minimum, int maximum)
{
    // The bounds are stored even without a slider; applyRange() then returns at once.
    m_nMinFontSize = minimum;
    m_nMaxFontSize = maximum;
    applyRange(m_pFontSlider, minimum, maximum);
}

void CBaseTableUiSettingWidget::setHeightRange(int minimum, int maximum)
{
    m_nMinRowHeight = minimum;
    m_nMaxRowHeight = maximum;
    applyRange(m_pHeightSlider, minimum, maximum);
}

bool CBaseTableUiSettingWidget::handleEvent(int type, int id, int value, QString text, void* data)
{
    switch (type) {
    case EVT_CHECK_BOX_CLICKED:
        if (m_pCheckBox && m_pMagnifier)
            m_pMagnifier->setEnabled(m_pCheckBox->isChecked());
        // Consumed whatever the id, so a click on another check box inside the pop-up stops here
        // as well.
        return true;
    case EVT_SLIDER_RELEASED:
        if (id == 0)
            deliverEvent(EVT_TABLE_SET_FONT_SIZE, 0, value, QString(), nullptr);
        else if (id == 1)
            deliverEvent(EVT_TABLE_SET_ROW_HEIGHT, 1, value, QString(), nullptr);
        // Releases with an id other than 0 or 1 are consumed too, but send nothing.
        return true;
    default:
        break;
    }
    return CFloatWidget::handleEvent(type, id, value, text, data);
}

void CBaseTableUiSettingWidget::hideEvent(QHideEvent* event)
{
    CFloatWidget::hideEvent(event);
    // Sent on each hide, whether or not the scale was touched, so the receiver must treat 0 as a
    // signal and not as a percentage.
    deliverEvent(EVT_FONT_SCALE_CHANGED, 0, 0, QString(), nullptr);
}

} // namespace UW
