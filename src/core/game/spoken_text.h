#pragma once

#include <QString>

#include <optional>

struct GameState;
struct RoundStep;

// Every sentence the game speaks to a screen reader, in one place, so the
// words can be translated and checked without a window. The texts give the
// shape of the phrase and what a guess did; they never give away a letter
// still hidden.
namespace SpokenText {

// Letter i of the buttons and keys, 1 = A ... 26 = Z.
QString letter(int i);

// A phrase laid out: "New phrase: 2 words, 11 letters". Characters shown at
// once (digits, punctuation) are counted apart.
QString newPhrase(const GameState &state);

// What a guess of letter i did, told after the guess: "S: 2 found",
// "Z: not in the phrase, 5 quibbets left", "S: already used". Empty for a
// refused guess, whose message box speaks for itself.
QString guess(int i, const RoundStep &step, const GameState &state);

// The won round: "You win!", and the phrase that was found: "The phrase: Sea Salt".
QString won();
QString phraseFound(const GameState &state);

// Whose turn it is, as the status line shows it: "Player: Ann"; nothing
// without a name.
QString player(const QString &name);

// A switch of the toolbar turned by its key: "Timer on", "Sound off".
QString switched(const QString &what, bool on);

// The turn timer.
QString timeWarning(int secondsLeft);
QString timeUp();

// The board on request, word by word: found letters, "blank" for a hidden
// one, a comma between words: "S blank A, S A blank T".
QString board(const GameState &state);

// The quibbets left and, while the turn timer runs, the seconds left:
// "5 quibbets left, 42 seconds left".
QString standing(const GameState &state, std::optional<int> secondsLeft);

// What a board panel reads as: `number` counts the phrase's characters with
// the gaps between words left out; a letter still hidden reads "blank".
QString position(int number, const QString &shown);

// A letter button: "Letter A", and once tried in a round "Letter A: used,
// right" or "Letter A: used, wrong".
enum class LetterUse { Unused, Right, Wrong };
QString letterButton(int i, LetterUse use);

// How the letter stands on the board now: tried or not, and whether the
// phrase holds it. Before any phrase every letter is unused.
LetterUse letterUse(const GameState &state, int i);

} // namespace SpokenText
