/*
 * Checks how a win is entered in the score file and how the table of the best five is drawn from
 * it. recordWin() looks for the player's name, raises the counters in every record that matches,
 * and appends a new record if none does. readTopScores() ranks the records of the file, and
 * topScores() does the same for bytes already in memory. Most expectations are built with
 * ScoreBytes and compared with the whole file, so a change to a neighbouring record or field fails
 * the test too.
 */
#include "core/state/game_state.h"
#include "core/files/record_file.h"
#include "core/players/score_file.h"
#include "score_bytes.h"
#include "temp_play_folder.h"
#include "write_failures.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

namespace {

QByteArray records(std::initializer_list<ScoreBytes> list)
{
    QByteArray all;
    for (const ScoreBytes &s : list)
        all += s.bytes();
    return all;
}

// k counts from 1 as the callers of recordWin() do, while the array starts at 0: k = 3 sets
// tally[2].
ScoreBytes withTally(const QByteArray &name, qint16 won, int k, qint16 count)
{
    ScoreBytes s = scoreOf(name, won);
    s.tally[static_cast<size_t>(k - 1)] = count;
    return s;
}

// "Name:count" for each row, the name trimmed of its padding.
QStringList shown(const std::vector<TopScore> &rows)
{
    QStringList list;
    for (const TopScore &row : rows)
        list.append(row.name.trimmed() + u':' + QString::number(row.gamesWon));
    return list;
}

} // namespace

// Tests that touch the disk make their own TempPlayFolder, so no score file passes from one to the
// next and they may run in any order.
class ScoreFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstWinCreatesTheFile();
    void sameNameIgnoresCaseAndBlanks();
    void standingCountPicksTheTally_data();
    void standingCountPicksTheTally();
    void longNamesMatchByFirst25();
    void namesKeepTheirOwnRecord_data();
    void namesKeepTheirOwnRecord();
    void everyMatchingRecordKeepsItsOtherFields();
    void countersStopAt32767();
    void blankNameIsAPlayerToo();
    void newRecordReplacesAPartialTail();
    void unopenableFileRecordsNothing();
    void failedWinsKeepWholeRecords_data();
    void failedWinsKeepWholeRecords();
    void topFive_data();
    void topFive();
    void topFiveOfALargeFile();
    void topFiveAgreesWithAFullSort();
    void readingCreatesAnEmptyFile();
    void aHugeFileIsRefused();
    void winsAreCountedAcrossChunks();
};

void ScoreFileTest::firstWinCreatesTheFile()
{
    TempPlayFolder cwd;
    GameState state;
    state.folder = cwd.folder();
    QVERIFY(recordWin(state.folder, QStringLiteral("Ann"), 3));
    // The file name is spelled out instead of taken from ScoreFileName, so a changed constant
    // fails here and does not quietly start a new file beside the players' old one.
    QCOMPARE(readBytes(cwd.filePath(QStringLiteral("HighScor.Dat"))), withTally("Ann", 1, 3, 1).bytes());
}

void ScoreFileTest::sameNameIgnoresCaseAndBlanks()
{
    TempPlayFolder cwd;
    GameState state;
    state.folder = cwd.folder();
    QVERIFY(recordWin(state.folder, QStringLiteral("bob"), 6));
    QVERIFY(recordWin(state.folder, QStringLiteral(" Bob "), 6));
    QVERIFY(recordWin(state.folder, QStringLiteral("BOB"), 2));
    // Three wins land in one record, which keeps the spelling of the first, "bob". Two wins with 6
    // standing make tally[5] = 2, the one with 2 standing makes tally[1] = 1.
    ScoreBytes expected = scoreOf("bob", 3);
    expected.tally[5] = 2;
    expected.tally[1] = 1;
    QCOMPARE(readBytes(cwd.filePath(QStringLiteral("HighScor.Dat"))), expected.bytes());
}

void ScoreFileTest::standingCountPicksTheTally_data()
{
    QTest::addColumn<int>("standing");
    QTest::addColumn<QByteArray>("expected");
    for (int k = 1; k <= 6; ++k)
        QTest::addRow("%d standing", k) << k << withTally("Cy", 1, k, 1).bytes();
    // Out of range counts the win but no tally.
    QTest::newRow("0 standing") << 0 << scoreOf("Cy", 1).bytes();
    // 7 would be index 6, one past the last of the six tallies, and 0 would be index -1. Both must
    // be caught before the array is touched.
    QTest::newRow("7 standing") << 7 << scoreOf("Cy", 1).bytes();
}

void ScoreFileTest::standingCountPicksTheTally()
{
    QFETCH(int, standing);
    QFETCH(QByteArray, expected);
    TempPlayFolder cwd;
    GameState state;
    state.folder = cwd.folder();
    QVERIFY(recordWin(state.folder, QStringLiteral("Cy"), standing));
    QCOMPARE(readBytes(cwd.filePath(QStringLiteral("HighScor.Dat"))), expected);
}

void ScoreFileTest::longNamesMatchByFirst25()
{
    TempPlayFolder cwd;
    GameState state;
    state.folder = cwd.folder();
    const QString thirty = QStringLiteral("Bartholomew Fitzwilliam-Smythe");
    QCOMPARE(thirty.size(), 30);
    QVERIFY(recordWin(state.folder, thirty, 1));
    QVERIFY(recordWin(state.folder, thirty, 1));
    // Only the first 25 characters make the name.
    QVERIFY(recordWin(state.folder, thirty.left(25) + QStringLiteral("Jones"), 1));
    // The cut falls after "Fitzwilliam-S". The third winner differs only from character 26 on, so
    // all three wins are counted in the same record.
    QCOMPARE(readBytes(cwd.filePath(QStringLiteral("HighScor.Dat"))), withTally("Bartholomew Fitzwilliam-S", 3, 1, 3).bytes());
}

void ScoreFileTest::namesKeepTheirOwnRecord_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("winners");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QByteArray>("after");
    // Upper-cased one character at a time: the sharp s is not "SS".
    QTest::newRow("sharp s")
        << QByteArray() << QStringList{QString::fromUtf8("Straße"), "STRASSE", QString::fromUtf8("STRAßE")} << true
        << records({scoreOf("Stra\xdf" "e", 2), scoreOf("STRASSE", 1)});
    // \xc9 and \xe9 are the Latin-1 capital and small letter. The count goes from 4 to 5 and the
    // record keeps its capital.
    QTest::newRow("accented letters match in any case")
        << records({scoreOf("\xc9lodie", 4)}) << QStringList{QString::fromUtf8("élodie")} << true
        << records({scoreOf("\xc9lodie", 5)});
    // Kept one byte per character, both would become "?ukasz" and share wins.
    QTest::newRow("beyond one byte")
        << records({scoreOf("?ukasz", 3)}) << QStringList{QString::fromUtf8("Łukasz"), QString::fromUtf8("Żukasz")}
        << false << records({scoreOf("?ukasz", 3)});
    // The name is cut to 25 characters before it is checked for letters that need more than one
    // byte, so the Ł in place 26 does no harm.
    QTest::newRow("beyond one byte after the 25 kept")
        << QByteArray() << QStringList{QString(25, u'a') + QString::fromUtf8("Ł")} << true
        << records({scoreOf(QByteArray(25, 'a'), 1)});
}

void ScoreFileTest::namesKeepTheirOwnRecord()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, winners);
    QFETCH(bool, recorded);
    QFETCH(QByteArray, after);
    TempPlayFolder cwd;
    writeBytes(cwd.filePath(QStringLiteral("HighScor.Dat")), before);
    GameState state;
    state.folder = cwd.folder();
    // 0 standing leaves the tallies alone, so the rows need to spell out only names and wins. A
    // winner who cannot be recorded has to leave the file as it was.
    for (const QString &name : winners)
        QCOMPARE(recordWin(state.folder, name, 0).ok(), recorded);
    QCOMPARE(readBytes(cwd.filePath(QStringLiteral("HighScor.Dat"))), after);
}

void ScoreFileTest::everyMatchingRecordKeepsItsOtherFields()
{
    TempPlayFolder cwd;
    writeBytes(cwd.filePath(QStringLiteral("HighScor.Dat")), readBytes(fixturePath(QStringLiteral("players/duplicates.dat"))));
    GameState state;
    state.folder = cwd.folder();
    // The fixture holds two records for this player, "Ann" and "  ANN", with Zed between them. The
    // one win is counted in both, in games won and in the fourth tally.
    QVERIFY(recordWin(state.folder, QStringLiteral("ann"), 4));

    ScoreBytes first = scoreOf("Ann", 4);
    // The spare fields hold values other than zero, so a record that was rebuilt instead of
    // updated in place would be noticed.
    first.spare1 = 7;
    first.tally = {2, 0, 0, 2, 0, 0};
    first.spare2 = -1;
    first.spare3 = 300;
    ScoreBytes zed = scoreOf("Zed", 32767);
    zed.tally = {5, 0, 0, 0, 0, 32767};
    ScoreBytes second = scoreOf("  ANN", 11);
    second.spare1 = 1;
    second.tally = {6, 5, 4, 4, 2, 1};
    second.spare2 = 2;
    second.spare3 = 3;
    QCOMPARE(readBytes(cwd.filePath(QStringLiteral("HighScor.Dat"))),
             records({first, zed, second}) + QByteArray("partial!!!"));
}

void ScoreFileTest::countersStopAt32767()
{
    TempPlayFolder cwd;
    // 32767 is the largest signed 16-bit number; one more would wrap to a negative count and drop
    // the best player to the bottom of the table.
    ScoreBytes full = scoreOf("Max", 32767);
    full.tally[0] = 32767;
    full.tally[1] = 5;
    writeBytes(cwd.filePath(QStringLiteral("HighScor.Dat")), full.bytes());
    GameState state;
    state.folder = cwd.folder();
    // Games won and the first tally are both full, so this win changes nothing. The next one finds
    // room in the second tally, which goes from 5 to 6.
    QVERIFY(recordWin(state.folder, QStringLiteral("Max"), 1));
    QVERIFY(recordWin(state.folder, QStringLiteral("Max"), 2));
    full.tally[1] = 6;  // the rest of the update still goes ahead
    QCOMPARE(readBytes(cwd.filePath(QStringLiteral("HighScor.Dat"))), full.bytes());
}

void ScoreFileTest::blankNameIsAPlayerToo()
{
    TempPlayFolder cwd;
    GameState state;
    state.folder = cwd.folder();
    QVERIFY(recordWin(state.folder, QString(), 5));
    // A null name and one of blanks are the same player, so the second win joins the record of the
    // first.
    QVERIFY(recordWin(state.folder, QStringLiteral("   "), 5));
    QCOMPARE(readBytes(cwd.filePath(QStringLiteral("HighScor.Dat"))), withTally("", 2, 5, 2).bytes());
}

void ScoreFileTest::newRecordReplacesAPartialTail()
{
    TempPlayFolder cwd;
    const QByteArray one = scoreOf("Ann", 1).bytes();
    writeBytes(cwd.filePath(QStringLiteral("HighScor.Dat")), one + QByteArray("0123456789"));
    GameState state;
    state.folder = cwd.folder();
    // Ann's record is rewritten in place, and the ten stray bytes behind it stay.
    QVERIFY(recordWin(state.folder, QStringLiteral("Ann"), 0));
    QCOMPARE(readBytes(cwd.filePath(QStringLiteral("HighScor.Dat"))), scoreOf("Ann", 2).bytes() + QByteArray("0123456789"));
    // A new record starts where the last whole one ends, at byte 45 and not at the end of the
    // file, byte 55. Appended behind the stray bytes it would be out of step with the 45-byte grid
    // and be read as garbage.
    QVERIFY(recordWin(state.folder, QStringLiteral("Bea"), 0));
    QCOMPARE(readBytes(cwd.filePath(QStringLiteral("HighScor.Dat"))), scoreOf("Ann", 2).bytes() + scoreOf("Bea", 1).bytes());
}

void ScoreFileTest::unopenableFileRecordsNothing()
{
    TempPlayFolder cwd;
    // A directory of that name can be neither opened nor written.
    QVERIFY(QDir(cwd.path()).mkdir(QStringLiteral("HighScor.Dat")));
    GameState state;
    state.folder = cwd.folder();
    QVERIFY(!recordWin(state.folder, QStringLiteral("Ann"), 1));
    // The row put in beforehand shows that a failed read empties the list, so a caller cannot go
    // on to show old scores.
    std::vector<TopScore> rows{{QStringLiteral("stale"), 1}};
    QVERIFY(!readTopScores(cwd.folder(), rows));
    QVERIFY(rows.empty());
}

void ScoreFileTest::failedWinsKeepWholeRecords_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QString>("name");
    QByteArray many;
    for (int i = 0; i < 48; ++i)
        many += scoreOf(QByteArray("Player ") + QByteArray::number(i), static_cast<qint16>(i)).bytes();
    QTest::newRow("first win into an empty file") << QByteArray() << "Ann";
    QTest::newRow("one record among others")
        << records({scoreOf("Ann", 3), scoreOf("Bob", 1), scoreOf("Cy", 7)}) << "bob";
    // The player's records are the first, third and fifth, with others between them. A failure
    // halfway must not leave the win counted in some of them only.
    QTest::newRow("the player's three records, counted together or not at all")
        << records({scoreOf("Ann", 3), scoreOf("Bob", 1), scoreOf("ANN", 5), scoreOf("Cy", 7), scoreOf(" ann", 1)})
        << "Ann";
    QTest::newRow("a new player behind 48 others") << many << "Newcomer";
    // 48 records are 2160 bytes and 20 bytes of a broken one follow. The new record has to start
    // at 2160, over those bytes.
    QTest::newRow("a new player over a partial tail") << many + scoreOf("Zed", 9).bytes().left(20) << "Newcomer";
}

void ScoreFileTest::failedWinsKeepWholeRecords()
{
    QFETCH(QByteArray, original);
    QFETCH(QString, name);
    TempPlayFolder cwd;
    ScoreRecord buffer;
    // The name is looked up and written on the device the helper supplies, with 2 standing, so
    // both games won and a tally change in the same record.
    checkWriteFailures(cwd.filePath("HighScor.Dat"), original, ScoreRecordLength,
                       [&](QIODevice &device) { return recordWin(device, name, 2); });
}

void ScoreFileTest::topFive_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("empty") << QByteArray() << QStringList();
    // Equal counts run backwards through the alphabet: bob stands before Ann, both with 4.
    QTest::newRow("ties name last in case-insensitive order first")
        << records({scoreOf("Ann", 4), scoreOf("bob", 4), scoreOf("Carl", 2), scoreOf("Dee", 9)})
        << QStringList{"Dee:9", "bob:4", "Ann:4", "Carl:2"};
    // A player without a win still takes a row, and rows that have no record are left out, not
    // filled with blanks.
    QTest::newRow("three records fill three rows")
        << records({scoreOf("Ann", 12), scoreOf("Bea", 0), scoreOf("Cy", 7)})
        << QStringList{"Ann:12", "Cy:7", "Bea:0"};
    // Compared as text, 9 would beat 40 and 200. The counts 1 and 3 drop out.
    QTest::newRow("only five of seven, by count not text")
        << records({scoreOf("a", 1), scoreOf("b", 200), scoreOf("c", 3), scoreOf("d", 40), scoreOf("e", 5),
                    scoreOf("f", 32767), scoreOf("g", 9)})
        << QStringList{"f:32767", "b:200", "d:40", "g:9", "e:5"};
    // Without regard to case the underscore sorts before every letter; in byte
    // order it would stand between upper and lower case.
    QTest::newRow("case-insensitive, not byte order")
        << records({scoreOf("_x", 3), scoreOf("Zoe", 3), scoreOf("amy", 3)})
        << QStringList{"Zoe:3", "amy:3", "_x:3"};
    // Without regard to case the two names are equal, so the record later in the file comes first.
    QTest::newRow("same name twice shows twice")
        << records({scoreOf("Ann", 2), scoreOf("ANN", 2)}) << QStringList{"ANN:2", "Ann:2"};
    // 30 of 45 bytes hold the whole name and its count of 99, which would lead the table if the
    // partial record were read.
    QTest::newRow("partial record ignored")
        << records({scoreOf("Ann", 2)}) + scoreOf("Zed", 99).bytes().left(30) << QStringList{"Ann:2"};
}

void ScoreFileTest::topFive()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, rows);
    const std::vector<TopScore> top = topScores(file);
    QCOMPARE(shown(top), rows);
    for (const TopScore &row : top)
        QCOMPARE(row.name.size(), 25);  // padding kept, as stored
}

void ScoreFileTest::topFiveOfALargeFile()
{
    // Three thousand low counts in mixed-case names, and six high ones placed
    // among them: ties ranked by name without regard to case, and of two equal
    // entries the one later in the file first.
    const QList<QByteArray> names{"ann", "Ann", "bob", "BOB", "carl", "Dee", "_ed", "zed", "  Al"};
    QByteArray file;
    for (int i = 0; i < 3000; ++i) {
        QByteArray name = names.at(i % names.size());
        // The ordinary counts run from 0 to 30, so only the six set below can reach the table.
        qint16 won = static_cast<qint16>(i % 31);
        if (i == 10) { name = "BOB"; won = 900; }
        if (i == 50) { name = "Dee"; won = 799; }
        if (i == 100) { name = "zed"; won = 800; }
        if (i == 1500) { name = "_ed"; won = 800; }
        if (i == 2000) { name = "Ann"; won = 800; }
        if (i == 2500) { name = "ann"; won = 800; }
        file += scoreOf(name, won).bytes();
    }
    // Four players tie at 800: zed leads and _ed comes last. ann, record 2500, stands before Ann,
    // record 2000. Dee with 799 is sixth and just misses.
    QCOMPARE(shown(topScores(file)), (QStringList{"BOB:900", "zed:800", "ann:800", "Ann:800", "_ed:800"}));
}

void ScoreFileTest::topFiveAgreesWithAFullSort()
{
    // The table as the rule reads: every entry made, sorted ascending without
    // regard to case with equal entries in file order, the last five taken
    // from the end. Counts around zero (a negative one reads "0000000-5") and
    // names differing in case or in a Latin-1 letter make ties everywhere.
    const QList<QByteArray> names{"ann", "Ann", "ANN", "\xe9lo", "\xc9LO", "_x", "zed", "", "  Al", "\xdf"};
    // The fixed seed gives the same 200 files in each run, so a failure can be repeated.
    QRandomGenerator random(17);
    for (int round = 0; round < 200; ++round) {
        QByteArray file;
        // 0 to 39 records: files with none and with fewer than five are among the rounds.
        const int count = random.bounded(40);
        for (int i = 0; i < count; ++i)
            file += scoreOf(names.at(random.bounded(names.size())), static_cast<qint16>(random.bounded(-12, 12))).bytes();

        std::vector<std::pair<QString, QString>> entries;  // entry, name
        for (int i = 0; i < count; ++i) {
            const QByteArray record = file.mid(i * ScoreRecordLength, ScoreRecordLength);
            const qint16 won = int16At(record, ScoreField::GamesWon);
            const QString name = QString::fromLatin1(record.left(ScoreField::NameLength));
            // Zeros in front make text order agree with number order: 9 becomes "000000009" and
            // sorts below "000000012". The minus sign sorts before the digits, so negative counts
            // come below zero, but among themselves they go by their digits: -5 ranks above -1.
            // topScores() has to rank them the same way.
            entries.emplace_back(QString::number(won).rightJustified(9, u'0') + QChar(9) + name, name);
        }
        // The sort must be stable. Entries such as "ann" and "ANN" with the same count compare
        // equal, and only their kept file order makes the walk from the end put the later one
        // first.
        std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
            return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
        });
        QStringList expected;
        for (auto it = entries.rbegin(); it != entries.rend() && expected.size() < 5; ++it)
            expected.append(it->second);

        QStringList got;
        // The names are compared with their padding and case, so a swap of two tied spellings is
        // caught.
        for (const TopScore &row : topScores(file))
            got.append(row.name);
        QCOMPARE(got, expected);
    }
}

void ScoreFileTest::readingCreatesAnEmptyFile()
{
    TempPlayFolder cwd;
    std::vector<TopScore> rows;
    // A missing file is no error: reading succeeds with no rows and leaves an empty file behind.
    QVERIFY(readTopScores(cwd.folder(), rows));
    QVERIFY(rows.empty());
    QVERIFY(QFile::exists(cwd.filePath(QStringLiteral("HighScor.Dat"))));
    QCOMPARE(QFileInfo(cwd.filePath(QStringLiteral("HighScor.Dat"))).size(), 0);
}

// A score file of 30 GB used to be read whole into memory by the Scores
// dialog and by every win: it is refused by its size before a byte is read.
void ScoreFileTest::aHugeFileIsRefused()
{
    TempPlayFolder cwd;
    // The 64-bit type is needed, as 30 << 30 is far beyond a 32-bit int. resize() only sets the
    // length, so a sparse file of that size costs next to no disk.
    const qint64 huge = qint64(30) << 30;
    {
        // The inner block closes the file before the code under test opens it.
        QFile file(cwd.filePath(ScoreFileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(huge));
    }
    std::vector<TopScore> rows{{QStringLiteral("stale"), 1}};
    const FileResult read = readTopScores(cwd.folder(), rows);
    QCOMPARE(read.fault, FileFault::TooBig);
    QVERIFY(rows.empty());
    QVERIFY(fileFailureMessage(read, FileAction::Read).contains(ScoreFileName));
    QCOMPARE(recordWin(cwd.folder(), QStringLiteral("Ann"), 1).fault, FileFault::TooBig);
    // The unchanged size shows that no record was appended after the refusal.
    QCOMPARE(QFileInfo(cwd.filePath(ScoreFileName)).size(), huge);
}

// A file read in many chunks (45-byte records straddle their edges): the
// player's records deep in it count the win, the table is the same as from
// the bytes at hand.
void ScoreFileTest::winsAreCountedAcrossChunks()
{
    TempPlayFolder cwd;
    QByteArray all;
    // 6000 records make 270000 bytes. The counts repeat after every 1000 records, so the table has
    // ties to settle as well.
    for (int i = 0; i < 6000; ++i)
        all += scoreOf(QByteArray("P") + QByteArray::number(i), static_cast<qint16>(i % 1000)).bytes();
    writeBytes(cwd.filePath(ScoreFileName), all);
    QVERIFY(recordWin(cwd.folder(), QStringLiteral("p4321"), 0));
    QByteArray expected = all;
    // Record 4321 starts at byte 194445 and held 4321 % 1000 = 321 wins, so one more makes 322.
    // The name is asked for in lower case and keeps its capital.
    expected.replace(4321 * ScoreRecordLength, ScoreRecordLength, scoreOf("P4321", 322).bytes());
    QCOMPARE(readBytes(cwd.filePath(ScoreFileName)), expected);
    std::vector<TopScore> rows;
    QVERIFY(readTopScores(cwd.folder(), rows));
    const std::vector<TopScore> fromBytes = topScores(expected);
    // A failed QCOMPARE leaves the function, so the loop below never indexes past the shorter
    // list.
    QCOMPARE(rows.size(), fromBytes.size());
    for (size_t r = 0; r < rows.size(); ++r)
        QCOMPARE(rows[r].name + ':' + QString::number(rows[r].gamesWon),
                 fromBytes[r].name + ':' + QString::number(fromBytes[r].gamesWon));
}

QUIBBETS_TEST_GUILESS_MAIN(ScoreFileTest)
#include "score_file_test.moc"
