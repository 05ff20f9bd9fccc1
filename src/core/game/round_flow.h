#pragma once

#include "core/game/turn_timer.h"
#include "core/files/file_result.h"
#include "core/state/game_sound.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

struct GameState;
class SoundPlayer;

// What a guess or a tick of the turn timer did to the round.
enum class RoundEvent {
    Nothing,       // a tick that changed nothing but the bar
    Refused,       // the guess was refused: `refusal` tells the player why
    AlreadyTried,  // the letter was tried before
    Hit,
    Miss,
    Won,
    Lost,
    LostOnTime,    // the turn-time bar ran out
};

// What the turn timer should do after a step.
enum class TimerChange { Unchanged, Runs, Stops };

struct RoundStep {
    RoundEvent event = RoundEvent::Nothing;
    QString refusal;
    QList<GameSound> sounds;  // in the order played
    TimerChange timer = TimerChange::Unchanged;
    bool barRefilled = false;
    int poppedQuibbet = -1;   // 0 to 5: the quibbet a miss popped
    bool turnPassed = false;  // the other player has the next round
    // A tick that brought the bar down to the warning: told once, as it passes.
    bool timeWarning = false;
    // A win that could not be stored in the score table: the player is told
    // once, and the round counts for this match all the same.
    FileResult scoreResult;
};

// The rules of a round between the board and the window: judges guesses,
// counts down the turn-time bar, plays the round's sounds, records wins while
// scores are kept and passes the turn when two players take turns.
class RoundFlow
{
    Q_DECLARE_TR_FUNCTIONS(RoundFlow)

public:
    // Records a won round for `name` with `standing` quibbets left; answers
    // whether the score could be stored.
    using WinRecorder = std::function<FileResult(const QString &name, int standing)>;

    RoundFlow(GameState &state, SoundPlayer &sound, WinRecorder recordWin);

    // The seconds left at which a tick warns that time runs short.
    static constexpr int TimeWarningSeconds = 10;

    // Letter i, 1 = A ... 26 = Z.
    RoundStep guess(int letter);
    // One second of the turn timer.
    RoundStep tick();

    // After a lost round's result: the other player's turn when two play.
    // A won round passes the turn itself.
    bool endTurn();

    TurnTimer &bar() { return m_bar; }
    const TurnTimer &bar() const { return m_bar; }

private:
    void play(RoundStep &step, GameSound sound);

    GameState &m_state;
    SoundPlayer &m_sound;
    WinRecorder m_recordWin;
    TurnTimer m_bar;
};
