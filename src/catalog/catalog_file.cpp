/*
 * Moves catalog records between disk and memory. A single record is fetched through RecordFile
 * into the caller's CatalogRecord, while a category is read as one block and only indexed, so its
 * phrases stay where they were read. Where a function comes in two versions, the one taking a path
 * checks its arguments, opens or names the file and hands over to the one taking a device. Writers
 * fill the same CatalogRecord before turning it into bytes, so after a read or a write the caller
 * should expect its earlier content to be gone.
 */
#include "catalog/catalog_file.h"

#include "state/game_state.h"
#include "platform/record_file.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace CatalogFile {

namespace {

// The text follows the two bytes of the code: 2 + 25 makes the 27 of a record.
constexpr int TextOffset = 2;

// Reads a full 27 bytes from `record` without a length check; the caller must make sure they are
// there.
void takeRecord(CatalogRecord &buffer, const char *record)
{
    // Little-endian whatever the machine: the bytes 08 00 give code 8.
    buffer.code = qFromLittleEndian<qint16>(record);
    buffer.text.storeBytes(QByteArray(record + TextOffset, TextLength));
}

// The reverse of takeRecord: the same layout, built from the buffer.
QByteArray recordBytes(const CatalogRecord &buffer)
{
    QByteArray bytes(RecordLength, ' ');
    putInt16(bytes, 0, buffer.code);
    // The result stays 27 bytes long only while the text delivers exactly 25; replace would
    // otherwise stretch or shrink the array.
    bytes.replace(TextOffset, TextLength, buffer.text.bytes());
    return bytes;
}

// Reads record n into the buffer; false when it cannot be read or lies
// beyond the last whole record.
bool readRecord(const RecordFile &records, qint64 n, CatalogRecord &buffer)
{
    // Records count from 1. Only the upper end is checked here, so callers must not pass 0 or
    // less.
    if (n > records.recordCount())
        return false;
    QByteArray bytes;
    if (!records.read(n, bytes))
        return false;
    // Reached only after a successful read, so a failed one leaves the buffer as it was.
    takeRecord(buffer, bytes.constData());
    return true;
}


// Catalogs are only ever read here, so a missing file is not created.
bool openForReading(QFile &file, const QString &path)
{
    file.setFileName(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

} // namespace

void StoredTexts::clear()
{
    // Keeps the memory: drawing round after round from a large catalog then
    // does not allocate it afresh each time.
    file.resize(0);
    // The offsets point into `file` and mean nothing once its bytes are gone, so the two are
    // emptied together.
    offsets.clear();
}

std::vector<Listing> listCatalogs(const QString &directory, CatalogRecord &buffer)
{
    const QDir dir(directory);
    const QStringList names = dir.entryList({QStringLiteral("*.CAT")}, QDir::Files | QDir::Hidden,
                                            QDir::Name | QDir::IgnoreCase);
    std::vector<Listing> listings;
    listings.reserve(names.size());
    for (const QString &name : names) {
        // Starts as unreadable and is listed that way when the file does not open.
        Listing listing{name, {}, false};
        QFile file;
        if (openForReading(file, dir.filePath(name))) {
            const RecordFile records(file, RecordLength);
            listing.readable = true;
            // A file without one whole record still counts as readable; its title just stays
            // empty.
            if (records.recordCount() >= 1) {
                listing.readable = readRecord(records, 1, buffer);
                if (listing.readable)
                    listing.title = buffer.text.text();
            }
        }
        listings.push_back(listing);
    }
    return listings;
}

// Collects the header in a local copy and hands it over only when complete, so a failed read
// leaves the caller's `header` unchanged. The buffer may have taken some records by then.
bool readHeader(const QString &path, CatalogRecord &buffer, Header &header)
{
    QFile file;
    if (!openForReading(file, path))
        return false;
    const RecordFile records(file, RecordLength);
    const qint64 count = records.recordCount();
    Header read;
    for (int k = 1; k <= HeaderRecords; ++k) {
        QString text;
        // With only three records in the file, the title and two names are filled and the other
        // four names stay empty.
        if (k <= count) {
            if (!readRecord(records, k, buffer))
                return false;
            text = buffer.text.text();
        }
        // Record 2 is names[0] and record 7 is names[5], hence k - 2.
        if (k == 1)
            read.title = text;
        else
            read.names[k - 2] = text;
    }
    header = read;
    return true;
}

bool readCategory(const QString &path, int category, qint64 firstRecord, CatalogRecord &buffer,
                  StoredTexts &phrases)
{
    phrases.clear();
    QFile file;
    // A failed open is no error for a category outside 1 to 6: the device version also answers
    // true for one, before it touches the device.
    if (!openForReading(file, path))
        return category < 1 || category > CategoryCount;
    return readCategory(file, category, firstRecord, buffer, phrases);
}

bool readCategory(QIODevice &file, int category, qint64 firstRecord, CatalogRecord &buffer,
                  StoredTexts &phrases)
{
    phrases.clear();
    if (category < 1 || category > CategoryCount)
        return true;  // no record carries the code of a category that does not exist
    if (!ensureOpen(file, QIODevice::ReadOnly))
        return false;

    // The records from the first one wanted in one read, walked in place.
    const qint64 first = std::max<qint64>(firstRecord, 1);
    if (!RecordFile(file, RecordLength).readFrom(first, phrases.file)) {
        // A failed read may have left bytes behind; without this the caller could take them for
        // phrases.
        phrases.clear();
        return false;
    }
    const char *data = phrases.file.constData();
    const qsizetype size = phrases.file.size();
    // Category 2 is looked for under code 9. The codes 1 to 7 that writeHeader gives the header
    // never match, even when reading starts at record 1.
    const qint16 wanted = phraseCode(category);
    // Needs `size` to be a multiple of 27, since each step looks at a whole record. A match at
    // byte 27 is noted as offset 29, where its text begins.
    for (qsizetype at = 0; at < size; at += RecordLength) {
        if (qFromLittleEndian<qint16>(data + at) == wanted)
            phrases.offsets.push_back(at + TextOffset);
    }

    // The buffer holds the last record walked, as a record-by-record read leaves it.
    if (size > 0)
        takeRecord(buffer, data + size - RecordLength);
    return true;
}

bool writeHeader(const QString &path, CatalogRecord &buffer, const QString &title,
                 const std::array<QString, CategoryCount> &names)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    return writeHeader(file, buffer, title, names);
}

bool writeHeader(QIODevice &file, CatalogRecord &buffer, const QString &title,
                 const std::array<QString, CategoryCount> &names)
{
    if (!ensureOpen(file))
        return false;
    RecordFile records(file, RecordLength);
    // The seven records are gathered first, 7 * 27 = 189 bytes, so that one write carries them.
    // The buffer is left holding the last category name under code 7.
    QByteArray header;
    for (int k = 1; k <= HeaderRecords; ++k) {
        buffer.code = static_cast<qint16>(k);
        buffer.text.store(k == 1 ? title : names[k - 2]);
        header += recordBytes(buffer);
    }
    return records.writeRecords(1, header);
}

bool appendPhrase(const QString &path, CatalogRecord &buffer, int category, const QString &text)
{
    if (path.isEmpty() || category < 1 || category > CategoryCount)
        return false;
    QFile file(path);
    return appendPhrase(file, buffer, category, text);
}

bool appendPhrase(QIODevice &file, CatalogRecord &buffer, int category, const QString &text)
{
    // The category is checked first, so a wrong one leaves the device unopened.
    if (category < 1 || category > CategoryCount || !ensureOpen(file))
        return false;
    RecordFile records(file, RecordLength);
    buffer.code = phraseCode(category);
    buffer.text.store(text);
    // The count covers whole records only: with eight of them and a few stray bytes behind, the
    // phrase becomes record 9 and starts over the stray bytes.
    return records.write(records.recordCount() + 1, recordBytes(buffer));
}

} // namespace CatalogFile
