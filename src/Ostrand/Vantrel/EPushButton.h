#pragma once

namespace UW {

enum EPushButtonStatus : int
{
    PBS_NORMAL = 0,
    PBS_HOVER = 1,       // cursor over the button
    PBS_HOVER_DOWN = 2,  // cursor over a down (checked) button
    PBS_PRESSED = 3,     // left button held on the button
    PBS_DOWN = 4,        // down (checked), cursor elsewhere
    PBS_DISABLED = 5,
};

// The state of a four-state image shown for a status.
enum EPushButtonImageIndex : int
{
    PBII_NORMAL = 0,
    PBII_HOVER = 1,
    PBII_PRESSED = 2,
    PBII_DISABLED = 3,
};

enum EPushButtonDownStyle : int
{
    PBDS_NONE = 0,    // plain push button
    PBDS_TOGGLE = 1,  // every click toggles down and up
    PBDS_STAY = 2,    // stays down once clicked; only code releases it
};

enum EPushButtonShapeStyle : int
{
    PBSS_RECT = 0,
    PBSS_ROUND = 1,      // rounded rectangle, radius 5
    PBSS_ROUND_ALT = 2,  // drawn as PBSS_ROUND
};

// Statuses 1 and 2 show the hover state, 3 and 4 the pressed one, 5 the
// disabled one, anything else the normal one.
inline EPushButtonImageIndex pushButtonImageIndex(int status)
{
    switch (status) {
    case PBS_HOVER:
    case PBS_HOVER_DOWN: return PBII_HOVER;
    case PBS_PRESSED:
    case PBS_DOWN: return PBII_PRESSED;
    case PBS_DISABLED: return PBII_DISABLED;
    default: return PBII_NORMAL;
    }
}

} // namespace UW
