// A score file of any bytes: the top-five table, then a win recorded into
// a copy in memory, checked record by record against the file as it was.

#include "fuzz_support.h"

#include "core/files/record_file.h"
#include "core/players/score_file.h"
#include "core/state/game_state.h"

#include <QBuffer>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <limits>

namespace {

qint16 bumped(qint16 counter)
{
    return counter < std::numeric_limits<qint16>::max() ? static_cast<qint16>(counter + 1) : counter;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int standing = input.ConsumeIntegralInRange(0, 7);
    const QString name = QString::fromUtf8(Fuzz::bytesOf(input.ConsumeRandomLengthString(40)));
    const QByteArray before = Fuzz::bytesOf(input.ConsumeRemainingBytesAsString());
    const qsizetype count = before.size() / ScoreRecordLength;

    // The table: at most five rows, best first.
    const std::vector<TopScore> rows = topScores(before);
    FUZZ_CHECK(static_cast<qsizetype>(rows.size()) == std::min<qsizetype>(count, TopScoreRows));
    for (const TopScore &row : rows)
        FUZZ_CHECK(row.name.size() == ScoreField::NameLength && row.gamesWon >= 0);
    for (size_t r = 1; r < rows.size(); ++r)
        FUZZ_CHECK(rows[r - 1].gamesWon >= rows[r].gamesWon);

    // The same through a device, then the win recorded into a copy.
    QByteArray after = before;
    QBuffer file(&after);
    std::vector<TopScore> read;
    FUZZ_CHECK(readTopScores(file, read));
    FUZZ_CHECK(read.size() == rows.size());
    for (size_t r = 0; r < rows.size(); ++r)
        FUZZ_CHECK(read[r].name == rows[r].name && read[r].gamesWon == rows[r].gamesWon);
    file.close();

    if (!canStoreName(name)) {
        // Refused whole: a mangled name could count for another player.
        FUZZ_CHECK(!recordWin(file, name, standing));
        FUZZ_CHECK(after == before);
        return 0;
    }
    FUZZ_CHECK(recordWin(file, name, standing));

    // Every record of the name counts the win; every other byte stays.
    const QString key = nameKey(name);
    bool found = false;
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray old = before.mid(i * ScoreRecordLength, ScoreRecordLength);
        const QByteArray now = after.mid(i * ScoreRecordLength, ScoreRecordLength);
        const QString storedName = QString::fromLatin1(old.left(ScoreField::NameLength));
        if (nameKey(storedName) != key) {
            FUZZ_CHECK(now == old);
            continue;
        }
        found = true;
        QByteArray expected = old;
        putInt16(expected, ScoreField::GamesWon, bumped(int16At(old, ScoreField::GamesWon)));
        if (standing >= 1 && standing <= 6)
            putInt16(expected, tallyOffset(standing), bumped(int16At(old, tallyOffset(standing))));
        FUZZ_CHECK(now == expected);
    }
    if (found) {
        FUZZ_CHECK(after.size() == before.size());
        FUZZ_CHECK(after.mid(count * ScoreRecordLength) == before.mid(count * ScoreRecordLength));
    } else {
        // A new record behind the last whole one, over any partial record.
        FUZZ_CHECK(after.size() == std::max<qsizetype>(before.size(), (count + 1) * ScoreRecordLength));
        const QByteArray added = after.mid(count * ScoreRecordLength, ScoreRecordLength);
        FUZZ_CHECK(nameKey(QString::fromLatin1(added.left(ScoreField::NameLength))) == key);
        FUZZ_CHECK(int16At(added, ScoreField::GamesWon) == 1);
    }
    return 0;
}
