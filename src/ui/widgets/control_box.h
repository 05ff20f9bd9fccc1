#pragma once

#include <Qt>

class QDialog;

// The game's dialogs have no control box: no minimise, maximise or close
// button. Most keep a title bar with their caption; a few have none at all.
inline constexpr Qt::WindowFlags TitleBarOnly = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
inline constexpr Qt::WindowFlags NoTitleBar = Qt::Dialog | Qt::FramelessWindowHint;

// On X11 the dialog tells the window manager, each time it is shown, that it
// may only be moved (src/ui/widgets/window_manager_hints.h). Some window
// managers (openbox among them) draw their buttons and take Alt+F4 whatever
// the flags and hints say, and so does Qt's own title bar on Wayland. So a
// dialog without a control box also refuses every close request, however it
// arrives (a window manager, the compositor, a taskbar, a close() on its
// window): it is left through its own buttons (and Escape, where it has a
// Cancel), which end it through done() or hide(), so the steps of those
// always run. Minimised or maximised from outside, it comes straight back.
void refuseDesktopClose(QDialog &dialog);
