#include "core/import/word_list_command.h"

#include "core/catalog/catalog_file.h"
#include "core/catalog/catalog_name.h"
#include "core/import/text_list_reader.h"
#include "core/import/word_list_import.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <array>

namespace WordListCommand {

namespace {

constexpr int Done = 0;
constexpr int Failed = 1;
constexpr int Usage = 2;

// A terminal shows the two lines of a message on two lines.
QString terminalText(const QString &message)
{
    QString text = message;
    text.replace(QChar(13), QChar(10));
    return text;
}

// The catalog a command works on: a file of that name already in the
// folder as it is; otherwise the name a new catalog takes, by the rule of
// "Set up new file".
bool catalogName(const GameFolder &folder, const QString &typed, QString &name, QTextStream &err)
{
    const QString bare = typed.trimmed();
    if (GameFolder::isBareName(bare) && folder.exists(bare)) {
        name = bare;
        return true;
    }
    const CatalogName::FileNameCheck check = CatalogName::checkFileName(bare);
    if (check.verdict == CatalogName::Verdict::Invalid) {
        err << QCoreApplication::translate("WordListCommand",
                                           "\"%1\" is not a catalog name: up to eight letters, digits or "
                                           "underscores, then .CAT.")
                   .arg(typed)
            << Qt::endl;
        return false;
    }
    // A name the rule would cut or change is refused rather than changed
    // behind the player's back: the phrases would land in another catalog.
    if (check.fileName.compare(bare, Qt::CaseInsensitive) != 0) {
        err << QCoreApplication::translate("WordListCommand",
                                           "\"%1\" is not a catalog name: up to eight letters, digits or "
                                           "underscores, then .CAT (such as %2).")
                   .arg(typed, check.fileName)
            << Qt::endl;
        return false;
    }
    name = check.fileName;
    return true;
}

bool categoryNumber(const QString &typed, int &category, QTextStream &err)
{
    if (typed.isEmpty())
        return true;
    bool number = false;
    const int value = typed.trimmed().toInt(&number);
    if (!number || !CatalogCodec::validCategory(value)) {
        err << QCoreApplication::translate("WordListCommand", "--category takes a number from 1 to 6, not \"%1\".")
                   .arg(typed)
            << Qt::endl;
        return false;
    }
    category = value;
    return true;
}

} // namespace

QString csvField(const QString &text)
{
    const bool quoted = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')
                        || text.startsWith(u' ') || text.endsWith(u' ');
    if (!quoted)
        return text;
    QString field = text;
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

// The list named as typed at the shell, made whole once, from the folder the
// command was given in.
QString wholeListPath(const ImportOptions &options)
{
    return options.list.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(options.list));
}

int checkImport(const GameFolder &folder, const ImportOptions &options, QTextStream &err)
{
    if (options.list.isEmpty()) {
        err << QCoreApplication::translate("WordListCommand", "--import needs the word list to read.") << Qt::endl;
        return Usage;
    }
    if (options.catalog.isEmpty()) {
        err << QCoreApplication::translate("WordListCommand", "--import needs --catalog NAME.CAT, the catalog to fill.")
            << Qt::endl;
        return Usage;
    }
    QString name;
    int category = 1;
    if (!catalogName(folder, options.catalog, name, err) || !categoryNumber(options.category, category, err))
        return Usage;
    const QString title = options.title.trimmed();
    if (!fitsLatin1(title)) {
        err << terminalText(refusedTextMessage(QStringLiteral("title"), title, QStringLiteral("a catalog")))
            << Qt::endl;
        return Usage;
    }
    if (title.size() > CatalogCodec::TextLength) {
        err << QCoreApplication::translate("WordListCommand",
                                           "The title \"%1\" is longer than the %2 characters a catalog's title "
                                           "holds: give a shorter one.")
                   .arg(title)
                   .arg(CatalogCodec::TextLength)
            << Qt::endl;
        return Usage;
    }
    // The list is looked at before anything is made: a list that cannot
    // be read leaves no new folder behind.
    QFile list;
    const FileResult opened = WordListImport::openList(wholeListPath(options), list);
    if (!opened) {
        err << terminalText(fileFailureMessage(opened, FileAction::Read)) << Qt::endl;
        return Failed;
    }
    return -1;
}

int runImport(const GameFolder &folder, const ImportOptions &options, QTextStream &out, QTextStream &err)
{
    WordListImport::Request request;
    request.listPath = wholeListPath(options);
    request.title = options.title;
    // The same checks as before the folder is made, for callers that come
    // straight here.
    const int checked = checkImport(folder, options, err);
    if (checked >= 0)
        return checked;
    if (!catalogName(folder, options.catalog, request.catalog, err)
        || !categoryNumber(options.category, request.category, err))
        return Usage;

    // The title names a new catalog; one already there keeps its own, and
    // the player is told so rather than have the option pass unseen.
    if (!options.title.trimmed().isEmpty() && folder.exists(request.catalog))
        err << QCoreApplication::translate("WordListCommand",
                                           "%1 is there already, so it keeps its own title: --title names a new "
                                           "catalog.")
                   .arg(request.catalog)
            << Qt::endl;
    const WordListImport::Report report = WordListImport::run(folder, request);
    // What was passed over, line by line; a list in a script no catalog can
    // keep is told in one line instead.
    if (!report.otherScript) {
        for (const WordListImport::Skipped &skipped : report.details)
            out << WordListImport::describe(skipped) << Qt::endl;
        const qint64 more = report.skipped - report.details.size();
        if (more > 0)
            out << QCoreApplication::translate("WordListCommand", "... and %n more lines passed over.", nullptr,
                                               int(more))
                << Qt::endl;
    }
    if (!report.result) {
        err << terminalText(fileFailureMessage(report.result, report.action)) << Qt::endl;
        return Failed;
    }
    out << WordListImport::summary(report) << Qt::endl;
    return Done;
}

int runExport(const GameFolder &folder, const ExportOptions &options, QTextStream &out, QTextStream &err)
{
    const QString format = options.format.isEmpty() ? QStringLiteral("text") : options.format.trimmed().toLower();
    if (format != QLatin1String("text") && format != QLatin1String("csv")) {
        err << QCoreApplication::translate("WordListCommand", "--format takes text or csv, not \"%1\".")
                   .arg(options.format)
            << Qt::endl;
        return Usage;
    }
    int only = 0;
    if (!categoryNumber(options.category, only, err))
        return Usage;
    const QString name = options.catalog.trimmed();
    if (!GameFolder::isBareName(name)) {
        err << QCoreApplication::translate("WordListCommand", "\"%1\" is not a catalog of the play folder.")
                   .arg(options.catalog)
            << Qt::endl;
        return Usage;
    }

    QFile file;
    FileResult result = folder.openForReading(name, FileKind::Catalog, file);
    CatalogCodec::Header header;
    if (result)
        result = CatalogFile::readHeader(file, header);
    std::array<QString, CatalogCodec::CategoryCount> names;
    for (size_t k = 0; k < names.size(); ++k)
        names[k] = trimStored(header.names[k]);
    const bool csv = format == QLatin1String("csv");
    // A CSV export carries the catalog's shape, so that importing it makes
    // the same catalog again: the title (number 0), then each category's
    // name in its place (an empty one, or one named twice, too), then the
    // phrases with their category's number.
    if (result && csv) {
        out << "category,phrase,number\n";
        out << ',' << csvField(trimStored(header.title)) << ",0\n";
        for (size_t k = 0; k < names.size(); ++k)
            out << csvField(names[k]) << ",," << (k + 1) << '\n';
    }
    if (result) {
        result = CatalogFile::scanRecords(file, CatalogCodec::FirstPhraseRecord, [&](const char *records, qint64 count, qint64) {
            for (qint64 i = 0; i < count; ++i) {
                const char *record = records + i * CatalogCodec::RecordLength;
                const int category = CatalogCodec::codeOf(record) - CatalogCodec::HeaderRecords;
                if (!CatalogCodec::validCategory(category) || (only != 0 && category != only))
                    continue;
                const QString text = trimBlanks(CatalogCodec::textAt(record));
                if (text.isEmpty())
                    continue;
                if (csv)
                    out << csvField(names[size_t(category - 1)]) << ',' << csvField(text) << ',' << category << '\n';
                else
                    out << TextListReader::escaped(text) << '\n';
            }
            return out.status() == QTextStream::Ok;
        });
        result = CatalogFile::named(result, name);
    }
    if (!result) {
        err << terminalText(fileFailureMessage(result, FileAction::Read)) << Qt::endl;
        return Failed;
    }
    out.flush();
    if (out.status() != QTextStream::Ok) {
        err << QCoreApplication::translate("WordListCommand", "The phrases could not all be written out.")
            << Qt::endl;
        return Failed;
    }
    return Done;
}

} // namespace WordListCommand
