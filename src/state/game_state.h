#pragma once

#include "platform/fixed_text.h"
#include "state/records.h"
#include "state/settings.h"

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

inline constexpr int BoardSize = 25;
inline constexpr int LetterCount = 26;
inline constexpr int QuibbetCount = 6;
inline constexpr int HistorySize = 1000;

// Everything that outlives one user action: the round on the board, the
// players, the settings and the catalog choice, plus the one shared buffer per
// kind of file record. The game (Game) owns it.
struct GameState
{
    // The round on the board.
    FixedText currentPhrase{25};
    std::array<QChar, BoardSize + 1> phraseLetters{};  // 1 to 25
    int phraseLength = 0;
    int phraseOffset = 0;
    int lettersToFind = 0;
    int lettersFound = 0;
    int missCount = 0;
    std::array<int, LetterCount + 1> lettersTried{};  // 1 to 26; 1 = dead button
    bool phraseReady = false;
    bool phraseOver = false;
    FixedText catalogTitle{25};
    FixedText categoryCaption{25};
    std::array<BoardPanel, BoardSize> panels{};  // PhrLet 0 to 24

    // Players and turns.
    int currentPlayer = 0;
    QString playerOneName;
    QString playerTwoName;
    std::optional<int> playerOneWins;
    std::optional<int> playerTwoWins;

    Settings settings;

    // Catalog and phrase choice.
    QString catalogPath;
    int catalogIndex = 0;
    int categoryOption = 0;
    int categoryNumber = 0;
    std::vector<FixedText> usedPhrases = std::vector<FixedText>(HistorySize + 1, FixedText(25));  // 1 to 1000
    int usedPhraseCount = 0;
    int editListIndex = 0;

    // Shared record buffers.
    ConfigRecord configRecord;
    FixedText soundRecord{100};
    CatalogRecord catalogRecord;
    FixedText textRecord{25};
    ScoreRecord scoreRecord;

    // The name of the player whose turn it is.
    const QString &currentPlayerName() const { return currentPlayer == 0 ? playerOneName : playerTwoName; }
};

// A name counts as missing when, trimmed of blanks, nothing is left.
bool nameMissing(const QString &name);
