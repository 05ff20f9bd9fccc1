#pragma once

#include "core/files/file_result.h"
#include "core/files/fixed_text.h"

#include <QByteArray>
#include <QString>

#include <vector>

class GameFolder;
class QIODevice;
struct ScoreRecord;

// The score file: one 45-byte record per player who has won a round while
// scores were kept.
inline const QString ScoreFileName = QStringLiteral("HighScor.Dat");
inline constexpr int ScoreRecordLength = 45;
inline constexpr int TopScoreRows = 5;

// Byte offsets of the fields inside a score record.
namespace ScoreField {
inline constexpr int Name = 0;
inline constexpr int NameLength = PhraseLength;
inline constexpr int Spare1 = Name + NameLength;
inline constexpr int GamesWon = 27;
inline constexpr int Tally6 = 29;  // Tally6 first, Tally1 last, two bytes apart
inline constexpr int Tally1 = 39;
inline constexpr int Spare2 = 41;
inline constexpr int Spare3 = 43;
}

// Offset of TallyK (k from 1 to 6).
constexpr int tallyOffset(int k)
{
    return ScoreField::Tally1 - 2 * (k - 1);
}

// The key under which two names denote the same player: the first 25
// characters, trimmed of blanks, each upper-cased on its own (so "Straße"
// and "STRASSE" stay two players).
QString nameKey(const QString &name);

// True when the characters a record keeps of the name (its first 25) are all
// one-byte characters. Any other name would be stored mangled, under a key
// that may be another player's ("Łukasz" and "Żukasz" both as "?ukasz").
bool canStoreName(const QString &name);

// True when a record's 25 name bytes hold a name with this nameKey; makes no
// string, so a file of millions of records is matched in one quick pass.
bool storedNameMatches(const char *storedName, const QString &key);

void decodeScoreRecord(const QByteArray &bytes, ScoreRecord &record);
QByteArray encodeScoreRecord(const ScoreRecord &record);

// Adds a won round to every record of the player (matched by nameKey), or
// appends a new record for a new name; a name canStoreName refuses is not
// recorded. standingCount (1 to 6) picks the tally
// counted; any other value counts none. Counters stop at 32767. A failure when
// the file cannot be opened, read or written. All or nothing: when a write
// fails, the records already updated are written back as they were. One
// streaming pass: memory follows the player's records, not the file's size.
FileResult recordWin(const GameFolder &folder, const QString &name, int standingCount);
bool recordWin(QIODevice &file, const QString &name, int standingCount);

// One row of the top-five table.
struct TopScore
{
    QString name;  // the 25 characters as stored, padding included
    int gamesWon = 0;
};

// The best rows of the table from the whole file's bytes (a trailing partial
// record is ignored). A record is ranked by its entry: the count zero-padded
// to 9 characters, a Tab and the 25 characters of the name. The rows are the
// entries sorted ascending without regard to case, taken from the end; equal
// entries keep file order in that ascending sort. One pass, in memory for
// the rows only.
std::vector<TopScore> topScores(const QByteArray &fileBytes, int rows = TopScoreRows);

// Reads the score file in chunks and builds the table; a missing file is
// created empty. A failure, with no rows, when the file cannot be opened or read.
FileResult readTopScores(const GameFolder &folder, std::vector<TopScore> &rows);
bool readTopScores(QIODevice &file, std::vector<TopScore> &rows);
