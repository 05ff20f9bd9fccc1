#pragma once

#include <QDialog>

#include "core/catalog/two_player_entry.h"

#include <array>

class QButtonGroup;
class QLineEdit;
class QRadioButton;
class Game;
class Prompts;

// The two-player entry: one player types a phrase and picks its category for
// the other to guess. Made once and afterwards only hidden, so it keeps the
// last phrase, category and typed category between showings.
class NewWordDialog : public QDialog
{
    Q_OBJECT

public:
    // "&OK" hands the phrase to the game, which lays it out.
    NewWordDialog(Game &game, Prompts &prompts, QWidget *mainWindow, QWidget *parent = nullptr);

    // Empties the phrase and the typed category, as the result dialogs do
    // before a new phrase is asked for.
    void clearBoxes();

    void confirm();  // "&OK"
    void cancel();   // "&Cancel"

    // Option k, from 1 to 7.
    QRadioButton *option(int k) const { return m_categoryOptions.at(static_cast<size_t>(k - 1)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void phraseKey();
    int checkedOption() const;

    Game &m_game;
    Prompts &m_prompts;
    QWidget *m_mainWindow;
    QLineEdit *m_phraseBox = nullptr;
    QLineEdit *m_otherCategoryBox = nullptr;
    std::array<QRadioButton *, TwoPlayerEntry::OptionCount> m_categoryOptions{};
};
