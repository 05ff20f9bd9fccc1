/*
 * Plays a round one step at a time and reports each step in a RoundStep. guess hands the letter to
 * LetterGuess, which changes the shared GameState, then adds the sounds, the bar refill, the score
 * and the turn that follow from the outcome. tick counts the bar down and ends the round when it
 * runs out. The timer itself is not driven here: the step's TimerChange tells the caller what to
 * do with it.
 */
#include "core/game/round_flow.h"

#include "core/game/letter_guess.h"
#include "core/files/fixed_text.h"
#include "core/seams/sound_player.h"
#include "core/state/game_state.h"

RoundFlow::RoundFlow(GameState &state, SoundPlayer &sound, WinRecorder recordWin)
    : m_state(state), m_sound(sound), m_recordWin(std::move(recordWin))
{
}

void RoundFlow::play(RoundStep &step, GameSound sound)
{
    // With the sound off nothing is appended either, so step.sounds lists only what was handed to
    // the player.
    if (!m_state.settings.soundOn)
        return;
    step.sounds.append(sound);
    m_sound.play(trimBlanks(m_state.settings.sounds[sound]));
}

RoundStep RoundFlow::guess(int letter)
{
    RoundStep step;
    const LetterGuess::Outcome outcome = LetterGuess::guessLetter(m_state, letter);
    switch (outcome) {
    case LetterGuess::Outcome::NoPhrase:
        step.event = RoundEvent::Refused;
        step.refusal = tr("There is no phrase to guess.");
        return step;
    case LetterGuess::Outcome::RoundOver:
        step.event = RoundEvent::Refused;
        step.refusal = tr("This phrase is over, try another");
        return step;
    case LetterGuess::Outcome::AlreadyTried:
        step.event = RoundEvent::AlreadyTried;
        // A repeated letter costs no miss, plays no sound and does not refill the bar, but the
        // timer is still told to run.
        step.timer = TimerChange::Runs;
        return step;
    case LetterGuess::Outcome::Hit: step.event = RoundEvent::Hit; break;
    case LetterGuess::Outcome::Miss: step.event = RoundEvent::Miss; break;
    case LetterGuess::Outcome::Won: step.event = RoundEvent::Won; break;
    case LetterGuess::Outcome::Lost: step.event = RoundEvent::Lost; break;
    }
    step.timer = TimerChange::Runs;
    const bool hit = LetterGuess::isHit(outcome);
    // guessLetter has already counted this miss, so the first one gives index 0 and the sixth
    // gives 5.
    if (!hit)
        step.poppedQuibbet = m_state.missCount - 1;
    play(step, hit ? GameSound::Click : GameSound::Pop);
    // Comes after the judging because the reset rule may depend on whether the letter was a hit.
    if (m_state.settings.timer.refillsAfter(hit)) {
        m_bar.refillTurnBar(m_state.settings.timer.seconds);
        step.barRefilled = true;
    }
    // The order matters: the recorder takes the current player's name and countWin credits the
    // current player, so both must run before endTurn hands the turn over. The Win sound follows
    // the Click of the same guess.
    if (step.event == RoundEvent::Won) {
        step.timer = TimerChange::Stops;
        play(step, GameSound::Win);
        // A score that cannot be stored leaves the file untouched; play goes
        // on, and the step says so for the player to be told.
        if (m_state.settings.keepScore && m_recordWin)
            step.scoreResult = m_recordWin(m_state.currentPlayerName(), LetterGuess::standingCount(m_state));
        LetterGuess::countWin(m_state);
        step.turnPassed = endTurn();
    } else if (step.event == RoundEvent::Lost) {
        // The turn is not passed here, so turnPassed stays false; the caller uses endTurn once the
        // result has been shown.
        step.timer = TimerChange::Stops;
        play(step, GameSound::Lose);
    }
    return step;
}

RoundStep RoundFlow::tick()
{
    RoundStep step;
    // A true answer from the bar means the time has run out; otherwise the only thing left to
    // report is the warning.
    if (!m_bar.tick(m_state)) {
        // Ticks while the timer is off change nothing, so they warn of nothing.
        step.timeWarning = m_state.settings.timerOn && m_bar.value() == TimeWarningSeconds;
        return step;
    }
    // Lost on time: no sound, and the same player keeps the turn.
    step.event = RoundEvent::LostOnTime;
    step.timer = TimerChange::Stops;
    return step;
}

bool RoundFlow::endTurn()
{
    // With one player the turn never moves, and false tells the caller so.
    if (!m_state.settings.twoPlayers)
        return false;
    LetterGuess::passTurn(m_state);
    return true;
}
