#include "core/command/folder_start.h"

#include "core/files/play_folder.h"
#include "core/seams/prompts.h"

#include <QDir>

FolderStart::FolderStart(const QString &path, FolderLock::Holder holder)
    : m_folder(path),
      m_lock(m_folder),
      m_holder(holder)
{
}

FolderStart::Outcome FolderStart::open(const QStringList &sampleFolders)
{
    const QString shown = QDir::toNativeSeparators(m_folder.path());
    if (!PlayFolder::make(m_folder.path())) {
        m_message = twoLines(tr("The folder %1 could not be made or opened.").arg(shown),
                             tr("Start the game with --folder and a folder you can write to."));
        return Outcome::Unusable;
    }
    switch (m_lock.lock(m_holder)) {
    case FolderLock::Outcome::Held:
        break;
    case FolderLock::Outcome::HeldElsewhere:
        m_message = m_lock.busyMessage();
        return Outcome::Busy;
    case FolderLock::Outcome::Refused:
        m_message = m_lock.problem();
        return Outcome::Unusable;
    case FolderLock::Outcome::NotPossible:
        // A folder this user cannot write at all: the game still plays there
        // (nothing of it can be written by this process), and each write it
        // cannot make is told when it happens. An import has nothing to do.
        if (m_holder == FolderLock::Holder::Import) {
            m_message = m_lock.problem();
            return Outcome::Unusable;
        }
        break;
    }
    m_message = PlayFolder::prepare(m_folder.path(), sampleFolders);
    // What a replacement killed half way left behind; only while the folder
    // is this process's alone.
    m_folder.cleanLeftovers(m_lock);
    return Outcome::Ready;
}
