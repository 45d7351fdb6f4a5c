/*
 * Decides whether translucent windows are blended: a replaceable function answers first, and while
 * it is empty the Qt platform name picks between a live X11 query and a plain true.
 */
#include "WindowCompositing.h"

#include <QByteArray>
#include <QGuiApplication>

#if defined(VANTREL_HAVE_XCB)
#include <xcb/xcb.h>
#include <cstdlib>
#endif

namespace Kestrel {

namespace {

std::function<bool()>& source()
{
    static std::function<bool()> s_source;
    return s_source;
}

#if defined(VANTREL_HAVE_XCB)
// A short connection of its own: Qt keeps its display connection private.
bool x11CompositorRuns()
{
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection)) {
        // A connection that failed is still an allocated object, so it has to be disconnected too.
        xcb_disconnect(connection);
        return true;  // unknown: keep the translucent look
    }
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    bool owned = false;
    // The 1 asks for the atom only if it already exists. No client can own a selection whose name
    // was never interned, so XCB_ATOM_NONE already means no compositor.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()),
                              nullptr);
    if (atom && atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        owned = owner && owner->owner != XCB_WINDOW_NONE;
        // The caller owns xcb replies; free also accepts the null of a failed request.
        std::free(owner);
    }
    std::free(atom);
    xcb_disconnect(connection);
    return owned;
}
#endif

bool platformComposes()
{
#if defined(VANTREL_HAVE_XCB)
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return x11CompositorRuns();
#endif
    return true;
}

} // namespace

bool windowSystemComposes()
{
    const std::function<bool()>& custom = source();
    return custom ? custom() : platformComposes();
}

void setCompositingSource(std::function<bool()> custom)
{
    source() = std::move(custom);
}

} // namespace Kestrel
