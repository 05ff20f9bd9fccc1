#pragma once

#include <QChar>
#include <QString>

struct GameState;

// Laying a phrase out on the 25 board panels and the letters' live and dead
// marks. Only the state changes here; the main window draws it.
namespace PhraseBoard {

// Panels left of a phrase of this length: (25 - length) / 2, halves to even.
int phraseOffsetFor(int length);

// The letter button (1 = A ... 26 = Z) that reveals c: its own letter for
// A to Z and a to z, and for an accented letter the plain letter it is built
// on (E for É, È, Ê and Ë, N for Ñ, C for Ç). 0 when no button reaches it:
// digits, punctuation, and letters of their own such as Æ, Ø or ß.
int letterFor(QChar c);

// Digits, punctuation and any character a letter button cannot reach are
// shown at once; a blank is never shown; the letters, accented or not, are
// to be found.
enum class CharKind { ToFind, ShownAtOnce, Blank };
CharKind kindOf(QChar c);

// The phrase as the board uses it: trimmed of blanks and upper-cased.
QString boardText(const QString &phrase);

// Starts a round on CurrentPhrase: every letter live, no misses, the panels
// and PhraseLetters filled, LettersToFind counted.
void layOutPhrase(GameState &state);

// Every letter dead, as before the first round.
void deadenLetters(GameState &state);
// Takes the phrase off the board: no panel shown, every letter dead, no round to play.
void clearBoard(GameState &state);

} // namespace PhraseBoard
