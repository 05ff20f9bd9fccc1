#pragma once

#include "core/files/file_result.h"

class QIODevice;
class WordListSink;

// A KVTML 2.0 vocabulary file, the open XML format of desktop learning
// programs. Each lesson (a container directly under <lessons>, with the
// entries of the containers inside it) is a category, in file order; its
// entries' texts in the first language (<translation id="0"><text>) are its
// phrases. The title is <information><title>. A file without lessons gives
// its entries as one list without categories; an entry in no lesson of a
// file that has lessons is passed over.
// The file is read as it stands: nothing is fetched, and a file that
// declares entities is refused rather than expanded.
namespace KvtmlListReader {

FileResult read(QIODevice &device, WordListSink &sink);

} // namespace KvtmlListReader
