#include "players/score_file.h"

#include "state/game_state.h"
#include "platform/fixed_text.h"
#include "platform/record_file.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace {

constexpr qint16 CounterLimit = std::numeric_limits<qint16>::max();

void bump(qint16 &counter)
{
    if (counter < CounterLimit)
        ++counter;
}

QString entryName(const QString &entry)
{
    return entry.mid(10, ScoreField::NameLength);
}

// The numeric value of the entry's first nine characters: its leading digits.
int entryCount(const QString &entry)
{
    int value = 0;
    for (qsizetype i = 0; i < 9 && i < entry.size() && entry.at(i).isDigit(); ++i)
        value = value * 10 + entry.at(i).digitValue();
    return value;
}

} // namespace

QString nameKey(const QString &name)
{
    // Names are stored one byte per character: key the name as it would be stored.
    const QString stored = QString::fromLatin1(name.left(ScoreField::NameLength).toLatin1());
    return trimBlanks(stored).toUpper();
}

void decodeScoreRecord(const QByteArray &bytes, ScoreRecord &record)
{
    QByteArray full = bytes.left(ScoreRecordLength);
    if (full.size() < ScoreRecordLength)
        full.append(QByteArray(ScoreRecordLength - full.size(), '\0'));
    record.name.storeBytes(full.mid(ScoreField::Name, ScoreField::NameLength));
    record.spare1 = int16At(full, ScoreField::Spare1);
    record.gamesWon = int16At(full, ScoreField::GamesWon);
    for (int k = 1; k <= 6; ++k)
        record.tally[k - 1] = int16At(full, tallyOffset(k));
    record.spare2 = int16At(full, ScoreField::Spare2);
    record.spare3 = int16At(full, ScoreField::Spare3);
}

QByteArray encodeScoreRecord(const ScoreRecord &record)
{
    QByteArray bytes(ScoreRecordLength, '\0');
    bytes.replace(ScoreField::Name, ScoreField::NameLength, record.name.bytes());
    putInt16(bytes, ScoreField::Spare1, record.spare1);
    putInt16(bytes, ScoreField::GamesWon, record.gamesWon);
    for (int k = 1; k <= 6; ++k)
        putInt16(bytes, tallyOffset(k), record.tally[k - 1]);
    putInt16(bytes, ScoreField::Spare2, record.spare2);
    putInt16(bytes, ScoreField::Spare3, record.spare3);
    return bytes;
}

bool recordWin(GameState &state, const QString &name, int standingCount)
{
    QFile file(ScoreFileName);
    return recordWin(file, state.scoreRecord, name, standingCount);
}

bool recordWin(QIODevice &file, ScoreRecord &record, const QString &name, int standingCount)
{
    if (!ensureOpen(file))
        return false;
    RecordFile records(file, ScoreRecordLength);
    QByteArray all;
    if (!records.readFrom(1, all))
        return false;
    const qint64 count = all.size() / ScoreRecordLength;

    const bool countsTally = standingCount >= 1 && standingCount <= 6;
    const QString key = nameKey(name);
    // Every record of the name is updated, not only the first.
    std::vector<qint64> written;
    for (qint64 i = 1; i <= count; ++i) {
        const QByteArray old = all.mid((i - 1) * ScoreRecordLength, ScoreRecordLength);
        decodeScoreRecord(old, record);
        if (nameKey(record.name.text()) != key)
            continue;
        bump(record.gamesWon);
        if (countsTally)
            bump(record.tally[standingCount - 1]);
        if (!records.write(i, encodeScoreRecord(record))) {
            // Put back the records already counted, so that no win counts
            // for some of the player's records and not for others.
            for (const qint64 w : written)
                records.write(w, all.mid((w - 1) * ScoreRecordLength, ScoreRecordLength));
            return false;
        }
        written.push_back(i);
    }
    if (!written.empty())
        return true;

    // A new player. Written behind the last whole record, so it replaces the
    // bytes of a trailing partial record, which nothing ever reads.
    record = ScoreRecord{};
    record.name.store(name);
    record.gamesWon = 1;
    if (countsTally)
        record.tally[standingCount - 1] = 1;
    return records.write(count + 1, encodeScoreRecord(record));
}

QString scoreEntry(qint16 gamesWon, const QByteArray &name)
{
    return QString::number(gamesWon).rightJustified(9, u'0') + QChar(9)
        + QString::fromLatin1(name.left(ScoreField::NameLength));
}

bool scoreEntryLess(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

std::vector<TopScore> topScores(const QByteArray &fileBytes, int rows)
{
    struct Entry
    {
        QString text;
        qsizetype position;
    };
    const qsizetype count = fileBytes.size() / ScoreRecordLength;
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(count));
    const char *data = fileBytes.constData();
    for (qsizetype i = 0; i < count; ++i) {
        const char *record = data + i * ScoreRecordLength;
        const QByteArray bytes = QByteArray::fromRawData(record, ScoreRecordLength);
        const QByteArray name(record + ScoreField::Name, ScoreField::NameLength);
        entries.push_back({scoreEntry(int16At(bytes, ScoreField::GamesWon), name), i});
    }

    // Taking the last entries of the ascending order backwards is taking the
    // first ones of the descending order, equal entries later in the file first.
    const auto takenFirst = [](const Entry &a, const Entry &b) {
        const int c = QString::compare(a.text, b.text, Qt::CaseInsensitive);
        return c > 0 || (c == 0 && a.position > b.position);
    };
    const auto taken = std::min<qsizetype>(std::max(rows, 0), count);
    std::partial_sort(entries.begin(), entries.begin() + taken, entries.end(), takenFirst);

    std::vector<TopScore> result;
    result.reserve(static_cast<size_t>(taken));
    for (qsizetype r = 0; r < taken; ++r) {
        const QString &text = entries[static_cast<size_t>(r)].text;
        result.push_back({entryName(text), entryCount(text)});
    }
    return result;
}

bool readTopScores(std::vector<TopScore> &rows)
{
    QFile file(ScoreFileName);
    return readTopScores(file, rows);
}

bool readTopScores(QIODevice &file, std::vector<TopScore> &rows)
{
    rows.clear();
    // Opened for writing too where it can be, so a missing file is created.
    if (!file.isOpen() && !ensureOpen(file) && !ensureOpen(file, QIODevice::ReadOnly))
        return false;
    QByteArray all;
    if (!RecordFile(file, ScoreRecordLength).readFrom(1, all))
        return false;
    rows = topScores(all);
    return true;
}
