#pragma once

#include "CPushButton.h"

namespace UW {

// A medium, rounded button in the normal button colours.
class VANTREL_EXPORT CMediumNormalButton : public CPushButton
{
public:
    CMediumNormalButton(int id, bool unused, QWidget* parent);
    ~CMediumNormalButton() override;
};

} // namespace UW
