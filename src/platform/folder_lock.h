#pragma once

#include <QString>

#include <memory>

class GameFolder;
class QLockFile;

// Keeps one game (or one command that writes) at a time in a play folder, so
// two copies never write the same files at once. The lock is a small file of
// the folder naming the process that holds it; a lock left by a process that
// has ended (a crash, a kill) is taken over.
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
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    qint64 m_holder = 0;
};
