#pragma once

#include <string>

#include <QString>

#include "VantrelExport.h"

class QKeyEvent;

namespace Quennet {

// An 8-bit text (UTF-8) as a QString.
VANTREL_EXPORT QString sToQs(const std::string& text);

// Return or Enter (the keypad's Enter included).
VANTREL_EXPORT bool isKeyReturn(const QKeyEvent* event);

} // namespace Quennet
