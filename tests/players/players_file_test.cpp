/*
 * Checks how remembered names are read from the players file and added to it. Expected contents
 * are built byte by byte through scoreOf, so the comparisons cover whole files and not just the
 * parsed names. Each test makes its own TempCwd before it touches the file, which keeps the runs
 * apart.
 */
#include "state/game_state.h"
#include "players/players_file.h"
#include "score_bytes.h"
#include "temp_cwd.h"
#include "write_failures.h"

#include <QTest>

namespace {

// n remembered players, "Player 1" to "Player n".
QByteArray players(int n)
{
    // Each record is 45 bytes: the name padded to 25, then ten 16-bit integers. No players give an
    // empty array.
    QByteArray all;
    for (int i = 1; i <= n; ++i)
        all += scoreOf(QByteArray("Player ") + QByteArray::number(i), 0).bytes();
    return all;
}

} // namespace

class PlayersFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesAreReadAsStored()
    {
        TempCwd cwd;
        // The ten trailing bytes are short of a record; the read must still succeed and leave them
        // out.
        writeBytes(PlayersFileName, players(2) + QByteArray("Half a rec"));
        // Filled beforehand, so a reader that appends to the buffer or leaves it alone fails the
        // comparison.
        QByteArray records = "stale";
        QVERIFY(readPlayerRecords(records));
        QCOMPARE(records, players(2));
    }

    void newNamesAreAppendedOnce()
    {
        TempCwd cwd;
        writeBytes(PlayersFileName, players(2));
        GameState state;
        // " player 2 " differs from a stored name only in case and outer blanks, and "ANN" repeats
        // a name added earlier in the same call.
        QVERIFY(rememberPlayers(state, {QStringLiteral(" player 2 "), QStringLiteral("Ann"), QStringLiteral("ANN"),
                                        QStringLiteral("   "),
                                        // blank in all 25 characters the record keeps: never stored blank
                                        QString(25, u' ') + QStringLiteral("Bob"),
                                        // kept one byte per character it would be "?ukasz"
                                        QString::fromUtf8("Łukasz"),
                                        // the sharp s is not "SS"
                                        QString::fromUtf8("Straße"), QStringLiteral("STRASSE"),
                                        QString::fromUtf8("STRAßE")}));
        // The literal is split because an unbroken \xdfe would be taken as one hex escape.
        QCOMPARE(readBytes(PlayersFileName), players(2) + scoreOf("Ann", 0).bytes() + scoreOf("Stra\xdf" "e", 0).bytes()
                                                 + scoreOf("STRASSE", 0).bytes());
    }

    void failedWritesKeepEveryName_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("first names into an empty file") << QByteArray() << QStringList{"Ann", "Bob"};
        // Ninety-one remembered names must survive two new ones on a full disk.
        QTest::newRow("two new names behind 91") << players(91) << QStringList{"Ann", "Bob"};
        // The whole records end at byte 135, so the ten bytes after them belong to no player.
        QTest::newRow("a new name over a partial tail") << players(3) + QByteArray(10, 'x') << QStringList{"Ann"};
    }

    void failedWritesKeepEveryName()
    {
        QFETCH(QByteArray, original);
        QFETCH(QStringList, names);
        TempCwd cwd;
        ScoreRecord buffer;
        checkWriteFailures(PlayersFileName, original, PlayerRecordLength,
                           [&](QIODevice &device) { return rememberPlayers(device, buffer, names); });
    }
};

QTEST_GUILESS_MAIN(PlayersFileTest)
#include "players_file_test.moc"
