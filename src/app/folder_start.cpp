#include "app/folder_start.h"

#include "platform/play_folder.h"
#include "platform/prompts.h"

#include <QDir>
#include <QFileInfo>

FolderStart::FolderStart(const QString &path)
    : m_folder(path),
      m_lock(m_folder)
{
}

FolderStart::Outcome FolderStart::open(const QStringList &sampleFolders)
{
    const QString shown = QDir::toNativeSeparators(m_folder.path());
    QDir().mkpath(m_folder.path());
    const QFileInfo made(m_folder.path());
    if (!made.isDir() || !made.isExecutable()) {
        m_message = twoLines(QStringLiteral("The folder %1 could not be made or opened.").arg(shown),
                             QStringLiteral("Start the game with --folder and a folder you can write to."));
        return Outcome::Unusable;
    }
    // A folder that cannot be written cannot be locked either: the game still
    // plays there, and each write it cannot make is told when it happens.
    if (m_lock.lock() == FolderLock::Outcome::HeldElsewhere) {
        m_message = m_lock.busyMessage();
        return Outcome::Busy;
    }
    m_message = PlayFolder::prepare(m_folder.path(), sampleFolders);
    // What a replacement or a printout killed half way left behind.
    m_folder.cleanLeftovers();
    return Outcome::Ready;
}
