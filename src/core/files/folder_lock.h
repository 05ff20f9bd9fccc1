#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>

class GameFolder;

// Keeps one game (or one command that writes) at a time in a play folder, so
// two copies never write the same files at once. The lock is a small file of
// the folder, held locked by the system (flock) for as long as the process
// runs and naming the process that holds it. The system lets go of it when the
// process ends however it ends, so a lock left by a crash or a kill is simply
// taken over. Nothing is forced to the disk: the lock means something only
// while its process runs.
// The lock is never passed over: a lock file that is not an ordinary file of
// the folder (a link, a folder, a pipe), that this user cannot write (read-only,
// another user's) or that cannot be made in a folder that can be written is
// refused, and whoever asked writes nothing.
class FolderLock
{
    Q_DECLARE_TR_FUNCTIONS(FolderLock)

public:
    // The lock's name in the play folder: hidden, and like none of the game's
    // own files, so neither the catalog lists nor the clean-up at start see it.
    static constexpr char FileName[] = ".quibbets.lock";

    enum class Outcome {
        Held,          // this process holds the folder now
        HeldElsewhere, // another running copy holds it
        NotPossible,   // no lock can be made: the folder cannot be written at all
        Refused,       // the lock file is there but cannot serve: problem() says why
    };
    // Who holds the folder: a game, or an import writing a catalog.
    enum class Holder { Game, Import };

    explicit FolderLock(const GameFolder &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Takes the lock without waiting, for `who`.
    Outcome lock(Holder who = Holder::Game);
    bool isHeld() const { return m_held; }
    // The folder the lock is for.
    QString folderPath() const { return m_folder; }
    // The process that holds the folder after HeldElsewhere; 0 when unknown.
    qint64 holder() const { return m_holder; }
    // What holds the folder after HeldElsewhere.
    Holder holderKind() const { return m_holderKind; }
    // What the player is told after HeldElsewhere: which folder, what holds
    // it, and what to do about it, as two lines.
    QString busyMessage() const;
    // What the player is told after Refused or NotPossible: what is wrong
    // with the lock and what to do, as two lines.
    QString problem() const { return m_problem; }

private:
    // Reads who holds the folder from the lock file open in `file`.
    void readHolder(QFile &file);
    // Whether the lock file's name still leads to the file held open.
    bool stillInPlace() const;
    // Looks, without taking it, whether a lock file this process cannot
    // write is held by a running copy.
    bool heldByARunningCopy();
    Outcome refuse(const QString &why);

    QString m_folder;
    QString m_path;
    QFile m_file;  // open, and locked, while this process holds the folder
    bool m_held = false;
    qint64 m_holder = 0;
    Holder m_holderKind = Holder::Game;
    QString m_problem;
};
