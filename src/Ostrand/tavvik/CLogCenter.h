#pragma once

#include "VantrelExport.h"

namespace tavvik {

// Numbered debug switches: a file switch lets a class write its debug lines
// to "KDDbgFile", a console switch to "KDConsole". All are off until set.
// Safe to query and set from any thread.
class VANTREL_EXPORT CLogCenter
{
public:
    enum { SWITCH_COUNT = 4096 };

    static bool fileLogEnabled(int switchNo);
    static bool conLogEnabled(int switchNo);
    // Out-of-range switch numbers are ignored.
    static void setFileLogEnabled(int switchNo, bool on);
    static void setConLogEnabled(int switchNo, bool on);
    static void resetAll();
};

} // namespace tavvik
