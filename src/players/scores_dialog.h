#pragma once

#include <QDialog>

#include <array>

class Prompts;
class QLabel;
class Game;

// The Scores dialog: the two players' wins in this match and the five names
// with the most wins in the score file. Filled when it is made, so it is made
// afresh for each showing. A score file that cannot be read is said once, as
// the dialog is made, and leaves the table empty.
class ScoresDialog : public QDialog
{
    Q_OBJECT

public:
    ScoresDialog(const Game &game, Prompts &prompts, QWidget *mainWindow, QWidget *parent = nullptr);

    // Row r of the table, from 0.
    QLabel *rowNumber(int r) const { return m_rowNumbers.at(static_cast<size_t>(r)); }
    QLabel *topName(int r) const { return m_topNames.at(static_cast<size_t>(r)); }
    QLabel *topCount(int r) const { return m_topCounts.at(static_cast<size_t>(r)); }

private:
    QLabel *m_playerOneName = nullptr;
    QLabel *m_playerOneWon = nullptr;
    QLabel *m_playerTwoName = nullptr;
    QLabel *m_playerTwoWon = nullptr;
    std::array<QLabel *, 5> m_rowNumbers{};
    std::array<QLabel *, 5> m_topNames{};
    std::array<QLabel *, 5> m_topCounts{};
};
