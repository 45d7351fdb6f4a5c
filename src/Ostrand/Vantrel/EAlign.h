#pragma once

#include <QFlags>

namespace UW {

// Alignment bits of the library: horizontal in the low bits, vertical in the
// high ones, and the two fill bits that stretch a child along an axis.
// The values are shared with the host's stored settings: never renumber.
enum EAlign : int
{
    AL_LEFT    = 0x1,
    AL_RIGHT   = 0x2,
    AL_HCENTER = 0x4,
    AL_TOP     = 0x20,
    AL_BOTTOM  = 0x40,
    AL_VCENTER = 0x80,
    AL_CENTER  = AL_HCENTER | AL_VCENTER,
    AL_HFILL   = 0x1000,
    AL_VFILL   = 0x2000,
};

Q_DECLARE_FLAGS(EAligns, EAlign)

} // namespace UW

Q_DECLARE_OPERATORS_FOR_FLAGS(UW::EAligns)
