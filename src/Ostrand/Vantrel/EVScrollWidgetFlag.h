#pragma once

#include <QFlags>

namespace UW {

// Behaviour bits of a virtual-scroll widget list.
enum EVScrollWidgetFlag
{
    VSWF_SCROLL_BAR = 0x1,    // own vertical bar; without it the list never scrolls
    VSWF_ITEM_STEP = 0x2,     // the minimum step is the first widget's height plus a band
    VSWF_HIDE_PARTIAL = 0x4,  // a widget cut by the lower edge is hidden
};

} // namespace UW

