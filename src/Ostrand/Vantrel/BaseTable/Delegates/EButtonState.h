#pragma once

namespace UW {

// Interaction state of a control a cell delegate draws; the same numbers
// pick the state of its four-state image.
enum EButtonState : int
{
    BS_NORMAL = 0,
    BS_HOVER = 1,
    BS_PRESSED = 2,
    BS_DISABLED = 3,
};

} // namespace UW
