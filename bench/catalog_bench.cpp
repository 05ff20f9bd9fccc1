// The cost of one draw (reading a category of a large catalog and picking a
// phrase not yet played) against a plain sequential read of the same file.
// The draw should take at most one and a half times the plain read. The
// machine may be busy with other work, so the two are timed in turns within
// one run and compared as a ratio of medians (drawAgainstPlainRead); the
// QBENCHMARK rows give the absolute figures.

#include "core/catalog/catalog_file.h"
#include "core/catalog/phrase_picker.h"
#include "core/state/game_state.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/seams/random_source.h"

#include "bench_mode.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int PhraseCount = benchSize(100000, 2000);
// The most a draw may take, as a multiple of a plain read of the file.
constexpr double MaxDrawRatio = 1.5;

// Writes the header and the phrases in one go; the file is the same as
// PhraseCount calls of appendPhrase would leave, only faster to make.
bool makeCatalog(const GameFolder &folder, const QString &name, int categories)
{
    const std::array<QString, 6> names = {"One", "Two", "Three", "Four", "Five", "Six"};
    if (!CatalogFile::writeHeader(folder, name, QStringLiteral("Benchmark"), names))
        return false;
    // Check the format against the real writer once, then write the rest directly.
    if (!CatalogFile::appendPhrase(folder, name, 1, QStringLiteral("PHRASE NUMBER 000000")))
        return false;
    QFile file(folder.filePath(name));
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
    void drawAgainstPlainRead_data() { rows(); }
    void drawAgainstPlainRead();

private:
    void rows();
    QTemporaryDir m_dir;
};

void CatalogBench::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const GameFolder folder(m_dir.path());
    QVERIFY(makeCatalog(folder, "ONE.CAT", 1));
    QVERIFY(makeCatalog(folder, "SIX.CAT", 6));
    QCOMPARE(QFileInfo(m_dir.filePath("ONE.CAT")).size(), qint64(PhraseCount + 7) * CatalogFile::RecordLength);
}

void CatalogBench::rows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    QTest::newRow("all phrases in the category") << "ONE.CAT" << PhraseCount;
    QTest::newRow("six categories interleaved") << "SIX.CAT" << (PhraseCount + 5) / 6;
}

void CatalogBench::plainRead()
{
    QFETCH(QString, name);
    const QString path = m_dir.filePath(name);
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
    QFETCH(QString, name);
    QFETCH(int, expected);
    const GameFolder folder(m_dir.path());
    GameState state;
    ClockSeededRandom random;
    PhrasePicker picker;
    QBENCHMARK {
        picker.clear();
        QVERIFY(picker.readCategory(folder, name, 1));
        QVERIFY(picker.draw(state, random) >= 0);
    }
    QCOMPARE(picker.count(), expected);
}

namespace {

double median(std::vector<qint64> &times)
{
    std::sort(times.begin(), times.end());
    return static_cast<double>(times[times.size() / 2]);
}

} // namespace

// Each repetition times one plain read and one draw back to back, so that
// both meet the same load of the machine; the medians tell the ratio.
void CatalogBench::drawAgainstPlainRead()
{
    QFETCH(QString, name);
    QFETCH(int, expected);
    const QString path = m_dir.filePath(name);
    const GameFolder folder(m_dir.path());
    const int repetitions = qEnvironmentVariableIntValue("CATALOG_BENCH_REPETITIONS") > 0
                                ? qEnvironmentVariableIntValue("CATALOG_BENCH_REPETITIONS")
                                : benchSize(200, 3);
    GameState state;
    ClockSeededRandom random;
    PhrasePicker picker;
    std::vector<qint64> plain;
    std::vector<qint64> drawn;
    qint64 total = 0;
    QElapsedTimer timer;
    for (int r = 0; r < repetitions; ++r) {
        timer.start();
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            total += file.readAll().size();
        }
        plain.push_back(timer.nsecsElapsed());
        timer.start();
        picker.clear();
        QVERIFY(picker.readCategory(folder, name, 1));
        QVERIFY(picker.draw(state, random) >= 0);
        drawn.push_back(timer.nsecsElapsed());
    }
    QVERIFY(total > 0);
    QCOMPARE(picker.count(), expected);
    const double ratio = median(drawn) / median(plain);
    std::printf("%s: plain read %.3f ms, draw %.3f ms, draw / plain read %.2f (medians of %d)\n",
                QTest::currentDataTag(), median(plain) / 1e6, median(drawn) / 1e6, ratio, repetitions);
    QVERIFY2(withinLimit(ratio, MaxDrawRatio),
             qPrintable(QStringLiteral("the draw takes %1 times a plain read, more than %2")
                            .arg(ratio, 0, 'f', 2)
                            .arg(MaxDrawRatio)));
}

QTEST_GUILESS_MAIN(CatalogBench)
#include "catalog_bench.moc"
