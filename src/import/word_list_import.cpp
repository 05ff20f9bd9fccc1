/*
 * Imports a word list into a new or an existing catalog. run() first reads the phrases the catalog
 * holds into a PhraseIntake, then lets the reader for the list's format feed that intake, and only
 * then replaces the catalog with the old records followed by the new ones. Nothing is written
 * until the whole list has been read, so a refused, failed or cancelled read leaves the catalog as
 * it was. The smaller functions find titles and file names and word the report.
 */
#include "import/word_list_import.h"

#include "catalog/catalog_file.h"
#include "catalog/catalog_name.h"
#include "import/csv_list_reader.h"
#include "import/kvtml_list_reader.h"
#include "import/text_list_reader.h"
#include "import/word_list_format.h"
#include "platform/fixed_text.h"
#include "platform/game_folder.h"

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
// Progress is told after each piece of this size, which is also how often a cancel is noticed
// while writing.
constexpr qint64 WriteChunk = 64 * 1024;

constexpr qint64 MB = 1024 * 1024;

// Opens the list, checks its size and picks the reader by format. Each result carries the list's
// bare file name, so a message names the list and not the catalog.
FileResult readList(const QString &path, WordListSink &sink)
{
    QFile file;
    const QString shown = QFileInfo(path).fileName();
    // The same checks as every file the player chooses: a regular file,
    // opened without waiting on a pipe or a device.
    FileResult opened = GameFolder::openOutsideForReading(path, FileKind::Catalog, file);
    if (!opened)
        return FileResult::failure(shown, opened.problem, opened.fault);
    if (file.size() > WordListImport::ListLimit) {
        // The size is rounded up: 5 MB and one byte is shown as 6 MB. Rounded down, a list just
        // over the limit would seem to be within it.
        return FileResult::failure(shown,
                                   QStringLiteral("It holds %1 MB, more than the %2 MB a word list may hold. "
                                                  "Split it into smaller lists.")
                                       .arg((file.size() + MB - 1) / MB)
                                       .arg(WordListImport::ListLimit / MB),
                                   FileFault::TooBig);
    }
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
    read.file = shown;
    return read;
}

// What a new catalog calls the category a plain list goes to: the list's
// file name without its extension, when a catalog can keep it.
QString plainListName(const QString &listPath)
{
    // Only the last extension goes, so "animals.v2.txt" gives "animals.v2". An empty result makes
    // newNames() keep "Category N".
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
                                                              : QStringLiteral("Category %1").arg(k + 1);
    const QString listName = plainListName(request.listPath);
    // Categories count from 1 and the array from 0: category 3 is names[2]. run() has checked the
    // range by now.
    if (plain && !listName.isEmpty())
        names[size_t(request.category - 1)] = listName;
    return names;
}

} // namespace

// Tries the list's own title, then its file name, then a fixed text, so the result is never empty.
// Each is cut to length before the Latin-1 test; a character that does not fit counts against it
// only when it is within the part kept.
QString WordListImport::defaultTitle(const QString &listPath, const QString &listTitle)
{
    const QString own = listTitle.trimmed().left(CatalogCodec::TextLength);
    if (!own.isEmpty() && fitsLatin1(own))
        return own;
    const QString fileName = QFileInfo(listPath).completeBaseName().trimmed().left(CatalogCodec::TextLength);
    if (!fileName.isEmpty() && fitsLatin1(fileName))
        return fileName;
    return QStringLiteral("Word List");
}

// The steps depend on their order: check the request, load the existing phrases, set the room
// left, read the list, then write. The intake must know the old phrases and the room before the
// first new phrase arrives.
WordListImport::Report WordListImport::run(const GameFolder &folder, const Request &request,
                                           const Progress &progress, const SkipNotice &notice)
{
    Report report;
    report.catalog = request.catalog;
    // newNames() uses the category as an array index, so a bad one has to be turned away here.
    if (!CatalogCodec::validCategory(request.category)) {
        report.result = FileResult::failure(request.catalog, QStringLiteral("There is no category %1: a catalog has "
                                                                            "categories 1 to 6.")
                                                                 .arg(request.category));
        report.action = FileAction::Write;
        return report;
    }
    if (!request.title.isEmpty() && !fitsLatin1(request.title)) {
        report.result = FileResult::failure(request.catalog,
                                            refusedTextMessage(QStringLiteral("catalog name"), request.title.trimmed(),
                                                               QStringLiteral("a catalog")),
                                            FileFault::Contents);
        report.action = FileAction::Write;
        return report;
    }

    // What the catalog holds already: its categories and, for the
    // duplicates, its phrases.
    CatalogCodec::Header header;
    QFile existing;
    const FileResult opened = folder.openForReading(request.catalog, FileKind::Catalog, existing);
    // A missing catalog is no failure: it means that a new one is to be made.
    if (!opened && !opened.missing()) {
        report.result = opened;
        return report;
    }
    const bool exists = opened.ok();
    qint64 wholeRecords = 0;
    std::unique_ptr<PhraseIntake> intake;
    if (exists) {
        FileResult read = CatalogFile::readHeader(existing, header);
        std::array<QString, CategoryCount> names;
        for (int k = 0; k < CategoryCount; ++k)
            names[size_t(k)] = trimStored(header.names[size_t(k)]);
        intake = std::make_unique<PhraseIntake>(request.category, names);
        if (read) {
            // The copy below runs the same scan from 1, so wholeRecords is also the number of
            // records to carry over.
            read = CatalogFile::scanRecords(existing, 1, [&](const char *records, qint64 count, qint64) {
                intake->addExisting(records, count);
                wholeRecords += count;
                return true;
            });
        }
        if (!read) {
            report.result = CatalogFile::named(read, request.catalog);
            return report;
        }
        // The catalog is not held open while the list is read; the copy opens it again and checks
        // that the records are still there.
        existing.close();
    } else {
        intake = std::make_unique<PhraseIntake>(request.category, plainListName(request.listPath));
    }
    // What the finished file holds besides the new phrases: the old whole records, or just the
    // header of a new catalog. The rest of the size limit is room for the import.
    const qint64 kept = exists ? wholeRecords * RecordLength : qint64(CatalogCodec::HeaderRecords) * RecordLength;
    intake->setRoom(GameFolder::sizeLimit(FileKind::Catalog) - kept);
    intake->onSkipped(notice);
    int shownPermille = -1;
    // Passes on a value only when it differs from the last one, so the callback is not flooded.
    // Starting from -1 lets the first 0 through. False means that the user cancelled; without a
    // callback it is always true.
    const auto tell = [&](int permille) {
        if (!progress || permille == shownPermille)
            return true;
        shownPermille = permille;
        return progress(permille);
    };
    intake->onProgress([&](qint64 done, qint64 total) {
        // With 32 KB of 128 KB read this tells 32 * 900 / 128 = 225. An empty list has a total of
        // 0 and must not be divided by.
        return tell(total > 0 ? int(done * ReadShare / total) : 0);
    });

    const FileResult read = readList(request.listPath, *intake);
    const auto finish = [&] {
        report.imported = intake->imported();
        report.skipped = intake->skipped();
        report.details = intake->details();
    };
    // Filled in before the checks below, so that a report of a failure still carries the skipped
    // lines and their details.
    finish();
    if (!read) {
        report.result = read;
        return report;
    }
    // A reader stopped by the sink can still return success, as TextListReader does, so a full
    // catalog and a cancel show only in the intake.
    if (intake->full()) {
        report.result = FileResult::failure(request.catalog,
                                            QStringLiteral("The catalog would grow past %1 MB, the most a catalog "
                                                           "may hold. Import the list into a new catalog.")
                                                .arg(GameFolder::sizeLimit(FileKind::Catalog) / MB),
                                            FileFault::TooBig);
        report.action = FileAction::Write;
        return report;
    }
    if (intake->stopped()) {
        report.cancelled = true;
        report.imported = 0;
        return report;
    }

    // An existing catalog that gains nothing is left as it is.
    report.action = FileAction::Write;
    // This holds for an existing catalog only: a missing one is created even when the list gave no
    // phrases.
    if (exists && intake->imported() == 0) {
        report.result = FileResult::success(request.catalog);
        return report;
    }
    QByteArray start;
    if (!exists) {
        const bool plain = intake->listCategories().isEmpty();
        report.title = request.title.trimmed().isEmpty() ? defaultTitle(request.listPath, intake->listTitle())
                                                         : request.title.trimmed();
        start = CatalogCodec::encodeHeader(report.title, newNames(*intake, request, plain));
    }
    const QByteArray &records = intake->records();
    // The callback can return only true or false, so the reason for a false is kept out here:
    // cancelled by the user, or the old catalog not copied. Any other false is a failed write,
    // told by the result of replace().
    bool cancelled = false;
    FileResult copied = FileResult::success();
    const FileResult replaced = folder.replace(request.catalog, FileKind::Catalog, [&](QIODevice &out) {
        if (exists) {
            // The catalog's whole records as they are; new phrases go behind
            // the last of them, where the editor's Add puts one.
            QFile again;
            copied = folder.openForReading(request.catalog, FileKind::Catalog, again);
            if (copied) {
                qint64 left = wholeRecords;
                bool wrote = true;
                copied = CatalogFile::scanRecords(again, 1, [&](const char *chunk, qint64 count, qint64) {
                    // Copies no more records than were counted. If 1000 were counted and the file
                    // has 1200 by now, the last piece is cut so that exactly 1000 are written.
                    const qint64 take = std::min(count, left);
                    left -= take;
                    wrote = out.write(chunk, take * RecordLength) == take * RecordLength;
                    return wrote && left > 0;
                });
                // Tested before `left`: a failed write can leave records over too, and would
                // otherwise be reported as a changed catalog.
                if (!wrote)
                    return false;
                if (copied && left > 0)
                    copied = FileResult::failure(request.catalog, QStringLiteral("It changed while the list was read."));
            }
            if (!copied)
                return false;
        } else if (out.write(start) != start.size()) {
            return false;
        }
        for (qint64 at = 0; at < records.size(); at += WriteChunk) {
            const qint64 size = std::min(WriteChunk, records.size() - at);
            if (out.write(records.constData() + at, size) != size)
                return false;
            // For 128 KB of records the first piece tells 900 + 64 * 100 / 128 = 950 and the
            // second 1000. With no records the loop does not run, so there is no division by zero.
            if (!tell(ReadShare + int((at + size) * (1000 - ReadShare) / records.size()))) {
                cancelled = true;
                return false;
            }
        }
        return true;
    });
    // Looked at before the other results, because a cancel also makes the callback return false
    // and must not be shown as a failed write.
    if (cancelled) {
        report.cancelled = true;
        report.imported = 0;
        report.title.clear();
        return report;
    }
    if (!copied) {
        report.result = CatalogFile::named(copied, request.catalog);
        // The new file could not be made because the old one could not be read, so the report
        // speaks of reading.
        report.action = FileAction::Read;
        return report;
    }
    report.result = replaced;
    if (replaced)
        report.created = !exists;
    else
        report.imported = 0;
    return report;
}

QString WordListImport::summary(const Report &report)
{
    return QStringLiteral("Imported %1 phrases into %2, skipped %3.")
        .arg(report.imported)
        .arg(report.catalog)
        .arg(report.skipped);
}

QString WordListImport::describe(const Skipped &skipped)
{
    // Text and reason go in with one call, so a "%3" inside the phrase stays as it is. With two
    // calls the reason would replace it.
    return QStringLiteral("Line %1, \"%2\": %3.").arg(skipped.line).arg(skipped.text, skipped.reason);
}

// Finds a free name of the form stem plus ".CAT". The name is free only at the time of asking;
// nothing is created here.
QString WordListImport::newCatalogName(const GameFolder &folder, const QString &title)
{
    CatalogName::FileNameCheck check = CatalogName::checkFileName(CatalogName::suggestFileName(title.trimmed()));
    QString stem = check.verdict == CatalogName::Verdict::Invalid ? QStringLiteral("WORDLIST")
                                                                  : check.fileName.chopped(4);
    const QString extension = QStringLiteral(".CAT");
    if (!folder.exists(stem + extension))
        return stem + extension;
    // The number takes the place of the stem's end to keep within 8 characters: "ANIMALS1" becomes
    // "ANIMALS2", later "ANIMAL10". The bound keeps the number to 8 digits, so the length passed
    // to left() never falls below 0.
    for (int n = 2; n < 100000000; ++n) {
        const QString number = QString::number(n);
        const QString name = stem.left(8 - number.size()) + number + extension;
        if (!folder.exists(name))
            return name;
    }
    return {};
}

// Reads just far enough into a KVTML list to find its title. Other formats, a file that cannot be
// opened or is too big, and broken XML all give an empty string; an XML error ends the loop
// because atEnd() is then true.
QString WordListImport::peekTitle(const QString &listPath)
{
    if (wordListFormatOf(listPath) != WordListFormat::Kvtml)
        return {};
    QFile file;
    if (!GameFolder::openOutsideForReading(listPath, FileKind::Catalog, file) || file.size() > ListLimit)
        return {};
    // The title stands in <information>, before the entries; the walk stops
    // at the first entries, lessons or DTD with entities.
    QXmlStreamReader xml(&file);
    int depth = 0;
    bool information = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            if (!xml.entityDeclarations().isEmpty())
                return {};
            break;
        case QXmlStreamReader::StartElement:
            // The root element is depth 1, so <information> counts only at depth 2 and its <title>
            // at depth 3. A title deeper down, or under another parent, is passed over.
            ++depth;
            if (depth == 2)
                information = xml.name() == QLatin1String("information");
            if (depth == 2 && (xml.name() == QLatin1String("entries") || xml.name() == QLatin1String("lessons")))
                return {};
            if (depth == 3 && information && xml.name() == QLatin1String("title"))
                return xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return {};
}
