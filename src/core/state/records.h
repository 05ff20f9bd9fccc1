#pragma once

#include "core/files/fixed_text.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The records of the game's files as the game holds them; each file's own
// reader and writer turn them into bytes.

// One record of the score file; the players file shares its size and name field.
struct ScoreRecord
{
    FixedText name{PhraseLength};
    qint16 spare1 = 0;
    qint16 gamesWon = 0;
    std::array<qint16, 6> tally{};  // tally[k - 1] counts wins with k quibbets standing
    qint16 spare2 = 0;
    qint16 spare3 = 0;
};

// "Sound.CFG": text records of 100 characters, blank-padded. Records 1 to 4
// name the game's sound files (Sound Setup), record 6 the picture strip (Save
// Setup); both the game and the sound dialog reach it from here.
namespace SoundFile {
inline const QString Name = QStringLiteral("Sound.CFG");
inline constexpr int RecordLength = 100;
} // namespace SoundFile

// One record of a catalog file.
struct CatalogRecord
{
    qint16 code = 0;
    FixedText text{PhraseLength};
};
