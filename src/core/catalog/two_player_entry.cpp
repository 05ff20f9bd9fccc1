#include "core/catalog/two_player_entry.h"

#include "core/catalog/list_dat_file.h"
#include "core/files/fixed_text.h"
#include "core/state/game_state.h"

#include <array>

namespace {

struct Category
{
    const char *caption;
    const char *stored;
};

// Option k's caption and the category it gives. Option 7 takes the typed text.
constexpr std::array<Category, TwoPlayerEntry::OptionCount> Categories{{
    {"Person / People", "Person / People"},
    {"Place", "Place"},
    {"Thing", "Thing"},
    {"Phrase", "Phrase"},
    {"Title", "Title"},
    {"Potpourie", "Potpourri"},  // the button keeps its old spelling; the board shows the right one
    {"Other (Enter below)", nullptr},
}};

// What the game can keep of a typed text: the board, the status line and
// "List.Dat" all hold one byte per character.
const QString Keeper = QStringLiteral("the game");

} // namespace

QString TwoPlayerEntry::caption(int option)
{
    if (option < 1 || option > OptionCount)
        return {};
    return QString::fromLatin1(Categories[static_cast<size_t>(option - 1)].caption);
}

QString TwoPlayerEntry::category(int option, const QString &typedOther)
{
    if (option < 1 || option > OptionCount)
        return {};
    const char *stored = Categories[static_cast<size_t>(option - 1)].stored;
    return stored ? QString::fromLatin1(stored) : typedOther;
}

TwoPlayerEntry::Check TwoPlayerEntry::check(const QString &typed, int option, const QString &typedOther)
{
    if (trimBlanks(typed).isEmpty())
        return {Verdict::Blank, QStringLiteral("Enter a phrase")};
    if (!fitsLatin1(typed))
        return {Verdict::Refused, refusedTextMessage(QStringLiteral("phrase"), typed, Keeper)};
    const QString chosen = category(option, typedOther);
    if (!fitsLatin1(chosen))
        return {Verdict::Refused, refusedTextMessage(QStringLiteral("category"), chosen, Keeper)};
    return {};
}

FileResult TwoPlayerEntry::accept(GameState &state, const QString &typed, int option, const QString &typedOther)
{
    state.currentPhrase.store(trimBlanks(typed));
    state.categoryCaption.store(category(option, typedOther));
    state.catalogTitle.store(QStringLiteral("N/A in two player mode"));
    // A copy of the last typed phrase that nothing reads back: the round is
    // played whether or not it could be kept.
    FileResult result = ListDatFile::writeTypedPhrase(state.folder, typed);
    if (!result)
        result.problem += QStringLiteral(" The phrase is played all the same.");
    return result;
}
