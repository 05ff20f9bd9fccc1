#pragma once

#include "core/files/folder_lock.h"
#include "core/files/game_folder.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Opens the play folder for the game, or for a command that writes in it: the
// folder made when missing, taken for this process alone, given the sample
// catalogs when it holds none, and cleared of what a killed replacement left.
class FolderStart
{
    Q_DECLARE_TR_FUNCTIONS(FolderStart)

public:
    enum class Outcome {
        Ready,    // play on (message() may still hold something to tell)
        Busy,     // another copy of the game, or an import, holds the folder
        Unusable, // the folder cannot be made or entered, or cannot be locked
    };

    // `path`: the folder PlayFolder::choose gave; `holder`: who opens it. An
    // import needs to write: a folder it cannot write is Unusable for it,
    // where a game still plays in it and tells each write it cannot make.
    explicit FolderStart(const QString &path, FolderLock::Holder holder = FolderLock::Holder::Game);

    Outcome open(const QStringList &sampleFolders);
    const GameFolder &folder() const { return m_folder; }
    // After Ready: what went wrong on the way without stopping the start (the
    // samples could not be copied), or nothing. After Busy or Unusable: why
    // the game cannot play there and what the player can do, as two lines.
    QString message() const { return m_message; }

private:
    GameFolder m_folder;
    FolderLock m_lock;
    FolderLock::Holder m_holder;
    QString m_message;
};
