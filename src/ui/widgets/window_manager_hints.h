#pragma once

class QWindow;

// What an X11 window manager is told about a window's frame, through the
// Motif hints most of them read (_MOTIF_WM_HINTS): which of its own
// functions it may offer, and which parts of a frame it draws.
//
// A window with a title bar but no control box may only be moved: no close,
// no minimise, no maximise, no resize. A window without a title bar gets no
// frame at all, and may only be moved too.
//
// Qt writes these hints from the window's flags, but when the flags ask for
// no button at all it leaves the window manager its defaults for the
// decorations, and for a frameless window it allows every function. We write
// them again, over Qt's, before the window is mapped.
//
// On any other platform than X11 (offscreen, Wayland) this does nothing.
enum class WindowFrame { TitleBarOnly, None };

namespace WindowManagerHints {

// The Motif hints' own numbers (a protocol, fixed since Motif 1.2).
inline constexpr unsigned FlagFunctions = 1u << 0;
inline constexpr unsigned FlagDecorations = 1u << 1;
inline constexpr unsigned FunctionMove = 1u << 2;
inline constexpr unsigned DecorationBorder = 1u << 1;
inline constexpr unsigned DecorationTitle = 1u << 3;

// Whether the game runs on X11, where the hints mean something.
bool onX11();

// Writes the hints for `frame` on the window's native window; false when not
// on X11 or the window has no native window yet.
bool offerMoveOnly(QWindow &window, WindowFrame frame);

} // namespace WindowManagerHints
