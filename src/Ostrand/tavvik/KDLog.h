#pragma once

#include "VantrelExport.h"

namespace tavvik {

// printf-style debug lines: kdDebugNew to the logger "KDConsole",
// kdDbgLogNew to "KDDbgFile". Nothing is formatted while the logger is off.
VANTREL_EXPORT void kdDebugNew(const char* format, ...) __attribute__((format(printf, 1, 2)));
VANTREL_EXPORT void kdDbgLogNew(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace tavvik
