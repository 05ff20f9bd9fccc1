#pragma once

#include "game/result_dialog.h"

class Prompts;
struct GameState;

// The lost-round dialog: a kind word, "&Show Phrase" and "&New Game".
class SorryDialog : public ResultDialog
{
    Q_OBJECT

public:
    SorryDialog(GameState &state, Prompts &prompts, std::function<bool()> next, QWidget *mainWindow);

private:
    void showPhrase();

    GameState &m_state;
    Prompts &m_prompts;
};
