#include "CSmallNormalButton.h"

namespace UW {

namespace {

struct TypeLook
{
    const char* normal;
    const char* hover;
    const char* pressed;
    const char* disabled;
    const char* focusDash;
    const char* image;
};

const TypeLook kTypeLooks[] = {
    {"clr_small_btn_lite_normal", "clr_small_btn_lite_hover", "clr_small_btn_lite_press",
     "clr_small_btn_lite_disable", "clr_btn_focus_dash_lite", "img_btn_small_lite"},
    {"clr_small_btn_normal_normal", "clr_small_btn_normal_hover", "clr_small_btn_normal_press",
     "clr_small_btn_normal_disable", "clr_btn_focus_dash_normal", "img_btn_small_normal"},
    {"clr_small_btn_warning_normal", "clr_small_btn_warning_hover", "clr_small_btn_warning_press",
     "clr_small_btn_warning_disable", "clr_btn_focus_dash_warning", "img_btn_small_warning"},
    {"clr_small_btn_critical_normal", "clr_small_btn_critical_hover", "clr_small_btn_critical_press",
     "clr_small_btn_critical_disable", "clr_btn_focus_dash_critical", "img_btn_small_critical"},
};

const TypeLook* lookOf(ENormalButtonType type)
{
    const unsigned index = static_cast<unsigned>(type);
    return index < 4 ? &kTypeLooks[index] : nullptr;
}

} // namespace

CSmallNormalButton::CSmallNormalButton(int id, bool, ENormalButtonType type, QWidget* parent)
    : CPushButton(CButtonColor(), id, parent)
{
    applyTypeColours(type);
}

CSmallNormalButton::~CSmallNormalButton() = default;

void CSmallNormalButton::applyTypeColours(ENormalButtonType type)
{
    const TypeLook* look = lookOf(type);
    if (look)
        setButtonColor(CButtonColor(QString::fromLatin1(look->normal), QString::fromLatin1(look->hover),
                                    QString::fromLatin1(look->pressed), QString::fromLatin1(look->disabled)));
    setTextColorKey("clr_btn_s_normal_0", "clr_btn_s_normal_1", "clr_btn_s_normal_2", "clr_btn_s_normal_3");
    update();
    if (look)
        setFocueDashLineColor(look->focusDash);
}

void CSmallNormalButton::setNormalBtnType(ENormalButtonType type)
{
    const TypeLook* look = lookOf(type);
    if (!look)
        return;
    setJiuGongImage(QString::fromLatin1(look->image));
    // The button paints by colour keys, so the type's colours are what shows.
    applyTypeColours(type);
}

} // namespace UW
