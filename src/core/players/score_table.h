#pragma once

#include "core/files/file_result.h"
#include "core/players/score_file.h"

#include <QString>

#include <optional>
#include <vector>

// What the Scores dialog shows: the two players' wins in this match and the
// five best rows of the score file.
struct ScoreTable
{
    QString playerOneName;
    QString playerTwoName;
    std::optional<int> playerOneWins;  // unset until the first win or a new round
    std::optional<int> playerTwoWins;
    std::vector<TopScore> top;         // at most TopScoreRows, the most wins first
    FileResult read;                   // how the score file was read; no rows when it could not be
};
