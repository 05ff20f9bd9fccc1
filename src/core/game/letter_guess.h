#pragma once

struct GameState;

// The judging of one letter on the board and the bookkeeping of a round's end.
namespace LetterGuess {

enum class Outcome {
    NoPhrase,      // no round laid out yet: refused
    RoundOver,     // the round has ended: refused
    AlreadyTried,  // the letter was tried before: nothing changes
    Hit,           // revealed, the round goes on
    Miss,          // a quibbet popped, the round goes on
    Won,           // the last hidden position was revealed
    Lost,          // the sixth miss
};

inline constexpr int MaxMisses = 6;

// Judges letter i (1 = A ... 26 = Z): marks it tried, reveals it on the
// panels or counts a miss, and ends the round on a win or the sixth miss.
// Panels revealed are told by `revealed` when given.
Outcome guessLetter(GameState &state, int i, int *revealed = nullptr);

bool isHit(Outcome outcome);

// Quibbets still standing: the number a win is recorded with (1 to 6).
int standingCount(const GameState &state);

// Counts a won round for the player whose turn it was.
void countWin(GameState &state);

// The other player's turn.
void passTurn(GameState &state);

} // namespace LetterGuess
