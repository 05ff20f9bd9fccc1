#include "core/game/spoken_text.h"

#include "core/game/letter_guess.h"
#include "core/game/phrase_board.h"
#include "core/game/round_flow.h"
#include "core/files/fixed_text.h"
#include "core/state/game_state.h"

#include <QStringList>

namespace SpokenText {

namespace {

// "1 word", "2 words".
QString counted(int n, const QString &one, const QString &many)
{
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

QString quibbetsLeft(int left)
{
    if (left <= 0)
        return QStringLiteral("no quibbets left");
    return counted(left, QStringLiteral("quibbet"), QStringLiteral("quibbets")) + QStringLiteral(" left");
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
    QString said = QStringLiteral("New phrase: ") + counted(words, QStringLiteral("word"), QStringLiteral("words"))
                   + QStringLiteral(", ") + counted(letters, QStringLiteral("letter"), QStringLiteral("letters"));
    if (others > 0)
        said += QStringLiteral(" and ")
                + counted(others, QStringLiteral("other character shown"), QStringLiteral("other characters shown"));
    return said;
}

QString guess(int i, const RoundStep &step, const GameState &state)
{
    const QString name = letter(i);
    switch (step.event) {
    case RoundEvent::AlreadyTried:
        return name + QStringLiteral(": already used");
    case RoundEvent::Hit:
    case RoundEvent::Won:
        return name + QStringLiteral(": %1 found").arg(timesIn(state, i));
    case RoundEvent::Miss:
    case RoundEvent::Lost:
        return name + QStringLiteral(": not in the phrase, ")
               + quibbetsLeft(LetterGuess::MaxMisses - state.missCount);
    case RoundEvent::Nothing:
    case RoundEvent::Refused:
    case RoundEvent::LostOnTime:
        break;
    }
    return {};
}

QString won()
{
    return QStringLiteral("You win!");
}

QString phraseFound(const GameState &state)
{
    return QStringLiteral("The phrase: ") + trimBlanks(state.currentPhrase.shown());
}

QString player(const QString &name)
{
    const QString trimmed = trimBlanks(name);
    return trimmed.isEmpty() ? QString() : QStringLiteral("Player: ") + trimmed;
}

QString switched(const QString &what, bool on)
{
    return what + (on ? QStringLiteral(" on") : QStringLiteral(" off"));
}

QString timeWarning(int secondsLeft)
{
    return counted(secondsLeft, QStringLiteral("second"), QStringLiteral("seconds")) + QStringLiteral(" left");
}

QString timeUp()
{
    return QStringLiteral("Time's up!");
}

QString board(const GameState &state)
{
    if (!state.phraseReady)
        return QStringLiteral("No phrase on the board. Press F2 for a phrase.");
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
        word.append(shown.isEmpty() ? QStringLiteral("blank") : shown);
    }
    return words.join(QStringLiteral(", "));
}

QString standing(const GameState &state, std::optional<int> secondsLeft)
{
    if (!state.phraseReady)
        return QStringLiteral("No phrase on the board. Press F2 for a phrase.");
    QString said = quibbetsLeft(LetterGuess::MaxMisses - state.missCount);
    if (secondsLeft)
        said += QStringLiteral(", ") + timeWarning(*secondsLeft);
    return said;
}

QString position(int number, const QString &shown)
{
    const QString trimmed = shown.trimmed();
    return QStringLiteral("Position %1: %2").arg(number).arg(trimmed.isEmpty() ? QStringLiteral("blank") : trimmed);
}

QString letterButton(int i, LetterUse use)
{
    const QString name = QStringLiteral("Letter ") + letter(i);
    switch (use) {
    case LetterUse::Unused: break;
    case LetterUse::Right: return name + QStringLiteral(": used, right");
    case LetterUse::Wrong: return name + QStringLiteral(": used, wrong");
    }
    return name;
}

LetterUse letterUse(const GameState &state, int i)
{
    if (!state.phraseReady || !state.deadLetter(i))
        return LetterUse::Unused;
    return timesIn(state, i) > 0 ? LetterUse::Right : LetterUse::Wrong;
}

} // namespace SpokenText
