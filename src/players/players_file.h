#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;
struct GameState;
struct ScoreRecord;

// The players file: the remembered player names, one 45-byte record each, in
// the order they were first confirmed. Only the first 25 bytes are read; new
// records are written through the shared score record buffer, so their bytes
// 25 to 44 are zero.
inline const QString PlayersFileName = QStringLiteral("Players.Dat");
inline constexpr int PlayerRecordLength = 45;

// The bytes of every whole record, in file order (a trailing partial record
// is left out). Creates an empty file when there is none. False when the
// file cannot be opened or read.
bool readPlayerRecords(QByteArray &records);
bool readPlayerRecords(QIODevice &file, QByteArray &records);

// Remembers each name in turn unless a record with the same nameKey is already
// there (a name stored for an earlier entry of the list counts), it is blank,
// or canStoreName refuses it. False when the file cannot be opened, read or
// written; each name is written whole or not at all, and the names written
// before a failure stay. One pass over the records, whatever their number.
bool rememberPlayers(GameState &state, const QStringList &names);
bool rememberPlayers(QIODevice &file, ScoreRecord &buffer, const QStringList &names);
