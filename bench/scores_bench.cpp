// Times the Scores dialog's table on a large score file against a plain read
// and full sort of the same entries. Run by hand; not part of the tests.
#include "core/players/score_file.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/files/record_file.h"

#include "bench_mode.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

// One generated score file in a temporary folder feeds both measurements; Qt Test runs
// initTestCase first, which writes it. One benchmark loads the whole file and sorts an entry for
// every record, the other takes its rows from readTopScores. Each reports its own figure, and no
// ratio or limit is checked between them.
class ScoresBench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void readAndSortAll();
    void topFiveTable();

private:
    QTemporaryDir m_dir;
};

void ScoresBench::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The fixed seed gives the same names and wins on every run, so figures stay comparable.
    QRandomGenerator random(2024);
    QByteArray all;
    const int records = benchSize(100000, 2000);
    all.reserve(records * ScoreRecordLength);
    for (int i = 0; i < records; ++i) {
        QByteArray record(ScoreRecordLength, '\0');
        // 100000 records share 60000 possible numbers, so names repeat, and the upper-casing lets
        // repeats differ in case alone.
        QString name = QStringLiteral("Player %1").arg(random.bounded(60000));
        if (random.bounded(2))
            name = name.toUpper();
        record.replace(0, 25, fixedBytes(name, 25));
        // The bound is exclusive: 32767 is the highest draw and still fits a qint16.
        putInt16(record, ScoreField::GamesWon, static_cast<qint16>(random.bounded(32768)));
        all += record;
    }
    // readTopScores is given only the folder, so the file must bear this name.
    QFile file(m_dir.filePath(ScoreFileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(all), all.size());
}

void ScoresBench::cleanupTestCase()
{
}

void ScoresBench::readAndSortAll()
{
    QBENCHMARK {
        QFile file(m_dir.filePath(ScoreFileName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray all = file.readAll();
        std::vector<QString> entries;
        const qsizetype count = all.size() / ScoreRecordLength;
        entries.reserve(static_cast<size_t>(count));
        for (qsizetype i = 0; i < count; ++i) {
            const QByteArray record = all.mid(i * ScoreRecordLength, ScoreRecordLength);
            // Zero padding makes text order follow the wins: 000000042 sorts before 000000317,
            // while a bare "317" would precede "42". Equal wins fall back to the name.
            entries.push_back(QString::number(int16At(record, ScoreField::GamesWon)).rightJustified(9, u'0')
                              + QChar(9) + QString::fromLatin1(record.left(25)));
        }
        std::sort(entries.begin(), entries.end(),
                  [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
        QVERIFY(!entries.empty());
    }
}

void ScoresBench::topFiveTable()
{
    QBENCHMARK {
        std::vector<TopScore> rows;
        QVERIFY(readTopScores(GameFolder(m_dir.path()), rows));
        QCOMPARE(rows.size(), size_t(5));
    }
}

QTEST_GUILESS_MAIN(ScoresBench)
#include "scores_bench.moc"
