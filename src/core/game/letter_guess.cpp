/*
 * Judges a guessed letter against the phrase that PhraseBoard::layOutPhrase left in the GameState,
 * and keeps the wins and the turn. A refused guess returns before the state is touched. An
 * accepted one marks its letter dead, then captions the matching panels or adds a miss, and sets
 * phraseOver when that ends the round. countWin credits currentPlayer, so it has to run before
 * passTurn.
 */
#include "core/game/letter_guess.h"

#include "core/state/game_state.h"
#include "core/game/phrase_board.h"

namespace LetterGuess {

Outcome guessLetter(GameState &state, int i, int *revealed)
{
    if (revealed)
        *revealed = 0;
    if (!state.phraseReady)
        return Outcome::NoPhrase;
    if (state.phraseOver)
        return Outcome::RoundOver;
    // The range test comes first, so deadLetter is not asked for a number outside 1 to
    // LetterCount; such a number is answered like a used letter.
    if (i < 1 || i > LetterCount || state.deadLetter(i))
        return Outcome::AlreadyTried;
    state.deadLetter(i) = true;

    // Worked out again from the phrase; it comes out as the board was laid out.
    state.phraseLength = static_cast<int>(PhraseBoard::boardText(state.currentPhrase.text()).size());
    state.phraseOffset = PhraseBoard::phraseOffsetFor(state.phraseLength);

    int found = 0;
    // The letter reveals its accented forms too, each shown as it is written.
    for (int p = 0; p < state.phraseLength; ++p) {
        const QChar c = state.phraseLetters[static_cast<std::size_t>(p)];
        if (PhraseBoard::letterFor(c) != i)
            continue;
        state.panels[static_cast<std::size_t>(state.phraseOffset + p)].caption = c;
        ++state.lettersFound;
        ++found;
    }
    if (revealed)
        *revealed = found;
    if (found > 0) {
        // With ÉTÉ on the board lettersToFind is 3: letter 5 finds two, then letter 20 finds the
        // third and wins.
        if (state.lettersFound == state.lettersToFind && state.lettersFound > 0) {
            state.phraseOver = true;
            return Outcome::Won;
        }
        return Outcome::Hit;
    }
    ++state.missCount;
    if (state.missCount >= MaxMisses) {
        state.phraseOver = true;
        return Outcome::Lost;
    }
    return Outcome::Miss;
}

bool isHit(Outcome outcome)
{
    return outcome == Outcome::Hit || outcome == Outcome::Won;
}

int standingCount(const GameState &state)
{
    return QuibbetCount - state.missCount;
}

void countWin(GameState &state)
{
    std::optional<int> &wins = state.currentPlayer == 0 ? state.playerOneWins : state.playerTwoWins;
    wins = wins.value_or(0) + 1;
}

void passTurn(GameState &state)
{
    state.currentPlayer = state.currentPlayer == 0 ? 1 : 0;
}

} // namespace LetterGuess
