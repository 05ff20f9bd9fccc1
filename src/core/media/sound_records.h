#pragma once

#include "core/files/file_result.h"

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

// Writes files[i] into record i + 1. A name that does not fit is never
// written: its record keeps the name it holds, and a record that holds none
// (never written, blank, or past the end of the file) gets the sound's
// default name, so the next start plays the default sound for it and a
// short file still supplies the other sounds. `kept`, when given, receives
// for each name the name its record holds afterwards, trimmed: the name
// itself when it fitted. Each record is written whole or not at all, and
// the first failed write ends the run, so a record is never written after
// one that failed. A failure when the file cannot be opened (a link out of
// the folder, say) or a write failed.
FileResult write(const GameFolder &folder, const QStringList &files, QStringList *kept = nullptr);
bool write(QIODevice &file, const QStringList &files, QStringList *kept = nullptr);

} // namespace SoundRecords
