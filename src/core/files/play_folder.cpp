/*
 * Decides which folder the game plays in and seeds it with sample catalogs. fromEnvironment
 * gathers the options and surroundings into a Choice, and choose and desktopFolder then work from
 * their arguments alone, so the same Choice gives the same folder. prepare takes a folder and a
 * list of sample folders, such as sampleFolders returns, and copies through GameFolder. A marker
 * file in the play folder carries the state of an unfinished seeding from one start to the next.
 */
#include "core/files/play_folder.h"

#include "core/files/game_folder.h"
#include "core/files/install_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>


namespace {
const QStringList CatalogPattern{QStringLiteral("*.CAT")};

QStringList catalogsIn(const QDir &dir)
{
    // QDir matches name filters case-blind unless told otherwise, so "x.cat" counts too. A folder
    // that does not exist gives an empty list, which prepare passes over.
    return dir.entryList(CatalogPattern, QDir::Files, QDir::Name);
}

// Copies a sample in chunks into a temporary file of the folder, renamed
// into place once whole.
bool copySample(const QString &from, const GameFolder &target, const QString &name)
{
    QFile sample;
    if (!GameFolder::openOutsideForReading(from, FileKind::Catalog, sample))
        return false;
    return target.replace(name, FileKind::Catalog, [&sample](QIODevice &out) {
        QByteArray chunk(64 * 1024, Qt::Uninitialized);
        for (;;) {
            const qint64 got = sample.read(chunk.data(), chunk.size());
            if (got < 0)
                return false;
            // Zero is the end of the sample and lets the replacement go ahead; a read error or a
            // short write returns false and cancels it, leaving nothing under the real name.
            if (got == 0)
                return true;
            if (out.write(chunk.constData(), got) != got)
                return false;
        }
    }).ok();
}
} // namespace

PlayFolder::Choice PlayFolder::fromEnvironment(const QString &folderOption, bool desktopOption)
{
    return {folderOption,
            desktopOption,
            qEnvironmentVariable("QUIBBETS_PLAY_DIR"),
            QDir::currentPath(),
            qEnvironmentVariable("XDG_DATA_HOME"),
            QDir::homePath()};
}

QString PlayFolder::choose(const Choice &choice)
{
    const auto whole = [&choice](const QString &folder) {
        // An absolute folder stays as it is; with /srv/a as the current folder, "../b" becomes
        // /srv/b.
        return QDir::cleanPath(QDir(choice.currentFolder).absoluteFilePath(folder));
    };
    if (!choice.folderOption.isEmpty())
        return whole(choice.folderOption);
    if (!choice.desktopOption && !choice.playDirVariable.isEmpty())
        return whole(choice.playDirVariable);
    return desktopFolder(choice.xdgDataHome, choice.home);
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
    // The order matters: prepare uses the first of these that holds a catalog and never looks at
    // the next.
    return {QDir::cleanPath(program.filePath(QStringLiteral("catalogs"))),
            QDir::cleanPath(program.filePath(QStringLiteral(QUIBBETS_SAMPLES_FROM_BIN)))};
}

bool PlayFolder::make(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    const QFileInfo made(folder);
    return made.isDir() && made.isExecutable();
}

QString PlayFolder::prepare(const QString &folder, const QStringList &sampleFolders)
{
    if (!make(folder))
        return tr("The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder));
    const GameFolder target(folder);
    const QString marker = QLatin1String(SeedingMarker);
    // A start killed half way through the seeding left the marker: the
    // samples not yet there are copied now.
    if (!target.list(CatalogPattern).isEmpty() && !target.exists(marker))
        return {};
    for (const QString &samples : sampleFolders) {
        const QDir source(samples);
        const QStringList names = catalogsIn(source);
        if (names.isEmpty())
            continue;
        // The marker must be on disk before the first sample. Otherwise a start cut short after
        // one copy would leave a folder that already holds a catalog, and the next start would
        // take it as complete.
        if (!target.replace(marker, FileKind::Settings, QByteArray()))
            return tr("The sample catalogs could not be copied to %1.").arg(QDir::toNativeSeparators(folder));
        QStringList failed;
        for (const QString &name : names) {
            // A link counts as the player's own file even when it leads nowhere, which exists
            // alone would not show.
            if (target.exists(name) || QFileInfo(target.filePath(name)).isSymLink())
                continue;
            if (!copySample(source.filePath(name), target, name))
                failed << name;
        }
        // One failed copy does not stop the others. If B of A, B and C fails, A and C are in
        // place, the marker stays, and the next start tries only B.
        if (!failed.isEmpty())
            return tr("The sample catalogs %1 could not be copied to %2.")
                .arg(failed.join(QStringLiteral(", ")), QDir::toNativeSeparators(folder));
        passOver(target.remove(marker), QuietFailure::Leftovers);
        return {};
    }
    return {};
}
