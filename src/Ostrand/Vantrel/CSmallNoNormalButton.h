#pragma once

#include "CPushButton.h"

namespace UW {

// A small secondary button. With fontScale it takes its size from the
// theme ("siz_small_nonormal_button" x "siz_combo_pushbutton_height"), also
// after every UI scale change; a fixed size always wins.
class VANTREL_EXPORT CSmallNoNormalButton : public CPushButton
{
public:
    CSmallNoNormalButton(int id, bool freeSize, QWidget* parent, bool fontScale);
    CSmallNoNormalButton(int id, bool freeSize, QString text, QWidget* parent, bool fontScale);
    ~CSmallNoNormalButton() override;

private:
    void setfontScale(bool on);
    void scaleChanged() override;

    bool m_bFontScale;
};

} // namespace UW
