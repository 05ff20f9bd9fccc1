#pragma once

#include "platform/file_result.h"

#include <QString>
#include <QStringList>

class GameFolder;
class QIODevice;

// The four sound records of "Sound.CFG" (SoundFile) as Sound Setup stores
// them: record k names the file of the k-th game sound.
namespace SoundRecords {

// True when a file name can be kept in a record: at most 100 characters, each
// one byte. Cut or mangled, a path would name some other file.
bool fits(const QString &text);

// Writes files[i] into record i + 1; a name that does not fit is left out
// and its record stays as it was. Each record is written whole or not at
// all, and the first failed write ends the run, so a record is never written
// after one that failed. A failure when the file cannot be opened (a link out
// of the folder, say) or a write failed.
FileResult write(const GameFolder &folder, const QStringList &files);
bool write(QIODevice &file, const QStringList &files);

} // namespace SoundRecords
