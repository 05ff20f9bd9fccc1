#pragma once

#include "platform/file_result.h"

class QIODevice;
class WordListSink;

// A plain list: one phrase a line, UTF-8 or Latin-1, LF or CR LF line ends.
// Blank lines and lines whose first character past the blanks is "#" are
// notes for the list's writer, not phrases.
namespace TextListReader {

FileResult read(QIODevice &device, WordListSink &sink);

} // namespace TextListReader
