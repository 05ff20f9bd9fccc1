#pragma once

#include "core/game/game.h"

// The one door a test has into a game's state: it sets up a round (a phrase,
// names, settings) straight, where a player would need a catalog and dialogs.
// Views never use it; they change the game through its intents.
class GameProbe
{
public:
    static GameState &state(Game &game) { return game.m_state; }
};
