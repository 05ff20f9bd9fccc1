/*
 * Turns the program's arguments into a CommandLine that holds an action and its values, or an
 * error with the text to show. parse() sets up the options through describe() and then checks in a
 * fixed order: syntax, stray arguments, language, help and version, folder, and last what belongs
 * to import or export. The first check that fails ends the parse, so one problem is reported at a
 * time. helpText() builds its own parser through the same describe(), which keeps the help in step
 * with what is accepted.
 */
#include "core/command/command_line.h"

#include "core/command/game_language.h"
#include "core/files/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace {
// Used both to define the options and to look them up, without the leading dashes. Many translated
// messages spell the option names out, so renaming one here means changing those texts too.
const QString FolderName = QStringLiteral("folder");
const QString DesktopName = QStringLiteral("desktop");
const QString ImportName = QStringLiteral("import");
const QString CatalogName = QStringLiteral("catalog");
const QString CategoryName = QStringLiteral("category");
const QString TitleName = QStringLiteral("title");
const QString ExportName = QStringLiteral("export");
const QString FormatName = QStringLiteral("format");
const QString LanguageName = QStringLiteral("language");

// Only marked for translation here; describe() translates it at each call, when the language may
// have been set.
const char Description[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "A phrase-guessing game for one or two players.\n"
    "\n"
    "The game keeps its settings, scores, players and catalogs together in one\n"
    "folder, its start directory: the one --folder names, else the one the\n"
    "QUIBBETS_PLAY_DIR environment variable names, else $XDG_DATA_HOME/quibbets\n"
    "(~/.local/share/quibbets). A folder that holds no catalog gets the sample\n"
    "catalogs when the game starts in it. One game plays in a folder at a time.\n"
    "\n"
    "--import and --export work without a window; for them --folder names the\n"
    "folder of the catalog as it does for the game.");

// Hands help and version back as objects for isSet(); the other options are looked up by name.
struct Options
{
    // QCommandLineOption has no default constructor, hence the initializers; describe() gives both
    // members a value, so these are not run.
    QCommandLineOption help{QString()};
    QCommandLineOption version{QString()};
};

// The parser with every option the game takes.
Options describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", Description));
    // Our own --help and --version: the parser's own would also offer a
    // --help-all for Qt's options, which the game does not print.
    Options options{QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                       QCoreApplication::translate("CommandLine", "Print these options and leave.")),
                    QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                       QCoreApplication::translate("CommandLine", "Print the version and leave."))};
    parser.addOption(options.help);
    parser.addOption(options.version);
    // The value names in <> (dir, file, NAME.CAT...) are the help's own and
    // stay as they are in every language.
    parser.addOptions({
        {FolderName,
         QCoreApplication::translate("CommandLine", "Play in (or import into, export from) the folder <dir>."),
         QStringLiteral("dir")},
        {DesktopName,
         QCoreApplication::translate("CommandLine", "Play in the per-user folder, $XDG_DATA_HOME/quibbets.")},
        {ImportName,
         QCoreApplication::translate("CommandLine", "Bring the phrases of a word list (plain text, CSV or KVTML) "
                                                    "into a catalog, without a window. Needs --catalog."),
         QStringLiteral("file")},
        {CatalogName,
         QCoreApplication::translate("CommandLine", "The catalog --import fills; made when it does not exist."),
         QStringLiteral("NAME.CAT")},
        {CategoryName,
         QCoreApplication::translate("CommandLine",
                                     "The category (1 to 6) the phrases of a plain text list go to; 1 by default."),
         QStringLiteral("n")},
        {TitleName, QCoreApplication::translate("CommandLine", "The title of a catalog --import makes."),
         QStringLiteral("text")},
        {ExportName,
         QCoreApplication::translate("CommandLine",
                                     "Write the phrases of a catalog to standard output, without a window."),
         QStringLiteral("NAME.CAT")},
        {FormatName,
         QCoreApplication::translate("CommandLine", "What --export writes: text (one phrase a line, the default) "
                                                    "or csv (category,phrase)."),
         QStringLiteral("text|csv")},
        {LanguageName,
         QCoreApplication::translate("CommandLine",
                                     "Speak <code> (de, en, es or fr) instead of the desktop's language."),
         QStringLiteral("code")},
    });
    return options;
}

// In English, onlyWith("catalog", "import") gives "--catalog goes only with --import."
QString onlyWith(const QString &option, const QString &with)
{
    //: %1 and %2 are option names (catalog, import...), shown after "--".
    return QCoreApplication::translate("CommandLine", "--%1 goes only with --%2.").arg(option, with);
}
} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options = describe(parser);
    CommandLine line;
    // Returns a copy of the line as filled so far, so a language already matched survives the
    // refusal. Other fields may be set too, which is why the action has to be looked at before
    // them.
    const auto refuse = [&line](const QString &why) {
        line.m_action = Action::Error;
        line.m_error = why;
        return line;
    };
    // parse() only reports a failure, where process() would print it and end the program. The
    // first argument is taken as the program's name and skipped.
    const bool parsed = parser.parse(arguments);
    // An option given twice keeps its last value, as most programs do.
    const auto last = [&parser](const QString &name) {
        // "--folder a --folder b" gives b. An option left out and one given an empty value both
        // come back empty, so isSet() is needed to tell them apart.
        const QStringList values = parser.values(name);
        return values.isEmpty() ? QString() : values.constLast();
    };
    // The language first, among refused arguments too: --help and the
    // refusal itself speak it.
    if (parser.isSet(LanguageName))
        line.m_language = GameLanguage::match(last(LanguageName));
    if (!parsed)
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(tr("Unexpected argument: %1").arg(parser.positionalArguments().constFirst()));
    // An empty m_language after --language means that match() did not know the code.
    if (parser.isSet(LanguageName) && line.m_language.isEmpty())
        return refuse(tr("--language takes de, en, es or fr, not \"%1\".").arg(last(LanguageName)));

    // Help wins when both are given. Returning here skips the checks below, so --help still
    // answers when it stands beside, say, --import and --export together.
    const bool help = parser.isSet(options.help);
    if (help || parser.isSet(options.version)) {
        line.m_action = help ? Action::Help : Action::Version;
        return line;
    }

    line.m_folder = last(FolderName);
    line.m_desktop = parser.isSet(DesktopName);
    // "--folder=" sets the option with an empty value, which must not pass for no folder given.
    if (parser.isSet(FolderName) && line.m_folder.isEmpty())
        return refuse(tr("--folder needs a folder."));
    if (parser.isSet(FolderName) && line.m_desktop)
        return refuse(tr("--folder and --desktop name two different folders: give one of them."));

    const bool importing = parser.isSet(ImportName);
    const bool exporting = parser.isSet(ExportName);
    if (importing && exporting)
        return refuse(tr("--import and --export cannot be done at once."));
    if (line.m_desktop && (importing || exporting))
        return refuse(tr("--desktop goes only with the game: use --folder with --%1.")
                          .arg(importing ? ImportName : ExportName));
    // Misplaced options are refused, not ignored. The first in this order is named: --title and
    // --catalog without --import complain about --catalog.
    for (const QString &name : {CatalogName, CategoryName, TitleName})
        if (parser.isSet(name) && !importing)
            return refuse(onlyWith(name, ImportName));
    if (parser.isSet(FormatName) && !exporting)
        return refuse(onlyWith(FormatName, ExportName));

    if (importing) {
        line.m_action = Action::Import;
        line.m_importFile = last(ImportName);
        line.m_catalog = last(CatalogName);
        line.m_title = last(TitleName);
        if (line.m_importFile.isEmpty())
            return refuse(tr("--import needs the word list to read."));
        if (line.m_catalog.isEmpty())
            return refuse(tr("--import needs --catalog NAME.CAT: the catalog to fill."));
        if (parser.isSet(CategoryName)) {
            bool number = false;
            const int category = last(CategoryName).toInt(&number);
            // toInt() clears `number` for text such as "two"; the range test then catches numbers
            // such as 0 or 7.
            if (!number || category < 1 || category > CategoryCount)
                return refuse(tr("--category takes a number from 1 to %1, not \"%2\".")
                                  .arg(CategoryCount)
                                  .arg(last(CategoryName)));
            line.m_category = category;
            // Keeps a typed "--category 1" apart from the default of 1.
            line.m_categoryGiven = true;
        }
    } else if (exporting) {
        line.m_action = Action::Export;
        // The catalog is the value of --export itself, as --catalog was refused above without
        // --import.
        line.m_catalog = last(ExportName);
        if (line.m_catalog.isEmpty())
            return refuse(tr("--export needs the catalog to write out."));
        // "CSV" and "csv" are the same. An empty format, given or not, leaves m_format at its
        // default, and the refusal quotes the value as typed.
        const QString format = last(FormatName).toLower();
        if (format == QLatin1String("csv"))
            line.m_format = ExportFormat::Csv;
        else if (!format.isEmpty() && format != QLatin1String("text"))
            return refuse(tr("--format takes text or csv, not \"%1\".").arg(last(FormatName)));
    }
    return line;
}

QString CommandLine::helpText(const QString &programName)
{
    QCommandLineParser parser;
    describe(parser);
    // The parser names the program after the running application's first
    // argument, on its first line ("Usage: %1 [options]" in the language
    // spoken); the caller's name is the one shown.
    QString text = parser.helpText();
    const QString running = QCoreApplication::arguments().value(0);
    // Searching for an empty name would hit at 0 and insert the program name there, so it counts
    // as not found.
    const qsizetype at = running.isEmpty() ? -1 : text.indexOf(running);
    // The hit must lie on the first line, because a short program name could also turn up in the
    // descriptions below it.
    if (at >= 0 && at < text.indexOf(QLatin1Char('\n')))
        text.replace(at, running.size(), programName);
    return text;
}

QString CommandLine::versionText()
{
    // The literals are joined at compile time, so QUIBBETS_VERSION has to be a string literal.
    return QStringLiteral("Quibbets " QUIBBETS_VERSION);
}
