#pragma once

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
class FolderLock
{
public:
    // The lock's name in the play folder: hidden, and like none of the game's
    // own files, so neither the catalog lists nor the clean-up at start see it.
    static constexpr char FileName[] = ".quibbets.lock";

    enum class Outcome {
        Held,         // this process holds the folder now
        HeldElsewhere, // another running copy holds it
        NotPossible,  // no lock can be made (a folder that cannot be written)
    };

    explicit FolderLock(const GameFolder &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Takes the lock without waiting.
    Outcome lock();
    // The process that holds the folder after HeldElsewhere; 0 when unknown.
    qint64 holder() const { return m_holder; }
    // What the player is told after HeldElsewhere: which folder, and what to
    // do about it, as two lines.
    QString busyMessage() const;

private:
    // The process named in the lock file; 0 when it names none.
    qint64 readHolder();
    // Whether the lock file's name still leads to the file held open.
    bool stillInPlace() const;

    QString m_folder;
    QString m_path;
    QFile m_file;  // open, and locked, while this process holds the folder
    bool m_held = false;
    qint64 m_holder = 0;
};
