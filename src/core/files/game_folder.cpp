#include "core/files/game_folder.h"

#include "core/files/folder_lock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 MB = 1024 * 1024;
// How much of the replaced file's name its temporary file carries: enough to
// tell whose it is, and short enough (four bytes a character at most) that
// the whole name stays under the system's 255 bytes.
constexpr qsizetype TemporaryNameChars = 48;
constexpr int TemporaryTailChars = 6;  // "XXXXXX"

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

FileResult badName(const QString &name)
{
    return FileResult::failure(name,
                               QCoreApplication::translate("GameFolder",
                                                           "\"%1\" is not a plain file name: the game keeps its "
                                                           "files in its own folder, and their names hold no folder.")
                                   .arg(name),
                               FileFault::BadName);
}

FileResult noFolder(const QString &name)
{
    return FileResult::failure(name,
                               QCoreApplication::translate("GameFolder",
                                                           "The game has no folder to keep its files in."),
                               FileFault::Io);
}

FileResult missing(const QString &shown)
{
    return FileResult::failure(shown, QCoreApplication::translate("GameFolder", "There is no such file."),
                               FileFault::Missing);
}

FileResult notRegular(const QString &shown)
{
    return FileResult::failure(shown,
                               QCoreApplication::translate("GameFolder",
                                                           "It is not an ordinary file (a folder, a pipe or a "
                                                           "device), so the game leaves it alone. Rename it or move "
                                                           "it away."),
                               FileFault::NotRegular);
}

FileResult tooBig(const QString &shown, qint64 size, FileKind kind)
{
    const qint64 limit = GameFolder::sizeLimit(kind);
    return FileResult::failure(shown,
                               QCoreApplication::translate("GameFolder",
                                                           "It holds %1 MB, more than the %2 MB such a file may "
                                                           "hold. Move it out of the way and the game starts a new "
                                                           "one.")
                                   .arg((size + MB - 1) / MB)
                                   .arg(limit / MB),
                               FileFault::TooBig);
}

FileResult systemFailure(const QString &shown, int error)
{
    return FileResult::failure(shown,
                               QCoreApplication::translate("GameFolder", "The system said: %1.")
                                   .arg(qt_error_string(error)),
                               FileFault::Io);
}

FileResult outside(const QString &shown, const QString &folder)
{
    return FileResult::failure(shown,
                               QCoreApplication::translate("GameFolder",
                                                           "It is a link that leads out of the game's folder %1, "
                                                           "and the game writes only inside it. Put the file "
                                                           "itself in its place.")
                                   .arg(shownPath(folder)),
                               FileFault::OutsideFolder);
}

// The mode a file made by an ordinary open(..., 0666) gets here.
mode_t ordinaryFileMode()
{
    static const mode_t mask = [] {
        const mode_t current = ::umask(022);
        ::umask(current);
        return current;
    }();
    return 0666 & ~mask;
}

int openNoBlock(const QByteArray &path, int flags)
{
    int fd = -1;
    do
        fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Opens `path` with `flags` without blocking, keeps it only when the opened
// descriptor is a regular file within the kind's limit, and hands it to `file`.
FileResult openChecked(const QString &path, const QString &shown, FileKind kind, int flags,
                       QIODevice::OpenMode mode, QFile &file, bool *created)
{
    if (file.isOpen())
        file.close();
    const QByteArray native = QFile::encodeName(path);
    // A look before the open, so that a device is not even opened; the check
    // that counts is the one on the descriptor below.
    struct stat before {};
    if (::stat(native.constData(), &before) == 0 && !S_ISREG(before.st_mode))
        return notRegular(shown);

    bool made = false;
    int fd = -1;
    if (flags & O_CREAT) {
        fd = openNoBlock(native, flags | O_EXCL);
        made = fd >= 0;
        if (fd < 0 && errno == EEXIST)
            fd = openNoBlock(native, flags & ~O_CREAT);
    } else {
        fd = openNoBlock(native, flags);
    }
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return missing(shown);
        if (error == EISDIR || error == ENXIO || error == ENODEV)
            return notRegular(shown);
        return systemFailure(shown, error);
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return notRegular(shown);
    }
    if (opened.st_size > GameFolder::sizeLimit(kind)) {
        ::close(fd);
        return tooBig(shown, opened.st_size, kind);
    }
    // The descriptor is a regular file: reads and writes may block as usual.
    const int status = ::fcntl(fd, F_GETFL);
    if (status == -1 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) {
        const int error = errno;
        ::close(fd);
        return systemFailure(shown, error);
    }
    file.setFileName(path);
    if (!file.open(fd, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileResult::failure(shown, file.errorString());
    }
    if (created)
        *created = made;
    return FileResult::success(shown);
}

QString canonical(const QString &path)
{
    char resolved[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), resolved))
        return {};
    return QFile::decodeName(resolved);
}

// Where a write to `name` of the folder lands: the name itself, or the target
// of a link to a file inside the folder. Empty, with the failure in `result`,
// when there is no folder, the name is not a bare one, or it is a link that
// leads out of the folder or to nothing.
QString writeTarget(const QString &folder, const QString &name, FileResult &result)
{
    if (folder.isEmpty()) {
        result = noFolder(name);
        return {};
    }
    if (!GameFolder::isBareName(name)) {
        result = badName(name);
        return {};
    }
    const QString path = QDir(folder).filePath(name);
    struct stat link {};
    if (::lstat(QFile::encodeName(path).constData(), &link) != 0 || !S_ISLNK(link.st_mode)) {
        result = FileResult::success(name);
        return path;
    }
    const QString inside = canonical(folder);
    const QString target = canonical(path);
    if (target.isEmpty() || inside.isEmpty() || !target.startsWith(inside + QLatin1Char('/'))) {
        result = outside(name, folder);
        return {};
    }
    result = FileResult::success(name);
    return target;
}

// A wildcard pattern of the listings: '*' stands for any run of characters
// and '?' for any one; letters match whatever their case.
bool matchesWildcard(QStringView name, QStringView pattern)
{
    auto same = [](QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); };
    qsizetype n = 0;
    qsizetype p = 0;
    qsizetype starAt = -1;  // the last '*' seen, and where in the name its run ends
    qsizetype runEnd = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starAt = p++;
            runEnd = n;
        } else if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || same(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++runEnd;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

bool sixLettersOrDigits(QStringView text)
{
    return text.size() == TemporaryTailChars && std::all_of(text.begin(), text.end(), [](QChar c) {
               return c.unicode() < 128 && (c.isLetter() || c.isDigit());
           });
}

// The part of `name` a temporary file beside it carries.
QString temporaryStem(const QString &name)
{
    QString stem = name.left(TemporaryNameChars);
    if (!stem.isEmpty() && stem.back().isHighSurrogate())
        stem.chop(1);
    return stem;
}

// A temporary file of a replacement, as GameFolder::replace names it: the
// prefix, the stem, '-' and six letters or digits.
bool isLeftover(QStringView name)
{
    const QLatin1String prefix(GameFolder::TemporaryPrefix);
    return name.size() >= prefix.size() + 1 + TemporaryTailChars && name.startsWith(prefix)
           && name[name.size() - TemporaryTailChars - 1] == QLatin1Char('-')
           && sixLettersOrDigits(name.right(TemporaryTailChars));
}

// Writes a descriptor's last bytes to the disk, retried when a signal cuts in.
int syncToDisk(int fd)
{
    int result = 0;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result;
}

} // namespace

GameFolder::GameFolder(const QString &path) : m_path(path.isEmpty() ? QString() : QDir::cleanPath(path))
{
}

QString GameFolder::filePath(const QString &name) const
{
    return QDir(m_path).filePath(name);
}

bool GameFolder::isBareName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

qint64 GameFolder::sizeLimit(FileKind kind)
{
    switch (kind) {
    case FileKind::Settings:
    case FileKind::ListDat:
        return 1 * MB;
    case FileKind::Picture:
        return 32 * MB;
    case FileKind::Sound:
        return 64 * MB;
    case FileKind::Catalog:
    case FileKind::Players:
    case FileKind::Scores:
    case FileKind::Export:
    case FileKind::Printout:
        break;
    }
    return 256 * MB;
}

FileResult GameFolder::openForReading(const QString &name, FileKind kind, QFile &file) const
{
    if (m_path.isEmpty())
        return noFolder(name);
    if (!isBareName(name))
        return badName(name);
    return openChecked(filePath(name), name, kind, O_RDONLY, QIODevice::ReadOnly, file, nullptr);
}

FileResult GameFolder::openForWriting(const QString &name, FileKind kind, QFile &file, bool *created) const
{
    if (created)
        *created = false;
    FileResult result;
    const QString target = writeTarget(m_path, name, result);
    if (!result)
        return result;
    // No link is followed past the check above: one put in its place since
    // makes the open fail rather than lead elsewhere.
    return openChecked(target, name, kind, O_RDWR | O_CREAT | O_NOFOLLOW, QIODevice::ReadWrite, file, created);
}

FileResult GameFolder::openRecordFile(const QString &name, FileKind kind, QFile &file) const
{
    const FileResult written = openForWriting(name, kind, file);
    if (written || (written.fault != FileFault::Io && written.fault != FileFault::OutsideFolder))
        return written;
    const FileResult read = openForReading(name, kind, file);
    return read ? read : written;
}

FileResult GameFolder::openOutsideForReading(const QString &path, FileKind kind, QFile &file)
{
    const QString shown = shownPath(path);
    if (path.isEmpty())
        return missing(shown);
    // A relative name would be found from the process's working folder,
    // which says nothing about the file the player chose.
    if (!QDir::isAbsolutePath(path))
        return FileResult::failure(shown,
                                   tr("It is not named by its whole path, so the game cannot tell which file is "
                                      "meant. Choose it again."),
                                   FileFault::BadName);
    return openChecked(QDir::cleanPath(path), shown, kind, O_RDONLY, QIODevice::ReadOnly, file, nullptr);
}

FileResult GameFolder::replace(const QString &name, FileKind kind,
                               const std::function<bool(QIODevice &)> &writeAll) const
{
    FileResult result;
    const QString target = writeTarget(m_path, name, result);
    if (!result)
        return result;
    mode_t mode = ordinaryFileMode();
    struct stat existing {};
    if (::stat(QFile::encodeName(target).constData(), &existing) == 0) {
        if (!S_ISREG(existing.st_mode))
            return notRegular(name);
        mode = existing.st_mode & 07777;
        // A file this user may not write is not replaced behind its back,
        // its owner included (root too): a read-only file stays as it is.
        const bool own = existing.st_uid == ::geteuid();
        if (own ? !(existing.st_mode & S_IWUSR) : ::access(QFile::encodeName(target).constData(), W_OK) != 0)
            return systemFailure(name, EACCES);
    }

    // The temporary file lies beside the file it replaces (the target of a
    // link inside the folder included), so the rename never crosses a disk.
    // It is made and taken away through the folder's own descriptor: should
    // the folder move meanwhile, the rename by the old path fails, and the
    // temporary file still goes.
    const QFileInfo where(target);
    int folderFd = -1;
    do
        folderFd = ::open(QFile::encodeName(where.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (folderFd < 0 && errno == EINTR);
    if (folderFd < 0)
        return systemFailure(name, errno);
    const QByteArray stem = QFile::encodeName(QLatin1String(TemporaryPrefix) + temporaryStem(where.fileName())
                                              + QLatin1Char('-'));
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        temporary = stem;
        for (int i = 0; i < TemporaryTailChars; ++i)
            temporary += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
        do
            fd = ::openat(folderFd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        ::close(folderFd);
        return systemFailure(name, error);
    }
    // Every way out but the rename takes the temporary file away again; the
    // original is never touched before the rename.
    const auto giveUp = [&](const FileResult &why) {
        if (fd >= 0)
            ::close(fd);
        ::unlinkat(folderFd, temporary.constData(), 0);
        ::close(folderFd);
        return why;
    };

    {
        QFile file;
        if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            return giveUp(FileResult::failure(name, file.errorString()));
        const bool written = writeAll(file);
        // A write refused on the way leaves its error on the file even when
        // the writer went on; the last buffered bytes fail at the flush.
        const bool flushed = written && file.flush() && file.error() == QFileDevice::NoError;
        if (!flushed) {
            const QString reason = file.error() != QFileDevice::NoError
                                       ? file.errorString()
                                       : tr("The new contents could not be written.");
            return giveUp(FileResult::failure(name, reason));
        }
        // A replacement holds its kind's limit as an open does: a file the
        // game would refuse to read again never takes the original's place.
        if (file.size() > sizeLimit(kind))
            return giveUp(grownPastLimit(name, kind));
    }
    // The data reaches the disk before the name moves to it, so a crash just
    // after leaves the old file or the whole new one, never an empty one.
    if (syncToDisk(fd) != 0)
        return giveUp(systemFailure(name, errno));
    // The temporary file is made 0600; the file it becomes keeps the mode of
    // the one it replaces, or gets an ordinary new file's.
    if (::fchmod(fd, mode) != 0)
        return giveUp(systemFailure(name, errno));
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return giveUp(systemFailure(name, errno));
    if (::renameat(folderFd, temporary.constData(), AT_FDCWD, QFile::encodeName(target).constData()) != 0)
        return giveUp(systemFailure(name, errno));
    ::close(folderFd);
    return FileResult::success(name);
}

FileResult GameFolder::replace(const QString &name, FileKind kind, const QByteArray &contents) const
{
    if (contents.size() > sizeLimit(kind))
        return grownPastLimit(name, kind);
    return replace(name, kind, [&contents](QIODevice &file) { return file.write(contents) == contents.size(); });
}

FileResult GameFolder::remove(const QString &name) const
{
    if (m_path.isEmpty())
        return noFolder(name);
    if (!isBareName(name))
        return badName(name);
    const QByteArray native = QFile::encodeName(filePath(name));
    struct stat entry {};
    if (::lstat(native.constData(), &entry) != 0)
        return errno == ENOENT ? missing(name) : systemFailure(name, errno);
    if (!S_ISREG(entry.st_mode) && !S_ISLNK(entry.st_mode))
        return notRegular(name);
    // A link goes, never its target.
    if (::unlink(native.constData()) != 0)
        return systemFailure(name, errno);
    return FileResult::success(name);
}

bool GameFolder::exists(const QString &name) const
{
    struct stat entry {};
    return !m_path.isEmpty() && isBareName(name) && ::stat(QFile::encodeName(filePath(name)).constData(), &entry) == 0
           && S_ISREG(entry.st_mode);
}

QStringList GameFolder::list(const QStringList &patterns) const
{
    if (m_path.isEmpty())
        return {};
    // QDir::Files leaves out pipes, devices and sockets (they are System),
    // but not a link to one: each name is checked as the door checks it.
    // The patterns are matched here rather than by QDir, which would build
    // a regular expression for each at every listing.
    QStringList names = QDir(m_path).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    names.removeIf([&](const QString &name) {
        return std::none_of(patterns.begin(), patterns.end(),
                            [&](const QString &pattern) { return matchesWildcard(name, pattern); })
               || !exists(name);
    });
    return names;
}

QStringList GameFolder::cleanLeftovers(const FolderLock &lock) const
{
    QStringList removed;
    if (m_path.isEmpty() || !lock.isHeld() || QDir::cleanPath(lock.folderPath()) != m_path)
        return removed;
    const QStringList names = QDir(m_path).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!isLeftover(name))
            continue;
        // Only a regular file itself goes: never a link, whatever its name.
        struct stat entry {};
        if (::lstat(QFile::encodeName(filePath(name)).constData(), &entry) != 0 || !S_ISREG(entry.st_mode))
            continue;
        const FileResult result = remove(name);
        if (passOver(result, QuietFailure::Leftovers))
            removed << name;
    }
    return removed;
}

FileResult GameFolder::grownPastLimit(const QString &name, FileKind kind)
{
    return FileResult::failure(name,
                               tr("It would grow past the largest such file the game writes (%1 MB). Move it out "
                                  "of the game's folder.")
                                   .arg(sizeLimit(kind) / MB),
                               FileFault::TooBig);
}

GameFolder::Entry GameFolder::stat(const QString &name) const
{
    Entry entry;
    if (m_path.isEmpty() || !isBareName(name))
        return entry;
    const QByteArray native = QFile::encodeName(filePath(name));
    struct stat found {};
    if (::lstat(native.constData(), &found) != 0)
        return entry;
    entry.kind = EntryKind::Other;
    if (S_ISLNK(found.st_mode)) {
        // Followed only as a write would follow it: to a file inside the folder.
        FileResult result;
        const QString target = writeTarget(m_path, name, result);
        if (!result || ::stat(QFile::encodeName(target).constData(), &found) != 0)
            return entry;
    }
    if (S_ISREG(found.st_mode)) {
        entry.kind = EntryKind::Regular;
        entry.size = found.st_size;
    }
    return entry;
}
