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
// A category is shown on the board's category panel, 25 characters at most.
constexpr std::array<Category, TwoPlayerEntry::OptionCount> Categories{{
    {QT_TRANSLATE_NOOP("TwoPlayerEntry", "Person / People"), QT_TRANSLATE_NOOP("TwoPlayerEntry", "Person / People")},
    {QT_TRANSLATE_NOOP("TwoPlayerEntry", "Place"), QT_TRANSLATE_NOOP("TwoPlayerEntry", "Place")},
    {QT_TRANSLATE_NOOP("TwoPlayerEntry", "Thing"), QT_TRANSLATE_NOOP("TwoPlayerEntry", "Thing")},
    {QT_TRANSLATE_NOOP("TwoPlayerEntry", "Phrase"), QT_TRANSLATE_NOOP("TwoPlayerEntry", "Phrase")},
    {QT_TRANSLATE_NOOP("TwoPlayerEntry", "Title"), QT_TRANSLATE_NOOP("TwoPlayerEntry", "Title")},
    // The button keeps its old spelling; the board shows the right one.
    {QT_TRANSLATE_NOOP("TwoPlayerEntry", "Potpourie"), QT_TRANSLATE_NOOP("TwoPlayerEntry", "Potpourri")},
    {QT_TRANSLATE_NOOP("TwoPlayerEntry", "Other (Enter below)"), nullptr},
}};

} // namespace

QString TwoPlayerEntry::caption(int option)
{
    if (option < 1 || option > OptionCount)
        return {};
    return tr(Categories[static_cast<size_t>(option - 1)].caption);
}

QString TwoPlayerEntry::category(int option, const QString &typedOther)
{
    if (option < 1 || option > OptionCount)
        return {};
    const char *stored = Categories[static_cast<size_t>(option - 1)].stored;
    return stored ? tr(stored) : typedOther;
}

TwoPlayerEntry::Check TwoPlayerEntry::check(const QString &typed, int option, const QString &typedOther)
{
    if (trimBlanks(typed).isEmpty())
        return {Verdict::Blank, tr("Enter a phrase")};
    if (!fitsLatin1(typed))
        return {Verdict::Refused, refusedTextMessage(QStringLiteral("phrase"), typed, QStringLiteral("the game"))};
    const QString chosen = category(option, typedOther);
    if (!fitsLatin1(chosen))
        return {Verdict::Refused,
                refusedTextMessage(QStringLiteral("category"), chosen, QStringLiteral("the game"))};
    return {};
}

FileResult TwoPlayerEntry::accept(GameState &state, const QString &typed, int option, const QString &typedOther)
{
    state.currentPhrase.store(trimBlanks(typed));
    state.categoryCaption.store(category(option, typedOther));
    //: Shown on the board where a catalog's title stands, 25 characters at most.
    state.catalogTitle.store(tr("N/A in two player mode"));
    // A copy of the last typed phrase that nothing reads back: the round is
    // played whether or not it could be kept.
    FileResult result = ListDatFile::writeTypedPhrase(state.folder, typed);
    if (!result)
        result.problem += u' ' + tr("The phrase is played all the same.");
    return result;
}
