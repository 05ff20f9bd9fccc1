#pragma once

#include <QString>
#include <QStringList>

class FixedText;
class QIODevice;

// The four sound records of "Sound.CFG" (SoundFile) as Sound Setup stores
// them: record k names the file of the k-th game sound.
namespace SoundRecords {

// True when a file name can be kept in a record: at most 100 characters, each
// one byte. Cut or mangled, a path would name some other file.
bool fits(const QString &text);

// Writes files[i] into record i + 1 through `buffer`; a name that does not
// fit is left out and its record stays as it was. Each record is written
// whole or not at all, and the first failed write ends the run, so a record
// is never written after one that failed. False when the file cannot be
// opened or a write failed.
bool write(FixedText &buffer, const QStringList &files);
bool write(QIODevice &file, FixedText &buffer, const QStringList &files);

} // namespace SoundRecords
