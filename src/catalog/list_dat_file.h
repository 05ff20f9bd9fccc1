#pragma once

#include <QString>

class FixedText;
class QIODevice;

// "List.Dat": one 25-byte record, the last phrase typed in two-player mode,
// as typed (padded or cut to 25 characters). Nothing reads it back.
namespace ListDatFile {

inline const QString FileName = QStringLiteral("List.Dat");
inline constexpr int RecordLength = 25;

// Stores the typed text in the buffer and writes it as record 1, whole or
// not at all. False when the file cannot be opened or written; a file this
// call created is removed again when its write failed.
bool writeTypedPhrase(FixedText &buffer, const QString &typed);
bool writeTypedPhrase(QIODevice &file, FixedText &buffer, const QString &typed);

} // namespace ListDatFile
