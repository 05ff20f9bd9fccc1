#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

class QIODevice;
struct CatalogRecord;

// Catalog files: 27-byte records, each a 16-bit code and a 25-character text.
// Records 1 to 7 are the header (title, then the six category names) and are
// taken by position; records 8 on are phrases, category c under code 7 + c.
// Every operation opens the file, does its work and closes it again, and
// passes each record through the shared CatalogRecord buffer.
namespace CatalogFile {

inline constexpr int RecordLength = 27;
inline constexpr int TextLength = 25;
inline constexpr int CategoryCount = 6;
inline constexpr int HeaderRecords = 1 + CategoryCount;
inline constexpr int FirstPhraseRecord = HeaderRecords + 1;

// The phrases of one category as stored (25 bytes each, trailing blanks
// included), in file order. They stay inside the bytes of the catalog they
// were read from, so reading a large category copies no phrase.
struct StoredTexts
{
    QByteArray file;
    std::vector<qsizetype> offsets;  // where each phrase's text starts in `file`

    int size() const { return static_cast<int>(offsets.size()); }
    bool empty() const { return offsets.empty(); }
    const char *data(int i) const { return file.constData() + offsets[i]; }
    QByteArray bytes(int i) const { return QByteArray(data(i), TextLength); }
    QString text(int i) const { return QString::fromLatin1(data(i), TextLength); }
    void clear();  // no phrases; the memory is kept for the next read
};

// The code of a phrase of category c (1 to 6).
constexpr qint16 phraseCode(int category) { return static_cast<qint16>(HeaderRecords + category); }

// A catalog file of a directory and the text of its record 1 as stored.
// A file that cannot be read is still listed, with `readable` false and an
// empty title, so that positions in the list keep matching the files.
struct Listing
{
    QString fileName;
    QString title;
    bool readable = false;
};

// The title and the six category names, as stored (25 characters each). A
// header record missing from a short file reads as an empty text.
struct Header
{
    QString title;
    std::array<QString, CategoryCount> names;
};

// Every "*.CAT" file of the directory, extension in any case, in file-name order.
std::vector<Listing> listCatalogs(const QString &directory, CatalogRecord &buffer);

bool readHeader(const QString &path, CatalogRecord &buffer, Header &header);

// The texts of category c from record `firstRecord` to the last whole record,
// in file order. Records with any other code are skipped. Reads the file in
// one go: a catalog may hold a great many phrases.
bool readCategory(const QString &path, int category, qint64 firstRecord, CatalogRecord &buffer,
                  StoredTexts &phrases);
bool readCategory(QIODevice &file, int category, qint64 firstRecord, CatalogRecord &buffer,
                  StoredTexts &phrases);

// Records 1 to 7 with codes 1 to 7; later records stay as they are. Creates
// the file when it does not exist. The seven records are written in one
// piece, all or nothing.
bool writeHeader(const QString &path, CatalogRecord &buffer, const QString &title,
                 const std::array<QString, CategoryCount> &names);
bool writeHeader(QIODevice &file, CatalogRecord &buffer, const QString &title,
                 const std::array<QString, CategoryCount> &names);

// One phrase of category c behind the last whole record, whole or not at all.
bool appendPhrase(const QString &path, CatalogRecord &buffer, int category, const QString &text);
bool appendPhrase(QIODevice &file, CatalogRecord &buffer, int category, const QString &text);

} // namespace CatalogFile
