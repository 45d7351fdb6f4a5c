#include "CMediumNormalButton.h"

namespace UW {

CMediumNormalButton::CMediumNormalButton(int id, bool, QWidget* parent)
    : CPushButton(QStringLiteral("img_btn_medium_normal"), id, 7, 30, 6, 15, parent)
{
    setPushButtonShapeStyle(PBSS_ROUND);
    setButtonColor(CButtonColor(QStringLiteral("clr_btn_normal_normal"), QStringLiteral("clr_btn_normal_hover"),
                                QStringLiteral("clr_btn_normal_press"), QStringLiteral("clr_btn_normal_disable")));
    setTextColorKey("clr_btn_s_normal_0", "clr_btn_s_normal_1", "clr_btn_s_normal_2", "clr_btn_s_normal_3");
}

CMediumNormalButton::~CMediumNormalButton() = default;

} // namespace UW
