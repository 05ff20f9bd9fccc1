#include "core/players/score_file.h"

#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/files/record_file.h"
#include "core/state/records.h"

#include <QCoreApplication>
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

FileResult recordWin(const GameFolder &folder, const QString &name, int standingCount)
{
    QFile file;
    const FileResult opened = folder.openForWriting(ScoreFileName, FileKind::Scores, file);
    if (!opened)
        return opened;
    if (!canStoreName(name))
        return FileResult::failure(ScoreFileName,
                                   //: %1 is the player's name.
                                   QCoreApplication::translate("ScoreFile", "The name %1 holds characters the file cannot keep.")
                                       .arg(name),
                                   FileFault::Contents);
    return deviceResult(recordWin(file, name, standingCount), ScoreFileName, file);
}

bool recordWin(QIODevice &file, const QString &name, int standingCount)
{
    // A name the file cannot keep would be stored mangled, under another player's key.
    if (!canStoreName(name))
        return false;
    if (!ensureOpen(file))
        return false;
    RecordFile records(file, ScoreRecordLength);

    // One pass keeps the player's own records only, with their numbers.
    const QString key = nameKey(name);
    std::vector<std::pair<qint64, QByteArray>> mine;
    qint64 count = 0;
    const bool read = records.forEachChunk(1, [&](const char *chunk, qint64 n, qint64 number) {
        for (qint64 i = 0; i < n; ++i) {
            const char *stored = chunk + i * ScoreRecordLength;
            if (storedNameMatches(stored + ScoreField::Name, key))
                mine.emplace_back(number + i, QByteArray(stored, ScoreRecordLength));
        }
        count = number + n - 1;
        return true;
    });
    if (!read)
        return false;

    const bool countsTally = standingCount >= 1 && standingCount <= 6;
    ScoreRecord record;
    // Every record of the name is updated, not only the first.
    for (size_t w = 0; w < mine.size(); ++w) {
        decodeScoreRecord(mine[w].second, record);
        bump(record.gamesWon);
        if (countsTally)
            bump(record.tally[standingCount - 1]);
        if (!records.write(mine[w].first, encodeScoreRecord(record))) {
            // Put back the records already counted, so that no win counts
            // for some of the player's records and not for others.
            for (size_t back = 0; back < w; ++back)
                records.write(mine[back].first, mine[back].second);
            return false;
        }
    }
    if (!mine.empty())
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

namespace {

// The best rows seen so far, fed record by record. The table is the end of
// the entries sorted ascending without regard to case, equal entries in file
// order: best first, a later record goes before an equal one kept earlier.
class BestRows
{
public:
    explicit BestRows(int rows) : m_wanted(static_cast<size_t>(std::max(rows, 0))) { m_best.reserve(m_wanted + 1); }

    void add(const char *records, qint64 count)
    {
        for (qint64 i = 0; i < count && m_wanted > 0; ++i)
            addOne(records + i * ScoreRecordLength);
    }

    std::vector<TopScore> rows() const
    {
        std::vector<TopScore> result;
        result.reserve(m_best.size());
        for (const Entry &entry : m_best)
            result.push_back({QString::fromLatin1(entry.data() + CountWidth + 1, ScoreField::NameLength),
                              entryCount(entry)});
        return result;
    }

private:
    // A later record ranks ahead of a kept one it is not below.
    static bool ranksAhead(const Entry &later, const Entry &kept)
    {
        return compareCaseBlind(kept.data(), later.data(), EntryLength) <= 0;
    }

    void addOne(const char *record)
    {
        if (m_best.size() == m_wanted) {
            // Most records rank below the rows kept, and their count alone
            // says so: digits and the minus sign have no case, so the bytes
            // order as the case-blind comparison does.
            char countText[CountWidth];
            writeCount(record, countText);
            if (std::memcmp(countText, m_best.back().data(), CountWidth) < 0)
                return;
        }
        const Entry entry = entryOf(record);
        if (m_best.size() == m_wanted && !ranksAhead(entry, m_best.back()))
            return;
        const auto at = std::find_if(m_best.begin(), m_best.end(),
                                     [&](const Entry &kept) { return ranksAhead(entry, kept); });
        if (static_cast<size_t>(at - m_best.begin()) >= m_wanted)
            return;
        m_best.insert(at, entry);
        if (m_best.size() > m_wanted)
            m_best.pop_back();
    }

    size_t m_wanted;
    std::vector<Entry> m_best;
};

} // namespace

std::vector<TopScore> topScores(const QByteArray &fileBytes, int rows)
{
    BestRows best(rows);
    best.add(fileBytes.constData(), fileBytes.size() / ScoreRecordLength);
    return best.rows();
}

FileResult readTopScores(const GameFolder &folder, std::vector<TopScore> &rows)
{
    rows.clear();
    QFile file;
    // Created empty when missing, as every record file.
    const FileResult opened = folder.openRecordFile(ScoreFileName, FileKind::Scores, file);
    if (!opened)
        return opened;
    return deviceResult(readTopScores(file, rows), ScoreFileName, file);
}

bool readTopScores(QIODevice &file, std::vector<TopScore> &rows)
{
    rows.clear();
    if (!file.isOpen() && !ensureOpen(file, QIODevice::ReadOnly))
        return false;
    BestRows best(TopScoreRows);
    const bool read = RecordFile(file, ScoreRecordLength).forEachChunk(1, [&](const char *records, qint64 count, qint64) {
        best.add(records, count);
        return true;
    });
    if (!read)
        return false;
    rows = best.rows();
    return true;
}
