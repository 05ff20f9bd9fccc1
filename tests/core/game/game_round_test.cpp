// The round's rules as the game model keeps them, without a window: when the
// one-second tick runs and when its seconds count, the warning before time
// runs out, what follows a result, and when the turn passes after a loss.

#include "catalog_maker.h"
#include "fakes.h"
#include "core/game/game.h"
#include "game_probe.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"

#include "quibbets_test.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The helpers and the class stand in a namespace of their own: the folder's
// files are compiled together, and helpers of the same name elsewhere in the
// folder must not meet these.
namespace game_round_test {

namespace {

struct Table
{
    QTemporaryDir dir;
    GameFolder folder{dir.path()};
    FakeSoundPlayer sound;
    ScriptedRandom random;
    Game game{folder, sound, random};

    GameState &state() { return GameProbe::state(game); }

    // `phrase` on the board as a new round.
    void deal(const QString &phrase)
    {
        state().currentPhrase.store(phrase);
        QVERIFY(game.layOutPhrase());
    }

    RoundStep guessAll(const QString &letters)
    {
        RoundStep step;
        for (const QChar c : letters)
            step = game.guess(c.toUpper().unicode() - u'A' + 1);
        return step;
    }
};

int letter(char c)
{
    return c - 'a' + 1;
}

} // namespace

class GameRoundTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The tick starts at the round's first letter (one tried before as
    // well) and stops when the round is won or lost or a phrase is laid out.
    void theTickRunsFromTheFirstLetterToTheEnd_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("ticking");
        QTest::addColumn<int>("changes");  // starts and stops told
        QTest::newRow("nothing guessed") << "" << false << 0;
        QTest::newRow("a miss") << "z" << true << 1;
        QTest::newRow("a letter tried again") << "ss" << true << 1;
        QTest::newRow("won") << "gola" << false << 2;
        QTest::newRow("lost by misses") << "bcdefh" << false << 2;
    }

    void theTickRunsFromTheFirstLetterToTheEnd()
    {
        QFETCH(QString, letters);
        QFETCH(bool, ticking);
        QFETCH(int, changes);
        Table t;
        t.game.load();
        t.deal(QStringLiteral("Goal"));
        QSignalSpy told(&t.game, &Game::tickingChanged);
        t.guessAll(letters);
        QCOMPARE(t.game.ticking(), ticking);
        QCOMPARE(t.game.ticking(), ticking);
        QCOMPARE(told.size(), changes);
        t.deal(QStringLiteral("Goal"));
        QVERIFY(!t.game.ticking());
    }

    void secondsCountWhileTheTimerIsOnAndTheTickRuns()
    {
        Table t;
        t.game.load();
        QVERIFY(t.game.setTimerSettings({30, TimerReset::NewPhrase}));
        t.deal(QStringLiteral("Goal"));
        QCOMPARE(t.game.secondsLeft(), std::nullopt);  // timer off
        t.game.setTimerOn(true);
        QCOMPARE(t.game.secondsLeft(), std::nullopt);  // no letter yet
        t.game.guess(letter('z'));
        QCOMPARE(t.game.secondsLeft(), std::optional<int>(30));
        t.game.tick();
        QCOMPARE(t.game.secondsLeft(), std::optional<int>(29));
        // Switched off in mid-round: the tick runs on, but no seconds count.
        t.game.setTimerOn(false);
        QVERIFY(t.game.ticking());
        QCOMPARE(t.game.secondsLeft(), std::nullopt);
    }

    // Ten seconds before the end the player is warned, once; a tick while
    // the timer is off warns of nothing.
    void theWarningComesOnceAtTenSeconds()
    {
        Table t;
        t.game.load();
        QVERIFY(t.game.setTimerSettings({12, TimerReset::NewPhrase}));
        t.game.setTimerOn(true);
        t.deal(QStringLiteral("Goal"));
        t.game.guess(letter('z'));
        QList<int> warnedAt;
        RoundStep step;
        do {
            step = t.game.tick();
            if (step.timeWarning)
                warnedAt.append(t.game.turnBar().value());
        } while (step.event != RoundEvent::LostOnTime);
        QCOMPARE(warnedAt, QList<int>{RoundFlow::TimeWarningSeconds});
        QVERIFY(!t.game.ticking());

        t.game.setTimerOn(false);
        t.deal(QStringLiteral("Goal"));
        t.game.guess(letter('z'));
        for (int k = 0; k < 20; ++k)
            QVERIFY(!t.game.tick().timeWarning);
    }

    // After a loss by misses the turn passes once the result is seen; after
    // a win it has passed already, and a round lost on time keeps it.
    void theTurnPassesAfterALossOnceItsResultIsSeen()
    {
        Table t;
        t.game.load();
        t.game.setTwoPlayers(true);
        t.state().playerOneName = QStringLiteral("Ann");
        t.state().playerTwoName = QStringLiteral("Bob");
        t.deal(QStringLiteral("Go"));
        QCOMPARE(t.guessAll(QStringLiteral("go")).event, RoundEvent::Won);
        QCOMPARE(t.game.turnCaption(), QStringLiteral("Bob"));
        QVERIFY(!t.game.resultSeen());
        QCOMPARE(t.game.turnCaption(), QStringLiteral("Bob"));

        t.deal(QStringLiteral("Go"));
        QCOMPARE(t.guessAll(QStringLiteral("abcdef")).event, RoundEvent::Lost);
        QCOMPARE(t.game.turnCaption(), QStringLiteral("Bob"));
        // The next phrase comes while the result is up; the turn passes after.
        t.deal(QStringLiteral("Go"));
        QVERIFY(t.game.resultSeen());
        QCOMPARE(t.game.turnCaption(), QStringLiteral("Ann"));

        QVERIFY(t.game.setTimerSettings({1, TimerReset::NewPhrase}));
        t.game.setTimerOn(true);
        t.deal(QStringLiteral("Go"));
        t.game.guess(letter('z'));
        QCOMPARE(t.game.tick().event, RoundEvent::LostOnTime);
        QVERIFY(!t.game.resultSeen());
        QCOMPARE(t.game.turnCaption(), QStringLiteral("Ann"));
    }

    // A result's button never traps the player: an empty category is told
    // and the last phrase starts again; with no phrase at all the board is
    // cleared and Select Style should come up.
    void whatFollowsAResult()
    {
        Table t;
        t.game.load();
        QStringList told;
        const auto tell = [&told](const QString &text) { told.append(text); };

        // No catalog, no phrase.
        QCOMPARE(t.game.nextFromResult(tell), Game::FollowUp::NothingToPlay);
        QVERIFY(!told.isEmpty());
        QVERIFY(!t.game.state().phraseReady);

        told.clear();
        makeCatalog(t.dir.filePath(QStringLiteral("a.cat")), QStringLiteral("A"),
                    {{QStringLiteral("Go")}, {}, {}, {}, {}, {}});
        t.game.openStyleChoice();
        QVERIFY(t.game.chooseCatalog(0));
        QSignalSpy laidOut(&t.game, &Game::phraseLaidOut);
        QCOMPARE(t.game.nextFromResult(tell), Game::FollowUp::Drawn);
        QVERIFY(told.isEmpty());
        QCOMPARE(trimBlanks(t.game.state().currentPhrase.text()), QStringLiteral("Go"));
        QCOMPARE(laidOut.size(), 1);

        // The second category is empty: told, and "Go" starts again.
        t.guessAll(QStringLiteral("go"));
        t.game.chooseCategory(2);
        QCOMPARE(t.game.nextFromResult(tell), Game::FollowUp::Drawn);
        QCOMPARE(told.size(), 1);
        QVERIFY(told.first().startsWith(QStringLiteral("There are no entries in this list")));
        QCOMPARE(laidOut.size(), 2);
        QVERIFY(!t.game.state().phraseOver);

        t.game.setTwoPlayers(true);
        QCOMPARE(t.game.nextFromResult(tell), Game::FollowUp::AskForPhrase);
    }

    // The views mirror what is signalled: every switch says so.
    void switchesAreSignalled()
    {
        Table t;
        t.game.load();
        QSignalSpy changed(&t.game, &Game::settingsChanged);
        t.game.setSoundOn(true);
        t.game.setTimerOn(true);
        t.game.setKeepScore(true);
        t.game.setTwoPlayers(true);
        QCOMPARE(changed.size(), 4);
        QVERIFY(t.game.settings().soundOn && t.game.settings().timerOn);
        QVERIFY(t.game.settings().keepScore && t.game.settings().twoPlayers);
    }
};

QUIBBETS_TEST_GUILESS_MAIN(GameRoundTest)
} // namespace game_round_test
#include "game_round_test.moc"
