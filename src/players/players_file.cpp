/*
 * Keeps the list of remembered player names. Reading returns the whole records as raw bytes;
 * remembering compares the new names with those records by key and appends the ones not found. The
 * versions without a device open the players file and pass it on to the others.
 */
#include "players/players_file.h"

#include "state/game_state.h"
#include "platform/fixed_text.h"
#include "platform/record_file.h"
#include "players/score_file.h"

#include <QFile>

#include <vector>

namespace {

bool openPlayers(QIODevice &file)
{
    // As every record file: created when missing, read even when read-only.
    return (file.isOpen() && file.isReadable()) || ensureOpen(file) || ensureOpen(file, QIODevice::ReadOnly);
}

} // namespace

bool readPlayerRecords(QByteArray &records)
{
    QFile file(PlayersFileName);
    return readPlayerRecords(file, records);
}

bool readPlayerRecords(QIODevice &file, QByteArray &records)
{
    records.clear();
    if (!openPlayers(file) || !RecordFile(file, PlayerRecordLength).readFrom(1, records))
        return false;
    // Integer division drops a partial tail: 100 bytes become 90.
    records.truncate(records.size() / PlayerRecordLength * PlayerRecordLength);
    return true;
}

bool rememberPlayers(GameState &state, const QStringList &names)
{
    QFile file(PlayersFileName);
    return rememberPlayers(file, state.scoreRecord, names);
}

bool rememberPlayers(QIODevice &file, ScoreRecord &buffer, const QStringList &names)
{
    if (!openPlayers(file))
        return false;
    RecordFile records(file, PlayerRecordLength);
    QByteArray all;
    if (!records.readFrom(1, all))
        return false;
    qint64 count = all.size() / PlayerRecordLength;

    // The key of each name as it would be stored: a name whose first 25
    // characters are blanks would be stored as a blank record.
    QStringList keys;
    // True means nothing is to be written for that name, so blank and unstorable names start out
    // true.
    std::vector<bool> known;
    for (const QString &name : names) {
        keys.append(nameKey(name));
        known.push_back(keys.last().isEmpty() || !canStoreName(name));
    }
    // A single scan settles all the names. When each is already known, nothing is written and even
    // a read-only file gives success.
    for (qint64 i = 0; i < count; ++i) {
        const char *stored = all.constData() + i * PlayerRecordLength;
        for (qsizetype n = 0; n < keys.size(); ++n) {
            if (!known[static_cast<size_t>(n)] && storedNameMatches(stored, keys[n]))
                known[static_cast<size_t>(n)] = true;
        }
    }

    for (qsizetype n = 0; n < names.size(); ++n) {
        // A key found earlier in the list is skipped: of "Ann" and "ANN", only the first is added.
        if (known[static_cast<size_t>(n)] || keys.indexOf(keys[n]) < n)
            continue;
        // Clears what the shared buffer held from another record; afterwards it keeps the last
        // name added.
        buffer = ScoreRecord{};
        buffer.name.store(names[n]);
        // Goes right behind the last whole record, over any partial tail: in a 100-byte file,
        // record 3 starts at byte 90.
        if (!records.write(count + 1, encodeScoreRecord(buffer)))
            return false;
        ++count;
    }
    return true;
}
