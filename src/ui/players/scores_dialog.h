#pragma once

#include <QDialog>

#include <array>

class QLabel;
struct ScoreTable;

// The Scores dialog: the two players' wins in this match and the five names
// with the most wins in the score file, as the game's scoreTable() gives
// them. Filled when it is made, so it is made afresh for each showing; a
// table the score file could not give shows empty rows (the caller tells why).
class ScoresDialog : public QDialog
{
    Q_OBJECT

public:
    ScoresDialog(const ScoreTable &table, QWidget *mainWindow, QWidget *parent = nullptr);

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
