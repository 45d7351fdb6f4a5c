#pragma once

#include <functional>

#include "VantrelExport.h"

namespace tavvik {

// Milliseconds of a monotonic clock. It never starts near 0, so a "last time"
// initialised to 0 is always far in the past.
VANTREL_EXPORT double clockMSec();

// Replaces the clock (tests); an empty function restores the real one.
VANTREL_EXPORT void setClockMSecSource(std::function<double()> source);

} // namespace tavvik
