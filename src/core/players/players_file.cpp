/*
 * Reads the player records and appends names that are not among them yet. The folder overloads
 * open the file and pass it to the device overloads, which do the work. Remembering names takes
 * one full scan before the first write, because the scan both marks the known names and finds
 * where new records go. The first name in order is picked from record bytes in memory, without
 * touching a file.
 */
#include "core/players/players_file.h"

#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/files/record_file.h"
#include "core/players/score_file.h"
#include "core/state/records.h"

#include <QFile>

#include <vector>

namespace {

bool openPlayers(QIODevice &file)
{
    // As every record file: created when missing, read even when read-only.
    return (file.isOpen() && file.isReadable()) || ensureOpen(file) || ensureOpen(file, QIODevice::ReadOnly);
}

} // namespace

FileResult readPlayerRecords(const GameFolder &folder, QByteArray &records)
{
    records.clear();
    QFile file;
    // Created empty when missing, as every record file.
    const FileResult opened = folder.openRecordFile(PlayersFileName, FileKind::Players, file);
    if (!opened)
        return opened;
    return deviceResult(readPlayerRecords(file, records), PlayersFileName, file);
}

bool readPlayerRecords(QIODevice &file, QByteArray &records)
{
    records.clear();
    if (!openPlayers(file) || !RecordFile(file, PlayerRecordLength).readFrom(1, records))
        return false;
    // Integer division drops an incomplete last record: two records and 5 stray bytes become two
    // records.
    records.truncate(records.size() / PlayerRecordLength * PlayerRecordLength);
    return true;
}

FileResult rememberPlayers(const GameFolder &folder, const QStringList &names)
{
    QFile file;
    const FileResult opened = folder.openForWriting(PlayersFileName, FileKind::Players, file);
    if (!opened)
        return opened;
    return deviceResult(rememberPlayers(file, names), PlayersFileName, file);
}

bool rememberPlayers(QIODevice &file, const QStringList &names)
{
    if (!openPlayers(file))
        return false;
    RecordFile records(file, PlayerRecordLength);

    // The key of each name as it would be stored: a name whose first 25
    // characters are blanks would be stored as a blank record.
    QStringList keys;
    // True means nothing to append: the name is blank, cannot be stored, or was found in the scan.
    std::vector<bool> known;
    for (const QString &name : names) {
        keys.append(nameKey(name));
        known.push_back(keys.last().isEmpty() || !canStoreName(name));
    }
    qint64 count = 0;
    const bool read = records.forEachChunk(1, [&](const char *chunk, qint64 n, qint64 number) {
        for (qint64 i = 0; i < n; ++i) {
            const char *stored = chunk + i * PlayerRecordLength;
            for (qsizetype k = 0; k < keys.size(); ++k) {
                if (!known[static_cast<size_t>(k)] && storedNameMatches(stored, keys[k]))
                    known[static_cast<size_t>(k)] = true;
            }
        }
        // Number of the chunk's last record: a chunk of 3 starting at record 5 gives 7. Without
        // chunks it stays 0, so the first new name becomes record 1.
        count = number + n - 1;
        return true;
    });
    if (!read)
        return false;

    for (qsizetype n = 0; n < names.size(); ++n) {
        // The first index of an equal key is lower than n for a repeat, so keys A, B, A append at
        // most two records.
        if (known[static_cast<size_t>(n)] || keys.indexOf(keys[n]) < n)
            continue;
        ScoreRecord record;
        record.name.store(names[n]);
        if (!records.write(count + 1, encodeScoreRecord(record)))
            return false;
        // Advances only after a successful write; names appended before a failure stay in the
        // file.
        ++count;
    }
    return true;
}

QString firstRememberedName(const QByteArray &records)
{
    const qsizetype count = records.size() / PlayerRecordLength;
    if (count == 0)
        return {};
    const char *first = records.constData();
    for (qsizetype i = 1; i < count; ++i) {
        const char *name = records.constData() + i * PlayerRecordLength;
        // Strictly less, so among names that compare equal the earliest record wins.
        if (compareCaseBlind(name, first, ScoreField::NameLength) < 0)
            first = name;
    }
    return QString::fromLatin1(first, ScoreField::NameLength);
}
