#include "platform/folder_lock.h"

#include "platform/game_folder.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool lockWithoutWaiting(int fd, int &error)
{
    int result = 0;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    error = result == 0 ? 0 : errno;
    return result == 0;
}

} // namespace

FolderLock::FolderLock(const GameFolder &folder)
    : m_folder(folder.path()),
      m_path(folder.path().isEmpty() ? QString() : folder.filePath(QLatin1String(FileName)))
{
}

FolderLock::~FolderLock()
{
    if (!m_held)
        return;
    // Removed while still held, so a game starting now either finds the
    // file locked or makes a new one.
    if (stillInPlace())
        ::unlink(QFile::encodeName(m_path).constData());
    m_file.close();
}

FolderLock::Outcome FolderLock::lock()
{
    if (m_held)
        return Outcome::Held;
    if (m_folder.isEmpty())
        return Outcome::NotPossible;
    const GameFolder folder(m_folder);
    // A game leaving removes its file between our open and our lock: the
    // lock taken is then on a file no longer in the folder, and is taken again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!folder.openForWriting(QLatin1String(FileName), FileKind::Settings, m_file))
            return Outcome::NotPossible;
        int error = 0;
        if (!lockWithoutWaiting(m_file.handle(), error)) {
            if (error != EWOULDBLOCK) {
                m_file.close();
                return Outcome::NotPossible;
            }
            m_holder = readHolder();
            m_file.close();
            return Outcome::HeldElsewhere;
        }
        if (!stillInPlace()) {
            m_file.close();
            continue;
        }
        // The process, the program and the machine, a line each.
        const QByteArray who = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                               + QFile::encodeName(QCoreApplication::applicationName()) + '\n'
                               + QSysInfo::machineHostName().toUtf8() + '\n';
        m_file.resize(0);
        m_file.seek(0);
        m_file.write(who);
        m_held = true;
        return Outcome::Held;
    }
    return Outcome::NotPossible;
}

qint64 FolderLock::readHolder()
{
    m_file.seek(0);
    const QByteArray firstLine = m_file.readLine(32).trimmed();
    bool number = false;
    const qint64 pid = firstLine.toLongLong(&number);
    return number && pid > 0 ? pid : 0;
}

bool FolderLock::stillInPlace() const
{
    struct stat held {};
    struct stat named {};
    return ::fstat(m_file.handle(), &held) == 0 && ::stat(QFile::encodeName(m_path).constData(), &named) == 0
           && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

QString FolderLock::busyMessage() const
{
    return twoLines(QStringLiteral("Quibbets is already running in the folder %1.").arg(QDir::toNativeSeparators(m_folder)),
                    QStringLiteral("Switch to the game that is running, or close it and start again. To play a second "
                                   "game at the same time, start it with --folder and another folder."));
}
