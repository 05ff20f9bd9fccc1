#pragma once

#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/state/records.h"
#include "core/state/settings.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// What a board panel shows.
struct BoardPanel
{
    bool visible = false;
    QString caption;
};

inline constexpr int LetterCount = 26;
inline constexpr int QuibbetCount = 6;
inline constexpr int HistorySize = 1000;

// Everything that outlives one user action: the round on the board, the
// players, the settings, the catalog choice and the phrases drawn in this
// run. The game (Game) owns it.
struct GameState
{
    // The round on the board.
    FixedText currentPhrase{PhraseLength};
    std::array<QChar, PhraseLength> phraseLetters{};  // the trimmed, upper-cased phrase, then blanks
    int phraseLength = 0;
    int phraseOffset = 0;
    int lettersToFind = 0;
    int lettersFound = 0;
    int missCount = 0;
    // A (0) to Z (25): tried in this round, or no round yet; its button is dead.
    std::array<bool, LetterCount> letterDead{};
    // Letter i of the buttons and keys, 1 = A ... 26 = Z.
    bool &deadLetter(int i) { return letterDead[static_cast<std::size_t>(i - 1)]; }
    bool deadLetter(int i) const { return letterDead[static_cast<std::size_t>(i - 1)]; }
    bool phraseReady = false;
    bool phraseOver = false;
    FixedText catalogTitle{PhraseLength};
    FixedText categoryCaption{PhraseLength};
    std::array<BoardPanel, PhraseLength> panels{};  // PhrLet 0 to 24, one a character

    // Players and turns.
    int currentPlayer = 0;
    QString playerOneName;
    QString playerTwoName;
    std::optional<int> playerOneWins;
    std::optional<int> playerTwoWins;

    Settings settings;

    // The folder the game plays in, for the rules that write to it (the
    // two-player entry's "List.Dat"); the game sets it from its own.
    GameFolder folder;

    // Catalog and phrase choice.
    QString catalogPath;
    int catalogIndex = 0;
    int categoryOption = 0;
    int categoryNumber = 0;
    // The phrases drawn in this run, oldest first: the draw avoids them. Once
    // full, the history is emptied and fills again from its first entry.
    std::vector<FixedText> usedPhrases = std::vector<FixedText>(HistorySize, FixedText(PhraseLength));
    int usedPhraseCount = 0;  // entries filled since the history last started again

    // The name of the player whose turn it is.
    const QString &currentPlayerName() const { return currentPlayer == 0 ? playerOneName : playerTwoName; }
};

// A name counts as missing when, trimmed of blanks, nothing is left.
bool nameMissing(const QString &name);
