#pragma once

namespace UW {

// Colour family of the small buttons.
enum ENormalButtonType : int
{
    NBT_LITE = 0,
    NBT_NORMAL = 1,
    NBT_WARNING = 2,
    NBT_CRITICAL = 3,
};

} // namespace UW
