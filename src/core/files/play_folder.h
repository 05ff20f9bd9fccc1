#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Where the game keeps its files: the folder the player names (--folder DIR,
// else the QUIBBETS_PLAY_DIR environment variable), else a folder of its own
// under the user's data folder. That folder stands where a game installed
// into a folder of its own would keep its files beside the program: an
// installed program's folder is not the player's to write in. A folder gets
// the sample catalogs when it holds no catalog yet.
class PlayFolder
{
    Q_DECLARE_TR_FUNCTIONS(PlayFolder)

public:
    // What the choice is made from.
    struct Choice
    {
        QString folderOption;        // --folder DIR as given; empty when not given
        bool desktopOption = false;  // --desktop: the per-user folder, whatever the variable says
        QString playDirVariable;     // $QUIBBETS_PLAY_DIR
        QString currentFolder;       // where a relative folder name starts
        QString xdgDataHome;         // $XDG_DATA_HOME
        QString home;                // the home folder
    };
    // The choice from the options and this process's environment; the one
    // look the game takes at the folder it was started in, to make a relative
    // name whole.
    static Choice fromEnvironment(const QString &folderOption, bool desktopOption);

    // The folder to play in, absolute and clean: the option's folder, else the
    // per-user one when --desktop is given, else the variable's folder, else
    // the per-user one.
    static QString choose(const Choice &choice);
    // $XDG_DATA_HOME/quibbets; ~/.local/share/quibbets when the variable is
    // unset, empty or not an absolute path (relative ones are to be ignored).
    static QString desktopFolder(const QString &xdgDataHome, const QString &home);
    // Where the sample catalogs may lie: beside the program in the build tree,
    // or in the installed share folder next to the program's bin folder.
    static QStringList sampleFolders(const QString &programFolder);
    // Marks a folder whose seeding has begun and not yet ended: while it is
    // there, the next start copies the samples still missing.
    static constexpr char SeedingMarker[] = ".quibbets-seeding";

    // Makes folder, and the folders above it, where missing. True when it is
    // then a folder the game can enter.
    static bool make(const QString &folder);

    // Makes folder when it is missing and, when it holds no catalog or its
    // seeding was cut short, copies in the "*.CAT" files of the first sample
    // folder that has any, each through a temporary file renamed into place
    // (never a half catalog under the real name). Never replaces a file
    // already there. Returns an empty string on success, or what went wrong.
    static QString prepare(const QString &folder, const QStringList &sampleFolders);
};
