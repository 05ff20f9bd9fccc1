#include "core/game/spoken_text.h"

#include "core/game/letter_guess.h"
#include "core/game/phrase_board.h"
#include "core/game/round_flow.h"
#include "core/files/fixed_text.h"
#include "core/state/game_state.h"

#include <QCoreApplication>
#include <QStringList>

namespace SpokenText {

namespace {

// "1 word", "2 words": each count is one whole text, so that a language
// can give it the form its number needs.
QString wordCount(int n)
{
    if (n == 1)
        return QCoreApplication::translate("SpokenText", "1 word");
    return QCoreApplication::translate("SpokenText", "%n words", nullptr, n);
}

QString letterCount(int n)
{
    if (n == 1)
        return QCoreApplication::translate("SpokenText", "1 letter");
    return QCoreApplication::translate("SpokenText", "%n letters", nullptr, n);
}

QString otherCount(int n)
{
    if (n == 1)
        return QCoreApplication::translate("SpokenText", "1 other character shown");
    return QCoreApplication::translate("SpokenText", "%n other characters shown", nullptr, n);
}

QString quibbetsLeft(int left)
{
    if (left <= 0)
        return QCoreApplication::translate("SpokenText", "no quibbets left");
    if (left == 1)
        return QCoreApplication::translate("SpokenText", "1 quibbet left");
    return QCoreApplication::translate("SpokenText", "%n quibbets left", nullptr, left);
}

QString hiddenLetter()
{
    //: A letter of the phrase still hidden, as the board is read out.
    return QCoreApplication::translate("SpokenText", "blank");
}

QString noPhrase()
{
    return QCoreApplication::translate("SpokenText", "No phrase on the board. Press F2 for a phrase.");
}

// The phrase on the board, trimmed and upper-cased.
QString boardPhrase(const GameState &state)
{
    QString text;
    for (int i = 0; i < state.phraseLength; ++i)
        text += state.phraseLetters[static_cast<std::size_t>(i)];
    return text;
}

// What panel k of the phrase shows: its caption, or nothing while hidden.
QString shownAt(const GameState &state, int i)
{
    return state.panels[static_cast<std::size_t>(state.phraseOffset + i)].caption.trimmed();
}

// The positions letter i reveals, its accented forms among them.
int timesIn(const GameState &state, int i)
{
    int n = 0;
    for (int p = 0; p < state.phraseLength; ++p)
        if (PhraseBoard::letterFor(state.phraseLetters[static_cast<std::size_t>(p)]) == i)
            ++n;
    return n;
}

} // namespace

QString letter(int i)
{
    return QString(QChar(char16_t(u'A' + i - 1)));
}

QString newPhrase(const GameState &state)
{
    const QString text = boardPhrase(state);
    int words = 0;
    int letters = 0;
    int others = 0;
    bool inWord = false;
    for (QChar c : text) {
        const PhraseBoard::CharKind kind = PhraseBoard::kindOf(c);
        if (kind == PhraseBoard::CharKind::Blank) {
            inWord = false;
            continue;
        }
        if (!inWord)
            ++words;
        inWord = true;
        if (kind == PhraseBoard::CharKind::ToFind)
            ++letters;
        else
            ++others;
    }
    if (others > 0) {
        //: %1 counts the words ("2 words"), %2 the letters to find ("11 letters"), %3 the digits
        //: and signs shown at once ("1 other character shown").
        return QCoreApplication::translate("SpokenText", "New phrase: %1, %2 and %3")
            .arg(wordCount(words), letterCount(letters), otherCount(others));
    }
    //: %1 counts the words ("2 words"), %2 the letters to find ("11 letters").
    return QCoreApplication::translate("SpokenText", "New phrase: %1, %2")
        .arg(wordCount(words), letterCount(letters));
}

QString guess(int i, const RoundStep &step, const GameState &state)
{
    const QString name = letter(i);
    switch (step.event) {
    case RoundEvent::AlreadyTried:
        //: %1 is the letter guessed.
        return QCoreApplication::translate("SpokenText", "%1: already used").arg(name);
    case RoundEvent::Hit:
    case RoundEvent::Won: {
        // The count goes in first, then the letter.
        const int found = timesIn(state, i);
        if (found == 1) {
            //: %1 is the letter guessed, found once in the phrase.
            return QCoreApplication::translate("SpokenText", "%1: 1 found").arg(name);
        }
        //: %1 is the letter guessed; %n counts where the phrase holds it.
        return QCoreApplication::translate("SpokenText", "%1: %n found", nullptr, found).arg(name);
    }
    case RoundEvent::Miss:
    case RoundEvent::Lost:
        //: %1 is the letter guessed; %2 tells the quibbets left ("5 quibbets left").
        return QCoreApplication::translate("SpokenText", "%1: not in the phrase, %2")
            .arg(name, quibbetsLeft(LetterGuess::MaxMisses - state.missCount));
    case RoundEvent::Nothing:
    case RoundEvent::Refused:
    case RoundEvent::LostOnTime:
        break;
    }
    return {};
}

QString won()
{
    return QCoreApplication::translate("SpokenText", "You win!");
}

QString phraseFound(const GameState &state)
{
    //: %1 is the phrase that was found.
    return QCoreApplication::translate("SpokenText", "The phrase: %1").arg(trimBlanks(state.currentPhrase.shown()));
}

QString player(const QString &name)
{
    const QString trimmed = trimBlanks(name);
    if (trimmed.isEmpty())
        return {};
    //: %1 is the name of the player whose turn it is.
    return QCoreApplication::translate("SpokenText", "Player: %1").arg(trimmed);
}

QString switched(const QString &what, bool on)
{
    if (on) {
        //: %1 is the switch turned by its key: Sound or Timer.
        return QCoreApplication::translate("SpokenText", "%1 on").arg(what);
    }
    //: %1 is the switch turned by its key: Sound or Timer.
    return QCoreApplication::translate("SpokenText", "%1 off").arg(what);
}

QString timeWarning(int secondsLeft)
{
    if (secondsLeft == 1)
        return QCoreApplication::translate("SpokenText", "1 second left");
    return QCoreApplication::translate("SpokenText", "%n seconds left", nullptr, secondsLeft);
}

QString timeUp()
{
    return QCoreApplication::translate("SpokenText", "Time's up!");
}

QString board(const GameState &state)
{
    if (!state.phraseReady)
        return noPhrase();
    const QString text = boardPhrase(state);
    QStringList words;
    QStringList word;
    for (int i = 0; i <= text.size(); ++i) {
        if (i == text.size() || PhraseBoard::kindOf(text.at(i)) == PhraseBoard::CharKind::Blank) {
            if (!word.isEmpty())
                words.append(word.join(u' '));
            word.clear();
            continue;
        }
        const QString shown = shownAt(state, i);
        word.append(shown.isEmpty() ? hiddenLetter() : shown);
    }
    return words.join(QStringLiteral(", "));
}

QString standing(const GameState &state, std::optional<int> secondsLeft)
{
    if (!state.phraseReady)
        return noPhrase();
    QString said = quibbetsLeft(LetterGuess::MaxMisses - state.missCount);
    if (secondsLeft)
        said += QStringLiteral(", ") + timeWarning(*secondsLeft);
    return said;
}

QString position(int number, const QString &shown)
{
    const QString trimmed = shown.trimmed();
    //: %1 counts the phrase's characters, gaps left out; %2 is the letter shown there, or "blank".
    return QCoreApplication::translate("SpokenText", "Position %1: %2")
        .arg(QString::number(number), trimmed.isEmpty() ? hiddenLetter() : trimmed);
}

QString letterButton(int i, LetterUse use)
{
    switch (use) {
    case LetterUse::Unused:
        break;
    case LetterUse::Right:
        //: A letter button tried in this round, which the phrase holds; %1 is its letter.
        return QCoreApplication::translate("SpokenText", "Letter %1: used, right").arg(letter(i));
    case LetterUse::Wrong:
        //: A letter button tried in this round, which the phrase does not hold; %1 is its letter.
        return QCoreApplication::translate("SpokenText", "Letter %1: used, wrong").arg(letter(i));
    }
    //: A letter button; %1 is its letter.
    return QCoreApplication::translate("SpokenText", "Letter %1").arg(letter(i));
}

LetterUse letterUse(const GameState &state, int i)
{
    if (!state.phraseReady || !state.deadLetter(i))
        return LetterUse::Unused;
    return timesIn(state, i) > 0 ? LetterUse::Right : LetterUse::Wrong;
}

} // namespace SpokenText
