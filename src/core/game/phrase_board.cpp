/*
 * Turns the current phrase into a fresh round in the GameState: centred panels, the letters behind
 * them and the count still to be found. boardText fixes the text, phraseOffsetFor its place, and
 * kindOf, through letterFor, decides whether each character is hidden, shown or a gap. Guessing
 * works from the same helpers, so a change to one of them changes both the layout and the judging.
 */
#include "core/game/phrase_board.h"

#include "core/files/fixed_text.h"
#include "core/state/game_state.h"

#include <cmath>

namespace PhraseBoard {

int phraseOffsetFor(int length)
{
    // The division is by 2.0 to keep the half for rounding: length 22 gives 1.5 and so offset 2,
    // length 20 gives 2.5 and also 2.
    return static_cast<int>(std::nearbyint((PhraseLength - length) / 2.0));
}

int letterFor(QChar c)
{
    // The canonical decomposition alone: a compatibility one would make the
    // ordinal ª an A and the superscript ² a 2.
    char16_t u = c.unicode();
    // Form D puts the base letter before its accents, so the first unit is enough: É becomes E
    // plus an accent and gives 5.
    if (u >= 0x80)
        u = QString(c).normalized(QString::NormalizationForm_D).at(0).unicode();
    if (u >= u'A' && u <= u'Z')
        return u - u'A' + 1;
    if (u >= u'a' && u <= u'z')
        return u - u'a' + 1;
    return 0;
}

CharKind kindOf(QChar c)
{
    // Tested before letterFor, which gives 0 for a blank too and would class it as ShownAtOnce.
    if (c.unicode() == u' ')
        return CharKind::Blank;
    // A character no letter button can reveal is shown at once like
    // punctuation rather than leaving a round that can only be lost.
    return letterFor(c) > 0 ? CharKind::ToFind : CharKind::ShownAtOnce;
}

QString boardText(const QString &phrase)
{
    return upperEachCharacter(trimBlanks(phrase));
}

void layOutPhrase(GameState &state)
{
    state.phraseOver = false;
    state.phraseReady = true;
    state.missCount = 0;
    state.letterDead.fill(false);
    state.lettersFound = 0;
    for (int k = 0; k < PhraseLength; ++k) {
        state.panels[k] = BoardPanel{true, QString()};
        state.phraseLetters[k] = QChar(u' ');
    }
    const QString text = boardText(state.currentPhrase.text());
    state.phraseLength = static_cast<int>(text.size());
    // Starts at the full length and loses one for each character not to be guessed: IT'S 5 has
    // six, less the apostrophe, the blank and the 5, which leaves 3.
    state.lettersToFind = state.phraseLength;
    state.phraseOffset = phraseOffsetFor(state.phraseLength);
    for (int k = 0; k < PhraseLength; ++k)
        if (k < state.phraseOffset || k >= state.phraseOffset + state.phraseLength)
            state.panels[k].visible = false;
    for (int i = 0; i < state.phraseLength; ++i) {
        const QChar c = text.at(i);
        state.phraseLetters[static_cast<std::size_t>(i)] = c;
        BoardPanel &panel = state.panels[static_cast<std::size_t>(state.phraseOffset + i)];
        switch (kindOf(c)) {
        case CharKind::ShownAtOnce:
            panel.caption = c;
            --state.lettersToFind;
            break;
        case CharKind::Blank:
            panel.visible = false;
            --state.lettersToFind;
            break;
        case CharKind::ToFind:
            break;
        }
    }
}

void deadenLetters(GameState &state)
{
    state.letterDead.fill(true);
}

void clearBoard(GameState &state)
{
    for (BoardPanel &panel : state.panels)
        panel = BoardPanel{};
    deadenLetters(state);
    // guessLetter tests phraseReady before phraseOver, so a guess on a cleared board is answered
    // NoPhrase, not RoundOver.
    state.phraseReady = false;
    state.phraseOver = true;
    state.missCount = 0;
}

} // namespace PhraseBoard
