#pragma once

#include "VantrelExport.h"

class QWidget;

namespace UW {

// Placement of a widget across the axis of a widget list.
enum EWidgetAnchor
{
    WAN_START = 0,   // against the cross start margin, own size kept
    WAN_CENTER = 1,  // centred, own size kept
    WAN_END = 2,     // against the cross end margin, own size kept
    WAN_FILL = 3,    // over the whole cross length
};

// One item of a widget list: a widget or an empty space, fixed or stretching.
struct VANTREL_EXPORT CWidgetListItem
{
    QWidget* m_pWidget = nullptr;     // null for a space
    int m_eAnchor = WAN_FILL;
    int m_nLength = -1;               // along the axis, for fixed items
    int m_nStretch = 0;               // below 1: fixed
    bool m_bVisible = true;           // takes part in layout
    int m_nOldStretch = 0;            // saved by changeStretch
    bool m_bForceShow = false;        // ignores the widget's show and hide events

    bool isFixedSize() const { return m_nStretch < 1; }
};

} // namespace UW
