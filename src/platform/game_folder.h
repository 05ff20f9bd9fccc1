#pragma once

#include "platform/file_result.h"

#include <QString>
#include <QStringList>

#include <functional>

class QFile;
class QIODevice;

// The kinds of file the game keeps; each has its own size limit, past which a
// file is refused rather than read.
enum class FileKind { Settings, Catalog, Players, Scores, ListDat, Export, Picture, Sound, Printout };

// The folder the game plays in, and the one door to every file in it.
// - Names are bare file names resolved inside the folder; a name with a path
//   separator, "." or ".." is refused.
// - Only regular files are opened, checked on the opened descriptor, and an
//   open never blocks (a FIFO or a device is refused, never waited on).
// - A write never goes through a link that leads out of the folder.
// - A file larger than its kind's limit is refused with a message.
// - A whole-file replacement goes through QSaveFile, flushed and checked, and
//   the new file gets the mode an ordinary new file gets.
// The process's working folder is never used.
class GameFolder
{
public:
    explicit GameFolder(const QString &path);

    QString path() const { return m_path; }
    // The full path of a bare name inside the folder.
    QString filePath(const QString &name) const;

    // Opens a file of the folder for reading; `file` is left open, unbuffered.
    FileResult openForReading(const QString &name, FileKind kind, QFile &file) const;
    // Opens a file of the folder for reading and writing in place, creating it
    // empty when missing, unbuffered, so a refused write never lingers.
    FileResult openForWriting(const QString &name, FileKind kind, QFile &file) const;
    // Replaces the whole file in one step; the original stays until then.
    FileResult replace(const QString &name, FileKind kind,
                       const std::function<bool(QIODevice &)> &writeAll) const;
    FileResult remove(const QString &name) const;
    bool exists(const QString &name) const;

    // The regular files of the folder whose names match any of the patterns,
    // case-blind, in case-blind name order.
    QStringList list(const QStringList &patterns) const;

    // Removes what a replacement killed half way left behind.
    void cleanLeftovers() const;

    // A file outside the folder that the player chose (a sound, a picture):
    // the same checks for reading, by full path.
    static FileResult openOutsideForReading(const QString &path, FileKind kind, QFile &file);

    // The largest file of a kind the game reads.
    static qint64 sizeLimit(FileKind kind);

private:
    QString m_path;
};
