/*
 * Works out from the arguments, the environment and the plugin folders whether the program is
 * bound to Wayland with no plugin for it, and words the message for that case.
 * missingWaylandMessage() first settles which platforms may be used, and searches the folders it
 * is given only when Wayland is the sole choice; pluginFolders() builds such a list. No state is
 * kept between calls.
 */
#include "core/command/platform_plugin_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <algorithm>

namespace PlatformPluginCheck {

namespace {

// The platforms asked for: "-platform NAME" wins over QT_QPA_PLATFORM; either
// may list several, separated by ";", tried in turn. Options after the name
// (wayland:option) do not matter here.
QStringList platformsAskedFor(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QString asked = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    // Stops one short of the end, so a last -platform with no name after it is ignored. When the
    // option is repeated, the last one wins.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-platform") || arguments.at(i) == QLatin1String("--platform"))
            asked = arguments.at(i + 1);
    }
    QStringList names;
    for (const QString &entry : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names << entry.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    // An entry such as ":x" leaves an empty name, which would otherwise count as a platform other
    // than Wayland.
    names.removeAll(QString());
    return names;
}

} // namespace

QStringList pluginFolders(const QProcessEnvironment &environment)
{
    QStringList folders;
    const QString direct = environment.value(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"));
    if (!direct.isEmpty())
        folders << direct;
    // This variable lists plugin roots, so each needs the subfolder added; the one above names the
    // platforms folder itself.
    for (const QString &path : environment.value(QStringLiteral("QT_PLUGIN_PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << path + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

bool waylandPluginIn(const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (!QDir(folder).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

QString missingWaylandMessage(const QStringList &arguments, const QProcessEnvironment &environment,
                              const QStringList &folders)
{
    const QStringList asked = platformsAskedFor(arguments, environment);
    bool onlyWayland = false;
    // all_of is true for an empty list, so having no request must take the other branch.
    // "wayland;xcb" is not Wayland alone, as xcb can still be tried.
    if (!asked.isEmpty()) {
        onlyWayland = std::all_of(asked.cbegin(), asked.cend(),
                                  [](const QString &name) { return name.startsWith(QLatin1String("wayland")); });
    } else {
        // Left to Qt, which falls back on X11 when there is an X server.
        onlyWayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
                      && environment.value(QStringLiteral("DISPLAY")).isEmpty();
    }
    if (!onlyWayland || waylandPluginIn(folders))
        return {};
    return QCoreApplication::translate(
        "PlatformPluginCheck",
        "Quibbets cannot open its window: the desktop asks for Wayland, and Qt's Wayland support is not "
        "installed.\nInstall the package qt6-wayland (sudo apt install qt6-wayland), or play on X11 with "
        "QT_QPA_PLATFORM=xcb.");
}

} // namespace PlatformPluginCheck
