#pragma once

#include "core/files/file_result.h"

#include <QCoreApplication>
#include <QString>

struct GameState;

// The two-player entry's rules without its window: the seven category
// options and the text each gives, the check of what was typed, and what
// "&OK" sets. Option 7 takes the category typed beside it.
class TwoPlayerEntry
{
    Q_DECLARE_TR_FUNCTIONS(TwoPlayerEntry)

public:
    static constexpr int OptionCount = 7;
    static constexpr int OtherOption = 7;

    // The caption of option k (1 to 7).
    static QString caption(int option);
    // The category option k gives; "Other" gives the text typed for it, as typed.
    static QString category(int option, const QString &typedOther);

    enum class Verdict {
        Accepted,
        Blank,    // nothing but blanks: "Enter a phrase"
        Refused,  // characters beyond one byte in the phrase or the typed category
    };
    struct Check
    {
        Verdict verdict = Verdict::Accepted;
        QString message;  // what the player is told; empty when accepted
    };
    static Check check(const QString &typed, int option, const QString &typedOther);

    // For an accepted entry: CurrentPhrase is the typed phrase trimmed of
    // blanks, CategoryCaption the option's category and CatalogTitle says
    // there is no catalog; "List.Dat" keeps the phrase as typed. The result
    // is that of the "List.Dat" write: the phrase is set either way.
    static FileResult accept(GameState &state, const QString &typed, int option, const QString &typedOther);
};
