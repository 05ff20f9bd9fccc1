#pragma once

#include "core/files/file_result.h"

class QIODevice;
class WordListSink;

// A list in comma-separated values (RFC 4180: fields in double quotes may
// hold commas, line breaks and doubled quotes), UTF-8 or Latin-1. The first
// row names the columns: the one named "category" gives each phrase's
// category and the one named "phrase" the phrase, in any case and order;
// other columns are passed over. Blank rows are skipped.
namespace CsvListReader {

FileResult read(QIODevice &device, WordListSink &sink);

// The message for a file whose first row lacks either column.
QString missingColumnsProblem();

} // namespace CsvListReader
