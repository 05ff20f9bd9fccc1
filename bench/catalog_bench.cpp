// The cost of one draw (reading a category of a large catalog and picking a
// phrase not yet played) against a plain sequential read of the same file.
// The draw should take at most twice the plain read.

#include "catalog/catalog_file.h"
#include "catalog/phrase_picker.h"
#include "state/game_state.h"
#include "platform/fixed_text.h"
#include "platform/random_source.h"

#include "bench_mode.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const int PhraseCount = benchSize(100000, 2000);

// Writes the header and the phrases in one go; the file is the same as
// PhraseCount calls of appendPhrase would leave, only faster to make.
bool makeCatalog(const QString &path, int categories)
{
    CatalogRecord buffer;
    const std::array<QString, 6> names = {"One", "Two", "Three", "Four", "Five", "Six"};
    if (!CatalogFile::writeHeader(path, buffer, QStringLiteral("Benchmark"), names))
        return false;
    // Check the format against the real writer once, then write the rest directly.
    if (!CatalogFile::appendPhrase(path, buffer, 1, QStringLiteral("PHRASE NUMBER 000000")))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return false;
    QByteArray bytes;
    bytes.reserve(PhraseCount * CatalogFile::RecordLength);
    for (int n = 1; n < PhraseCount; ++n) {
        const qint16 code = CatalogFile::phraseCode(1 + n % categories);
        bytes.append(static_cast<char>(code & 0xff));
        bytes.append(static_cast<char>(code >> 8));
        bytes.append(fixedBytes(QStringLiteral("PHRASE NUMBER %1").arg(n, 6, 10, QLatin1Char('0')),
                                CatalogFile::TextLength));
    }
    return file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

class CatalogBench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void plainRead_data() { rows(); }
    void plainRead();
    void draw_data() { rows(); }
    void draw();

private:
    void rows();
    QTemporaryDir m_dir;
};

void CatalogBench::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(makeCatalog(m_dir.filePath("ONE.CAT"), 1));
    QVERIFY(makeCatalog(m_dir.filePath("SIX.CAT"), 6));
    QCOMPARE(QFileInfo(m_dir.filePath("ONE.CAT")).size(), qint64(PhraseCount + 7) * CatalogFile::RecordLength);
}

void CatalogBench::rows()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("expected");
    QTest::newRow("all phrases in the category") << m_dir.filePath("ONE.CAT") << PhraseCount;
    QTest::newRow("six categories interleaved") << m_dir.filePath("SIX.CAT") << (PhraseCount + 5) / 6;
}

void CatalogBench::plainRead()
{
    QFETCH(QString, path);
    qint64 total = 0;
    QBENCHMARK {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        total += file.readAll().size();
    }
    QVERIFY(total > 0);
}

void CatalogBench::draw()
{
    QFETCH(QString, path);
    QFETCH(int, expected);
    GameState state;
    ClockSeededRandom random;
    PhrasePicker picker;
    QBENCHMARK {
        picker.clear();
        QVERIFY(picker.readCategory(path, 1, state.catalogRecord));
        QVERIFY(picker.draw(state, random) >= 0);
    }
    QCOMPARE(picker.count(), expected);
}

QTEST_GUILESS_MAIN(CatalogBench)
#include "catalog_bench.moc"
