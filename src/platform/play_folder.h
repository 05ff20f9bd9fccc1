#pragma once

#include <QString>
#include <QStringList>

// Where the game keeps its files. Started from a terminal it plays in the
// folder it was started in; started from the desktop menu ("--desktop") it
// plays in a folder of its own under the user's data folder, which gets the
// sample catalogs when it holds no catalog yet.
class PlayFolder
{
public:
    // The option the desktop menu entry passes.
    static constexpr char DesktopOption[] = "--desktop";

    // The folder to play in, for the program's arguments (the program name
    // first), the current folder, $XDG_DATA_HOME and the home folder.
    static QString choose(const QStringList &arguments, const QString &currentFolder, const QString &xdgDataHome,
                          const QString &home);
    // $XDG_DATA_HOME/quibbets; ~/.local/share/quibbets when the variable is
    // unset, empty or not an absolute path (relative ones are to be ignored).
    static QString desktopFolder(const QString &xdgDataHome, const QString &home);
    // Where the sample catalogs may lie: beside the program in the build tree,
    // or in the installed share folder next to the program's bin folder.
    static QStringList sampleFolders(const QString &programFolder);
    // Marks a folder whose seeding has begun and not yet ended: while it is
    // there, the next start copies the samples still missing.
    static constexpr char SeedingMarker[] = ".quibbets-seeding";

    // Makes folder when it is missing and, when it holds no catalog or its
    // seeding was cut short, copies in the "*.CAT" files of the first sample
    // folder that has any, each through a temporary file renamed into place
    // (never a half catalog under the real name). Never replaces a file
    // already there. Returns an empty string on success, or what went wrong.
    static QString prepare(const QString &folder, const QStringList &sampleFolders);
};
