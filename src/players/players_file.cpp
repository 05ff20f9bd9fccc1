#include "players/players_file.h"

#include "state/game_state.h"
#include "platform/fixed_text.h"
#include "platform/record_file.h"
#include "players/score_file.h"

#include <QFile>

namespace {

bool readAllRecords(QFile &file, QByteArray &all, qint64 &count)
{
    count = file.size() / PlayerRecordLength;
    all = file.readAll();
    return all.size() >= count * PlayerRecordLength;
}

} // namespace

bool readPlayerNames(GameState &state, QStringList &names)
{
    names.clear();
    QFile file;
    QByteArray all;
    qint64 count = 0;
    if (!openRecordFile(file, PlayersFileName) || !readAllRecords(file, all, count))
        return false;
    for (qint64 i = 0; i < count; ++i) {
        state.scoreRecord.name.storeBytes(all.mid(i * PlayerRecordLength, ScoreField::NameLength));
        names.append(state.scoreRecord.name.text());
    }
    return true;
}

bool rememberPlayers(GameState &state, const QStringList &names)
{
    QFile file;
    QByteArray all;
    qint64 count = 0;
    if (!openRecordFile(file, PlayersFileName) || !readAllRecords(file, all, count))
        return false;
    QStringList keys;
    for (qint64 i = 0; i < count; ++i)
        keys.append(nameKey(QString::fromLatin1(all.mid(i * PlayerRecordLength, ScoreField::NameLength))));

    RecordFile records(file, PlayerRecordLength);
    for (const QString &name : names) {
        const QString key = nameKey(name);
        if (keys.contains(key) || trimBlanks(name).isEmpty())
            continue;
        state.scoreRecord = ScoreRecord{};
        state.scoreRecord.name.store(name);
        if (!records.write(count + 1, encodeScoreRecord(state.scoreRecord)))
            return false;
        ++count;
        keys.append(key);
    }
    return true;
}
