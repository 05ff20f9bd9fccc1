/*
 * Stores sound file names in fixed-length records numbered from 1. The folder overload opens the
 * file and hands it to the device overload, which writes name by name. For a name that does not
 * fit, the record is read first, and its content decides whether it stays or gets a default.
 */
#include "core/media/sound_records.h"

#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/state/game_sound.h"
#include "core/files/record_file.h"
#include "core/state/records.h"

#include <QFile>

namespace SoundRecords {

namespace {

// The name record n holds, trimmed; empty when it holds none or is not a
// whole record of the file.
QString heldName(const RecordFile &records, qint64 n)
{
    QByteArray bytes;
    if (n > records.recordCount() || !records.read(n, bytes))
        return {};
    return trimStored(QString::fromLatin1(bytes));
}

} // namespace

bool fits(const QString &text)
{
    return text.size() <= SoundFile::RecordLength && fitsLatin1(text);
}

FileResult write(const GameFolder &folder, const QStringList &files, QStringList *kept)
{
    QFile file;
    const FileResult opened = folder.openForWriting(SoundFile::Name, FileKind::Settings, file);
    if (!opened)
        return opened;
    return deviceResult(write(file, files, kept), SoundFile::Name, file);
}

bool write(QIODevice &file, const QStringList &files, QStringList *kept)
{
    if (kept)
        kept->clear();
    if (!ensureOpen(file))
        return false;
    RecordFile records(file, SoundFile::RecordLength);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const qint64 n = i + 1;
        QString name = files[i];
        if (!fits(name)) {
            name = heldName(records, n);
            // A name past the known sounds has no default, so it is skipped even when its record
            // is empty; this also keeps the AllGameSounds index below in range.
            if (!name.isEmpty() || i >= qsizetype(GameSoundCount)) {
                // Skipped names are reported too, so kept[i] goes on matching files[i].
                if (kept)
                    kept->append(name);
                continue;
            }
            name = defaultSoundName(AllGameSounds[static_cast<size_t>(i)]);
        }
        if (!records.write(n, fixedBytes(name, SoundFile::RecordLength)))
            return false;
        if (kept)
            kept->append(trimBlanks(name));
    }
    return true;
}

} // namespace SoundRecords
