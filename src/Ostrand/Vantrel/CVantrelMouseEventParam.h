#pragma once

#include "VantrelExport.h"

class QMouseEvent;
class QWidget;

namespace UW {

// The data of the mouse events 13 to 16 and 254. It lives on the sender's
// stack for one delivery; receivers must not keep its address.
struct VANTREL_EXPORT CVantrelMouseEventParam
{
    CVantrelMouseEventParam(QWidget* widget, QMouseEvent* event)
        : m_pWidget(widget), m_pEvent(event)
    {
    }

    QWidget* m_pWidget;             // the widget that got the Qt event
    QMouseEvent* m_pEvent;
    bool m_bHandled = false;        // a receiver took charge of the cursor
    bool m_bProcMouseEvent = true;  // cleared: the sender stops its own handling
};

} // namespace UW
