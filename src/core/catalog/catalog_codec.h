#pragma once

#include "core/files/fixed_text.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <array>

// The one place that turns catalog values into 27-byte records and back. A
// record is a 16-bit little-endian code and a 25-character text, one byte per
// character, padded with blanks. Records 1 to 7 are the header (the title,
// then the six category names, taken by position); records 8 on are phrases,
// category c under code 7 + c.
namespace CatalogCodec {

inline constexpr int RecordLength = 27;
inline constexpr int TextOffset = 2;
inline constexpr int TextLength = PhraseLength;
inline constexpr int CategoryCount = 6;
inline constexpr int HeaderRecords = 1 + CategoryCount;
inline constexpr int FirstPhraseRecord = HeaderRecords + 1;

// The code of a phrase of category c (1 to 6).
constexpr qint16 phraseCode(int category) { return static_cast<qint16>(HeaderRecords + category); }
constexpr bool validCategory(int category) { return category >= 1 && category <= CategoryCount; }

// The title and the six category names, as stored (25 characters each). A
// header record missing from a short file reads as an empty text.
struct Header
{
    QString title;
    std::array<QString, CategoryCount> names;
};

// True when every character of the text can be stored as one byte.
bool canStore(const QString &text);

// One record: the code and the text, cut or padded with blanks to 25.
QByteArray encodeRecord(qint16 code, const QString &text);
// The seven header records, codes 1 to 7, each text trimmed of blanks.
QByteArray encodeHeader(const QString &title, const std::array<QString, CategoryCount> &names);
// One phrase of category c, its text as typed (cut or padded, not trimmed).
QByteArray encodePhrase(int category, const QString &text);

// The parts of the whole record that starts at `record`.
inline qint16 codeOf(const char *record) { return qFromLittleEndian<qint16>(record); }
inline const char *textOf(const char *record) { return record + TextOffset; }
QString textAt(const char *record);

// The header in the first bytes of a catalog (up to seven records; whole
// records only, the missing ones empty).
Header decodeHeader(const QByteArray &bytes);

} // namespace CatalogCodec
