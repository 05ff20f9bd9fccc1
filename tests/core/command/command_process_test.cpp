// The program run as a player runs it from a terminal without a display: the
// commands that need no window work, and one that writes waits for no game
// playing in its folder.
#include "core/files/folder_lock.h"
#include "core/files/version.h"
#include "headless_game.h"
#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// The tests start the built program as a child process and judge it by its exit code, its two
// output streams and the files it leaves. A temporary folder serves as the player's home, so the
// real one is neither read nor written. There are three ways to start it: run() for no display,
// runOnDesktop() for a chosen desktop language, and a process set up by hand for a display that
// does not answer.
class TestCommandProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsWithoutADisplay_data();
    void runsWithoutADisplay();
    void anImportWaitsForTheGameInItsFolder();
    void aDisplayThatIsNotThereIsNoAbort_data();
    void aDisplayThatIsNotThereIsNoAbort();
    void theCommandLineSpeaksThePlayersLanguage_data();
    void theCommandLineSpeaksThePlayersLanguage();
    void inEnglishItSaysWhatItAlwaysSaid_data();
    void inEnglishItSaysWhatItAlwaysSaid();

private:
    // QUIBBETS_PROGRAM has to be a string literal, since QStringLiteral works on nothing else; the
    // build must define it with its quotes.
    static HeadlessRun run(const QStringList &arguments, const QString &home)
    {
        return runHeadless(QStringLiteral(QUIBBETS_PROGRAM), arguments, home);
    }
    // The same, on a desktop whose language is `desktop` (LANGUAGE; none
    // when empty, so the C locale's English).
    static HeadlessRun runOnDesktop(const QStringList &arguments, const QString &home, const QString &desktop);
};

namespace {

// What --help prints in English, as it always has.
const char EnglishHelp[] =
    "Usage: quibbets [options]\n"
    "A phrase-guessing game for one or two players.\n"
    "\n"
    "The game keeps its settings, scores, players and catalogs together in one\n"
    "folder, its start directory: the one --folder names, else the one the\n"
    "QUIBBETS_PLAY_DIR environment variable names, else $XDG_DATA_HOME/quibbets\n"
    "(~/.local/share/quibbets). A folder that holds no catalog gets the sample\n"
    "catalogs when the game starts in it. One game plays in a folder at a time.\n"
    "\n"
    "--import and --export work without a window; for them --folder names the\n"
    "folder of the catalog as it does for the game.\n"
    "\n"
    "Options:\n"
    "  -h, --help            Print these options and leave.\n"
    "  -v, --version         Print the version and leave.\n"
    "  --folder <dir>        Play in (or import into, export from) the folder <dir>.\n"
    "  --desktop             Play in the per-user folder, $XDG_DATA_HOME/quibbets.\n"
    "  --import <file>       Bring the phrases of a word list (plain text, CSV or\n"
    "                        KVTML) into a catalog, without a window. Needs\n"
    "                        --catalog.\n"
    "  --catalog <NAME.CAT>  The catalog --import fills; made when it does not\n"
    "                        exist.\n"
    "  --category <n>        The category (1 to 6) the phrases of a plain text list\n"
    "                        go to; 1 by default.\n"
    "  --title <text>        The title of a catalog --import makes.\n"
    "  --export <NAME.CAT>   Write the phrases of a catalog to standard output,\n"
    "                        without a window.\n"
    "  --format <text|csv>   What --export writes: text (one phrase a line, the\n"
    "                        default) or csv (category,phrase).\n"
    "  --language <code>     Speak <code> (de, en, es or fr) instead of the\n"
    "                        desktop's language.\n";

// The whole of what --bogus writes to standard error, line ends included, because it is compared
// in full.
const char EnglishRefusal[] = "quibbets: Unknown option 'bogus'.\nTry 'quibbets --help' for the options.\n";

// The lines Qt's own translation says ("Usage:", "Options:", the parser's
// refusals), which stay English where Qt's translations are not installed.
bool qtsOwnLine(const QString &line)
{
    // The usage line is known by its start, as the program's name follows, and the heading by the
    // full line. The refusal needs contains(), because the game puts its own name in front of Qt's
    // words: "quibbets: Unknown option 'bogus'."
    return line.startsWith(QLatin1String("Usage: ")) || line == QLatin1String("Options:")
           || line.contains(QLatin1String("Unknown option"));
}

} // namespace

// Starts from the environment of the test run and changes only what would sway the result. The
// home folder is also the working directory, so relative paths and files made by mistake both end
// up in the temporary folder.
HeadlessRun TestCommandProcess::runOnDesktop(const QStringList &arguments, const QString &home, const QString &desktop)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The first three would give the program a display or choose its platform, the next two would
    // move its folder out of the temporary home, and the last three would bring in the language of
    // whoever runs the tests. LC_ALL and LC_MESSAGES have to go because they outrank the LANG set
    // below.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QUIBBETS_PLAY_DIR", "XDG_DATA_HOME",
                             "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    // UTF-8 so that the accented letters of a translation survive to the fromUtf8() calls at the
    // end.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    if (!desktop.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), desktop);
    environment.insert(QStringLiteral("HOME"), home);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home);
    process.start(QStringLiteral(QUIBBETS_PROGRAM), arguments);
    // A program that opens a window or hangs would otherwise block the whole run. After 20 seconds
    // it is killed, and the second wait lets it end before its output is read.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    }
    // exitCode() means something only after a normal exit. A crash or the kill above gives -1, a
    // value none of the data rows expects.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The rows also fix the exit codes: 0 when the command did its work, 1 when the game cannot open a
// window, 2 when the arguments are refused. Help and version go to standard output, messages of
// failure to standard error, and the other stream stays empty.
void TestCommandProcess::runsWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << "Usage: quibbets [options]\n"
                          << QString();
    // The compiler joins the three literals, so the version expected is the one the test was built
    // with.
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0
                             << QStringLiteral("Quibbets " QUIBBETS_VERSION "\n") << QString();
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--fullscreen")} << 2 << QString()
                                    << "quibbets: Unknown option 'fullscreen'.\nTry 'quibbets --help' for the options.\n";
    QTest::newRow("the game itself") << QStringList{} << 1 << QString() << "quibbets: the game needs a window.\n";
    QTest::newRow("import without its catalog")
        << QStringList{QStringLiteral("--import"), QStringLiteral("words.txt")} << 2 << QString()
        << "quibbets: --import needs --catalog NAME.CAT: the catalog to fill.\n";
}

void TestCommandProcess::runsWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    TempPlayFolder home;
    const HeadlessRun result = run(arguments, home.path());
    QTEST(result.exitCode, "exitCode");
    // Each text is the start of what must be printed, but every text starts with an empty one. An
    // empty cell is therefore checked separately and means that the stream must hold nothing.
    QVERIFY2(out.isEmpty() ? result.out.isEmpty() : result.out.startsWith(out), qPrintable(result.out));
    QVERIFY2(err.isEmpty() ? result.err.isEmpty() : result.err.startsWith(err), qPrintable(result.err));
    // nothing made: not the per-user folder, nothing where it was started
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// The test plays the part of the running game by holding the folder's lock in its own process. The
// import does not stay until the lock is free: it says that the game is running, exits with 1 and
// writes no catalog.
void TestCommandProcess::anImportWaitsForTheGameInItsFolder()
{
    TempPlayFolder home;
    writeBytes(home.filePath(QStringLiteral("words.txt")), "APPLE PIE\nFISH CAKES\n");
    // Made before the lock is taken, since the lock's file lies inside this folder.
    QDir(home.path()).mkpath(QStringLiteral("play"));
    FolderLock game(GameFolder(home.filePath(QStringLiteral("play"))));
    // If the lock were not held, the import would have nothing to respect and the rest would prove
    // nothing.
    QCOMPARE(game.lock(), FolderLock::Outcome::Held);

    // The word list is valid and the arguments are complete, so the lock is the only reason left
    // for a failure. The folder is given as a relative name, yet the message must show its full
    // path.
    const HeadlessRun result = run({QStringLiteral("--import"), home.filePath(QStringLiteral("words.txt")),
                            QStringLiteral("--catalog"), QStringLiteral("FOOD.CAT"), QStringLiteral("--folder"),
                            QStringLiteral("play")},
                           home.path());
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith(QStringLiteral("Quibbets is already running in the folder %1.\n")
                                       .arg(home.filePath(QStringLiteral("play")))),
             qPrintable(result.err));
    // The lock's own file is all that may be in the folder: FOOD.CAT must not have been made, not
    // even in part or under a hidden name.
    QCOMPARE(QDir(home.filePath(QStringLiteral("play"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QLatin1String(FolderLock::FileName)});
}

// The exit codes and messages are the same as without any display, so the player is told the same
// thing in both cases.
void TestCommandProcess::aDisplayThatIsNotThereIsNoAbort_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    QTest::newRow("the game") << QStringList{} << 1 << "quibbets: the game needs a window.\n";
    QTest::newRow("an unknown option") << QStringList{QStringLiteral("--bogus")} << 2
                                       << "quibbets: Unknown option 'bogus'.\n";
    QTest::newRow("an import") << QStringList{QStringLiteral("--import"), QStringLiteral("x.txt")} << 2
                               << "quibbets: --import needs --catalog";
}

// DISPLAY names a display no server answers on: Qt would abort (exit 134)
// with its platform plug-in text; the game tells its own.
void TestCommandProcess::aDisplayThatIsNotThereIsNoAbort()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    TempPlayFolder home;
    // Set up by hand because runOnDesktop() removes DISPLAY, the very variable this test needs.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // WAYLAND_DISPLAY could offer a display that does answer, and QT_QPA_PLATFORM could choose a
    // platform that needs none; either would keep the program from meeting the dead one.
    for (const char *name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QUIBBETS_PLAY_DIR", "XDG_DATA_HOME"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":987"));
    environment.insert(QStringLiteral("HOME"), home.path());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home.path());
    process.start(QStringLiteral(QUIBBETS_PROGRAM), arguments);
    // On a timeout the test returns here, and the destructor of QProcess kills the child.
    QVERIFY(process.waitForFinished(20000));
    // An abort ends the process by a signal, which Qt reports as a crash. This is checked before
    // the exit code, which has no meaning after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QTEST(process.exitCode(), "exitCode");
    const QString said = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(said.startsWith(err), qPrintable(said));
}

// The language is known only once the arguments are read, yet a refusal
// of them and the help come in it, whether --language or the desktop names
// it: not one line the game writes itself is the English one.
void TestCommandProcess::theCommandLineSpeaksThePlayersLanguage_data()
{
    // The last column holds the arguments of a second run in plain English: the same request
    // without its language option. An empty desktop means that only --language can name the
    // language.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("english");
    const QStringList bogus{QStringLiteral("--bogus")};
    const QStringList help{QStringLiteral("--help")};
    QTest::newRow("--language, then an unknown option")
        << QStringList{QStringLiteral("--language"), QStringLiteral("de"), QStringLiteral("--bogus")} << QString()
        << "de" << bogus;
    QTest::newRow("--language=, then an unknown option")
        << QStringList{QStringLiteral("--language=fr"), QStringLiteral("--bogus")} << QString() << "fr" << bogus;
    // The language stands after the mistake, so the parser must not stop looking at the first bad
    // option.
    QTest::newRow("an unknown option, then --language")
        << QStringList{QStringLiteral("--bogus"), QStringLiteral("--language"), QStringLiteral("es")} << QString()
        << "es" << bogus;
    // No option names the language here: it has to come from the desktop, with the region in de_DE
    // dropped.
    QTest::newRow("an unknown option on a German desktop") << bogus << "de_DE" << "de" << bogus;
    QTest::newRow("--help with --language")
        << QStringList{QStringLiteral("--language"), QStringLiteral("de"), QStringLiteral("--help")} << QString()
        << "de" << help;
    QTest::newRow("--help on a French desktop") << help << "fr" << "fr" << help;
    // The English run keeps --import and its word list, as without them it would be refused for
    // another reason and its lines could not be compared.
    QTest::newRow("an import without its catalog")
        << QStringList{QStringLiteral("--import"), QStringLiteral("words.txt"), QStringLiteral("--language=es")}
        << QString() << "es" << QStringList{QStringLiteral("--import"), QStringLiteral("words.txt")};
    // No arguments at all: the message that the game needs a window has to follow the desktop's
    // language too.
    QTest::newRow("the game without a window") << QStringList{} << "de" << "de" << QStringList{};
}

// Runs the program twice, once in the language and once in English, and requires that no line of
// the English output stands in the other. The expected translations are not written down, so
// rewording one needs no change here.
void TestCommandProcess::theCommandLineSpeaksThePlayersLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, desktop);
    QFETCH(QString, language);
    QFETCH(QStringList, english);
    // Tells whether Qt's own words can be translated on this machine, for example by qtbase_de.qm
    // for German. If not, the lines qtsOwnLine() knows are passed over below.
    const bool qtTranslated = QFile::exists(
        QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_%1.qm").arg(language)));
    TempPlayFolder home;
    const HeadlessRun said = runOnDesktop(arguments, home.path(), desktop);
    const HeadlessRun inEnglish = runOnDesktop(english, home.path(), QString());
    // The language may change the words but not the result a script sees.
    QCOMPARE(said.exitCode, inEnglish.exitCode);
    const QString all = said.out + said.err;
    // Without this check a program that printed nothing would pass, since no English line could be
    // found in its output.
    QVERIFY2(!all.trimmed().isEmpty(), qPrintable(all));
    // Cut into lines so that whole lines are compared: an option name or a word that both
    // languages share does not count as untranslated.
    const QStringList translated = all.split(u'\n');
    // Empty lines are dropped because they occur in both outputs and would be taken for English
    // ones.
    for (const QString &line : (inEnglish.out + inEnglish.err).split(u'\n', Qt::SkipEmptyParts)) {
        if (qtsOwnLine(line) && !qtTranslated)
            continue;
        QVERIFY2(!translated.contains(line), qPrintable(QStringLiteral("still English: ") + line + u'\n' + all));
    }
}

// Under English, from the C locale, an English desktop or --language en,
// the help and a refusal are byte for byte what they always were.
void TestCommandProcess::inEnglishItSaysWhatItAlwaysSaid_data()
{
    // The text columns are strings, and Qt Test turns the character arrays EnglishHelp and
    // EnglishRefusal into them when a row is filled.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << QString() << 0 << EnglishHelp << QString();
    // A region of English counts as English: en_GB must give the same bytes as no desktop language
    // at all.
    QTest::newRow("help, English desktop") << QStringList{QStringLiteral("--help")} << "en_GB" << 0 << EnglishHelp
                                           << QString();
    // The option must win over the desktop: German is set there, and en still brings the English
    // help.
    QTest::newRow("help, --language en over a German desktop")
        << QStringList{QStringLiteral("--help"), QStringLiteral("--language"), QStringLiteral("en")} << "de" << 0
        << EnglishHelp << QString();
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << QString() << 2 << QString()
                                    << EnglishRefusal;
    QTest::newRow("unknown option, --language=en over a French desktop")
        << QStringList{QStringLiteral("--language=en"), QStringLiteral("--bogus")} << "fr" << 2 << QString()
        << EnglishRefusal;
}

// Both streams are compared in full, unlike in runsWithoutADisplay(), which checks only how they
// start. A changed blank or line break in the help fails here, so EnglishHelp has to be changed
// together with the program's text.
void TestCommandProcess::inEnglishItSaysWhatItAlwaysSaid()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, desktop);
    TempPlayFolder home;
    const HeadlessRun said = runOnDesktop(arguments, home.path(), desktop);
    QTEST(said.exitCode, "exitCode");
    QTEST(said.out, "out");
    QTEST(said.err, "err");
}

QUIBBETS_TEST_GUILESS_MAIN(TestCommandProcess)
#include "command_process_test.moc"
