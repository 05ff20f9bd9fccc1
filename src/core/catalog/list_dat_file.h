#pragma once

#include "core/files/file_result.h"
#include "core/files/fixed_text.h"

#include <QString>

class GameFolder;
class QIODevice;

// "List.Dat": one 25-byte record, the last phrase typed in two-player mode,
// as typed (padded or cut to 25 characters). Nothing reads it back.
namespace ListDatFile {

inline const QString FileName = QStringLiteral("List.Dat");
inline constexpr int RecordLength = PhraseLength;  // the record is one phrase

// Writes the typed text, padded or cut to 25 characters, as record 1, whole
// or not at all. A failure when the file cannot be opened or written; a file
// this call created is removed again when its write failed.
FileResult writeTypedPhrase(const GameFolder &folder, const QString &typed);
bool writeTypedPhrase(QIODevice &file, const QString &typed);

} // namespace ListDatFile
