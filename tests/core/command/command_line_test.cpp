/*
 * Checks how program arguments turn into an action with its settings, how bad ones are refused,
 * and what the help text says. The cases are rows of data functions: a row's arguments go through
 * CommandLine::parse(), and the test of the same name compares the answer with the row's other
 * columns. The arguments are mostly written as one line of words that args() splits. The help text
 * is made by a static function from a program name, apart from any parsed line. The last test
 * installs German first, because the help is worded in the language in force when it is made.
 */
#include "core/command/command_line.h"

#include "core/command/game_language.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include "quibbets_test.h"

#include <QObject>
#include <QTest>

using Action = CommandLine::Action;
using Format = CommandLine::ExportFormat;
// Qt Test keeps the cells of a data table as meta-type values, so both enums are declared here, at
// global scope and before the first column that uses them.
Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(CommandLine::ExportFormat)

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the rows of a test by name: accepted() runs once for every row accepted_data()
    // makes. Renaming one of the pair without the other would leave the test without its data.
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void onlyThePlayNeedsAWindow_data();
    void onlyThePlayNeedsAWindow();
    void helpNamesTheProgramAndEveryOption();
    void languageOption_data();
    void languageOption();
    void helpNamesTheProgramInItsLanguage();
};

namespace {
// Makes an argument list from a line of words, with the program's name in front, since parse() is
// given the full list a program starts with. "--folder a" becomes quibbets, --folder, a. The line
// is cut at every blank, so rows whose value is empty or contains a blank spell out the list
// themselves.
QStringList args(const char *line)
{
    QStringList list{QStringLiteral("quibbets")};
    const QString text = QString::fromUtf8(line);
    // Splitting an empty text would give one empty word, and the row would then test a stray
    // argument instead of a start with none.
    if (!text.isEmpty())
        list << text.split(QLatin1Char(' '));
    return list;
}
} // namespace

// The values of a row must follow the order of the columns. The category is 1 when none is given,
// so categoryGiven is what tells a typed 1 from the default.
void TestCommandLine::accepted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("desktop");
    QTest::addColumn<QString>("importFile");
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("categoryGiven");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Format>("format");

    // Stands for a setting that was not given: parse() leaves it empty.
    const QString none;
    QTest::newRow("nothing: play") << args("") << Action::Play << none << false << none << none << 1 << false << none
                                   << Format::Text;
    QTest::newRow("folder") << args("--folder /srv/games") << Action::Play << "/srv/games" << false << none << none
                            << 1 << false << none << Format::Text;
    // Covers both the form with an equals sign and a relative folder, which is handed on as typed
    // and not made absolute.
    QTest::newRow("folder=, relative") << args("--folder=play") << Action::Play << "play" << false << none << none
                                       << 1 << false << none << Format::Text;
    QTest::newRow("folder given twice: the last") << args("--folder a --folder b") << Action::Play << "b" << false
                                                  << none << none << 1 << false << none << Format::Text;
    QTest::newRow("desktop") << args("--desktop") << Action::Play << none << true << none << none << 1 << false
                             << none << Format::Text;
    QTest::newRow("help") << args("--help") << Action::Help << none << false << none << none << 1 << false << none
                          << Format::Text;
    // Help wins over the other options. The folder cell is empty although x was given, which does
    // no harm because accepted() compares only the action for help and version.
    QTest::newRow("-h among others") << args("--folder x -h") << Action::Help << none << false << none << none << 1
                                     << false << none << Format::Text;
    QTest::newRow("version") << args("--version") << Action::Version << none << false << none << none << 1 << false
                             << none << Format::Text;
    QTest::newRow("-v") << args("-v") << Action::Version << none << false << none << none << 1 << false << none
                        << Format::Text;
    QTest::newRow("import, least") << args("--import words.txt --catalog FOOD.CAT") << Action::Import << none
                                   << false << "words.txt" << "FOOD.CAT" << 1 << false << none << Format::Text;
    // Spelled out because the path and the title contain blanks. This is also the row in which the
    // category is given, so categoryGiven must be true.
    QTest::newRow("import, all")
        << (QStringList{QStringLiteral("quibbets"), QStringLiteral("--import"), QStringLiteral("/tmp/my list.csv"),
                        QStringLiteral("--catalog"), QStringLiteral("NEW.CAT"), QStringLiteral("--category=6"),
                        QStringLiteral("--title"), QStringLiteral("Things at home"), QStringLiteral("--folder"),
                        QStringLiteral("/srv/q")})
        << Action::Import << "/srv/q" << false << "/tmp/my list.csv" << "NEW.CAT" << 6 << true << "Things at home"
        << Format::Text;
    QTest::newRow("export") << args("--export FOOD.CAT") << Action::Export << none << false << none << "FOOD.CAT" << 1
                            << false << none << Format::Text;
    QTest::newRow("export, text") << args("--export FOOD.CAT --format text") << Action::Export << none << false << none
                                  << "FOOD.CAT" << 1 << false << none << Format::Text;
    // The format is matched without regard to case, and --folder may stand before the action it
    // goes with.
    QTest::newRow("export, CSV from a folder") << args("--folder f --export FOOD.CAT --format CSV") << Action::Export
                                               << "f" << false << none << "FOOD.CAT" << 1 << false << none
                                               << Format::Csv;
}

void TestCommandLine::accepted()
{
    QFETCH(QStringList, arguments);
    const CommandLine line = CommandLine::parse(arguments);
    // Compared first, so that a row refused by mistake shows the parser's own message in the
    // report.
    QCOMPARE(line.error(), QString());
    // QTEST compares with the named column of the current row, so the expected value needs no
    // variable of its own.
    QTEST(line.action(), "action");
    // Help and version use none of the settings, so what the parser left in them is not part of
    // the check.
    if (line.action() == Action::Help || line.action() == Action::Version)
        return;
    QTEST(line.folder(), "folder");
    QTEST(line.desktop(), "desktop");
    QTEST(line.importFile(), "importFile");
    QTEST(line.catalog(), "catalog");
    QTEST(line.category(), "category");
    QTEST(line.categoryGiven(), "categoryGiven");
    QTEST(line.title(), "title");
    QTEST(line.exportFormat(), "format");
}

// The second column is a part of the message, not the whole: enough to show that the refusal is
// about the right option and that a second rule did not catch the arguments first.
void TestCommandLine::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("because");

    QTest::newRow("unknown option") << args("--fullscreen") << "fullscreen";
    // Qt's command line parser can offer --help-all along with its own help option; here it has to
    // be unknown like any other word.
    QTest::newRow("Qt's help, not the game's") << args("--help-all") << "help-all";
    QTest::newRow("a stray word") << args("FOOD.CAT") << "FOOD.CAT";
    QTest::newRow("folder without its value") << args("--folder") << "folder";
    // An empty value is not the same as a missing one: the option is complete, so the game's own
    // rule has to refuse it. args() cannot write an empty word, hence the list.
    QTest::newRow("empty folder") << (QStringList{QStringLiteral("quibbets"), QStringLiteral("--folder"), QString()})
                                  << "--folder needs a folder";
    QTest::newRow("folder and desktop") << args("--desktop --folder x") << "give one of them";
    QTest::newRow("import and export") << args("--import a.txt --catalog A.CAT --export A.CAT") << "at once";
    // An import needs both the word list and the catalog. The next rows turn this round: an option
    // that belongs to one action is refused without it.
    QTest::newRow("import without catalog") << args("--import a.txt") << "--catalog";
    QTest::newRow("catalog alone") << args("--catalog A.CAT") << "--catalog goes only with --import";
    QTest::newRow("category alone") << args("--category 2") << "--category goes only with --import";
    QTest::newRow("title with export") << args("--export A.CAT --title x") << "--title goes only with --import";
    QTest::newRow("format with import") << args("--import a.txt --catalog A.CAT --format csv")
                                        << "--format goes only with --export";
    // 0 and 7 are the nearest numbers outside the six categories, and the row after them covers a
    // value that is no number at all.
    QTest::newRow("category 0") << args("--import a.txt --catalog A.CAT --category 0") << "1 to 6";
    QTest::newRow("category 7") << args("--import a.txt --catalog A.CAT --category 7") << "1 to 6";
    QTest::newRow("category in words") << args("--import a.txt --catalog A.CAT --category two") << "\"two\"";
    QTest::newRow("unknown format") << args("--export A.CAT --format xml") << "\"xml\"";
    // The message has to point to --folder, the option that names a folder for an import.
    QTest::newRow("desktop with import") << args("--desktop --import a.txt --catalog A.CAT") << "--folder";
}

// Any refusal gives the action Error, a message that contains the row's words, and no need for a
// window, so it can be told where there is no display.
void TestCommandLine::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, because);
    const CommandLine line = CommandLine::parse(arguments);
    QCOMPARE(line.action(), Action::Error);
    QVERIFY2(line.error().contains(because), qPrintable(line.error()));
    QVERIFY(!line.needsWindow());
}

void TestCommandLine::onlyThePlayNeedsAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("window");
    QTest::newRow("play") << args("--folder x") << true;
    QTest::newRow("help") << args("--help") << false;
    QTest::newRow("version") << args("--version") << false;
    QTest::newRow("import") << args("--import a.txt --catalog A.CAT") << false;
    QTest::newRow("export") << args("--export A.CAT") << false;
}

void TestCommandLine::onlyThePlayNeedsAWindow()
{
    QFETCH(QStringList, arguments);
    QTEST(CommandLine::parse(arguments).needsWindow(), "window");
}

void TestCommandLine::helpNamesTheProgramAndEveryOption()
{
    // The name differs from the usual one to show that the help takes it from its caller and does
    // not carry a fixed "quibbets".
    const QString help = CommandLine::helpText(QStringLiteral("quibbets-7"));
    QVERIFY2(help.startsWith(QStringLiteral("Usage: quibbets-7 [options]")), qPrintable(help));
    // The options are listed with their value names as the help prints them, so a changed
    // placeholder fails too. The last two entries are the variable and the folder that decide
    // where the game plays.
    for (const char *option : {"--help", "--version", "--folder <dir>", "--desktop", "--import <file>",
                               "--catalog <NAME.CAT>", "--category <n>", "--title <text>", "--export <NAME.CAT>",
                               "--format <text|csv>", "QUIBBETS_PLAY_DIR", "~/.local/share/quibbets"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
}

// --language names the language to speak, with any other action; a code
// the game does not speak is refused, not passed over for English.
void TestCommandLine::languageOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("error");
    QTest::newRow("not given") << args("") << Action::Play << "" << "";
    QTest::newRow("German") << args("--language de") << Action::Play << "de" << "";
    // The region is dropped and either separator form of an option works: fr_CA after an equals
    // sign gives fr.
    QTest::newRow("with a region") << args("--language=fr_CA") << Action::Play << "fr" << "";
    // Upper case is accepted, and the answer is the code in lower case.
    QTest::newRow("English") << args("--language EN") << Action::Play << "en" << "";
    QTest::newRow("with help") << args("--help --language es") << Action::Help << "es" << "";
    QTest::newRow("with export") << args("--export A.CAT --language de") << Action::Export << "de" << "";
    // Known among refused arguments too, so that the refusal is said in it.
    QTest::newRow("with an unknown option") << args("--bogus --language=de") << Action::Error << "de"
                                            << "Unknown option 'bogus'.";
    QTest::newRow("with a stray argument") << args("--language fr stray") << Action::Error << "fr"
                                           << "Unexpected argument: stray";
    // A code that is not spoken leaves the language empty, so the refusal cannot follow it; the
    // message quotes the code as typed.
    QTest::newRow("not spoken") << args("--language it") << Action::Error << ""
                                << "--language takes de, en, es or fr, not \"it\".";
    QTest::newRow("empty") << (QStringList{QStringLiteral("quibbets"), QStringLiteral("--language"), QString()})
                           << Action::Error << "" << "--language takes de, en, es or fr, not \"\".";
}

// The errors are compared in full here, while refused() looks only for a part of them. A row
// without an error expects an empty text, so a refusal in an accepted row fails as well.
void TestCommandLine::languageOption()
{
    QFETCH(QStringList, arguments);
    const CommandLine line = CommandLine::parse(arguments);
    QTEST(line.action(), "action");
    QTEST(line.language(), "language");
    QTEST(line.error(), "error");
    QVERIFY(CommandLine::helpText(QStringLiteral("quibbets")).contains(QLatin1String("--language <code>")));
}

// Qt's own words of the help ("Usage:", "Options:") come in the language
// spoken, the program still named as the caller names it.
void TestCommandLine::helpNamesTheProgramInItsLanguage()
{
    // Without this file Qt's words would stay English and the comparison below would fail for a
    // reason outside the game, so the test is skipped instead.
    if (!QFile::exists(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_de.qm")))
        QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
    GameLanguage language;
    // Has to come before helpText(): the words are translated while the text is made, not
    // afterwards.
    language.install(QStringLiteral("de"));
    const QString help = CommandLine::helpText(QStringLiteral("quibbets-7"));
    // The line end belongs to the comparison, so nothing may follow the German word for the
    // options on the first line.
    QVERIFY2(help.startsWith(QStringLiteral("Aufruf: quibbets-7 [Optionen]\n")), qPrintable(help));
    // The name given by the caller stands once in the whole text, so the translation must neither
    // repeat nor lose it.
    QCOMPARE(help.count(QStringLiteral("quibbets-7")), 1);
}

QUIBBETS_TEST_GUILESS_MAIN(TestCommandLine)
#include "command_line_test.moc"
