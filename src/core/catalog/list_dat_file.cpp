/*
 * Stores a typed phrase as the single record of its file, opening it through the play folder and
 * handing the open device to the second overload for the write.
 */
#include "core/catalog/list_dat_file.h"

#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/files/record_file.h"

#include <QFile>

namespace ListDatFile {

FileResult writeTypedPhrase(const GameFolder &folder, const QString &typed)
{
    QFile file;
    bool created = false;
    FileResult result = folder.openForWriting(FileName, FileKind::ListDat, file, &created);
    if (!result)
        return result;
    result = deviceResult(writeTypedPhrase(file, typed), FileName, file);
    if (result)
        return result;
    // A first write the disk refused leaves no empty "List.Dat" behind.
    file.close();
    // A file that was there before this call stays, even when the write failed.
    if (created)
        passOver(folder.remove(FileName), QuietFailure::EmptyFileLeft);
    return result;
}

bool writeTypedPhrase(QIODevice &file, const QString &typed)
{
    if (!ensureOpen(file))
        return false;
    // Writing to record 1 each time replaces the phrase before it.
    return RecordFile(file, RecordLength).write(1, fixedBytes(typed, RecordLength));
}

} // namespace ListDatFile
