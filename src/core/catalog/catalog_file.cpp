#include "core/catalog/catalog_file.h"

#include "core/files/game_folder.h"
#include "core/files/record_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace CatalogFile {

namespace {

// About a hundred kilobytes of whole records: large enough that the reads
// cost no more than one read of the whole file, small enough to stay in
// the processor's cache.
constexpr qint64 ChunkRecords = 4096;
constexpr qint64 ChunkBytes = 64 * 1024;

QString readProblem(const QIODevice &device)
{
    //: %1 is the system's reason.
    return QCoreApplication::translate("CatalogFile", "Reading it failed: %1.").arg(device.errorString());
}

FileResult tooLarge()
{
    return FileResult::failure({},
                               QCoreApplication::translate("CatalogFile",
                                                           "It is larger than any catalog the game reads (%1 MB)."
                                                           " Move it out of the game's folder.")
                                   .arg(GameFolder::sizeLimit(FileKind::Catalog) / (1024 * 1024)),
                               FileFault::TooBig);
}

// Reads up to `length` bytes, as many as the device gives until its end.
qint64 readFully(QIODevice &device, char *data, qint64 length)
{
    qint64 got = 0;
    while (got < length) {
        const qint64 part = device.read(data + got, length - got);
        if (part < 0)
            return -1;
        if (part == 0)
            break;
        got += part;
    }
    return got;
}

} // namespace

void StoredTexts::clear()
{
    // Keeps the memory: drawing round after round from a large catalog then
    // does not allocate it afresh each time.
    records.resize(0);
}

FileResult named(FileResult result, const QString &name)
{
    result.file = name;
    return result;
}

namespace {

// The whole records of a device from one record on, as a scan reads them.
struct RecordRange
{
    qint64 at = 0;      // the byte the next read starts at
    qint64 end = 0;     // the end of the last whole record
    qint64 number = 1;  // the number of the record at `at`
};

FileResult startScan(QIODevice &device, qint64 first, RecordRange &range)
{
    if (!ensureOpen(device, QIODevice::ReadOnly) || !device.isReadable())
        return FileResult::failure({}, readProblem(device));
    const qint64 size = device.size();
    if (size > GameFolder::sizeLimit(FileKind::Catalog))
        return tooLarge();
    range.number = std::max<qint64>(first, 1);
    // The whole records there are now; bytes added while reading are not read.
    range.end = size - size % RecordLength;
    range.at = (range.number - 1) * RecordLength;
    if (range.at < range.end && !device.seek(range.at))
        return FileResult::failure({}, readProblem(device));
    return FileResult::success();
}

// Reads the next chunk of at most `room` bytes of whole records into `into`:
// the number of records read (0 at the end, or when the device shrank), -1
// on failure.
qint64 readChunk(QIODevice &device, RecordRange &range, char *into, qint64 room)
{
    const qint64 want = std::min(room - room % RecordLength, range.end - range.at);
    if (want <= 0)
        return 0;
    const qint64 got = readFully(device, into, want);
    if (got < 0)
        return -1;
    const qint64 count = got / RecordLength;
    // A short read means the file shrank: what is left is not read.
    range.at = got < want ? range.end : range.at + want;
    range.number += count;
    return count;
}

} // namespace

FileResult scanRecords(QIODevice &device, qint64 first, const RecordVisitor &visit)
{
    RecordRange range;
    const FileResult started = startScan(device, first, range);
    if (!started || range.at >= range.end)
        return started;
    QByteArray chunk(static_cast<qsizetype>(std::min(ChunkRecords * RecordLength, range.end - range.at)),
                     Qt::Uninitialized);
    for (;;) {
        const qint64 number = range.number;
        const qint64 count = readChunk(device, range, chunk.data(), chunk.size());
        if (count < 0)
            return FileResult::failure({}, readProblem(device));
        if (count == 0 || !visit(chunk.constData(), count, number))
            return FileResult::success();
    }
}

FileResult copyBytes(QIODevice &from, qint64 offset, QIODevice &out)
{
    if (!from.isReadable())
        return FileResult::failure({}, readProblem(from));
    if (offset >= from.size())
        return FileResult::success();
    if (!from.seek(offset))
        return FileResult::failure({}, readProblem(from));
    QByteArray chunk(static_cast<qsizetype>(std::min(ChunkBytes, from.size() - offset)), Qt::Uninitialized);
    for (;;) {
        const qint64 got = readFully(from, chunk.data(), chunk.size());
        if (got < 0)
            return FileResult::failure({}, readProblem(from));
        if (got > 0 && out.write(chunk.constData(), got) != got) {
            return FileResult::failure({},
                                       //: %1 is the system's reason.
                                       QCoreApplication::translate("CatalogFile", "Writing the new file failed: %1.")
                                           .arg(out.errorString()));
        }
        if (got < chunk.size())
            return FileResult::success();
    }
}

FileResult openExisting(const GameFolder &folder, const QString &name, QFile &file)
{
    bool created = false;
    const FileResult opened = folder.openForWriting(name, FileKind::Catalog, file, &created);
    if (opened && created) {
        file.close();
        passOver(folder.remove(name), QuietFailure::EmptyFileLeft);
        return FileResult::failure(name, QCoreApplication::translate("CatalogFile", "There is no such file any more."),
                                   FileFault::Missing);
    }
    return opened;
}

std::vector<Listing> listCatalogs(const GameFolder &folder)
{
    const QStringList names = folder.list({QStringLiteral("*.CAT")});
    std::vector<Listing> listings;
    listings.reserve(static_cast<size_t>(names.size()));
    for (const QString &name : names) {
        Listing listing{name, {}, false};
        Header header;
        // A catalog that cannot be read is listed without its title.
        listing.readable = passOver(readHeader(folder, name, header), QuietFailure::CatalogListing);
        listing.title = header.title;
        listings.push_back(listing);
    }
    return listings;
}

FileResult readHeader(QIODevice &file, Header &header)
{
    if (!ensureOpen(file, QIODevice::ReadOnly) || !file.seek(0))
        return FileResult::failure({}, readProblem(file));
    QByteArray bytes(HeaderRecords * RecordLength, Qt::Uninitialized);
    const qint64 got = readFully(file, bytes.data(), bytes.size());
    if (got < 0)
        return FileResult::failure({}, readProblem(file));
    bytes.truncate(got);
    header = CatalogCodec::decodeHeader(bytes);
    return FileResult::success();
}

FileResult readHeader(const GameFolder &folder, const QString &name, Header &header)
{
    QFile file;
    const FileResult opened = folder.openForReading(name, FileKind::Catalog, file);
    if (!opened)
        return opened;
    return named(readHeader(file, header), name);
}

FileResult readCategory(QIODevice &file, int category, qint64 firstRecord, StoredTexts &phrases)
{
    phrases.clear();
    if (!CatalogCodec::validCategory(category))
        return FileResult::success();  // no record carries the code of a category that does not exist
    RecordRange range;
    const FileResult started = startScan(file, firstRecord, range);
    if (!started)
        return started;

    // Each chunk is read straight behind the records kept so far, and the
    // wanted ones are moved down over the others while the chunk is still
    // in the cache; wanted records already in place are not moved at all. So the bytes of the file are copied about once, as a plain
    // read copies them, and the memory is the phrases kept and one chunk more.
    QByteArray &kept = phrases.records;
    const qint16 wanted = phraseCode(category);
    const qint64 chunkBytes = ChunkRecords * RecordLength;
    qsizetype size = 0;
    for (;;) {
        if (size + chunkBytes > kept.capacity())
            kept.reserve(std::max<qsizetype>(2 * kept.capacity(), size + chunkBytes));
        kept.resize(size + chunkBytes);
        char *const chunk = kept.data() + size;
        const qint64 count = readChunk(file, range, chunk, chunkBytes);
        if (count < 0) {
            phrases.clear();
            return FileResult::failure({}, readProblem(file));
        }
        char *out = chunk;
        const char *const end = chunk + count * RecordLength;
        const auto other = [wanted](const char *r) { return CatalogCodec::codeOf(r) ^ wanted; };
        for (const char *record = chunk; record < end; record += RecordLength) {
            if (out == record) {
                // A run of wanted records already in place (a catalog of one
                // category, or its first records) costs a look at their codes
                // only, four at a time: one test in place of four.
                while (end - record >= 4 * RecordLength
                       && (other(record) | other(record + RecordLength) | other(record + 2 * RecordLength)
                           | other(record + 3 * RecordLength)) == 0) {
                    record += 4 * RecordLength;
                    out += 4 * RecordLength;
                }
                if (record == end)
                    break;
            }
            if (CatalogCodec::codeOf(record) != wanted)
                continue;
            if (out != record) {
                // Loaded whole into registers before it is stored, as it
                // may overlap its new place; a call to memmove per record
                // would cost more than the read itself.
                quint64 part[3];
                char tail[RecordLength - sizeof part];
                std::memcpy(part, record, sizeof part);
                std::memcpy(tail, record + sizeof part, sizeof tail);
                std::memcpy(out, part, sizeof part);
                std::memcpy(out + sizeof part, tail, sizeof tail);
            }
            out += RecordLength;
        }
        size = out - kept.constData();
        if (count == 0)
            break;
    }
    kept.resize(size);
    return FileResult::success();
}

FileResult readCategory(const GameFolder &folder, const QString &name, int category, qint64 firstRecord,
                        StoredTexts &phrases)
{
    phrases.clear();
    QFile file;
    const FileResult opened = folder.openForReading(name, FileKind::Catalog, file);
    if (!opened)
        return opened;
    return named(readCategory(file, category, firstRecord, phrases), name);
}

FileResult writeHeader(const GameFolder &folder, const QString &name, const QString &title,
                       const std::array<QString, CategoryCount> &names)
{
    bool storable = CatalogCodec::canStore(title);
    for (const QString &text : names)
        storable = storable && CatalogCodec::canStore(text);
    if (!storable)
        return FileResult::failure(name, QCoreApplication::translate("CatalogFile", "A name holds a character a catalog "
                                                                               "cannot store: each must fit in one byte."));

    const QByteArray header = CatalogCodec::encodeHeader(title, names);
    QFile existing;
    const FileResult opened = folder.openForReading(name, FileKind::Catalog, existing);
    if (!opened && !opened.missing())
        return opened;
    FileResult copied = FileResult::success();
    const FileResult replaced = folder.replace(name, FileKind::Catalog, [&](QIODevice &out) {
        if (out.write(header) != header.size())
            return false;
        // The later records, and a trailing partial one, stay as they were.
        if (existing.isOpen())
            copied = copyBytes(existing, header.size(), out);
        return copied.ok();
    });
    if (!copied)
        return named(copied, name);
    return replaced;
}

FileResult appendPhrase(QFile &file, int category, const QString &text)
{
    if (!CatalogCodec::validCategory(category))
        return FileResult::failure(file.fileName(), QCoreApplication::translate("CatalogFile", "There is no such category."));
    if (!CatalogCodec::canStore(text))
        return FileResult::failure(file.fileName(),
                                   QCoreApplication::translate("CatalogFile", "The phrase holds a character a catalog "
                                                                              "cannot store: each must fit in one byte."));
    // Opened by the play folder or not at all: never here by its name.
    if (!file.isOpen() || !file.isWritable())
        return FileResult::failure(file.fileName(), notOpenedProblem());
    const qint64 oldSize = file.size();
    RecordFile records(file, RecordLength);
    bool ok = records.write(records.recordCount() + 1, CatalogCodec::encodePhrase(category, text));
    ok = ok && file.flush();
    if (!ok) {
        const QString problem = undoneWriteProblem(file);
        // Whatever part of a record reached the file goes again.
        file.resize(oldSize);
        file.close();
        return FileResult::failure(file.fileName(), problem);
    }
    file.close();
    return FileResult::success(file.fileName());
}

FileResult appendPhrase(const GameFolder &folder, const QString &name, int category, const QString &text)
{
    QFile file;
    const FileResult opened = openExisting(folder, name, file);
    if (!opened)
        return opened;
    return named(appendPhrase(file, category, text), name);
}

} // namespace CatalogFile
