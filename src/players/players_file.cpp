#include "players/players_file.h"

#include "state/game_state.h"
#include "platform/fixed_text.h"
#include "platform/record_file.h"
#include "players/score_file.h"

#include <QFile>

namespace {

bool openPlayers(QIODevice &file)
{
    // As every record file: created when missing, read even when read-only.
    return (file.isOpen() && file.isReadable()) || ensureOpen(file) || ensureOpen(file, QIODevice::ReadOnly);
}

} // namespace

bool readPlayerNames(GameState &state, QStringList &names)
{
    QFile file(PlayersFileName);
    return readPlayerNames(file, state.scoreRecord.name, names);
}

bool readPlayerNames(QIODevice &file, FixedText &nameBuffer, QStringList &names)
{
    names.clear();
    QByteArray all;
    if (!openPlayers(file) || !RecordFile(file, PlayerRecordLength).readFrom(1, all))
        return false;
    for (qsizetype at = 0; at < all.size(); at += PlayerRecordLength) {
        nameBuffer.storeBytes(all.mid(at, ScoreField::NameLength));
        names.append(nameBuffer.text());
    }
    return true;
}

bool rememberPlayers(GameState &state, const QStringList &names)
{
    QFile file(PlayersFileName);
    return rememberPlayers(file, state.scoreRecord, names);
}

bool rememberPlayers(QIODevice &file, ScoreRecord &buffer, const QStringList &names)
{
    QByteArray all;
    if (!openPlayers(file))
        return false;
    RecordFile records(file, PlayerRecordLength);
    if (!records.readFrom(1, all))
        return false;
    qint64 count = all.size() / PlayerRecordLength;
    QStringList keys;
    for (qint64 i = 0; i < count; ++i)
        keys.append(nameKey(QString::fromLatin1(all.mid(i * PlayerRecordLength, ScoreField::NameLength))));

    for (const QString &name : names) {
        const QString key = nameKey(name);
        // The key is the name as it would be stored: a name whose first 25
        // characters are blanks would be stored as a blank record.
        if (keys.contains(key) || key.isEmpty())
            continue;
        buffer = ScoreRecord{};
        buffer.name.store(name);
        if (!records.write(count + 1, encodeScoreRecord(buffer)))
            return false;
        ++count;
        keys.append(key);
    }
    return true;
}
