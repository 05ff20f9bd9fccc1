#include "media/sound_records.h"

#include "platform/fixed_text.h"
#include "platform/record_file.h"
#include "state/records.h"

#include <QFile>

namespace SoundRecords {

bool fits(const QString &text)
{
    return text.size() <= SoundFile::RecordLength && fitsLatin1(text);
}

bool write(FixedText &buffer, const QStringList &files)
{
    QFile file;
    return openRecordFile(file, SoundFile::Name) && write(file, buffer, files);
}

bool write(QIODevice &file, FixedText &buffer, const QStringList &files)
{
    if (!ensureOpen(file))
        return false;
    RecordFile records(file, SoundFile::RecordLength);
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!fits(files[i]))
            continue;
        buffer.store(files[i]);
        if (!records.write(i + 1, buffer.bytes()))
            return false;
    }
    return true;
}

} // namespace SoundRecords
