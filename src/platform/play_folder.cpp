/*
 * Picks the folder the game plays in and fills it with sample catalogs. The choice depends only on
 * the arguments and paths passed in; preparing is the step that touches the disk, creating the
 * folder and copying into it only while it holds no catalog.
 */
#include "platform/play_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef QUIBBETS_SAMPLES_FROM_BIN
#define QUIBBETS_SAMPLES_FROM_BIN "../share/games/quibbets/catalogs"
#endif

namespace {
const QStringList CatalogPattern{QStringLiteral("*.CAT")};

QStringList catalogsIn(const QDir &dir)
{
    return dir.entryList(CatalogPattern, QDir::Files, QDir::Name);
}
} // namespace

QString PlayFolder::choose(const QStringList &arguments, const QString &currentFolder, const QString &xdgDataHome,
                           const QString &home)
{
    // The program name is skipped, so it can't be mistaken for the option.
    if (arguments.mid(1).contains(QLatin1String(DesktopOption)))
        return desktopFolder(xdgDataHome, home);
    return currentFolder;
}

QString PlayFolder::desktopFolder(const QString &xdgDataHome, const QString &home)
{
    const QString base = !xdgDataHome.isEmpty() && QDir::isAbsolutePath(xdgDataHome)
                             ? xdgDataHome
                             : QDir(home).filePath(QStringLiteral(".local/share"));
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("quibbets")));
}

QStringList PlayFolder::sampleFolders(const QString &programFolder)
{
    const QDir program(programFolder);
    // For a program in /usr/bin this gives /usr/bin/catalogs, then
    // /usr/share/games/quibbets/catalogs; the order matters, as the first folder with catalogs
    // wins.
    return {QDir::cleanPath(program.filePath(QStringLiteral("catalogs"))),
            QDir::cleanPath(program.filePath(QStringLiteral(QUIBBETS_SAMPLES_FROM_BIN)))};
}

QString PlayFolder::prepare(const QString &folder, const QStringList &sampleFolders)
{
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        return QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder));
    const QDir target(folder);
    // One catalog is enough to leave the folder as it is.
    if (!catalogsIn(target).isEmpty())
        return {};
    for (const QString &samples : sampleFolders) {
        const QDir source(samples);
        const QStringList names = catalogsIn(source);
        if (names.isEmpty())
            continue;
        // A failed copy doesn't stop the others; the failed names are gathered for one message.
        QStringList failed;
        for (const QString &name : names) {
            const QString to = target.filePath(name);
            // QFile::copy never replaces an existing file, and writes through
            // a temporary file, so a failed copy leaves no half catalog.
            if (!QFileInfo::exists(to) && !QFile::copy(source.filePath(name), to))
                failed << name;
        }
        if (!failed.isEmpty())
            return QStringLiteral("The sample catalogs %1 could not be copied to %2.")
                .arg(failed.join(QStringLiteral(", ")), QDir::toNativeSeparators(folder));
        return {};
    }
    // Finding no samples anywhere still counts as success, since the folder itself exists.
    return {};
}
