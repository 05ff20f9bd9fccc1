/*
 * Replaces a window's Motif hints over Qt's own X11 connection. offerMoveOnly needs the
 * connection, a native window and the property's atom, in that order, and gives up with false at
 * the first one lacking. In a build without xcb both public functions answer false.
 */
#include "ui/widgets/window_manager_hints.h"
#include "ui/widgets/xcb_config.h"

#include <QGuiApplication>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifdef QUIBBETS_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace WindowManagerHints {

#ifdef QUIBBETS_HAVE_XCB

namespace {

xcb_connection_t *x11Connection()
{
    // The offscreen platform may answer for X11 too, without windows there.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t motifHintsAtom(xcb_connection_t *connection)
{
    // Looked up once: an atom keeps its number as long as the X server runs.
    static xcb_atom_t atom = XCB_ATOM_NONE;
    // A failed lookup leaves the atom at none, so the next call asks the server again.
    if (atom == XCB_ATOM_NONE) {
        static const char name[] = "_MOTIF_WM_HINTS";
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
        if (xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
            atom = reply->atom;
            std::free(reply);
        }
    }
    return atom;
}

} // namespace

bool onX11()
{
    return x11Connection() != nullptr;
}

bool offerMoveOnly(QWindow &window, WindowFrame frame)
{
    xcb_connection_t *connection = x11Connection();
    // The handle is tested before winId() is used below, because winId() would itself create a
    // native window.
    if (!connection || !window.handle())
        return false;
    const xcb_atom_t atom = motifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return false;
    // flags, functions, decorations, input mode, status
    const std::uint32_t hints[5] = {
        FlagFunctions | FlagDecorations,
        FunctionMove,
        frame == WindowFrame::TitleBarOnly ? DecorationBorder | DecorationTitle : 0u,
        0,
        0,
    };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom, atom,
                        32, 5, hints);
    // Requests wait in xcb's buffer until flushed. The true that follows means the hints were
    // sent, not that the window manager obeys them.
    xcb_flush(connection);
    return true;
}

#else

bool onX11()
{
    return false;
}

bool offerMoveOnly(QWindow &, WindowFrame)
{
    return false;
}

#endif

} // namespace WindowManagerHints
