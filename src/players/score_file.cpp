#include "players/score_file.h"

#include "state/game_state.h"
#include "platform/fixed_text.h"
#include "platform/record_file.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>

namespace {

constexpr qint16 CounterLimit = std::numeric_limits<qint16>::max();

void bump(qint16 &counter)
{
    if (counter < CounterLimit)
        ++counter;
}

// The text a record is ranked by, in its Latin-1 bytes: the count
// zero-padded to nine characters, a Tab, then the 25 characters of the name.
constexpr int CountWidth = 9;
constexpr int EntryLength = CountWidth + 1 + ScoreField::NameLength;
using Entry = std::array<char, EntryLength>;

// The count part of a record's entry, written into its first nine characters.
void writeCount(const char *record, char *out)
{
    const int gamesWon = qFromLittleEndian<qint16>(record + ScoreField::GamesWon);
    char digits[8];
    const auto written = std::to_chars(digits, digits + sizeof digits, gamesWon).ptr - digits;
    // Padded on the left as it stands, so a negative count reads "0000000-5".
    const auto pad = CountWidth - written;
    std::fill_n(out, pad, '0');
    std::copy_n(digits, written, out + pad);
}

Entry entryOf(const char *record)
{
    Entry entry;
    writeCount(record, entry.data());
    entry[CountWidth] = '\t';
    std::copy_n(record + ScoreField::Name, ScoreField::NameLength, entry.begin() + CountWidth + 1);
    return entry;
}

// The numeric value of the entry's count: its leading digits.
int entryCount(const Entry &entry)
{
    int value = 0;
    for (int i = 0; i < CountWidth && entry[static_cast<size_t>(i)] >= '0' && entry[static_cast<size_t>(i)] <= '9'; ++i)
        value = value * 10 + (entry[static_cast<size_t>(i)] - '0');
    return value;
}

} // namespace

QString nameKey(const QString &name)
{
    return upperEachCharacter(trimBlanks(name.left(ScoreField::NameLength)));
}

bool canStoreName(const QString &name)
{
    return fitsLatin1(name.left(ScoreField::NameLength));
}

bool storedNameMatches(const char *storedName, const QString &key)
{
    qsizetype start = 0;
    qsizetype end = ScoreField::NameLength;
    while (start < end && storedName[start] == ' ')
        ++start;
    while (end > start && storedName[end - 1] == ' ')
        --end;
    if (end - start != key.size())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar stored(static_cast<char16_t>(static_cast<unsigned char>(storedName[start + i])));
        if (stored.toUpper() != key.at(i))
            return false;
    }
    return true;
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
    // A name the file cannot keep would be stored mangled, under another player's key.
    if (!canStoreName(name))
        return false;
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
        const char *stored = all.constData() + (i - 1) * ScoreRecordLength;
        if (!storedNameMatches(stored + ScoreField::Name, key))
            continue;
        decodeScoreRecord(QByteArray(stored, ScoreRecordLength), record);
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

std::vector<TopScore> topScores(const QByteArray &fileBytes, int rows)
{
    // One pass keeping the best rows only. The table is the end of the
    // entries sorted ascending without regard to case, equal entries in file
    // order: best first, a later record goes before an equal one kept earlier.
    const qsizetype count = fileBytes.size() / ScoreRecordLength;
    const auto wanted = static_cast<size_t>(std::max(rows, 0));
    std::vector<Entry> best;
    best.reserve(std::min(wanted, static_cast<size_t>(count)) + 1);
    // A later record ranks ahead of a kept one it is not below.
    const auto ranksAhead = [](const Entry &later, const Entry &kept) {
        return compareCaseBlind(kept.data(), later.data(), EntryLength) <= 0;
    };
    for (qsizetype i = 0; i < count; ++i) {
        const char *record = fileBytes.constData() + i * ScoreRecordLength;
        if (best.size() == wanted) {
            if (wanted == 0)
                break;
            // Most records rank below the rows kept, and their count alone
            // says so: digits and the minus sign have no case, so the bytes
            // order as the case-blind comparison does.
            char countText[CountWidth];
            writeCount(record, countText);
            if (std::memcmp(countText, best.back().data(), CountWidth) < 0)
                continue;
        }
        const Entry entry = entryOf(record);
        if (best.size() == wanted && !ranksAhead(entry, best.back()))
            continue;
        const auto at = std::find_if(best.begin(), best.end(), [&](const Entry &kept) { return ranksAhead(entry, kept); });
        if (static_cast<size_t>(at - best.begin()) >= wanted)
            continue;
        best.insert(at, entry);
        if (best.size() > wanted)
            best.pop_back();
    }

    std::vector<TopScore> result;
    result.reserve(best.size());
    for (const Entry &entry : best)
        result.push_back({QString::fromLatin1(entry.data() + CountWidth + 1, ScoreField::NameLength), entryCount(entry)});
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
