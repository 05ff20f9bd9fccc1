#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Before the window system is opened: when the desktop asks for Wayland and
// Qt's Wayland support is not installed, Qt would abort with its own text.
// The game says instead what to install, or how to play on X11.
namespace PlatformPluginCheck {

// The folders Qt looks in for its window-system plugins.
QStringList pluginFolders(const QProcessEnvironment &environment);

// Whether a Wayland platform plugin lies in one of `folders`.
bool waylandPluginIn(const QStringList &folders);

// The message when the window system asked for cannot be had: the Wayland
// plugin is missing and either only Wayland was asked for (-platform,
// QT_QPA_PLATFORM) or nothing was asked and the desktop is Wayland alone,
// without an X server to fall back on. Empty when the game may go on.
QString missingWaylandMessage(const QStringList &arguments, const QProcessEnvironment &environment,
                              const QStringList &folders);

} // namespace PlatformPluginCheck
