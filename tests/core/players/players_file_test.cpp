#include "core/state/game_state.h"
#include "core/players/players_file.h"
#include "score_bytes.h"
#include "temp_play_folder.h"
#include "write_failures.h"

#include "quibbets_test.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// n remembered players, "Player 1" to "Player n".
QByteArray players(int n)
{
    QByteArray all;
    for (int i = 1; i <= n; ++i)
        all += scoreOf(QByteArray("Player ") + QByteArray::number(i), 0).bytes();
    return all;
}

// A sparse file of `size` bytes: it costs no disk.
void makeSparse(const QString &path, qint64 size)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

} // namespace

class PlayersFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesAreReadAsStored()
    {
        TempPlayFolder cwd;
        writeBytes(cwd.filePath(PlayersFileName), players(2) + QByteArray("Half a rec"));
        QByteArray records = "stale";
        QVERIFY(readPlayerRecords(cwd.folder(), records));
        QCOMPARE(records, players(2));
    }

    void newNamesAreAppendedOnce()
    {
        TempPlayFolder cwd;
        writeBytes(cwd.filePath(PlayersFileName), players(2));
        GameState state;
        state.folder = cwd.folder();
        QVERIFY(rememberPlayers(state.folder, {QStringLiteral(" player 2 "), QStringLiteral("Ann"), QStringLiteral("ANN"),
                                        QStringLiteral("   "),
                                        // blank in all 25 characters the record keeps: never stored blank
                                        QString(25, u' ') + QStringLiteral("Bob"),
                                        // kept one byte per character it would be "?ukasz"
                                        QString::fromUtf8("Łukasz"),
                                        // the sharp s is not "SS"
                                        QString::fromUtf8("Straße"), QStringLiteral("STRASSE"),
                                        QString::fromUtf8("STRAßE")}));
        QCOMPARE(readBytes(cwd.filePath(PlayersFileName)), players(2) + scoreOf("Ann", 0).bytes() + scoreOf("Stra\xdf" "e", 0).bytes()
                                                 + scoreOf("STRASSE", 0).bytes());
    }

    // A players file of 30 GB used to be read whole into memory (and the
    // game died of it): it is refused by its size, before a byte is read,
    // and the names typed are not written behind it.
    void aHugeFileIsRefused()
    {
        TempPlayFolder cwd;
        const qint64 huge = qint64(30) << 30;
        makeSparse(cwd.filePath(PlayersFileName), huge);
        QByteArray records("stale");
        const FileResult read = readPlayerRecords(cwd.folder(), records);
        QCOMPARE(read.fault, FileFault::TooBig);
        QVERIFY(records.isEmpty());
        QVERIFY(fileFailureMessage(read, FileAction::Read).contains(PlayersFileName));
        QCOMPARE(rememberPlayers(cwd.folder(), {QStringLiteral("Ann")}).fault, FileFault::TooBig);
        QCOMPARE(QFileInfo(cwd.filePath(PlayersFileName)).size(), huge);
    }

    // A file read in many chunks: a name known far into it is not written
    // again, a new one goes behind the last record.
    void namesAreFoundAcrossChunks()
    {
        TempPlayFolder cwd;
        const QByteArray many = players(5000);  // over three chunks of reading
        writeBytes(cwd.filePath(PlayersFileName), many);
        QByteArray records;
        QVERIFY(readPlayerRecords(cwd.folder(), records));
        QCOMPARE(records, many);
        QVERIFY(rememberPlayers(cwd.folder(), {QStringLiteral("player 4999"), QStringLiteral("Ann")}));
        QCOMPARE(readBytes(cwd.filePath(PlayersFileName)), many + scoreOf("Ann", 0).bytes());
    }

    void failedWritesKeepEveryName_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("first names into an empty file") << QByteArray() << QStringList{"Ann", "Bob"};
        // Ninety-one remembered names must survive two new ones on a full disk.
        QTest::newRow("two new names behind 91") << players(91) << QStringList{"Ann", "Bob"};
        QTest::newRow("a new name over a partial tail") << players(3) + QByteArray(10, 'x') << QStringList{"Ann"};
    }

    void failedWritesKeepEveryName()
    {
        QFETCH(QByteArray, original);
        QFETCH(QStringList, names);
        TempPlayFolder cwd;
        ScoreRecord buffer;
        checkWriteFailures(cwd.filePath(PlayersFileName), original, PlayerRecordLength,
                           [&](QIODevice &device) { return rememberPlayers(device, names); });
    }
};

QUIBBETS_TEST_GUILESS_MAIN(PlayersFileTest)
#include "players_file_test.moc"
