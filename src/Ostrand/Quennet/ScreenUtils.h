#pragma once

#include <QPoint>

#include "VantrelExport.h"

class QWidget;

namespace Quennet {

// A global point near `point` at which `popup` (at its current size) lies
// inside the available geometry of the screen that holds `point` (or the
// owner's screen). The caller then moves the pop-up there.
VANTREL_EXPORT QPoint ptInsideScreen(QPoint point, QWidget* owner, QWidget* popup);

} // namespace Quennet
