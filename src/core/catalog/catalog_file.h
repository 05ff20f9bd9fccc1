#pragma once

#include "core/catalog/catalog_codec.h"
#include "core/files/file_result.h"
#include "core/files/game_folder.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QFile;
class QIODevice;

// Catalog files: 27-byte records (see CatalogCodec). Every operation takes
// the play folder and a bare catalog name, opens the file through the folder
// (regular files only, never blocking, never a write through a link out of
// the folder, nothing past the size limit of a catalog), does its work and
// closes it again, and answers with a FileResult naming the catalog.
// Reads go through the file in bounded chunks, so memory follows the phrases
// kept, never the size of the file.
namespace CatalogFile {

using CatalogCodec::CategoryCount;
using CatalogCodec::FirstPhraseRecord;
using CatalogCodec::HeaderRecords;
using CatalogCodec::phraseCode;
using CatalogCodec::RecordLength;
using CatalogCodec::TextLength;
using Header = CatalogCodec::Header;

// The phrases of one category as stored (25 bytes each, trailing blanks
// included), in file order. They are kept as the whole records they came in,
// one after the other, so that a read seldom has to move them.
struct StoredTexts
{
    QByteArray records;

    int size() const { return static_cast<int>(records.size() / RecordLength); }
    bool empty() const { return records.isEmpty(); }
    const char *data(int i) const { return CatalogCodec::textOf(records.constData() + qsizetype(i) * RecordLength); }
    QByteArray bytes(int i) const { return QByteArray(data(i), TextLength); }
    QString text(int i) const { return QString::fromLatin1(data(i), TextLength); }
    void clear();  // no phrases; the memory is kept for the next read
};

// A catalog file of the folder and the text of its record 1 as stored.
// A file that cannot be read is still listed, with `readable` false and an
// empty title, so that positions in the list keep matching the files.
struct Listing
{
    QString fileName;
    QString title;
    bool readable = false;
};

// Every "*.CAT" file of the folder, extension in any case, in file-name order.
std::vector<Listing> listCatalogs(const GameFolder &folder);

FileResult readHeader(const GameFolder &folder, const QString &name, Header &header);
FileResult readHeader(QIODevice &file, Header &header);

// The texts of category c from record `firstRecord` to the last whole record,
// in file order. Records with any other code are skipped; a category that
// does not exist has no phrases.
FileResult readCategory(const GameFolder &folder, const QString &name, int category, qint64 firstRecord,
                        StoredTexts &phrases);
FileResult readCategory(QIODevice &file, int category, qint64 firstRecord, StoredTexts &phrases);

// Creates the catalog with records 1 to 7 (codes 1 to 7, texts trimmed), or
// rewrites the header of an existing one keeping every later byte, through
// one whole-file replacement: all or nothing.
FileResult writeHeader(const GameFolder &folder, const QString &name, const QString &title,
                       const std::array<QString, CategoryCount> &names);

// One phrase of category c behind the last whole record of an existing
// catalog, whole or not at all; a catalog that has gone is not made anew.
FileResult appendPhrase(const GameFolder &folder, const QString &name, int category, const QString &text);
// The same on a file the play folder opened for reading and writing; one not
// open is refused, never opened here by its name.
FileResult appendPhrase(QFile &file, int category, const QString &text);

// Walks the whole records of a readable device from record `first` (from 1)
// to the last whole record, a bounded chunk at a time: `visit` gets the
// records of each chunk, their count and the number of the first of them,
// and stops the walk by returning false. A device larger than a catalog may
// be is refused before anything is read.
using RecordVisitor = std::function<bool(const char *records, qint64 count, qint64 firstNumber)>;
FileResult scanRecords(QIODevice &device, qint64 first, const RecordVisitor &visit);

// Copies the bytes of a readable device from `offset` to its end into `out`,
// a bounded chunk at a time.
FileResult copyBytes(QIODevice &from, qint64 offset, QIODevice &out);

// Opens an existing catalog of the folder for a change in place; one that
// has gone is not made anew (the file the open created goes again).
FileResult openExisting(const GameFolder &folder, const QString &name, QFile &file);

// The result of a device-level step, named after the file it worked on.
FileResult named(FileResult result, const QString &name);

} // namespace CatalogFile
