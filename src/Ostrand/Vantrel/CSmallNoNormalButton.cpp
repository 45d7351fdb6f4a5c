#include "CSmallNoNormalButton.h"

#include "CLumaret.h"

namespace UW {

namespace {

void setNoNormalTextColours(CPushButton* button)
{
    button->setTextColorKey("clr_btn_s_nonormal_0", "clr_btn_s_nonormal_1", "clr_btn_s_nonormal_2",
                            "clr_btn_s_nonormal_3");
}

} // namespace

CSmallNoNormalButton::CSmallNoNormalButton(int id, bool freeSize, QWidget* parent, bool fontScale)
    : CPushButton(QStringLiteral("img_btn_small_nonormal"), id, 7, 30, 6, 15, parent)
    , m_bFontScale(fontScale)
{
    if (!freeSize)
        setFixedSize(getExpectedSize());
    setNoNormalTextColours(this);
    update();
    setfontScale(m_bFontScale);
}

CSmallNoNormalButton::CSmallNoNormalButton(int id, bool, QString text, QWidget* parent, bool fontScale)
    : CPushButton(CButtonColor(), id, parent)
    , m_bFontScale(fontScale)
{
    setNoNormalTextColours(this);
    update();
    setText(text);
    setfontScale(m_bFontScale);
}

CSmallNoNormalButton::~CSmallNoNormalButton() = default;

void CSmallNoNormalButton::setfontScale(bool on)
{
    if (!on)
        return;
    const CLumaret* theme = lumaret();
    resize(theme->getSize(QStringLiteral("siz_small_nonormal_button")),
           theme->getSize(QStringLiteral("siz_combo_pushbutton_height")));
}

void CSmallNoNormalButton::scaleChanged()
{
    setfontScale(m_bFontScale);
}

} // namespace UW
