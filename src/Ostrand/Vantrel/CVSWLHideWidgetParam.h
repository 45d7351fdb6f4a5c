#pragma once

#include "VantrelExport.h"

namespace UW {

// The state of a virtual-scroll widget list's hide animation.
struct VANTREL_EXPORT CVSWLHideWidgetParam
{
    CVSWLHideWidgetParam() { reset(); }

    void reset()
    {
        m_bHiding = false;
        m_bLastVisible = false;
        m_bFinished = false;
        m_nIndex = -1;
        m_nStep = 0;
        m_nHiddenHeight = 0;
    }

    bool m_bHiding;        // an animation runs
    bool m_bLastVisible;   // the widget is the last one not yet hidden
    bool m_bFinished;      // the last step has been reached
    int m_nIndex;          // the widget being hidden, -1 for none
    int m_nStep;           // steps done, 1 to 15
    int m_nHiddenHeight;   // pixels already collapsed
};

} // namespace UW
