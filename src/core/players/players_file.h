#pragma once

#include "core/files/file_result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class GameFolder;
class QIODevice;

// The players file: the remembered player names, one 45-byte record each, in
// the order they were first confirmed. Only the first 25 bytes are read; new
// records are written as score records of no wins, so their bytes 25 to 44
// are zero.
inline const QString PlayersFileName = QStringLiteral("Players.Dat");
inline constexpr int PlayerRecordLength = 45;

// The bytes of every whole record, in file order (a trailing partial record
// is left out), read in chunks; a missing file is created empty. A failure when the
// file cannot be opened or read, or is past the size limit of its kind.
FileResult readPlayerRecords(const GameFolder &folder, QByteArray &records);
bool readPlayerRecords(QIODevice &file, QByteArray &records);
// The name the Players dialog's lists show first: the 25 characters, padding
// included, of the first record in ascending order without regard to case
// (of equal names, the first in the file); empty for no records.
QString firstRememberedName(const QByteArray &records);

// Remembers each name in turn unless a record with the same nameKey is already
// there (a name stored for an earlier entry of the list counts), it is blank,
// or canStoreName refuses it. A failure when the file cannot be opened, read
// or written; each name is written whole or not at all, and the names written
// before a failure stay. One streaming pass over the records, whatever their
// number, in memory for one chunk.
FileResult rememberPlayers(const GameFolder &folder, const QStringList &names);
bool rememberPlayers(QIODevice &file, const QStringList &names);
