/*
 * Imports a word list into a catalog by building the new records in memory and then replacing the
 * catalog file. ImportRun does it in a fixed order: it checks the request, scans the catalog into
 * a PhraseIntake, lets the reader for the list's format feed that intake, and writes kept records
 * followed by new ones. Each step records its failure in the shared report and ends the run, so
 * nothing is written before the whole list is read. The remaining functions open lists, choose
 * titles and file names, and word the results.
 */
#include "core/import/word_list_import.h"

#include "core/catalog/catalog_file.h"
#include "core/catalog/catalog_name.h"
#include "core/import/csv_list_reader.h"
#include "core/import/kvtml_list_reader.h"
#include "core/import/text_list_reader.h"
#include "core/import/word_list_format.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

namespace {

using CatalogCodec::CategoryCount;
using CatalogCodec::RecordLength;

// Reading the list is most of the work; writing the catalog the rest.
constexpr int ReadShare = 900;
// One write, and so one chance to cancel, covers this many bytes of new records.
constexpr qint64 WriteChunk = 64 * 1024;

// Used only to word sizes and limits in messages.
constexpr qint64 MB = 1024 * 1024;

// Hands the list to the reader for its format, which pushes what it finds into `sink`. `file` is
// local, so the list is closed again on return and the sink has to keep its own copy of whatever
// it needs.
FileResult readList(const QString &path, WordListSink &sink)
{
    QFile file;
    const QString shown = QFileInfo(path).fileName();
    const FileResult opened = WordListImport::openList(path, file);
    if (!opened)
        return opened;
    // Stays as constructed only if a format has no case below; a new WordListFormat needs its
    // reader added here.
    FileResult read;
    switch (wordListFormatOf(path)) {
    case WordListFormat::Text:
        read = TextListReader::read(file, sink);
        break;
    case WordListFormat::Csv:
        read = CsvListReader::read(file, sink);
        break;
    case WordListFormat::Kvtml:
        read = KvtmlListReader::read(file, sink);
        break;
    }
    // The readers get an open file, not the path shown to the player, so the list's name is put in
    // here for both success and failure.
    read.file = shown;
    return read;
}

// What a new catalog calls the category a plain list goes to: the list's
// file name without its extension, when a catalog can keep it.
QString plainListName(const QString &listPath)
{
    // Only the last extension goes: "my.words.txt" gives "my.words". The cut comes before the
    // Latin-1 test, so a letter beyond the cut does not spoil the name.
    const QString name = QFileInfo(listPath).completeBaseName().trimmed().left(CatalogCodec::TextLength);
    return fitsLatin1(name) ? name : QString();
}

// The header of a new catalog: the names the list gave in order, the
// category of a plain list named after the list, "Category N" for the rest.
std::array<QString, CategoryCount> newNames(const PhraseIntake &intake, const WordListImport::Request &request,
                                            bool plain)
{
    std::array<QString, CategoryCount> names;
    for (int k = 0; k < CategoryCount; ++k)
        names[size_t(k)] = k < intake.listCategories().size() ? intake.listCategories().at(k)
                                                              : PhraseIntake::defaultCategoryName(k + 1);
    // `request.category` must be 1 to 6 here, as it indexes the array below; checkRequest() has
    // made sure of that. An empty name leaves "Category N" in place.
    const QString listName = plainListName(request.listPath);
    if (plain && !listName.isEmpty())
        names[size_t(request.category - 1)] = listName;
    return names;
}

} // namespace

// On success `file` is left open for the caller to read; on failure the result carries the list's
// name, the problem and its fault.
FileResult WordListImport::openList(const QString &path, QFile &file)
{
    const QString shown = QFileInfo(path).fileName();
    // The size is rounded up, so a list one byte over 16 MB is told as 17 MB and not as 16 MB,
    // which would seem to be within the limit.
    const auto tooBig = [&](qint64 size) {
        return FileResult::failure(shown,
                                   QCoreApplication::translate("WordListImport",
                                                               "It holds %1 MB, more than the %2 MB a word list may "
                                                               "hold. Split it into smaller lists.")
                                       .arg((size + MB - 1) / MB)
                                       .arg(ListLimit / MB),
                                   FileFault::TooBig);
    };
    // The same checks as every file the player chooses: a regular file,
    // opened without waiting on a pipe or a device. A list past even a
    // catalog's limit is told the list's own.
    const FileResult opened = GameFolder::openOutsideForReading(path, FileKind::Catalog, file);
    // The size comes from the path, since `file` was refused. Other faults keep their own words
    // and only take the list's name.
    if (!opened)
        return opened.fault == FileFault::TooBig ? tooBig(QFileInfo(path).size())
                                                 : FileResult::failure(shown, opened.problem, opened.fault);
    // Files between the list's limit and the catalog's get past the check above and are caught
    // here.
    if (file.size() > ListLimit) {
        file.close();
        return tooBig(file.size());
    }
    return FileResult::success(shown);
}

QString WordListImport::defaultTitle(const QString &listPath, const QString &listTitle)
{
    // Trimmed and cut before it is tested, so a long title counts as usable when the part that is
    // kept fits. An empty or unfit one falls through to the file's name.
    const QString own = listTitle.trimmed().left(CatalogCodec::TextLength);
    if (!own.isEmpty() && fitsLatin1(own))
        return own;
    const QString fileName = QFileInfo(listPath).completeBaseName().trimmed().left(CatalogCodec::TextLength);
    if (!fileName.isEmpty() && fitsLatin1(fileName))
        return fileName;
    //: The title of a new catalog when the list gives none; a catalog keeps only letters of one byte.
    return QCoreApplication::translate("WordListImport", "Word List");
}

namespace {

// One import from start to end: the request checked, the catalog's records
// looked at, the list read through the intake, the catalog replaced.
class ImportRun
{
public:
    ImportRun(const GameFolder &folder, const WordListImport::Request &request,
              const WordListImport::Progress &progress)
        : m_folder(folder), m_request(request), m_progress(progress)
    {
        // Set at once, so that a report names its catalog however early the run ends.
        m_report.catalog = request.catalog;
    }

    // Meant to be called once per object: the intake, the record count and the last progress shown
    // are not reset. `notice` goes to the intake and hears of phrases as they are skipped.
    WordListImport::Report run(const WordListImport::SkipNotice &notice)
    {
        // The order matters: readCatalog() builds the intake with the category that checkRequest()
        // has just accepted, and everything below needs that intake.
        if (!checkRequest() || !readCatalog())
            return m_report;
        // The room for new records is the catalog limit less what will be kept, so it can be
        // worked out only once the existing records are counted. It must be set before reading
        // starts, or the intake could not know when the catalog is full.
        m_intake->setRoom(GameFolder::sizeLimit(FileKind::Catalog) - keptBytes());
        m_intake->onSkipped(notice);
        // Reading fills 0 to 900 of the 1000 steps: half the list read gives 450. An unknown or
        // zero total shows 0 rather than dividing by it. The answer of tell() goes back to the
        // intake, which is how a cancel stops the reader.
        m_intake->onProgress([this](qint64 done, qint64 total) {
            return tell(total > 0 ? int(done * ReadShare / total) : 0);
        });
        if (!readWholeList())
            return m_report;
        // A catalog that would gain nothing is left as it is, or not made.
        // Only phrases it holds already are no failure: a list of which no
        // line could be read as a phrase is.
        if (m_intake->imported() == 0) {
            // One phrase already held is enough for success, even if the others were refused.
            // `created` stays false and the file is not touched.
            if (m_intake->duplicates() > 0) {
                m_report.action = FileAction::Write;
                m_report.result = FileResult::success(m_request.catalog);
                return m_report;
            }
            m_report.result = nothingTaken();
            return m_report;
        }
        m_report.action = FileAction::Write;
        write();
        return m_report;
    }

private:
    // Returns false so that a step can record its failure and end in one statement. The count is
    // cleared because nothing read so far reaches the catalog; the skipped ones and their details
    // stay for the caller to show.
    bool fail(const FileResult &result, FileAction action)
    {
        m_report.result = result;
        m_report.action = action;
        m_report.imported = 0;
        return false;
    }

    // Needs no file, so a wrong request is refused before anything is opened.
    bool checkRequest()
    {
        if (!CatalogCodec::validCategory(m_request.category)) {
            return fail(FileResult::failure(m_request.catalog,
                                            QCoreApplication::translate("WordListImport",
                                                                        "There is no category %1: a catalog has "
                                                                        "categories 1 to 6.")
                                                .arg(m_request.category)),
                        FileAction::Write);
        }
        // A title of blanks passes and is treated in write() as if none were given. The title is
        // checked even when the catalog exists and will not use it.
        if (!m_request.title.isEmpty() && !fitsLatin1(m_request.title)) {
            return fail(FileResult::failure(m_request.catalog,
                                            refusedTextMessage(QStringLiteral("catalog name"),
                                                               m_request.title.trimmed(), QStringLiteral("a catalog")),
                                            FileFault::Contents),
                        FileAction::Write);
        }
        return true;
    }

    // What the catalog holds already: its categories and, for the
    // duplicates, its phrases. A missing or empty file is made new, as
    // "Set up new file" makes one.
    bool readCatalog()
    {
        QFile existing;
        const FileResult opened = m_folder.openForReading(m_request.catalog, FileKind::Catalog, existing);
        // Missing is the one failure that is accepted; anything else, such as a file that may not
        // be read, must not be mistaken for a new catalog and overwritten.
        if (!opened && !opened.missing())
            return fail(opened, FileAction::Read);
        // An empty file counts as absent, so write() gives it a header as it does a new catalog.
        m_exists = opened.ok() && existing.size() > 0;
        if (!m_exists) {
            m_intake = std::make_unique<PhraseIntake>(m_request.category, plainListName(m_request.listPath));
            return true;
        }
        CatalogCodec::Header header;
        FileResult read = CatalogFile::readHeader(existing, header);
        std::array<QString, CategoryCount> names;
        // Stored names are trimmed before the intake gets them, so that their padding is not part
        // of the name.
        for (int k = 0; k < CategoryCount; ++k)
            names[size_t(k)] = trimStored(header.names[size_t(k)]);
        m_intake = std::make_unique<PhraseIntake>(m_request.category, names);
        if (read) {
            // The scan runs over the catalog in chunks, handing each to the intake and counting
            // its records. That count later decides the room left and how much copyWholeRecords()
            // must carry over.
            read = CatalogFile::scanRecords(existing, 1, [this](const char *records, qint64 count, qint64) {
                m_intake->addExisting(records, count);
                m_wholeRecords += count;
                return true;
            });
        }
        // One check serves both the header and the scan, as the scan is skipped when the header
        // could not be read.
        if (!read)
            return fail(CatalogFile::named(read, m_request.catalog), FileAction::Read);
        // With part of the header missing, phrases added at the end would land in the places of
        // the title or the category names.
        if (m_wholeRecords < CatalogCodec::HeaderRecords) {
            return fail(FileResult::failure(m_request.catalog,
                                            QCoreApplication::translate("WordListImport",
                                                                        "It is not a whole catalog: it lacks some "
                                                                        "of the title and the six category names."),
                                            FileFault::Contents),
                        FileAction::Read);
        }
        return true;
    }

    // Why a list gave no phrase at all.
    FileResult nothingTaken()
    {
        const QString list = QFileInfo(m_request.listPath).fileName();
        // Skipped must be above zero: for an empty list both counts are 0 and would match, and the
        // message would blame letters that are not there.
        if (m_intake->skipped() > 0 && m_intake->beyondOneByte() == m_intake->skipped()) {
            m_report.otherScript = true;
            return FileResult::failure(
                list,
                QCoreApplication::translate("WordListImport",
                                            "Its phrases are written in letters a catalog cannot keep (%1): a "
                                            "catalog keeps only letters of one byte, as Western European languages "
                                            "use. Import a list in such a language.")
                    .arg(m_intake->charactersBeyond().join(QLatin1Char(' '))),
                FileFault::Contents);
        }
        return FileResult::failure(list,
                                   QCoreApplication::translate("WordListImport",
                                                               "No line of it could be read as a phrase, so no "
                                                               "catalog was changed or made."),
                                   FileFault::Contents);
    }

    qint64 keptBytes() const
    {
        // A new catalog has no records yet, but its header will take up room too.
        return (m_exists ? m_wholeRecords : qint64(CatalogCodec::HeaderRecords)) * RecordLength;
    }

    bool readWholeList()
    {
        const FileResult read = readList(m_request.listPath, *m_intake);
        // Taken over before the checks, so that a failed or cancelled import can still report what
        // was skipped; fail() and the cancel below set `imported` back to 0.
        m_report.imported = m_intake->imported();
        m_report.skipped = m_intake->skipped();
        m_report.details = m_intake->details();
        if (!read)
            return fail(read, FileAction::Read);
        // Looked at before stopped(), so that a list ended for lack of room is told as a failure
        // and not as the player's cancel.
        if (m_intake->full()) {
            return fail(FileResult::failure(m_request.catalog,
                                            QCoreApplication::translate("WordListImport",
                                                                        "The catalog would grow past %1 MB, the "
                                                                        "most a catalog may hold. Import the list "
                                                                        "into a new catalog.")
                                                .arg(GameFolder::sizeLimit(FileKind::Catalog) / MB),
                                            FileFault::TooBig),
                        FileAction::Write);
        }
        if (m_intake->stopped()) {
            // A cancel is no failure: it sets its own flag and leaves `result` alone, so callers
            // have to look at `cancelled` first.
            m_report.cancelled = true;
            m_report.imported = 0;
            return false;
        }
        return true;
    }

    // Replaces the catalog with its old records, or a fresh header, followed by the new ones. The
    // outcome is told through the report alone.
    void write()
    {
        QByteArray start;
        if (!m_exists) {
            // A list that named no category is plain, and its phrases all went to the requested
            // one, which then takes the list's name.
            const bool plain = m_intake->listCategories().isEmpty();
            m_report.title = m_request.title.trimmed().isEmpty()
                ? WordListImport::defaultTitle(m_request.listPath, m_intake->listTitle())
                : m_request.title.trimmed();
            start = CatalogCodec::encodeHeader(m_report.title, newNames(*m_intake, m_request, plain));
        }
        bool cancelled = false;
        // Kept outside the callback, which can only answer true or false; the reason for a failed
        // copy would be lost otherwise.
        FileResult copied = FileResult::success();
        const FileResult replaced = m_folder.replace(m_request.catalog, FileKind::Catalog, [&](QIODevice &out) {
            if (m_exists) {
                copied = copyWholeRecords(out);
                if (!copied)
                    return false;
            } else if (out.write(start) != start.size()) {
                return false;
            }
            return writeRecords(out, cancelled);
        });
        // A cancel and a failed copy both make the callback return false, so `replaced` fails as
        // well. They are tested first, or a cancel would be reported as a write error.
        if (cancelled) {
            m_report.cancelled = true;
            m_report.imported = 0;
            // The title belongs to a catalog that was not made.
            m_report.title.clear();
        } else if (!copied) {
            fail(CatalogFile::named(copied, m_request.catalog), FileAction::Read);
        } else if (!replaced) {
            fail(replaced, FileAction::Write);
        } else {
            m_report.result = replaced;
            m_report.created = !m_exists;
        }
    }

    // The catalog's whole records as they are; new phrases go behind the
    // last of them, where the editor's Add puts one.
    FileResult copyWholeRecords(QIODevice &out)
    {
        // The catalog is opened a second time, as the handle from readCatalog() is gone, so it may
        // have changed in between.
        QFile again;
        FileResult copied = m_folder.openForReading(m_request.catalog, FileKind::Catalog, again);
        if (!copied)
            return copied;
        qint64 left = m_wholeRecords;
        bool wrote = true;
        copied = CatalogFile::scanRecords(again, 1, [&](const char *chunk, qint64 count, qint64) {
            // Copies no more than was counted at first. With 10 records counted and chunks of 8
            // and 5, it takes 8, then 2, and stops; records added meanwhile are left out.
            const qint64 take = std::min(count, left);
            left -= take;
            wrote = out.write(chunk, take * RecordLength) == take * RecordLength;
            return wrote && left > 0;
        });
        // Comes before the look at `copied`, because a failed write also stops the scan and leaves
        // records over, which would otherwise be told as a changed catalog.
        if (!wrote)
            return deviceResult(false, m_request.catalog, out);
        // Fewer records than were counted means that the catalog shrank, and going on would lose
        // phrases.
        if (copied && left > 0)
            return FileResult::failure(
                m_request.catalog,
                QCoreApplication::translate("WordListImport", "It changed while the list was read."));
        return copied;
    }

    bool writeRecords(QIODevice &out, bool &cancelled)
    {
        const QByteArray &records = m_intake->records();
        for (qint64 at = 0; at < records.size(); at += WriteChunk) {
            const qint64 size = std::min(WriteChunk, records.size() - at);
            // A short write counts as failure, so the catalog is not replaced by a cut one.
            if (out.write(records.constData() + at, size) != size)
                return false;
            // Writing fills the last 100 steps. For 100 KB of records the first 64 KB show 964 and
            // the rest 1000. The division has records to divide by, as run() gets here only with
            // at least one imported. A cancel still counts after the last chunk, because the
            // replacement is not finished until the callback returns true.
            if (!tell(ReadShare + int((at + size) * (1000 - ReadShare) / records.size()))) {
                cancelled = true;
                return false;
            }
        }
        return true;
    }

    // Tells the progress when it has moved on; false when told to stop.
    bool tell(int permille)
    {
        // Repeated values are not passed on, so a reader may report as often as it likes.
        // Cancelling is then possible only when the number changes, and without a callback not at
        // all.
        if (!m_progress || permille == m_shownPermille)
            return true;
        m_shownPermille = permille;
        return m_progress(permille);
    }

    // These three refer to the caller's objects and must not outlive the call to
    // WordListImport::run().
    const GameFolder &m_folder;
    const WordListImport::Request &m_request;
    const WordListImport::Progress &m_progress;
    WordListImport::Report m_report;
    // Made by readCatalog(), since its categories depend on whether the catalog exists.
    std::unique_ptr<PhraseIntake> m_intake;
    bool m_exists = false;
    // Counts the title and category records along with the phrases.
    qint64 m_wholeRecords = 0;
    // Starts below the range, so that the first 0 is told.
    int m_shownPermille = -1;
};

} // namespace

WordListImport::Report WordListImport::run(const GameFolder &folder, const Request &request,
                                           const Progress &progress, const SkipNotice &notice)
{
    // A fresh object for each import keeps one run's counts out of the next.
    return ImportRun(folder, request, progress).run(notice);
}

QString WordListImport::summary(const Report &report)
{
    if (report.imported == 1)
        return QCoreApplication::translate("WordListImport", "Imported 1 phrase into %1, skipped %2.")
            .arg(report.catalog)
            .arg(report.skipped);
    // The count goes in as %n, so a translation can choose its plural form; zero phrases come this
    // way too.
    return QCoreApplication::translate("WordListImport", "Imported %n phrases into %1, skipped %2.", nullptr,
                                       report.imported)
        .arg(report.catalog)
        .arg(report.skipped);
}

QString WordListImport::describe(const Skipped &skipped)
{
    //: %1 is the line's number, %2 the phrase, %3 why it was passed over.
    return QCoreApplication::translate("WordListImport", "Line %1, \"%2\": %3.")
        .arg(skipped.line)
        .arg(skipped.text, skipped.reason);
}

QString WordListImport::newCatalogName(const GameFolder &folder, const QString &title)
{
    // Invalid is the only verdict that drops the suggestion. Otherwise the last four characters,
    // the extension, are cut off to get the stem.
    CatalogName::FileNameCheck check = CatalogName::checkFileName(CatalogName::suggestFileName(title.trimmed()));
    QString stem = check.verdict == CatalogName::Verdict::Invalid ? QStringLiteral("WORDLIST")
                                                                  : check.fileName.chopped(4);
    const QString extension = QStringLiteral(".CAT");
    if (!folder.exists(stem + extension))
        return stem + extension;
    for (int n = 2; n < 100000000; ++n) {
        const QString number = QString::number(n);
        // The stem gives way to the number to stay within eight characters: "WORDLIST" becomes
        // "WORDLIS2", and from 10 on "WORDLI10". A short stem such as "CATS" simply becomes
        // "CATS2".
        const QString name = stem.left(8 - number.size()) + number + extension;
        if (!folder.exists(name))
            return name;
    }
    // Every number of up to eight digits is taken; the caller gets an empty name.
    return {};
}

QString WordListImport::peekTitle(const QString &listPath)
{
    if (wordListFormatOf(listPath) != WordListFormat::Kvtml)
        return {};
    QFile file;
    // No reason is given for a failure here: openList() tells it when the import itself opens the
    // list.
    if (!GameFolder::openOutsideForReading(listPath, FileKind::Catalog, file) || file.size() > ListLimit)
        return {};
    // The title stands in <information>, before the entries; the walk stops
    // at the first entries, lessons or DTD with entities.
    QXmlStreamReader xml(&file);
    // The root element is at depth 1, its children at 2, and the title looked for at 3.
    int depth = 0;
    bool information = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            if (!xml.entityDeclarations().isEmpty())
                return {};
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            // Set anew by each child of the root, so a title at depth 3 inside some other element
            // is not taken.
            if (depth == 2)
                information = xml.name() == QLatin1String("information");
            if (depth == 2 && (xml.name() == QLatin1String("entries") || xml.name() == QLatin1String("lessons")))
                return {};
            if (depth == 3 && information && xml.name() == QLatin1String("title")) {
                // Its text, read without recursion, however deep the title nests.
                QString title;
                // `open` counts the elements not yet closed. In "<title>Big <b>cats</b></title>"
                // it goes 1, 2, 1, 0 and the text is "Big cats". The size test stops further text
                // once 1024 characters are held, though a single piece may go past that.
                for (int open = 1; open > 0 && open < 256 && !xml.atEnd();) {
                    const QXmlStreamReader::TokenType token = xml.readNext();
                    open += token == QXmlStreamReader::StartElement ? 1 : token == QXmlStreamReader::EndElement ? -1 : 0;
                    if (token == QXmlStreamReader::Characters && title.size() < 1024)
                        title += xml.text();
                }
                return title.simplified();
            }
            // Gives up on nesting this deep instead of walking on through it.
            if (depth > 256)
                return {};
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // Reached at the end of the document and also on an XML error, as atEnd() is true for both.
    return {};
}
