#pragma once

#include <functional>

#include "VantrelExport.h"

namespace Kestrel {

// Whether the window system composes translucent windows over what lies
// below them. Without a compositor (plain X servers, many remote desktops)
// the transparent pixels of a translucent window show up black, so windows
// with a shadow margin paint it opaque there. By default: on X11 whether a
// compositing manager owns the screen's _NET_WM_CM_S<n> selection; true on
// every other platform (they always compose, and offscreen grabs keep alpha).
VANTREL_EXPORT bool windowSystemComposes();

// Replaces the source (a host with a better query, tests); an empty
// function restores the default one. GUI thread.
VANTREL_EXPORT void setCompositingSource(std::function<bool()> source);

} // namespace Kestrel
