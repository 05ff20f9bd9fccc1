// A word list of any bytes, read as plain text, CSV or KVTML into a new
// catalog's intake: every record the intake makes keeps the editor's rules.

#include "fuzz_support.h"

#include "core/catalog/catalog_codec.h"
#include "core/import/csv_list_reader.h"
#include "core/import/kvtml_list_reader.h"
#include "core/import/phrase_intake.h"
#include "core/import/text_list_reader.h"
#include "core/files/fixed_text.h"

#include <QBuffer>
#include <QSet>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int format = input.ConsumeIntegralInRange(0, 2);
    QBuffer buffer;
    buffer.setData(Fuzz::bytesOf(input.ConsumeRemainingBytesAsString()));
    FUZZ_CHECK(buffer.open(QIODevice::ReadOnly));

    PhraseIntake intake(1);
    qint64 lastLine = 0;
    intake.onSkipped([&](const PhraseIntake::Skipped &skipped) {
        FUZZ_CHECK(skipped.line >= 1);
        FUZZ_CHECK(!skipped.reason.isEmpty());
        FUZZ_CHECK(skipped.text.size() <= PhraseIntake::ShownCharacters);
        lastLine = skipped.line;
    });
    const FileResult read = format == 0   ? TextListReader::read(buffer, intake)
                            : format == 1 ? CsvListReader::read(buffer, intake)
                                          : KvtmlListReader::read(buffer, intake);
    FUZZ_CHECK(read.ok() || !read.problem.isEmpty());
    FUZZ_CHECK(intake.listCategories().size() <= CatalogCodec::CategoryCount);

    // Each record: a phrase code, a text of one to 25 characters that the
    // list held trimmed, no control character, none twice in a category.
    const QByteArray &records = intake.records();
    FUZZ_CHECK(records.size() % CatalogCodec::RecordLength == 0);
    QSet<QByteArray> seen;
    for (qsizetype at = 0; at < records.size(); at += CatalogCodec::RecordLength) {
        const char *record = records.constData() + at;
        const int category = CatalogCodec::codeOf(record) - CatalogCodec::HeaderRecords;
        FUZZ_CHECK(CatalogCodec::validCategory(category));
        const QString text = trimBlanks(CatalogCodec::textAt(record));
        FUZZ_CHECK(!text.isEmpty());
        FUZZ_CHECK(text == text.trimmed());
        for (const QChar c : text)
            FUZZ_CHECK(c.unicode() >= 0x20 && (c.unicode() < 0x7f || c.unicode() > 0x9f));
        const QByteArray key = QByteArray::number(category) + ':' + text.toLatin1();
        FUZZ_CHECK(!seen.contains(key));
        seen.insert(key);
    }
    FUZZ_CHECK(intake.skipped() >= intake.details().size());
    return 0;
}
