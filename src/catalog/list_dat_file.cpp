/*
 * Writes the typed phrase over record 1 of a small file; the version without a device opens the
 * file by name and cleans up after a failed write.
 */
#include "catalog/list_dat_file.h"

#include "platform/fixed_text.h"
#include "platform/record_file.h"

#include <QFile>

namespace ListDatFile {

bool writeTypedPhrase(FixedText &buffer, const QString &typed)
{
    QFile file(FileName);
    // Must be asked before the write, because opening the file for writing can create it.
    const bool existed = file.exists();
    if (writeTypedPhrase(file, buffer, typed))
        return true;
    // A first write the disk refused leaves no empty "List.Dat" behind.
    file.close();
    if (!existed)
        file.remove();
    return false;
}

bool writeTypedPhrase(QIODevice &file, FixedText &buffer, const QString &typed)
{
    buffer.store(typed);
    if (!ensureOpen(file))
        return false;
    return RecordFile(file, RecordLength).write(1, buffer.bytes());
}

} // namespace ListDatFile
