/*
 * Adds, changes and deletes phrases in catalogs, rewrites their headers and exports phrase lists
 * as text. The functions taking a QIODevice do the work on records; those taking a file or path
 * add the opening, the clean-up and a `reason` to show the player. Append and update write one
 * record in place and end in finish, while delete and the header build the complete new contents
 * in memory and pass them to replaceFileContents. A phrase is found by its category code and
 * trimmed text, not by a record number.
 */
#include "catalog/phrase_list_file.h"

#include "platform/fixed_text.h"
#include "platform/record_file.h"
#include "platform/replace_file.h"
#include "state/records.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStringList>
#include <QtEndian>

#include <string_view>

namespace PhraseListFile {

namespace {

using CatalogFile::RecordLength;
using CatalogFile::TextLength;
constexpr int TextOffset = 2;

// Returns a view into `text`, not a copy, so the bytes must outlive it. Only blanks are cut; a
// text of nothing but blanks gives an empty view.
std::string_view trimmedBytes(const char *text, qsizetype length)
{
    std::string_view view(text, static_cast<size_t>(length));
    while (!view.empty() && view.front() == ' ')
        view.remove_prefix(1);
    while (!view.empty() && view.back() == ' ')
        view.remove_suffix(1);
    return view;
}

// Tells whether a whole record is a phrase of the wanted code whose trimmed
// text is the held one.
class PhraseMatch
{
public:
    // The held text is trimmed and converted once here, so that checking a record needs no
    // conversion.
    PhraseMatch(int category, const QString &held)
        : m_code(CatalogFile::phraseCode(category)), m_held(trimBlanks(held).toLatin1())
    {
    }

    // Needs 27 readable bytes at `record`. Blanks at either end do not matter, but letter case
    // does: a stored HELLO with 20 blanks matches a held HELLO, not Hello.
    bool operator()(const char *record) const
    {
        return qFromLittleEndian<qint16>(record) == m_code
               && trimmedBytes(record + TextOffset, TextLength)
                      == std::string_view(m_held.constData(), static_cast<size_t>(m_held.size()));
    }

private:
    qint16 m_code;
    QByteArray m_held;
};

QByteArray recordBytes(CatalogRecord &buffer, qint16 code, const QString &text)
{
    // The buffer does the padding or cutting to 25 characters and keeps the last record built.
    buffer.code = code;
    buffer.text.store(text);
    QByteArray bytes(RecordLength, ' ');
    putInt16(bytes, 0, buffer.code);
    bytes.replace(TextOffset, TextLength, buffer.text.bytes());
    return bytes;
}

bool readWhole(QIODevice &device, QByteArray &bytes)
{
    if (!device.seek(0))
        return false;
    bytes = device.readAll();
    // readAll does not say by itself that it stopped early, so the length is compared with the
    // device's size. A negative size is taken as unknown and not compared.
    return device.size() < 0 || bytes.size() == device.size();
}

bool validCategory(int category)
{
    return category >= 1 && category <= CatalogFile::CategoryCount;
}

QString reasonOf(const QFileDevice &file)
{
    // A record write that failed has put the file back and cleared its error.
    if (file.error() == QFileDevice::NoError)
        return QStringLiteral("writing to the file failed (the disk may be full)");
    return file.errorString();
}

// Opens an existing catalog for a change in place. A catalog that has gone
// is not made anew.
bool openExisting(QFile &file, QString &reason)
{
    // Has to come before open, because opening for reading and writing would create a missing
    // file.
    if (!QFileInfo(file.fileName()).isFile()) {
        reason = QStringLiteral("the file is not there any more");
        return false;
    }
    // Unbuffered, as every record file: bytes that failed must not linger in
    // a buffer to be written again when the file is closed.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        reason = reasonOf(file);
        return false;
    }
    return true;
}

// Ends a change in place, successful or not. `oldSize` is the length to return to after a failure;
// -1 means the length is to be left alone. If a ninth record fails after 4 bytes, the file is cut
// from 220 back to 216.
bool finish(QFile &file, bool ok, qint64 oldSize, QString &reason)
{
    if (ok)
        ok = file.flush();
    if (!ok) {
        // Fetched before resize and close, which can change the file's error.
        reason = reasonOf(file);
        // Whatever part of a record reached the file goes again.
        if (oldSize >= 0)
            file.resize(oldSize);
    }
    file.close();
    return ok;
}

} // namespace

// The catalog must already be open for reading and writing; unlike updatePhrase, it needs no look
// at the existing phrases.
bool appendPhrase(QIODevice &catalog, CatalogRecord &buffer, int category, const QString &text)
{
    if (!validCategory(category))
        return false;
    RecordFile records(catalog, RecordLength);
    return records.write(records.recordCount() + 1, recordBytes(buffer, CatalogFile::phraseCode(category), text));
}

// Returns the number of the record changed, 0 when no record matches and -1 when reading or
// writing fails. Only the first match is changed; further copies of the phrase stay.
qint64 updatePhrase(QIODevice &catalog, CatalogRecord &buffer, int category, const QString &held,
                    const QString &text)
{
    if (!validCategory(category))
        return 0;
    QByteArray bytes;
    if (!readWhole(catalog, bytes))
        return -1;
    const PhraseMatch matches(category, held);
    // Whole records only: 220 bytes count as 8, and the last 4 are not looked at.
    const qint64 count = bytes.size() / RecordLength;
    for (qint64 r = 1; r <= count; ++r) {
        const char *record = bytes.constData() + (r - 1) * RecordLength;
        if (!matches(record))
            continue;
        RecordFile records(catalog, RecordLength);
        return records.write(r, recordBytes(buffer, CatalogFile::phraseCode(category), text)) ? r : -1;
    }
    return 0;
}

// Builds the catalog without the phrase in `kept` and returns how many records were left out, or
// -1 when reading fails. Unlike updatePhrase it takes every match: ten records with two copies
// leave 8 * 27 = 216 bytes. A partial record at the end is not carried over.
qint64 withoutPhrase(QIODevice &catalog, int category, const QString &held, QByteArray &kept)
{
    QByteArray bytes;
    if (!readWhole(catalog, bytes))
        return -1;
    const qint64 count = bytes.size() / RecordLength;
    kept.clear();
    kept.reserve(count * RecordLength);
    qint64 dropped = 0;
    if (validCategory(category)) {
        const PhraseMatch matches(category, held);
        for (qint64 r = 0; r < count; ++r) {
            const char *record = bytes.constData() + r * RecordLength;
            if (matches(record))
                ++dropped;
            else
                kept.append(record, RecordLength);
        }
    } else {
        // A category outside 1 to 6 matches nothing, so the whole records are kept as they are.
        kept = bytes.left(count * RecordLength);
    }
    return dropped;
}

bool exportPhrases(QIODevice &out, const QStringList &phrases)
{
    QByteArray bytes;
    bytes.reserve(phrases.size() * (TextLength + 2));
    for (const QString &phrase : phrases) {
        // Each line is 25 characters plus the line end, 27 bytes, so three phrases make 81.
        bytes.append(fixedBytes(phrase, TextLength));
        bytes.append("\r\n", 2);
    }
    // A single write, with a short one counted as a failure.
    return out.write(bytes) == bytes.size();
}

QByteArray headerBytes(CatalogRecord &buffer, const QString &title,
                       const std::array<QString, CatalogFile::CategoryCount> &names)
{
    QByteArray bytes;
    bytes.reserve(CatalogFile::HeaderRecords * RecordLength);
    for (int k = 1; k <= CatalogFile::HeaderRecords; ++k) {
        // The title is record 1 and names[0] to names[5] are records 2 to 7.
        const QString &text = k == 1 ? title : names[static_cast<size_t>(k - 2)];
        bytes.append(recordBytes(buffer, static_cast<qint16>(k), trimBlanks(text)));
    }
    return bytes;
}

bool appendPhraseToFile(QFile &file, CatalogRecord &buffer, int category, const QString &text, QString &reason)
{
    if (!openExisting(file, reason))
        return false;
    // Taken before the write, so that finish can cut off a partial record.
    const qint64 oldSize = file.size();
    const bool ok = appendPhrase(file, buffer, category, text);
    return finish(file, ok, oldSize, reason);
}

bool appendPhraseToFile(const QString &path, CatalogRecord &buffer, int category, const QString &text,
                        QString &reason)
{
    QFile file(path);
    return appendPhraseToFile(file, buffer, category, text, reason);
}

qint64 updatePhraseInFile(QFile &file, CatalogRecord &buffer, int category, const QString &held,
                          const QString &text, QString &reason)
{
    if (!openExisting(file, reason))
        return -1;
    // A result of 0, no such phrase, counts as success; only a negative one makes finish report a
    // failure.
    const qint64 changed = updatePhrase(file, buffer, category, held, text);
    // The record overwrites one of the same length: the size never changes.
    return finish(file, changed >= 0, -1, reason) ? changed : -1;
}

qint64 updatePhraseInFile(const QString &path, CatalogRecord &buffer, int category, const QString &held,
                          const QString &text, QString &reason)
{
    QFile file(path);
    return updatePhraseInFile(file, buffer, category, held, text, reason);
}

qint64 deletePhraseFromFile(const QString &path, int category, const QString &held, QString &reason)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        reason = reasonOf(source);
        return -1;
    }
    QByteArray kept;
    const qint64 dropped = withoutPhrase(source, category, held, kept);
    // Checked apart from 0, so that a failed read is not mistaken for a phrase that was not found.
    if (dropped < 0) {
        reason = reasonOf(source);
        return -1;
    }
    source.close();
    // Nothing to leave out: the catalog is not touched at all.
    if (dropped == 0)
        return 0;
    if (!replaceFileContents(path, kept, &reason))
        return -1;
    return dropped;
}

// Replaces the seven header records and keeps what follows them. When the file does not exist, it
// is made with the header alone.
bool writeHeaderToFile(const QString &path, CatalogRecord &buffer, const QString &title,
                       const std::array<QString, CatalogFile::CategoryCount> &names, QString &reason)
{
    QByteArray bytes = headerBytes(buffer, title, names);
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            reason = reasonOf(existing);
            return false;
        }
        const QByteArray old = existing.readAll();
        // An empty result from readAll could be an empty file or a failure; going on after a
        // failure would lose the phrases.
        if (existing.error() != QFileDevice::NoError) {
            reason = reasonOf(existing);
            return false;
        }
        // Everything behind the first 189 bytes is carried over: of a 270-byte catalog, the 81
        // bytes of its three phrases. An old file shorter than the header adds nothing.
        bytes.append(old.mid(bytes.size()));
    }
    return replaceFileContents(path, bytes, &reason);
}

bool exportPhrasesToFile(QFile &file, const QStringList &phrases, QString &reason)
{
    // Appending keeps earlier exports in the file; the new lines go behind them.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        reason = reasonOf(file);
        return false;
    }
    // The length before this export, to which finish cuts the file back if writing fails.
    const qint64 oldSize = file.size();
    return finish(file, exportPhrases(file, phrases), oldSize, reason);
}

bool exportPhrasesToFile(const QString &path, const QStringList &phrases, QString &reason)
{
    QFile file(path);
    return exportPhrasesToFile(file, phrases, reason);
}

} // namespace PhraseListFile
