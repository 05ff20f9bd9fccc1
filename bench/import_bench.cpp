// Importing a large plain word list into a new catalog, against two ways of
// doing the same work by hand:
// - the editor's way: each phrase appended on its own, as Add appends one
//   (open the catalog, write a record after the last, close), after a plain
//   read of the list; the import should take at most a fifth of it;
// - the least work there is: read the whole list at once, split it into
//   lines, make the records and write the catalog in one go, with no rule
//   checked; the import, which checks every phrase against the rules and
//   its category and replaces the catalog safely, should take at most four
//   times as long.
// The machine may be busy, so each repetition times the three back to back
// and the ratios are of medians.

#include "core/catalog/catalog_codec.h"
#include "core/catalog/catalog_file.h"
#include "core/import/word_list_import.h"
#include "core/files/game_folder.h"

#include "bench_mode.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

const int PhraseCount = benchSize(100000, 2000);

const std::array<QString, 6> Names = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"),
                                      QStringLiteral("Four"), QStringLiteral("Five"), QStringLiteral("Six")};

double median(std::vector<qint64> times)
{
    std::sort(times.begin(), times.end());
    return static_cast<double>(times[times.size() / 2]);
}

QStringList plainLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}

} // namespace

class ImportBench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void importList();
    void importAgainstHandWork();

private:
    bool importOnce(const GameFolder &folder);
    bool appendOneByOne(const GameFolder &folder);
    bool plainReadAndWrite(const GameFolder &folder);

    QTemporaryDir m_dir;
    QString m_list;
};

void ImportBench::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("play")));
    m_list = m_dir.filePath(QStringLiteral("list.txt"));
    QFile file(m_list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray bytes;
    for (int n = 0; n < PhraseCount; ++n)
        bytes += "Phrase number " + QByteArray::number(n) + "\n";
    QCOMPARE(file.write(bytes), bytes.size());
}

bool ImportBench::importOnce(const GameFolder &folder)
{
    static_cast<void>(folder.remove(QStringLiteral("IMPORT.CAT")));  // there or not, from the last run
    WordListImport::Request request;
    request.listPath = m_list;
    request.catalog = QStringLiteral("IMPORT.CAT");
    const WordListImport::Report report = WordListImport::run(folder, request);
    return report.result.ok() && report.imported == PhraseCount;
}

bool ImportBench::appendOneByOne(const GameFolder &folder)
{
    static_cast<void>(folder.remove(QStringLiteral("ADDED.CAT")));  // there or not, from the last run
    if (!CatalogFile::writeHeader(folder, QStringLiteral("ADDED.CAT"), QStringLiteral("list"), Names))
        return false;
    const QStringList lines = plainLines(m_list);
    for (const QString &line : lines) {
        if (!CatalogFile::appendPhrase(folder, QStringLiteral("ADDED.CAT"), 1, line))
            return false;
    }
    return lines.size() == PhraseCount;
}

bool ImportBench::plainReadAndWrite(const GameFolder &folder)
{
    const QStringList lines = plainLines(m_list);
    QByteArray bytes = CatalogCodec::encodeHeader(QStringLiteral("list"), Names);
    bytes.reserve(bytes.size() + qsizetype(lines.size()) * CatalogCodec::RecordLength);
    for (const QString &line : lines)
        bytes += CatalogCodec::encodePhrase(1, line);
    QFile file(folder.filePath(QStringLiteral("PLAIN.CAT")));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
        && lines.size() == PhraseCount;
}

void ImportBench::importList()
{
    const GameFolder folder(m_dir.filePath(QStringLiteral("play")));
    QBENCHMARK {
        QVERIFY(importOnce(folder));
    }
}

void ImportBench::importAgainstHandWork()
{
    const GameFolder folder(m_dir.filePath(QStringLiteral("play")));
    const int repetitions = benchSize(5, 1);
    std::vector<qint64> imported;
    std::vector<qint64> appended;
    std::vector<qint64> plain;
    QElapsedTimer timer;
    for (int r = 0; r < repetitions; ++r) {
        timer.start();
        QVERIFY(importOnce(folder));
        imported.push_back(timer.nsecsElapsed());
        timer.start();
        QVERIFY(appendOneByOne(folder));
        appended.push_back(timer.nsecsElapsed());
        timer.start();
        QVERIFY(plainReadAndWrite(folder));
        plain.push_back(timer.nsecsElapsed());
    }
    // The three catalogs hold the same records.
    const QByteArray made = [&] {
        QFile file(folder.filePath(QStringLiteral("IMPORT.CAT")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().mid(CatalogCodec::HeaderRecords * 27) : QByteArray();
    }();
    QFile added(folder.filePath(QStringLiteral("ADDED.CAT")));
    QVERIFY(added.open(QIODevice::ReadOnly));
    QCOMPARE(added.readAll().mid(CatalogCodec::HeaderRecords * 27), made);

    const double againstAppends = median(imported) / median(appended);
    const double againstPlain = median(imported) / median(plain);
    std::printf("import of %d phrases: %.1f ms; one by one as Add: %.1f ms (ratio %.3f, limit 0.2); "
                "plain read and write: %.1f ms (ratio %.2f, limit 4)\n",
                PhraseCount, median(imported) / 1e6, median(appended) / 1e6, againstAppends, median(plain) / 1e6,
                againstPlain);
    QVERIFY2(withinLimit(againstAppends, 0.2), "the import is slower than a fifth of appending one by one");
    QVERIFY2(withinLimit(againstPlain, 4.0), "the import takes more than four times the plain work");
}

QTEST_GUILESS_MAIN(ImportBench)
#include "import_bench.moc"
