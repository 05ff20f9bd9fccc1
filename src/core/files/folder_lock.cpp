#include "core/files/folder_lock.h"

#include "core/files/game_folder.h"
#include "core/files/two_lines.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The fourth line of the lock file when an import holds the folder.
constexpr char ImportMark[] = "import";

bool lockWithoutWaiting(int fd, int &error)
{
    int result = 0;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    error = result == 0 ? 0 : errno;
    return result == 0;
}

// What to do about a lock file that cannot serve, the second line of each refusal.
QString removeIt(const QString &path)
{
    return QCoreApplication::translate("FolderLock",
                                       "So that no two games write there at once, nothing is written. If no game "
                                       "is running there, remove %1 and start again; or start with --folder and "
                                       "another folder.")
        .arg(QDir::toNativeSeparators(path));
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

FolderLock::Outcome FolderLock::refuse(const QString &why)
{
    m_problem = twoLines(why, removeIt(m_path));
    return Outcome::Refused;
}

FolderLock::Outcome FolderLock::lock(Holder who)
{
    if (m_held)
        return Outcome::Held;
    m_problem.clear();
    const QString shownFolder = QDir::toNativeSeparators(m_folder);
    if (m_folder.isEmpty()) {
        m_problem = twoLines(tr("The game has no folder to keep its files in."),
                             tr("Start the game with --folder and a folder you can write to."));
        return Outcome::NotPossible;
    }
    const GameFolder folder(m_folder);
    const QByteArray native = QFile::encodeName(m_path);
    // A game leaving removes its file between our open and our lock: the
    // lock taken is then on a file no longer in the folder, and is taken again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat entry {};
        const bool there = ::lstat(native.constData(), &entry) == 0;
        if (there && !S_ISREG(entry.st_mode))
            return refuse(tr("The folder %1 cannot be locked: its lock file %2 is not an ordinary file "
                             "of the folder (it is a link, a folder or a pipe).")
                              .arg(shownFolder, QLatin1String(FileName)));
        if (there && (entry.st_uid != ::geteuid() || !(entry.st_mode & S_IWUSR))) {
            // Another user's game, or a read-only copy: a running game is
            // told as such; a file left behind cannot be taken over.
            if (heldByARunningCopy())
                return Outcome::HeldElsewhere;
            return refuse(tr("The folder %1 cannot be locked: its lock file %2 is read-only or "
                             "belongs to another user.")
                              .arg(shownFolder, QLatin1String(FileName)));
        }
        bool created = false;
        const FileResult opened = folder.openForWriting(QLatin1String(FileName), FileKind::Settings, m_file, &created);
        if (!opened) {
            // Only a folder this user cannot write at all has no lock: nothing
            // can be written there anyway.
            if (!there && ::access(QFile::encodeName(m_folder).constData(), W_OK) != 0) {
                m_problem = twoLines(tr("The folder %1 cannot be written.").arg(shownFolder),
                                     tr("Start the game with --folder and a folder you can write to."));
                return Outcome::NotPossible;
            }
            return refuse(tr("The folder %1 cannot be locked: its lock file %2 cannot be opened. %3")
                              .arg(shownFolder, QLatin1String(FileName), opened.problem));
        }
        int error = 0;
        if (!lockWithoutWaiting(m_file.handle(), error)) {
            if (error != EWOULDBLOCK) {
                m_file.close();
                return refuse(tr("The folder %1 cannot be locked: the system said: %2.")
                                  .arg(shownFolder, qt_error_string(error)));
            }
            readHolder(m_file);
            m_file.close();
            return Outcome::HeldElsewhere;
        }
        if (!stillInPlace()) {
            m_file.close();
            continue;
        }
        // The process, the program, the machine and what holds the folder
        // (nothing for a game), a line each.
        QByteArray whoLines = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                              + QFile::encodeName(QCoreApplication::applicationName()) + '\n'
                              + QSysInfo::machineHostName().toUtf8() + '\n';
        if (who == Holder::Import)
            whoLines += QByteArray(ImportMark) + '\n';
        // Written over the old lines and then cut, so that a copy looking at
        // the same moment never finds the file empty.
        m_file.seek(0);
        m_file.write(whoLines);
        m_file.resize(whoLines.size());
        m_held = true;
        return Outcome::Held;
    }
    return refuse(tr("The folder %1 cannot be locked: its lock file %2 keeps changing.")
                      .arg(shownFolder, QLatin1String(FileName)));
}

bool FolderLock::heldByARunningCopy()
{
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat opened {};
    int error = 0;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || lockWithoutWaiting(fd, error)
        || error != EWOULDBLOCK) {
        ::close(fd);  // a lock taken only to look goes with the descriptor
        return false;
    }
    QFile peek;
    if (peek.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        readHolder(peek);
    else
        ::close(fd);
    return true;
}

void FolderLock::readHolder(QFile &file)
{
    // A copy that has just taken the lock writes its lines a moment later:
    // an empty file is read again for a little while before it counts as
    // naming no one.
    for (int attempt = 0; attempt < 20 && file.size() == 0; ++attempt)
        ::usleep(10 * 1000);
    file.seek(0);
    const QByteArray firstLine = file.readLine(32).trimmed();
    bool number = false;
    const qint64 pid = firstLine.toLongLong(&number);
    m_holder = number && pid > 0 ? pid : 0;
    file.readLine(256);
    file.readLine(256);
    m_holderKind = file.readLine(32).trimmed() == ImportMark ? Holder::Import : Holder::Game;
}

bool FolderLock::stillInPlace() const
{
    struct stat held {};
    struct stat named {};
    return ::fstat(m_file.handle(), &held) == 0 && ::lstat(QFile::encodeName(m_path).constData(), &named) == 0
           && S_ISREG(named.st_mode) && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

QString FolderLock::busyMessage() const
{
    if (m_holderKind == Holder::Import)
        return twoLines(tr("An import is running in the folder %1.").arg(QDir::toNativeSeparators(m_folder)),
                        tr("Wait until it has ended, then start again."));
    return twoLines(tr("Quibbets is already running in the folder %1.").arg(QDir::toNativeSeparators(m_folder)),
                    tr("Switch to the game that is running, or close it and start again. To play a second game at "
                       "the same time, start it with --folder and another folder."));
}
