/*
 * Counts a turn down in whole steps: a reset sets maximum and value together, a refill cannot
 * exceed that maximum, and running out marks the phrase over.
 */
#include "core/game/turn_timer.h"

#include "core/state/game_state.h"

void TurnTimer::resetTurnBar(int seconds)
{
    m_maximum = seconds;
    m_value = seconds;
}

void TurnTimer::refillTurnBar(int seconds)
{
    if (seconds <= m_maximum && seconds >= 0)
        m_value = seconds;
}

bool TurnTimer::tick(GameState &state)
{
    if (!state.settings.timerOn)
        return false;
    if (m_value > 0)
        --m_value;
    if (m_value != 0)
        return false;
    state.phraseOver = true;
    return true;
}
