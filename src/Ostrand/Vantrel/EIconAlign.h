#pragma once

namespace UW {

// Where an icon sits against its text.
enum EIconAlign : int
{
    IA_LEFT = 0,   // left of the text (vertical text: above)
    IA_RIGHT = 1,  // right of the text (vertical text: below)
    IA_TOP = 2,    // centred above the text (horizontal text only)
};

} // namespace UW
