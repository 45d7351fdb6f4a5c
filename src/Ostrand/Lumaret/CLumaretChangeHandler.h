#pragma once

#include "VantrelExport.h"

namespace UW {

class CLumaret;

// Base of every themed object. Construction registers it with the theme
// centre, destruction forgets it; the centre calls back live handlers only,
// on the GUI thread.
class VANTREL_EXPORT CLumaretChangeHandler
{
public:
    CLumaretChangeHandler();
    virtual ~CLumaretChangeHandler();

    // The fixed-size font setting changed.
    virtual void setFixFont() {}

protected:
    friend class CLumaret;
    virtual void themeChanged() {}
    virtual void scaleChanged() {}

private:
    CLumaretChangeHandler(const CLumaretChangeHandler&) = delete;
    CLumaretChangeHandler& operator=(const CLumaretChangeHandler&) = delete;
};

} // namespace UW
