/*
 * Checks what one guess, one tick or one end of turn sets off around the bare judging of a letter:
 * sounds, the recorded win, the time bar, the turn and the timer. Each test builds a Round, whose
 * RoundFlow works on a state the test can read, with a fake sound player and a score callback that
 * notes wins instead of writing a file. Earlier guesses go in behind the flow's back, so that what
 * is noted comes from the flow call under test. The outcome is read both from the returned
 * RoundStep and from the state.
 */
#include "core/game/letter_guess.h"
#include "core/game/phrase_board.h"
#include "core/game/round_flow.h"
#include "core/state/game_state.h"

#include "fakes.h"

#include "quibbets_test.h"

#include <QTest>

namespace {

// Members are built in the order they are declared, so `flow` has to stay below the state and the
// sound player it is given. Its callback holds `this`, so a Round must not be copied or moved: the
// copy's flow would still write to the first one's `recorded`.
struct Round {
    GameState state;
    FakeSoundPlayer sound;
    QStringList recorded;  // "name:standing" per recorded win
    bool scoreRefused = false;  // the score file refuses every win
    // Stands in for the score file. A refused win returns before the append, so it never shows in
    // `recorded`.
    RoundFlow flow{state, sound, [this](const QString &name, int standing) {
                       if (scoreRefused)
                           return FileResult::failure(QStringLiteral("HighScor.Dat"), QStringLiteral("The disk is full."));
                       recorded.append(name + QLatin1Char(':') + QString::number(standing));
                       return FileResult::success(QStringLiteral("HighScor.Dat"));
                   }};

    Round()
    {
        // The trailing blanks have to be gone by the time the name reaches `sound.played`; the row
        // for a miss expects plain "POP.WAV".
        state.settings.sounds[GameSound::Pop] = QStringLiteral("POP.WAV   ");
        state.settings.sounds[GameSound::Click] = QStringLiteral("CLICK.WAV");
        state.settings.sounds[GameSound::Win] = QStringLiteral("WIN.WAV");
        state.settings.sounds[GameSound::Lose] = QStringLiteral("LOSE.WAV");
        state.playerOneName = QStringLiteral("ANN");
        state.playerTwoName = QStringLiteral("BOB");
    }

    // Lays `phrase` out and judges `tried` as earlier guesses, quietly.
    void start(const QString &phrase, const QString &tried)
    {
        // The guesses go to LetterGuess and not to `flow`, so they play nothing, record nothing,
        // count no win and pass no turn, even when they finish the round. `tried` must hold
        // capitals, as 'A' maps to 1.
        state.currentPhrase.store(phrase);
        PhraseBoard::layOutPhrase(state);
        for (QChar c : tried)
            LetterGuess::guessLetter(state, c.unicode() - u'A' + 1);
    }
};

} // namespace

// Lets the two enums serve as columns of a test table. The macro specialises a Qt template, so it
// must stand outside the anonymous namespace.
Q_DECLARE_METATYPE(RoundEvent)
Q_DECLARE_METATYPE(TimerChange)

class RoundFlowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void guess_data()
    {
        QTest::addColumn<QString>("phrase");  // empty: nothing laid out
        QTest::addColumn<QString>("tried");
        QTest::addColumn<char>("letter");
        QTest::addColumn<int>("soundOn");
        QTest::addColumn<int>("keepScore");
        QTest::addColumn<int>("twoPlayers");
        QTest::addColumn<RoundEvent>("event");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<QStringList>("recorded");
        QTest::addColumn<TimerChange>("timer");
        // Index of the quibbet popped, counted from 0, or -1 when the guess pops none: the fourth
        // miss gives 3, the sixth gives 5.
        QTest::addColumn<int>("popped");
        QTest::addColumn<int>("playerAfter");
        QTest::addColumn<int>("winsCounted");

        const QStringList none;
        QTest::newRow("no phrase yet") << QString() << QString() << 'A' << 1 << 1 << 0 << RoundEvent::Refused
                                       << QStringLiteral("There is no phrase to guess.") << none << none
                                       << TimerChange::Unchanged << -1 << 0 << 0;
        // The win was reached through `tried`, which counts none, so `winsCounted` stays 0
        // although the round is won.
        QTest::newRow("round already won") << "AB" << "AB" << 'C' << 1 << 1 << 0 << RoundEvent::Refused
                                           << QStringLiteral("This phrase is over, try another") << none << none
                                           << TimerChange::Unchanged << -1 << 0 << 0;
        // A letter tried before makes no sound but still leaves the timer running, whereas a
        // refused guess leaves it unchanged.
        QTest::newRow("letter tried before") << "ABC" << "A" << 'A' << 1 << 0 << 0 << RoundEvent::AlreadyTried
                                             << QString() << none << none << TimerChange::Runs << -1 << 0 << 0;
        QTest::newRow("hit clicks") << "ABC" << "" << 'B' << 1 << 0 << 0 << RoundEvent::Hit << QString()
                                    << QStringList{"CLICK.WAV"} << none << TimerChange::Runs << -1 << 0 << 0;
        QTest::newRow("hit, sound off") << "ABC" << "" << 'B' << 0 << 0 << 0 << RoundEvent::Hit << QString() << none
                                        << none << TimerChange::Runs << -1 << 0 << 0;
        QTest::newRow("miss pops, name trimmed") << "ABC" << "" << 'Z' << 1 << 0 << 0 << RoundEvent::Miss
                                                 << QString() << QStringList{"POP.WAV"} << none << TimerChange::Runs
                                                 << 0 << 0 << 0;
        QTest::newRow("fourth miss pops the fourth") << "ABC" << "XYQ" << 'Z' << 0 << 0 << 0 << RoundEvent::Miss
                                                     << QString() << none << none << TimerChange::Runs << 3 << 0
                                                     << 0;
        QTest::newRow("won, scores kept") << "ABC" << "AB" << 'C' << 1 << 1 << 0 << RoundEvent::Won << QString()
                                          << QStringList{"CLICK.WAV", "WIN.WAV"} << QStringList{"ANN:6"}
                                          << TimerChange::Stops << -1 << 0 << 1;
        // `keepScore` governs only the recorded score; the win itself is counted all the same.
        QTest::newRow("won, scores not kept") << "ABC" << "AB" << 'C' << 1 << 0 << 0 << RoundEvent::Won
                                              << QString() << QStringList{"CLICK.WAV", "WIN.WAV"} << none
                                              << TimerChange::Stops << -1 << 0 << 1;
        // X and Y are two misses, so four are left standing. The win is recorded under ANN, who
        // made the guess, although BOB has the turn once the step is done.
        QTest::newRow("won by two players passes the turn")
            << "ABC" << "AXBY" << 'C' << 0 << 1 << 1 << RoundEvent::Won << QString() << none
            << QStringList{"ANN:4"} << TimerChange::Stops << -1 << 1 << 1;
        // A loss does not pass the turn within the step, even between two players: player 0 still
        // has it afterwards.
        QTest::newRow("sixth miss loses") << "ABC" << "UVWXY" << 'Z' << 1 << 1 << 1 << RoundEvent::Lost
                                          << QString() << QStringList{"POP.WAV", "LOSE.WAV"} << none
                                          << TimerChange::Stops << 5 << 0 << 0;
        QTest::newRow("lost, sound off") << "ABC" << "UVWXY" << 'Z' << 0 << 0 << 0 << RoundEvent::Lost << QString()
                                         << none << none << TimerChange::Stops << 5 << 0 << 0;
    }

    void guess()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, tried);
        QFETCH(char, letter);
        QFETCH(int, soundOn);
        QFETCH(int, keepScore);
        QFETCH(int, twoPlayers);
        Round r;
        r.state.settings.soundOn = soundOn == 1;
        r.state.settings.keepScore = keepScore == 1;
        r.state.settings.twoPlayers = twoPlayers == 1;
        // An empty phrase skips the layout, which leaves the state as it was before any round.
        if (!phrase.isEmpty())
            r.start(phrase, tried);

        const RoundStep step = r.flow.guess(letter - 'A' + 1);

        QTEST(step.event, "event");
        QTEST(step.refusal, "refusal");
        QTEST(r.sound.played, "played");
        QCOMPARE(step.sounds.size(), r.sound.played.size());
        QTEST(r.recorded, "recorded");
        QTEST(step.timer, "timer");
        QTEST(step.poppedQuibbet, "popped");
        QTEST(r.state.currentPlayer, "playerAfter");
        // This works as a check because each round here begins with player 0: the current player
        // can be 1 only if the guess passed the turn.
        QCOMPARE(step.turnPassed, r.state.currentPlayer == 1);
        // An empty count means no win yet. Adding both counts finds the win whichever player it
        // was given to.
        QTEST(r.state.playerOneWins.value_or(0) + r.state.playerTwoWins.value_or(0), "winsCounted");
    }

    void refillsTheBar_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<char>("letter");
        QTest::addColumn<bool>("refilled");
        QTest::newRow("1, hit") << 1 << 'A' << false;
        QTest::newRow("1, miss") << 1 << 'Z' << false;
        QTest::newRow("2, hit") << 2 << 'A' << true;
        QTest::newRow("2, miss") << 2 << 'Z' << false;
        QTest::newRow("3, hit") << 3 << 'A' << true;
        QTest::newRow("3, miss") << 3 << 'Z' << true;
        QTest::newRow("3, winning hit") << 3 << 'C' << true;
    }

    void refillsTheBar()
    {
        QFETCH(int, mode);
        QFETCH(char, letter);
        QFETCH(bool, refilled);
        Round r;
        r.state.settings.timerOn = true;
        r.state.settings.timer.seconds = 30;
        // The rows number the modes from 1, the enum from 0. By the table, mode 1 never refills on
        // a guess, mode 2 refills on a hit and mode 3 on a hit or a miss.
        r.state.settings.timer.reset = static_cast<TimerReset>(mode - 1);
        // Only the row that guesses 'C' needs A and B found beforehand, so that its hit wins the
        // round; the others start with nothing tried.
        r.start(QStringLiteral("ABC"), QStringLiteral("AB").left(letter == 'C' ? 2 : 0));
        // Laying out through `start` does not go through the flow, so the bar is filled by hand.
        // Five ticks then bring it from 30 to 25, which tells a refilled bar from an untouched
        // one.
        r.flow.bar().resetTurnBar(30);
        for (int k = 0; k < 5; ++k)
            QCOMPARE(r.flow.tick().event, RoundEvent::Nothing);
        QCOMPARE(r.flow.bar().value(), 25);

        const RoundStep step = r.flow.guess(letter - 'A' + 1);

        QCOMPARE(step.barRefilled, refilled);
        QCOMPARE(r.flow.bar().value(), refilled ? 30 : 25);
    }

    void lostOnTime_data()
    {
        QTest::addColumn<int>("timerOn");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<RoundEvent>("lastEvent");
        QTest::addColumn<int>("barLeft");
        // The bar starts at 3: two ticks leave 1 and the round goes on, the third reaches 0 and
        // loses it. With the timer off even five ticks leave it at 3.
        QTest::newRow("one second left") << 1 << 2 << RoundEvent::Nothing << 1;
        QTest::newRow("runs out") << 1 << 3 << RoundEvent::LostOnTime << 0;
        QTest::newRow("timer off") << 0 << 5 << RoundEvent::Nothing << 3;
    }

    void lostOnTime()
    {
        QFETCH(int, timerOn);
        QFETCH(int, ticks);
        QFETCH(RoundEvent, lastEvent);
        QFETCH(int, barLeft);
        Round r;
        r.state.settings.soundOn = true;
        r.state.settings.keepScore = true;
        r.state.settings.twoPlayers = true;
        r.state.settings.timerOn = timerOn == 1;
        r.start(QStringLiteral("ABC"), QString());
        r.flow.bar().resetTurnBar(3);

        RoundStep step;
        // Only the last tick's step is kept, so the losing tick must be the final one of its row.
        for (int k = 0; k < ticks; ++k)
            step = r.flow.tick();

        QCOMPARE(step.event, lastEvent);
        QCOMPARE(r.flow.bar().value(), barLeft);
        const bool lost = lastEvent == RoundEvent::LostOnTime;
        QCOMPARE(step.timer, lost ? TimerChange::Stops : TimerChange::Unchanged);
        QCOMPARE(r.state.phraseOver, lost);
        // No sound, no score, and the same player keeps the turn.
        QVERIFY(r.sound.played.isEmpty());
        QVERIFY(r.recorded.isEmpty());
        QCOMPARE(r.state.currentPlayer, 0);
        // Letter 1 is A, which is in the phrase: it is a hit if the round still runs and is
        // refused once time has ended it.
        QCOMPARE(r.flow.guess(1).event, lost ? RoundEvent::Refused : RoundEvent::Hit);
    }

    void refusedScoreIsReportedAndTheWinCounts_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("stored") << false;
        QTest::newRow("refused") << true;
    }

    void refusedScoreIsReportedAndTheWinCounts()
    {
        // B is the last letter missing, so the guess wins and calls the score callback. Whether
        // that reports success or failure, the result comes back in `scoreResult` with the file's
        // name.
        QFETCH(bool, refused);
        Round r;
        r.state.settings.keepScore = true;
        r.state.settings.twoPlayers = true;
        r.scoreRefused = refused;
        r.start(QStringLiteral("AB"), QStringLiteral("A"));

        const RoundStep step = r.flow.guess(2);

        QCOMPARE(step.event, RoundEvent::Won);
        QCOMPARE(step.scoreResult.ok(), !refused);
        QCOMPARE(step.scoreResult.file, QStringLiteral("HighScor.Dat"));
        // The match counts the win and the turn passes either way.
        QCOMPARE(r.state.playerOneWins, std::optional<int>(1));
        // A failed write must not hold up the match, or the winner would keep the turn whenever
        // the score could not be stored.
        QVERIFY(step.turnPassed);
    }

    void endTurnPassesOnlyBetweenTwoPlayers_data()
    {
        QTest::addColumn<int>("twoPlayers");
        QTest::addColumn<QList<int>>("players");  // whose turn after each endTurn
        QTest::newRow("one player") << 0 << QList<int>{0, 0};
        QTest::newRow("two players") << 1 << QList<int>{1, 0};
    }

    // No phrase is laid out, so passing the turn depends on the two-player setting alone. The
    // return value tells whether it passed: true twice between two players (0 to 1, then back to
    // 0), false for one player, who stays 0.
    void endTurnPassesOnlyBetweenTwoPlayers()
    {
        QFETCH(int, twoPlayers);
        QFETCH(QList<int>, players);
        Round r;
        r.state.settings.twoPlayers = twoPlayers == 1;
        for (int expected : players) {
            QCOMPARE(r.flow.endTurn(), twoPlayers == 1);
            QCOMPARE(r.state.currentPlayer, expected);
        }
    }
};

QUIBBETS_TEST_GUILESS_MAIN(RoundFlowTest)
#include "round_flow_test.moc"
