/*
 * Edits catalogs of fixed-length records and adds phrases to a text export. Update and delete
 * share one matcher, PhraseMatch, run over the chunks of records that CatalogFile::scanRecords
 * hands out from record 1 on. An update overwrites a single record in place, while a delete and an
 * export build the new contents inside a GameFolder::replace callback, whose false return gives
 * the replacement up. The number passed back by reference is zeroed on entry, and zeroed again
 * when an update or a delete fails.
 */
#include "core/catalog/phrase_list_file.h"

#include "core/catalog/catalog_file.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/files/record_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>

#include <string_view>

namespace PhraseListFile {

namespace {

using CatalogCodec::RecordLength;
using CatalogCodec::TextLength;

// The view points into the caller's bytes and lives no longer than they do. A text of nothing but
// blanks shrinks to an empty view, where the empty() tests stop before front() or back() is read.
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
    // Both sides of the comparison are prepared once, so the scan compares raw bytes and builds no
    // QString per record.
    PhraseMatch(int category, const QString &held)
        : m_code(CatalogCodec::phraseCode(category)), m_held(trimBlanks(held).toLatin1())
    {
    }

    // `record` must have its whole text field behind it, as up to TextLength bytes are read. The
    // code is compared first, so texts of other categories are not even trimmed.
    bool operator()(const char *record) const
    {
        return CatalogCodec::codeOf(record) == m_code
               && trimmedBytes(CatalogCodec::textOf(record), TextLength)
                      == std::string_view(m_held.constData(), static_cast<size_t>(m_held.size()));
    }

private:
    qint16 m_code;
    QByteArray m_held;
};

} // namespace

FileResult updatePhrase(QFile &catalog, int category, const QString &held, const QString &text, qint64 &changed)
{
    changed = 0;
    if (!CatalogCodec::validCategory(category))
        return FileResult::success(catalog.fileName());
    if (!CatalogCodec::canStore(text))
        return FileResult::failure(catalog.fileName(),
                                   QCoreApplication::translate("PhraseListFile", "The phrase holds a character a catalog "
                                                                                 "cannot store: each must fit in one byte."));
    // Opened by the play folder or not at all: never here by its name.
    if (!catalog.isOpen() || !catalog.isWritable())
        return FileResult::failure(catalog.fileName(), notOpenedProblem());
    const PhraseMatch matches(category, held);
    // `number` is the record number of the chunk's first record: a match at k = 3 in a chunk that
    // starts at record 101 gives 104. Returning false ends the scan, so a later duplicate keeps
    // its text.
    FileResult result = CatalogFile::scanRecords(catalog, 1, [&](const char *records, qint64 count, qint64 number) {
        for (qint64 k = 0; k < count; ++k) {
            if (matches(records + k * RecordLength)) {
                changed = number + k;
                return false;
            }
        }
        return true;
    });
    if (result && changed > 0) {
        // The record overwrites one of the same length: the size never changes.
        RecordFile records(catalog, RecordLength);
        // The flush pushes buffered bytes out while a failure can still be reported, since close()
        // returns nothing.
        if (!records.write(changed, CatalogCodec::encodePhrase(category, text)) || !catalog.flush())
            result = FileResult::failure({}, undoneWriteProblem(catalog));
    }
    // From the scan on, success and failure both close the caller's file; it must be opened again
    // for further work.
    catalog.close();
    // The scan may have found a record whose write then failed, and that number must not pass for
    // a change made.
    if (!result)
        changed = 0;
    return CatalogFile::named(result, catalog.fileName());
}

FileResult updatePhrase(const GameFolder &folder, const QString &name, int category, const QString &held,
                        const QString &text, qint64 &changed)
{
    changed = 0;
    QFile file;
    const FileResult opened = CatalogFile::openExisting(folder, name, file);
    if (!opened)
        return opened;
    return CatalogFile::named(updatePhrase(file, category, held, text, changed), name);
}

FileResult withoutPhrase(QIODevice &catalog, int category, const QString &held, QIODevice &kept, qint64 &dropped)
{
    dropped = 0;
    const PhraseMatch matches(category, held);
    // An invalid category matches nothing: the records are all kept and `dropped` stays 0.
    const bool valid = CatalogCodec::validCategory(category);
    bool written = true;
    const FileResult read = CatalogFile::scanRecords(catalog, 1, [&](const char *records, qint64 count, qint64) {
        // Runs of kept records go out in one write each.
        const char *run = records;
        const char *end = records + count * RecordLength;
        // `run` marks the first record not yet written. With records A, X, B, C and X matching,
        // the loop writes A and moves `run` to B; the write after the loop sends B and C together.
        for (const char *record = records; record < end; record += RecordLength) {
            if (valid && matches(record)) {
                written = written && kept.write(run, record - run) == record - run;
                run = record + RecordLength;
                ++dropped;
            }
        }
        written = written && kept.write(run, end - run) == end - run;
        // A short write ends the scan, and once `written` is false the && skips further writes.
        return written;
    });
    if (!read)
        return read;
    // A stop asked for by the callback is not a read failure, so the write failure is told by
    // `written`.
    if (!written) {
        return FileResult::failure({},
                                   //: %1 is the system's reason.
                                   QCoreApplication::translate("PhraseListFile", "Writing the new file failed: %1.")
                                       .arg(kept.errorString()));
    }
    return FileResult::success();
}

FileResult deletePhrase(const GameFolder &folder, const QString &name, int category, const QString &held,
                        qint64 &dropped)
{
    dropped = 0;
    QFile source;
    const FileResult opened = folder.openForReading(name, FileKind::Catalog, source);
    if (!opened)
        return opened;
    FileResult copied = FileResult::success();
    bool nothingToDrop = false;
    const FileResult replaced = folder.replace(name, FileKind::Catalog, [&](QIODevice &out) {
        copied = withoutPhrase(source, category, held, out, dropped);
        // Nothing to leave out: the replacement is given up and the catalog
        // is not touched at all.
        nothingToDrop = copied && dropped == 0;
        return copied.ok() && !nothingToDrop;
    });
    // Tested first: the callback returned false on purpose here, so `replaced` is not the outcome
    // to report.
    if (nothingToDrop)
        return FileResult::success(name);
    if (!copied || !replaced)
        dropped = 0;
    // The copy's own reason goes before that of the replacement given up because of it.
    if (!copied)
        return CatalogFile::named(copied, name);
    return replaced;
}

QByteArray exportLines(const QStringList &phrases)
{
    QByteArray bytes;
    // Each line takes 25 + 2 bytes, so 100 phrases reserve 2700.
    bytes.reserve(phrases.size() * (TextLength + 2));
    for (const QString &phrase : phrases) {
        bytes.append(fixedBytes(phrase, TextLength));
        bytes.append("\r\n", 2);
    }
    return bytes;
}

FileResult exportPhrases(const GameFolder &folder, const QStringList &phrases)
{
    for (const QString &phrase : phrases) {
        if (!CatalogCodec::canStore(phrase))
            return FileResult::failure(ExportFileName,
                                       QCoreApplication::translate("PhraseListFile", "A phrase holds a character the file "
                                                                                     "cannot store: each must fit in one byte."));
    }
    const QByteArray lines = exportLines(phrases);
    QFile existing;
    const FileResult opened = folder.openForReading(ExportFileName, FileKind::Export, existing);
    // A missing file only means a first export: `existing` stays closed and the new file holds the
    // lines alone.
    if (!opened && !opened.missing())
        return opened;
    if (existing.isOpen() && existing.size() + lines.size() > GameFolder::sizeLimit(FileKind::Export))
        return GameFolder::grownPastLimit(ExportFileName, FileKind::Export);
    FileResult copied = FileResult::success();
    // The old bytes go out first, from offset 0; if copying them fails, the && skips the new
    // lines.
    const FileResult replaced = folder.replace(ExportFileName, FileKind::Export, [&](QIODevice &out) {
        if (existing.isOpen())
            copied = CatalogFile::copyBytes(existing, 0, out);
        return copied.ok() && out.write(lines) == lines.size();
    });
    if (!copied)
        return CatalogFile::named(copied, ExportFileName);
    return replaced;
}

} // namespace PhraseListFile
