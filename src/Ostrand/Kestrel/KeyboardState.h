#pragma once

#include <functional>

#include "VantrelExport.h"

namespace Kestrel {

// Whether Caps Lock is on. Qt has no portable query for lock keys, so the
// answer comes from a source: on Linux by default the Caps Lock LEDs that
// the kernel exposes under /sys/class/leds (any lit one means on; off when
// there is none, e.g. in a remote session or a container).
VANTREL_EXPORT bool isCapsLockOn();

// Replaces the source (a host with a better platform query, tests); an
// empty function restores the default one. GUI thread.
VANTREL_EXPORT void setCapsLockSource(std::function<bool()> source);

} // namespace Kestrel
