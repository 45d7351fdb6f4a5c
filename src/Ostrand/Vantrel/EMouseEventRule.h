#pragma once

namespace UW {

// How a base widget treats its own mouse input.
enum EMouseEventRule
{
    MER_IGNORE = 0,   // ignored: Qt passes it to the parent widget
    MER_DELIVER = 1,  // delivered up the event chain, then accepted
    MER_ACCEPT = 2,   // accepted, nothing delivered
};

} // namespace UW
