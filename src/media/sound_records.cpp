/*
 * Stores sound file names in numbered records of fixed length; the folder version opens the file,
 * and the device version does the writing.
 */
#include "media/sound_records.h"

#include "platform/fixed_text.h"
#include "platform/game_folder.h"
#include "platform/record_file.h"
#include "state/records.h"

#include <QFile>

namespace SoundRecords {

bool fits(const QString &text)
{
    // Latin-1 takes one byte per character, so the character count is also the byte count.
    return text.size() <= SoundFile::RecordLength && fitsLatin1(text);
}

FileResult write(const GameFolder &folder, const QStringList &files)
{
    QFile file;
    const FileResult opened = folder.openForWriting(SoundFile::Name, FileKind::Settings, file);
    if (!opened)
        return opened;
    return deviceResult(write(file, files), SoundFile::Name, file);
}

bool write(QIODevice &file, const QStringList &files)
{
    if (!ensureOpen(file))
        return false;
    RecordFile records(file, SoundFile::RecordLength);
    for (qsizetype i = 0; i < files.size(); ++i) {
        // The index still advances, so later names keep their places: with files[1] skipped,
        // files[2] goes into record 3.
        if (!fits(files[i]))
            continue;
        if (!records.write(i + 1, fixedBytes(files[i], SoundFile::RecordLength)))
            return false;
    }
    return true;
}

} // namespace SoundRecords
