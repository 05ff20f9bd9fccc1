#pragma once

#include "ui/round/result_dialog.h"

class Prompts;
class Game;

// The lost-round dialog: a kind word, "&Show Phrase" and "&New Game".
class SorryDialog : public ResultDialog
{
    Q_OBJECT

public:
    SorryDialog(const Game &game, Prompts &prompts, std::function<void()> next, QWidget *mainWindow);

private:
    void showPhrase();

    const Game &m_game;
    Prompts &m_prompts;
};
