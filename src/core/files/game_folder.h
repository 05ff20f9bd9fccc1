#pragma once

#include "core/files/file_result.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class FolderLock;
class QFile;
class QIODevice;

// The kinds of file the game keeps; each has its own size limit, past which a
// file is refused rather than read.
enum class FileKind { Settings, Catalog, Players, Scores, ListDat, Export, Picture, Sound, Printout };

// The folder the game plays in, and the one door to every file in it.
// - Names are bare file names resolved inside the folder; a name with a path
//   separator ('/' or '\'), "." or ".." is refused.
// - Only regular files are opened, checked on the opened descriptor, and an
//   open never blocks (a FIFO or a device is refused, never waited on).
// - A write never goes through a link that leads out of the folder; a link
//   whose target is inside it is written through.
// - A file larger than its kind's limit is refused with a message, for a
//   read, a write in place and a replacement alike (see sizeLimit for the
//   figures).
// - A whole-file replacement is written whole into a temporary file of the
//   game's own naming beside it (see TemporaryPrefix), flushed, synced and
//   checked, then renamed over the original in one step; the new file keeps
//   the original's mode, or gets the mode an ordinary new file gets (0666
//   less the umask).
// The process's working folder is never used.
class GameFolder
{
    Q_DECLARE_TR_FUNCTIONS(GameFolder)

public:
    // No folder: every file is refused until one is given.
    GameFolder() = default;
    // `path` should be absolute; it is used as given, never against the
    // process's working folder.
    explicit GameFolder(const QString &path);

    QString path() const { return m_path; }
    // The full path of a bare name inside the folder.
    QString filePath(const QString &name) const;
    // True when `name` is a bare file name the folder accepts.
    static bool isBareName(const QString &name);

    // Opens a file of the folder for reading; `file` is left open, unbuffered.
    // A missing file fails with FileFault::Missing.
    FileResult openForReading(const QString &name, FileKind kind, QFile &file) const;
    // Opens a file of the folder for reading and writing in place, creating it
    // empty when missing, unbuffered, so a refused write never lingers.
    // `created`, when given, says whether this call made the file.
    FileResult openForWriting(const QString &name, FileKind kind, QFile &file, bool *created = nullptr) const;
    // Opens a record file as the game opens every one: for reading and
    // writing, created empty when missing; for reading only when it cannot be
    // written (a read-only file, or a link out of the folder).
    FileResult openRecordFile(const QString &name, FileKind kind, QFile &file) const;
    // Replaces the whole file in one step; the original stays until then.
    // `writeAll` returning false cancels the replacement.
    FileResult replace(const QString &name, FileKind kind,
                       const std::function<bool(QIODevice &)> &writeAll) const;
    FileResult replace(const QString &name, FileKind kind, const QByteArray &contents) const;
    FileResult remove(const QString &name) const;
    // True when `name` is a regular file of the folder (through a link too).
    bool exists(const QString &name) const;

    // The regular files of the folder (hidden ones too) whose names match any
    // of the patterns ('*' any run of characters, '?' any one), case-blind,
    // in case-blind name order.
    QStringList list(const QStringList &patterns) const;

    // How every temporary file of a replacement begins: hidden, and a name
    // no player would give a file of their own. The whole name is the prefix,
    // up to 48 characters of the file replaced, '-' and six letters or digits.
    static constexpr char TemporaryPrefix[] = ".quibbets-save-";
    // Removes what a replacement killed half way left behind: regular files
    // named as the game names its temporary files, and nothing else, whatever
    // its name. Only while `lock` holds this folder for this process (no other
    // game can be writing one then); otherwise removes nothing. Returns the
    // names removed.
    QStringList cleanLeftovers(const FolderLock &lock) const;

    // A file outside the folder that the player chose (a sound, a picture):
    // the same checks for reading, by full path; a relative one is refused.
    static FileResult openOutsideForReading(const QString &path, FileKind kind, QFile &file);

    // The largest file of a kind the game reads or writes in place:
    // settings and List.Dat 1 MB (the game's own are 24 to 600 bytes), catalogs,
    // the players and score files, exports and printouts 256 MB (a score file
    // of two million players is 90 MB), pictures 32 MB, sounds 64 MB.
    static qint64 sizeLimit(FileKind kind);

    // The refusal of a file that would grow past its kind's limit.
    static FileResult grownPastLimit(const QString &name, FileKind kind);

    // What a name of the folder is, looked at without opening it. A link is
    // followed only as a write follows it, to a file inside the folder; one
    // that leads out of it or to nothing is Other.
    enum class EntryKind { Missing, Regular, Other };
    struct Entry
    {
        EntryKind kind = EntryKind::Missing;
        qint64 size = 0;  // of a regular file
    };
    Entry stat(const QString &name) const;

private:
    QString m_path;
};
