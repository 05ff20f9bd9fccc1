// A players file of any bytes: the remembered records, then two names
// confirmed into a copy in memory.

#include "fuzz_support.h"

#include "core/files/fixed_text.h"
#include "core/players/players_file.h"
#include "core/players/score_file.h"
#include "core/state/game_state.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QBuffer>
#include <QStringList>

#include <cstdint>

// Splits the input into two typed names and the file's bytes, reads the whole records back, then
// lets rememberPlayers write through the same buffer. Keys of the names stored beforehand seed a
// list that each appended record is checked against and then joins.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QStringList typed{QString::fromUtf8(Fuzz::bytesOf(input.ConsumeRandomLengthString(40))),
                            QString::fromUtf8(Fuzz::bytesOf(input.ConsumeRandomLengthString(40)))};
    const QByteArray before = Fuzz::bytesOf(input.ConsumeRemainingBytesAsString());
    const qsizetype count = before.size() / PlayerRecordLength;
    QByteArray after = before;
    QBuffer file(&after);

    QByteArray records;
    FUZZ_CHECK(readPlayerRecords(file, records));
    FUZZ_CHECK(records == before.left(count * PlayerRecordLength));
    QStringList names;
    for (qsizetype i = 0; i < count; ++i)
        names.append(QString::fromLatin1(before.mid(i * PlayerRecordLength, 25)));

    // The read may leave the buffer open, so it is closed before rememberPlayers gets it.
    file.close();
    FUZZ_CHECK(rememberPlayers(file, typed));
    // The whole records stay; new ones follow them, each name at most once.
    FUZZ_CHECK(after.left(count * PlayerRecordLength) == before.left(count * PlayerRecordLength));
    FUZZ_CHECK(after.size() >= before.size());
    QStringList keys;
    for (const QString &stored : names)
        keys.append(nameKey(stored));
    // Both counts round down: two whole records plus three stray bytes count as 2, and one new
    // name written over the strays makes 3, so added is 1.
    const qsizetype added = after.size() / PlayerRecordLength - count;
    FUZZ_CHECK(added >= 0 && added <= 2);
    for (qsizetype i = count; i < after.size() / PlayerRecordLength; ++i) {
        const QString key = nameKey(QString::fromLatin1(after.mid(i * PlayerRecordLength, 25)));
        FUZZ_CHECK(!key.isEmpty() && !keys.contains(key));
        keys.append(key);
    }
    // A partial tail may remain only when nothing was added.
    FUZZ_CHECK(after.size() == (count + added) * PlayerRecordLength || added == 0);
    // Names with an empty key or that cannot be stored are exempt.
    for (const QString &name : typed)
        FUZZ_CHECK(nameKey(name).isEmpty() || !canStoreName(name) || keys.contains(nameKey(name)));
    return 0;
}
