// "List.Dat" of any bytes with any typed phrase written into a copy in
// memory: record 1 holds the phrase, every later byte stays.

#include "fuzz_support.h"

#include "core/catalog/list_dat_file.h"
#include "core/files/fixed_text.h"

#include <QBuffer>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString typed = QString::fromUtf8(Fuzz::bytesOf(input.ConsumeRandomLengthString(60)));
    const QByteArray before = Fuzz::bytesOf(input.ConsumeRemainingBytesAsString());
    constexpr int Length = ListDatFile::RecordLength;

    QByteArray after = before;
    QBuffer file(&after);
    FUZZ_CHECK(ListDatFile::writeTypedPhrase(file, typed));
    FUZZ_CHECK(after.size() == std::max<qsizetype>(before.size(), Length));
    FUZZ_CHECK(after.left(Length) == fixedBytes(typed, Length));
    FUZZ_CHECK(after.mid(Length) == before.mid(Length));
    return 0;
}
