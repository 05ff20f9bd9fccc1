/*
 * Checks the turn timer's countdown, the rules for refilling it after a guess, and the range its
 * seconds are held to. A reset sets both the bar's maximum and its value, each tick with the timer
 * on takes one off, and a refill only works within that maximum. The tick that reaches zero
 * returns true and ends the phrase in the GameState it was given.
 */
#include "core/state/game_state.h"
#include "core/game/turn_timer.h"

#include "quibbets_test.h"

#include <QTest>

class TurnTimerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refillRules_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("afterHit");
        QTest::addColumn<bool>("afterMiss");
        QTest::newRow("1: only a new phrase") << 1 << false << false;
        QTest::newRow("2: correct letters") << 2 << true << false;
        QTest::newRow("3: any letter") << 3 << true << true;
    }

    void refillRules()
    {
        QFETCH(int, mode);
        QFETCH(bool, afterHit);
        QFETCH(bool, afterMiss);
        TimerSettings timer;
        // The rows count the modes from 1 and the enum from 0, so mode 3 becomes the value 2.
        timer.reset = static_cast<TimerReset>(mode - 1);
        QCOMPARE(timer.refillsAfter(true), afterHit);
        QCOMPARE(timer.refillsAfter(false), afterMiss);
    }

    void runsOutAfterItsSeconds()
    {
        GameState state;
        state.settings.timerOn = true;
        TurnTimer bar;
        // Three seconds take three ticks: 3 to 2, 2 to 1, then 1 to 0, and only the last one
        // returns true.
        bar.resetTurnBar(3);
        QVERIFY(!bar.tick(state));
        QVERIFY(!bar.tick(state));
        QCOMPARE(bar.value(), 1);
        QVERIFY(bar.tick(state));
        QCOMPARE(bar.value(), 0);
        QVERIFY(state.phraseOver);
    }

    void ticksChangeNothingWhileOff()
    {
        GameState state;
        state.settings.timerOn = false;
        TurnTimer bar;
        // One second is left, so a tick that counted would end the phrase at once.
        bar.resetTurnBar(1);
        QVERIFY(!bar.tick(state));
        QCOMPARE(bar.value(), 1);
        QVERIFY(!state.phraseOver);
    }

    void refillKeepsTheMaximum()
    {
        TurnTimer bar;
        bar.resetTurnBar(10);
        GameState state;
        state.settings.timerOn = true;
        // The value goes from 10 to 9, so the refill to 10 that follows has something to restore.
        bar.tick(state);
        bar.refillTurnBar(10);
        QCOMPARE(bar.value(), 10);
        bar.tick(state);
        // More seconds than the bar holds: the bar keeps its value until the next reset.
        bar.refillTurnBar(20);
        QCOMPARE(bar.value(), 9);
        QCOMPARE(bar.maximum(), 10);
        bar.resetTurnBar(20);
        QCOMPARE(bar.value(), 20);
        QCOMPARE(bar.maximum(), 20);
    }

    void timerDialogRangeKeepsTheSeconds_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("kept");
        // The range is 1 to 600: 0 and -30 rise to 1, 900 drops to 600, and the reset mode passes
        // through unchanged.
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("negative") << -30 << 1;
        QTest::newRow("in range") << 45 << 45;
        QTest::newRow("the most") << 600 << 600;
        QTest::newRow("beyond") << 900 << 600;
    }

    void timerDialogRangeKeepsTheSeconds()
    {
        QFETCH(int, stored);
        TimerSettings timer{stored, TimerReset::AnyLetter};
        const TimerSettings kept = timer.clamped();
        QTEST(kept.seconds, "kept");
        QCOMPARE(kept.reset, TimerReset::AnyLetter);
    }
};

QUIBBETS_TEST_GUILESS_MAIN(TurnTimerTest)
#include "turn_timer_test.moc"
