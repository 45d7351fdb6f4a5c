/*
 * Everything is decided once, in the constructor: size and shape are common to all ids, then the
 * id picks the background colours and the caption.
 */
#include "CDefaultPushButton.h"

namespace UW {

namespace {

// Both known ids use these same four text colour keys, so the two buttons differ only in
// background colours and caption.
void setStandardTextColours(CPushButton* button)
{
    button->setTextColorKey("clr_btn_s_normal_0", "clr_btn_s_normal_1", "clr_btn_s_normal_2", "clr_btn_s_normal_3");
}

} // namespace

CDefaultPushButton::CDefaultPushButton(QWidget* parent, int id)
    : CPushButton(QStringLiteral("img_btn_medium_normal"), id, 7, 30, 6, 15, parent)
{
    setVisible(true);
    setFixedSize(80, 30);
    setPushButtonShapeStyle(PBSS_ROUND);
    update();
    // The id is compared here and nowhere later in this class. An id such as 7 passes both
    // branches and keeps what the base constructor and the shared calls above set up.
    if (id == 102) {
        setButtonColor(CButtonColor(QStringLiteral("clr_btn_default_ok_normal"),
                                    QStringLiteral("clr_btn_default_ok_hover"),
                                    QStringLiteral("clr_btn_default_ok_press"),
                                    QStringLiteral("clr_btn_default_ok_disable")));
        setStandardTextColours(this);
        update();
        // The translation is looked up once, at construction; this class does not set the caption
        // again when a translator is installed later.
        setText(tr("确定"));
    } else if (id == 103) {
        setButtonColor(CButtonColor(QStringLiteral("clr_btn_default_cancel_normal"),
                                    QStringLiteral("clr_btn_default_cancel_hover"),
                                    QStringLiteral("clr_btn_default_cancel_press"),
                                    QStringLiteral("clr_btn_default_cancel_disable")));
        setStandardTextColours(this);
        update();
        setText(tr("取消"));
    }
}

CDefaultPushButton::~CDefaultPushButton() = default;

} // namespace UW
