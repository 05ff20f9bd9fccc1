// A catalog file of any bytes: the listing, the header, one category and
// several draws from it, checked against a plain walk over the records.

#include "fuzz_support.h"

#include "core/catalog/catalog_file.h"
#include "core/catalog/phrase_list_file.h"
#include "core/catalog/phrase_picker.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/seams/random_source.h"
#include "core/state/game_state.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <random>
#include <set>

namespace {

// The draw's generator, seeded from the input instead of the clock.
class InputRandom : public RandomSource
{
public:
    explicit InputRandom(std::uint64_t seed) : m_engine(seed) {}
    void seedFromClock() override { m_engine.discard(1); }
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937_64 m_engine;
};

const QString CatalogName = QStringLiteral("FUZZ.CAT");

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::scratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int category = input.ConsumeIntegralInRange(0, 7);
    const int draws = input.ConsumeIntegralInRange(1, 8);
    const int played = input.ConsumeIntegralInRange(0, 40);
    InputRandom random(input.ConsumeIntegral<std::uint64_t>());
    const QByteArray bytes = Fuzz::bytesOf(input.ConsumeRemainingBytesAsString());
    const GameFolder folder(Fuzz::scratchDirectory());
    Fuzz::writeFile(folder.filePath(CatalogName), bytes);
    const qsizetype records = bytes.size() / CatalogFile::RecordLength;

    const std::vector<CatalogFile::Listing> listing = CatalogFile::listCatalogs(folder);
    FUZZ_CHECK(listing.size() == 1 && listing[0].readable);
    FUZZ_CHECK(listing[0].title.size() == (records >= 1 ? CatalogFile::TextLength : 0));

    CatalogFile::Header header;
    FUZZ_CHECK(CatalogFile::readHeader(folder, CatalogName, header));
    for (int k = 1; k <= CatalogFile::HeaderRecords; ++k) {
        const QString &text = k == 1 ? header.title : header.names[k - 2];
        const QString expected = k <= records
            ? QString::fromLatin1(bytes.mid((k - 1) * CatalogFile::RecordLength + 2, CatalogFile::TextLength))
            : QString();
        FUZZ_CHECK(text == expected);
    }

    // The phrases of the category, as a record-by-record walk finds them.
    std::vector<QByteArray> expected;
    for (qsizetype r = CatalogFile::FirstPhraseRecord; r <= records; ++r) {
        const char *record = bytes.constData() + (r - 1) * CatalogFile::RecordLength;
        if (category >= 1 && category <= CatalogFile::CategoryCount
            && qFromLittleEndian<qint16>(record) == CatalogFile::phraseCode(category))
            expected.emplace_back(record + 2, CatalogFile::TextLength);
    }
    PhrasePicker picker;
    FUZZ_CHECK(picker.readCategory(folder, CatalogName, category));
    FUZZ_CHECK(picker.count() == static_cast<int>(expected.size()));
    for (int i = 0; i < picker.count(); ++i)
        FUZZ_CHECK(picker.candidate(i) == QString::fromLatin1(expected[static_cast<size_t>(i)]));

    // The delete's copy leaves out exactly the records of the category whose
    // trimmed text is the first phrase's, and keeps every other whole record.
    if (!expected.empty()) {
        const QString held = trimBlanks(QString::fromLatin1(expected.front()));
        QByteArray kept;
        for (qsizetype r = 1; r <= records; ++r) {
            const QByteArray record = bytes.mid((r - 1) * CatalogFile::RecordLength, CatalogFile::RecordLength);
            const bool matches = qFromLittleEndian<qint16>(record.constData()) == CatalogFile::phraseCode(category)
                                 && trimBlanks(QString::fromLatin1(record.mid(2))) == held;
            if (!matches)
                kept += record;
        }
        QFile source;
        FUZZ_CHECK(folder.openForReading(CatalogName, FileKind::Catalog, source));
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        qint64 dropped = 0;
        FUZZ_CHECK(PhraseListFile::withoutPhrase(source, category, held, out, dropped));
        FUZZ_CHECK(out.data() == kept);
        FUZZ_CHECK(dropped == (bytes.size() / CatalogFile::RecordLength) - kept.size() / CatalogFile::RecordLength);
    }

    // A history already holding some of the phrases, then the draws: a phrase
    // played in this run comes again only with the history cleared, which the
    // draw does once its repeats reach the category's size.
    static GameState state;  // built once: its phrase history alone is a thousand texts
    for (FixedText &entry : state.usedPhrases)
        entry.clear();
    state.usedPhraseCount = 0;
    for (int k = 0; k < played && !expected.empty(); ++k) {
        state.usedPhrases[static_cast<size_t>(state.usedPhraseCount)].storeBytes(expected[static_cast<size_t>(k) % expected.size()]);
        ++state.usedPhraseCount;
    }
    for (int d = 0; d < draws; ++d) {
        std::set<QByteArray> history;
        for (int k = 0; k < std::min(state.usedPhraseCount, HistorySize); ++k) {
            const QByteArray &entry = state.usedPhrases[k].bytes();
            if (entry.count('\0') != entry.size())  // an emptied entry holds no phrase
                history.insert(entry);
        }
        const int before = state.usedPhraseCount;
        const int position = picker.draw(state, random);
        if (expected.empty()) {
            FUZZ_CHECK(position == -1 && state.usedPhraseCount == before);
            continue;
        }
        FUZZ_CHECK(position >= 0 && position < picker.count());
        const QByteArray &drawn = expected[static_cast<size_t>(position)];
        FUZZ_CHECK(state.currentPhrase.bytes() == drawn);
        FUZZ_CHECK(state.usedPhraseCount == before + 1);
        FUZZ_CHECK(state.usedPhrases[static_cast<size_t>(state.usedPhraseCount - 1)].bytes() == drawn);
        if (history.count(drawn)) {
            // A repeat taken: the whole history was emptied first, so the
            // phrase just drawn is all it holds.
            for (const FixedText &entry : state.usedPhrases)
                FUZZ_CHECK(entry.bytes().count('\0') == entry.bytes().size() || entry.bytes() == drawn);
        }
    }
    return 0;
}
