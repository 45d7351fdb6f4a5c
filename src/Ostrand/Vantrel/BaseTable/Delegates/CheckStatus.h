#pragma once

#include <QRect>

namespace UW {

// One row of the check-box and radio-button delegates. A new row is hidden
// and enabled, so it shows nothing until the host makes it visible.
struct CheckStatus
{
    bool m_bVisible = false;
    bool m_bChecked = false;
    bool m_bEnabled = true;  // reacts to the mouse and to setItemChecked
    int m_nState = 0;        // 0 normal, 1 hover, 2 pressed, 3 disabled
    QRect m_rect;            // hit rectangle, where the mark was last drawn
};

} // namespace UW
