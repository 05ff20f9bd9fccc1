/*
 * Counts a turn down one step per tick while the timer is on, and marks the phrase over at zero.
 */
#include "game/turn_timer.h"

#include "state/game_state.h"

void TurnTimer::resetTurnBar(int seconds)
{
    m_maximum = seconds;
    m_value = seconds;
}

void TurnTimer::refillTurnBar(int seconds)
{
    // A value above m_maximum is ignored: with a maximum of 60, refilling to 120 changes nothing
    // until resetTurnBar raises the maximum.
    if (seconds <= m_maximum && seconds >= 0)
        m_value = seconds;
}

bool TurnTimer::refillsAfter(bool hit, int resetMode)
{
    return hit ? (resetMode == 2 || resetMode == 3) : resetMode == 3;
}

bool TurnTimer::tick(GameState &state)
{
    if (state.timerOn != 1)
        return false;
    if (m_value > 0)
        --m_value;
    if (m_value != 0)
        return false;
    // An empty bar reports true again on every further tick until it is refilled.
    state.phraseOver = true;
    return true;
}
