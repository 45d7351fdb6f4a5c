#pragma once

#include "CPushButton.h"
#include "ENormalButtonType.h"

namespace UW {

// A small colour-key button whose colours and focus dash follow its type.
class VANTREL_EXPORT CSmallNormalButton : public CPushButton
{
public:
    CSmallNormalButton(int id, bool unused, ENormalButtonType type, QWidget* parent);
    ~CSmallNormalButton() override;

    // Switches the look to another type, as the constructor sets it; a value
    // outside the four types changes nothing.
    void setNormalBtnType(ENormalButtonType type);

private:
    void applyTypeColours(ENormalButtonType type);
};

} // namespace UW
