#pragma once

namespace UW {

// Whether a delegate setter repaints its column at once.
enum EUpdateType : int
{
    UT_UPDATE_NOW = 0,
    UT_UPDATE_LATER = 1,  // store only; the caller repaints later
};

} // namespace UW
