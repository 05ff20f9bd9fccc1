// The players' rules of the game model: when names are asked for, and when
// confirming names offers a new round.

#include "game_probe.h"
#include "fakes.h"
#include "core/game/game.h"
#include "core/files/game_folder.h"
#include "core/players/players_file.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// A complete game on its own temporary folder. The game is built from the members above it, so it
// must stay the last one: members are made in the order they are declared and destroyed in
// reverse. Each test makes its own table, so no names, wins or files carry over.
struct Table
{
    QTemporaryDir dir;
    GameFolder folder{dir.path()};
    FakeSoundPlayer sound;
    ScriptedRandom random;
    Game game{folder, sound, random};
};

} // namespace

using Wins = std::optional<int>;
// Lets a data table hold the type in a column. An empty value means that no wins are counted yet,
// which the tests tell apart from a count of 0.
Q_DECLARE_METATYPE(Wins)

class GamePlayersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesNeeded_data()
    {
        QTest::addColumn<bool>("keepScore");
        QTest::addColumn<bool>("twoPlayers");
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("two");
        QTest::addColumn<bool>("missing");
        // Without scores nobody needs a name, so both may be blank.
        QTest::newRow("scores not kept") << false << true << QString() << QString() << false;
        QTest::newRow("one player, named") << true << false << QStringLiteral("Ann") << QString() << false;
        // Three blanks are no name, and Bob does not help: with one player only the first name
        // matters.
        QTest::newRow("one player, blanks") << true << false << QStringLiteral("   ") << QStringLiteral("Bob") << true;
        QTest::newRow("two players, second missing") << true << true << QStringLiteral("Ann") << QString() << true;
        QTest::newRow("two players, first missing") << true << true << QString() << QStringLiteral("Bob") << true;
        QTest::newRow("two players, named") << true << true << QStringLiteral("Ann") << QStringLiteral("Bob") << false;
    }

    void namesNeeded()
    {
        QFETCH(bool, keepScore);
        QFETCH(bool, twoPlayers);
        QFETCH(QString, one);
        QFETCH(QString, two);
        Table t;
        t.game.setKeepScore(keepScore);
        // Set through the probe, past the calls that would also write the players file. Names and
        // keepScore must be in place before the mode is chosen, as the answer depends on them.
        GameProbe::state(t.game).playerOneName = one;
        GameProbe::state(t.game).playerTwoName = two;
        // Choosing the mode asks for names when that mode's player has none.
        const bool asks = t.game.setTwoPlayers(twoPlayers);
        // Only one name decides here: the second for two players, the first for one. With the
        // first missing and Bob as second, the call returns false although namesMissing() below is
        // true.
        QCOMPARE(asks, keepScore && (twoPlayers ? two : one).trimmed().isEmpty());
        QTEST(t.game.namesMissing(), "missing");
    }

    void confirmingNamesOffersANewRound_data()
    {
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("two");
        QTest::addColumn<Wins>("oneWins");
        QTest::addColumn<Wins>("twoWins");
        QTest::addColumn<bool>("offered");
        const Wins none;
        QTest::newRow("same names") << QStringLiteral("Ann") << QStringLiteral("Bob") << Wins(2) << none << false;
        // Names are compared without outer blanks and without regard to case, so " ANN " is still
        // Ann and her two wins go on counting.
        QTest::newRow("case and blanks only") << QStringLiteral(" ANN ") << QStringLiteral("bob") << Wins(2) << none
                                              << false;
        QTest::newRow("first changed") << QStringLiteral("Cat") << QStringLiteral("Bob") << Wins(2) << none << true;
        // One player's wins are enough for the offer, whichever player has them and whichever name
        // changed.
        QTest::newRow("second changed") << QStringLiteral("Ann") << QStringLiteral("Dan") << none << Wins(1) << true;
        QTest::newRow("changed, no wins yet") << QStringLiteral("Cat") << QStringLiteral("Dan") << none << none
                                              << false;
        // A count of 0 is treated like no count: there is nothing that a new round would clear.
        QTest::newRow("changed, wins back to 0") << QStringLiteral("Cat") << QStringLiteral("Dan") << Wins(0)
                                                 << Wins(0) << false;
    }

    void confirmingNamesOffersANewRound()
    {
        QFETCH(QString, one);
        QFETCH(QString, two);
        QFETCH(Wins, oneWins);
        QFETCH(Wins, twoWins);
        Table t;
        GameProbe::state(t.game).playerOneWins = oneWins;
        GameProbe::state(t.game).playerTwoWins = twoWins;
        // The names before come first, the confirmed ones second. The game's own names are blank
        // here, so the answer rests on the two pairs and the wins.
        QTEST(t.game.offersNewRound({QStringLiteral("Ann"), QStringLiteral("Bob")}, {one, two}), "offered");
    }

    void newRoundStartsFromNoWins()
    {
        Table t;
        GameProbe::state(t.game).playerOneWins = 3;
        t.game.startNewRound();
        // Both counts become 0, not empty, also for the second player, who had none before.
        QCOMPARE(GameProbe::state(t.game).playerOneWins, Wins(0));
        QCOMPARE(GameProbe::state(t.game).playerTwoWins, Wins(0));
    }

    // The Players dialog's fields: a blank name shows the first remembered
    // one in case-blind order (of equal ones the first in the file), padding
    // and all; a name set stays as it is.
    void theFormFillsBlankNamesFromTheFile()
    {
        Table t;
        QByteArray records;
        // One record is 45 bytes: the name padded with blanks to 25, then 20 zero bytes. "abe"
        // stands before "Abe" to show which of two equal names is taken.
        for (const char *name : {"carl", "Bea", "abe", "Abe"})
            records += QByteArray(name).leftJustified(25, ' ') + QByteArray(20, '\0');
        QFile file(t.dir.filePath(QStringLiteral("Players.Dat")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Four stray bytes after the four whole records. They must not appear in form.remembered,
        // which is compared with the 180 bytes of records alone.
        QCOMPARE(file.write(records + "part"), records.size() + 4);
        file.close();
        // Case-blind order is abe, Abe, Bea, carl. By character code "Abe" would come first and
        // "abe" after "Bea".
        QCOMPARE(firstRememberedName(records), QStringLiteral("abe").leftJustified(25));
        QVERIFY(firstRememberedName(QByteArray()).isEmpty());
        GameProbe::state(t.game).playerTwoName = QStringLiteral("  Zed ");
        t.game.setKeepScore(true);
        const Game::PlayersForm form = t.game.playersForm();
        QVERIFY(form.read);
        QCOMPARE(form.remembered, records);
        QCOMPARE(form.shown.one, QStringLiteral("abe").leftJustified(25));
        QCOMPARE(form.shown.two, QStringLiteral("  Zed "));
        QVERIFY(form.keepScore);
        // The form shows; the game's names stay blank until OK.
        QVERIFY(t.game.playerNames().one.isEmpty());
    }

    // OK refuses a name the files cannot keep before anything is set, and
    // offers a new round when a name changed while wins are counted.
    void confirmingRefusesOrOffers()
    {
        Table t;
        // Sets the names that the later calls are compared with. The win is added only afterwards,
        // so that there is something to lose.
        QVERIFY(t.game.confirmPlayerNames({QStringLiteral("Ann"), QStringLiteral("Bob")}).saved);
        GameProbe::state(t.game).playerTwoWins = 1;
        // The first letter of the second name is U+017B, beyond Latin-1. The result gives the
        // number of the refused player, and 0 when both are accepted.
        const Game::NamesConfirmed refused = t.game.confirmPlayerNames({QStringLiteral("Cy"), QString::fromUtf8("\u017bak")});
        QCOMPARE(refused.refused, 2);
        QVERIFY(!refused.offerNewRound);
        // Cy alone would be acceptable, but both names are checked before either is set, so Ann
        // stays.
        QCOMPARE(t.game.playerNames().one, QStringLiteral("Ann"));
        const Game::NamesConfirmed same = t.game.confirmPlayerNames({QStringLiteral(" ANN "), QStringLiteral("bob")});
        QVERIFY(!same.offerNewRound);
        // "bob" still equals Bob, so the change is Ann to Cy. The win belongs to the second player
        // and leads to the offer all the same.
        const Game::NamesConfirmed changed = t.game.confirmPlayerNames({QStringLiteral("Cy"), QStringLiteral("bob")});
        QCOMPARE(changed.refused, 0);
        QVERIFY(changed.offerNewRound);
        QCOMPARE(t.game.playerNames().one, QStringLiteral("Cy"));
    }

    void namesHoldWhenThePlayersFileFails()
    {
        Table t;
        // A folder with the file's name makes opening it fail for reading and for writing, without
        // depending on access rights.
        QVERIFY(QDir(t.dir.path()).mkdir(QStringLiteral("Players.Dat")));
        const FileResult result = t.game.setPlayerNames({QStringLiteral("Ann"), QStringLiteral("Bob")});
        QVERIFY(!result);
        QCOMPARE(result.file, QStringLiteral("Players.Dat"));
        // The names are in force for this game even though they could not be saved. The caller
        // learns of the failure from the result, which names the file.
        QCOMPARE(t.game.playerNames().one, QStringLiteral("Ann"));
        QCOMPARE(t.game.playerNames().two, QStringLiteral("Bob"));
        QByteArray records;
        // A failed read is reported as such and leaves no records, so it cannot be taken for a
        // list of players.
        QVERIFY(!t.game.readPlayerRecords(records));
        QVERIFY(records.isEmpty());
    }
};

QUIBBETS_TEST_GUILESS_MAIN(GamePlayersTest)
#include "game_players_test.moc"
