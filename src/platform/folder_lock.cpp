#include "platform/folder_lock.h"

#include "platform/game_folder.h"
#include "platform/prompts.h"

#include <QDir>
#include <QLockFile>

FolderLock::FolderLock(const GameFolder &folder)
    : m_folder(folder.path()),
      m_lock(std::make_unique<QLockFile>(folder.filePath(QLatin1String(FileName))))
{
    // Only a lock whose process has ended is stale: a game may run for days.
    m_lock->setStaleLockTime(0);
}

FolderLock::~FolderLock() = default;

FolderLock::Outcome FolderLock::lock()
{
    if (m_folder.isEmpty())
        return Outcome::NotPossible;
    if (m_lock->tryLock(0))
        return Outcome::Held;
    if (m_lock->error() != QLockFile::LockFailedError)
        return Outcome::NotPossible;
    QString host;
    QString application;
    if (!m_lock->getLockInfo(&m_holder, &host, &application))
        m_holder = 0;
    return Outcome::HeldElsewhere;
}

QString FolderLock::busyMessage() const
{
    return twoLines(QStringLiteral("Quibbets is already running in the folder %1.").arg(QDir::toNativeSeparators(m_folder)),
                    QStringLiteral("Switch to the game that is running, or close it and start again. To play a second "
                                   "game at the same time, start it with --folder and another folder."));
}
