#pragma once

#include "core/files/file_result.h"

#include <QString>

class QIODevice;
class WordListSink;

// A plain list: one phrase a line, UTF-8 or Latin-1, LF or CR LF line ends.
// Blank lines are passed over; a line whose first character past the blanks
// is "#" is a note for the list's writer, not a phrase, passed over and told
// as such. A phrase that itself begins with "#" or a backslash is written with
// a backslash before it (as --export writes it), which the reader takes away.
namespace TextListReader {

constexpr QChar EscapeMark = u'\\';

FileResult read(QIODevice &device, WordListSink &sink);
// True when a line holds a phrase written with the escape mark before it.
bool isEscaped(QStringView line);
// A phrase as a list line, the escape mark before it where it needs one.
QString escaped(const QString &phrase);

} // namespace TextListReader
