#pragma once

#include <QPoint>

#include "VantrelExport.h"

class QWidget;

namespace Quennet {

// A global point near `point` at which `popup` (at its current size, with its
// top-left corner there) lies inside the available geometry of the screen
// that holds `point` (else the screen of the owner's centre, else the primary
// screen). It is the nearest such point: each coordinate moves only as far as
// needed. A pop-up larger than the area is aligned with the area's top or
// left edge. Without a pop-up the point is only brought onto the screen; with
// no screen at all it comes back unchanged. The caller then moves the pop-up
// there.
VANTREL_EXPORT QPoint ptInsideScreen(QPoint point, QWidget* owner, QWidget* popup);

} // namespace Quennet
