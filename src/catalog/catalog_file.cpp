#include "catalog/catalog_file.h"

#include "state/game_state.h"
#include "platform/record_file.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace CatalogFile {

namespace {

constexpr int TextOffset = 2;

void takeRecord(CatalogRecord &buffer, const char *record)
{
    buffer.code = qFromLittleEndian<qint16>(record);
    buffer.text.storeBytes(QByteArray(record + TextOffset, TextLength));
}

QByteArray recordBytes(const CatalogRecord &buffer)
{
    QByteArray bytes(RecordLength, ' ');
    putInt16(bytes, 0, buffer.code);
    bytes.replace(TextOffset, TextLength, buffer.text.bytes());
    return bytes;
}

// Reads record n into the buffer; false when it cannot be read or lies
// beyond the last whole record.
bool readRecord(const RecordFile &records, qint64 n, CatalogRecord &buffer)
{
    if (n > records.recordCount())
        return false;
    QByteArray bytes;
    if (!records.read(n, bytes))
        return false;
    takeRecord(buffer, bytes.constData());
    return true;
}

bool writeRecord(RecordFile &records, qint64 n, CatalogRecord &buffer, qint16 code, const QString &text)
{
    buffer.code = code;
    buffer.text.store(text);
    return records.write(n, recordBytes(buffer));
}

// Catalogs are only ever read here, so a missing file is not created.
bool openForReading(QFile &file, const QString &path)
{
    file.setFileName(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly);
}

bool finishWriting(QFile &file)
{
    const bool flushed = file.flush();
    file.close();
    return flushed && file.error() == QFileDevice::NoError;
}

} // namespace

void StoredTexts::clear()
{
    // Keeps the memory: drawing round after round from a large catalog then
    // does not allocate it afresh each time.
    file.resize(0);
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
        Listing listing{name, {}, false};
        QFile file;
        if (openForReading(file, dir.filePath(name))) {
            const RecordFile records(file, RecordLength);
            listing.readable = true;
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
        if (k <= count) {
            if (!readRecord(records, k, buffer))
                return false;
            text = buffer.text.text();
        }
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
    if (category < 1 || category > CategoryCount)
        return true;  // no record carries the code of a category that does not exist
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;

    // One pass over the file into one buffer of its size. The records are
    // walked piece by piece right behind the read, while the bytes just read
    // are still in the processor's cache; a large catalog then costs little
    // more than reading it.
    constexpr qsizetype Piece = 64 * 1024;
    const qsizetype size = file.size();
    phrases.file.resize(size);
    char *data = phrases.file.data();
    const qint16 wanted = phraseCode(category);
    const qint64 first = std::max<qint64>(firstRecord, 1);
    qsizetype got = 0;
    qint64 r = first;
    while (got < size) {
        const qint64 n = file.read(data + got, std::min(Piece, size - got));
        if (n < 0) {
            phrases.clear();
            return false;
        }
        if (n == 0)
            break;  // the file shrank while being read
        got += n;
        const qint64 whole = got / RecordLength;  // a trailing partial record is never read
        for (; r <= whole; ++r) {
            const qsizetype at = (r - 1) * RecordLength;
            if (qFromLittleEndian<qint16>(data + at) == wanted)
                phrases.offsets.push_back(at + TextOffset);
        }
    }
    phrases.file.truncate(got);
    file.close();

    // The buffer holds the last record walked, as a record-by-record read leaves it.
    const qint64 count = got / RecordLength;
    if (count >= first)
        takeRecord(buffer, data + (count - 1) * RecordLength);
    return true;
}

bool writeHeader(const QString &path, CatalogRecord &buffer, const QString &title,
                 const std::array<QString, CategoryCount> &names)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadWrite))
        return false;
    RecordFile records(file, RecordLength);
    for (int k = 1; k <= HeaderRecords; ++k) {
        const QString &text = k == 1 ? title : names[k - 2];
        if (!writeRecord(records, k, buffer, static_cast<qint16>(k), text))
            return false;
    }
    return finishWriting(file);
}

bool appendPhrase(const QString &path, CatalogRecord &buffer, int category, const QString &text)
{
    if (category < 1 || category > CategoryCount)
        return false;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadWrite))
        return false;
    RecordFile records(file, RecordLength);
    if (!writeRecord(records, records.recordCount() + 1, buffer, phraseCode(category), text))
        return false;
    return finishWriting(file);
}

} // namespace CatalogFile
