/*
 * Exercises the way the help page reaches the player: a page is picked by language, written out as
 * an HTML file and handed to a viewer program, with the game's own window taking over when the
 * viewer fails. The viewers are real child processes, played by a small shell script, so their
 * outcome has to be waited for. Qt Test runs initTestCase() ahead of the other cases, which need
 * the test cache and the registered resources it sets up.
 */
#include "ui/services/process_help_launcher.h"

#include "ui/widgets/help_window.h"
#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

class TestProcessHelpLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void writesTheBuiltInPage();
    void replacesAnOlderPage();
    void reportsAFolderThatCannotBeMade();
    void helpGoesToAPerUserFolder();
    void viewer_data();
    void viewer();
    void ownWindowShowsTheHelpPage();
    void pageOfTheLanguage_data();
    void pageOfTheLanguage();
    void theTranslationChoosesThePage_data();
    void theTranslationChoosesThePage();
};

void TestProcessHelpLauncher::writesTheBuiltInPage()
{
    TempPlayFolder cwd;
    // Neither cache nor help exists yet, so writeHelpPage() has to make both levels.
    const QString folder = cwd.filePath(QStringLiteral("cache/help"));
    const QString path = ProcessHelpLauncher::writeHelpPage(folder);
    QVERIFY(!path.isEmpty());
    QVERIFY(path.startsWith(folder));
    QVERIFY(path.endsWith(QLatin1String(".html")));

    QFile resource(QStringLiteral(":/help/index.html"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QByteArray expected = resource.readAll();
    QVERIFY(expected.contains("<html"));
    QCOMPARE(readBytes(path), expected);
}

void TestProcessHelpLauncher::replacesAnOlderPage()
{
    TempPlayFolder cwd;
    const QString first = ProcessHelpLauncher::writeHelpPage(cwd.path());
    QVERIFY(!first.isEmpty());
    // Longer than the real page on purpose: if the file were overwritten without being cut short,
    // a tail of x would remain and the size check below would catch it.
    writeBytes(first, QByteArray(100000, 'x'));
    const QString second = ProcessHelpLauncher::writeHelpPage(cwd.path());
    QCOMPARE(second, first);
    QVERIFY(readBytes(second).startsWith("<!DOCTYPE html>"));
    QVERIFY(readBytes(second).size() < 100000);
}

void TestProcessHelpLauncher::reportsAFolderThatCannotBeMade()
{
    TempPlayFolder cwd;
    // a plain file stands where the folder should go
    writeBytes(cwd.filePath(QStringLiteral("blocked")), "not a folder");
    // An empty path is how writeHelpPage() reports failure.
    QCOMPARE(ProcessHelpLauncher::writeHelpPage(cwd.filePath(QStringLiteral("blocked/help"))), QString());
}

void TestProcessHelpLauncher::helpGoesToAPerUserFolder()
{
    const QString folder = ProcessHelpLauncher::helpDirectory();
    QVERIFY(QDir::isAbsolutePath(folder));
    // never the game's own folder, which holds the player's files
    QVERIFY(QDir(folder) != QDir::current());
}

namespace {
// A stand-in for xdg-open: notes the file it was asked to open, then exits
// with the given code.
QString writeViewer(const TempPlayFolder &cwd, int exitCode)
{
    const QString path = cwd.filePath(QStringLiteral("viewer"));
    // The script finds its own folder through $0 and writes its first argument to the file "asked"
    // beside itself. printf adds no newline, so the file holds exactly the path that was passed
    // and can be compared as it is.
    writeBytes(path, QByteArrayLiteral("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/asked\"\nexit ")
                         + QByteArray::number(exitCode) + "\n");
    // Without the execute permission the script could not be started, and each row would look like
    // a missing viewer.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
} // namespace

void TestProcessHelpLauncher::viewer_data()
{
    QTest::addColumn<int>("viewerExitCode");  // -1: there is no viewer
    QTest::addColumn<bool>("ownWindow");
    QTest::newRow("viewer shows the page") << 0 << false;
    // Any page shown by the viewer means no window of ours; an exit code other than 0, such as 3
    // here, counts as a failure just as a program that cannot start does.
    QTest::newRow("viewer finds no browser") << 3 << true;
    QTest::newRow("no viewer installed") << -1 << true;
}

void TestProcessHelpLauncher::viewer()
{
    QFETCH(int, viewerExitCode);
    QFETCH(bool, ownWindow);
    TempPlayFolder cwd;
    const QString program = viewerExitCode < 0 ? cwd.filePath(QStringLiteral("no-such-viewer"))
                                               : writeViewer(cwd, viewerExitCode);
    ProcessHelpLauncher launcher(program);
    // True in all three rows, since the game's own window stands in where the viewer fails.
    QVERIFY(launcher.showIndex());
    // The viewer runs on its own after showIndex() returns. Until it has ended, "asked" may not be
    // written yet and a failing exit code has not been seen, so both checks below depend on this
    // wait.
    QTRY_COMPARE(launcher.runningViewers(), 0);
    if (viewerExitCode >= 0) {
        const QString asked = QString::fromLocal8Bit(readBytes(cwd.filePath(QStringLiteral("asked"))));
        QCOMPARE(asked, QDir(ProcessHelpLauncher::helpDirectory()).filePath(QStringLiteral("quibbets-help.html")));
        QVERIFY(readBytes(asked).contains("<html"));
    }
    // The own window may not exist at all, so the pointer is tested first; no window and a hidden
    // one both count as false.
    QCOMPARE(launcher.ownWindow() && launcher.ownWindow()->isVisible(), ownWindow);

    // the toolbar's exit closes our window; a viewer's window is not ours
    launcher.quit();
    QVERIFY(!launcher.ownWindow() || !launcher.ownWindow()->isVisible());
}

void TestProcessHelpLauncher::ownWindowShowsTheHelpPage()
{
    TempPlayFolder cwd;
    ProcessHelpLauncher launcher(cwd.filePath(QStringLiteral("no-such-viewer")));
    QVERIFY(launcher.showIndex());
    HelpWindow *window = launcher.ownWindow();
    QVERIFY(window);
    // Checked without waiting: when the program cannot be started, the window must already be up
    // as showIndex() returns.
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Quibbets help"));
    const QString text = window->browser()->toPlainText();
    QVERIFY2(text.contains(QLatin1String("Play a phrase")), qPrintable(text.left(200)));
    QVERIFY(text.contains(QLatin1String("Keys")));
    // the table of contents leads to its sections inside the window
    window->browser()->setSource(QUrl(QStringLiteral("qrc:/help/index.html#keys")));
    QCOMPARE(window->browser()->source().fragment(), QStringLiteral("keys"));

    // F1 again brings the same window back
    window->close();
    QVERIFY(launcher.showIndex());
    // The same pointer as before: closing only hides the window, and the launcher keeps it for the
    // next request.
    QCOMPARE(launcher.ownWindow(), window);
    QVERIFY(window->isVisible());
}

void TestProcessHelpLauncher::pageOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");  // the first section's, as the page reads it
    const QString english = QStringLiteral(":/help/index.html");
    QTest::newRow("de") << "de" << ":/help/index_de.html" << "Einen Begriff spielen";
    // The country is dropped, whether it follows an underscore as here or a hyphen as in es-MX
    // below.
    QTest::newRow("de_AT") << "de_AT" << ":/help/index_de.html" << "Einen Begriff spielen";
    QTest::newRow("fr") << "fr" << ":/help/index_fr.html" << "Jouer une expression";
    QTest::newRow("es-MX") << "es-MX" << ":/help/index_es.html" << "Jugar una frase";
    QTest::newRow("en") << "en" << english << "Play a phrase";
    QTest::newRow("unknown") << "pt" << english << "Play a phrase";
    QTest::newRow("no language") << "C" << english << "Play a phrase";
    // The language must not be pasted into a file name unchecked: "../de" gets the English page,
    // not the German one.
    QTest::newRow("a path") << "../de" << english << "Play a phrase";
}

void TestProcessHelpLauncher::pageOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, heading);
    QCOMPARE(HelpWindow::pagePath(language), page);

    // the page handed to the desktop's viewer
    TempPlayFolder cwd;
    // The language is passed explicitly here; theTranslationChoosesThePage() covers the call
    // without it.
    const QString written = ProcessHelpLauncher::writeHelpPage(cwd.path(), language);
    QVERIFY(!written.isEmpty());
    QFile resource(page);
    QVERIFY(resource.open(QIODevice::ReadOnly));
    QCOMPARE(readBytes(written), resource.readAll());

    // and the one our own window shows
    ProcessHelpLauncher launcher(cwd.filePath(QStringLiteral("no-such-viewer")), language);
    QVERIFY(launcher.showIndex());
    QVERIFY(launcher.ownWindow());
    const QString text = launcher.ownWindow()->browser()->toPlainText();
    QVERIFY2(text.contains(heading), qPrintable(text.left(200)));
}

namespace {
// The game's translation of one language, as far as the help cares: it names
// its language where the help window asks for it.
class NamesItsLanguage : public QTranslator
{
public:
    // Keeps the pointer, not a copy, so the caller's bytes must outlive the translator.
    explicit NamesItsLanguage(const char *code) : m_code(code) {}
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        // The source text "en" is itself the language code, so without a translation the lookup
        // yields English.
        if (qstrcmp(context, "HelpWindow") == 0 && qstrcmp(sourceText, "en") == 0)
            return QString::fromLatin1(m_code);
        // A null string tells Qt that this translator has no entry, and the search goes on to the
        // next one or the source text.
        return {};
    }
    // A QTranslator with no file loaded calls itself empty, and installing an empty one does not
    // announce a change of language.
    bool isEmpty() const override { return false; }

private:
    const char *m_code;
};
} // namespace

void TestProcessHelpLauncher::theTranslationChoosesThePage_data()
{
    QTest::addColumn<QByteArray>("translation");  // empty: none installed
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("heading");
    QTest::newRow("none") << QByteArray() << "en" << "Play a phrase";
    QTest::newRow("German") << QByteArray("de") << "de" << "Einen Begriff spielen";
    // The code is cut down to its language: "fr_FR" gives "fr". A language without a page, or text
    // that is no code, ends as "en".
    QTest::newRow("French, with its country") << QByteArray("fr_FR") << "fr" << "Jouer une expression";
    QTest::newRow("Spanish") << QByteArray("es") << "es" << "Jugar una frase";
    QTest::newRow("a language the game has no page in") << QByteArray("pt") << "en" << "Play a phrase";
    QTest::newRow("not a language") << QByteArray("Deutsch!") << "en" << "Play a phrase";
}

void TestProcessHelpLauncher::theTranslationChoosesThePage()
{
    QFETCH(QByteArray, translation);
    QFETCH(QString, language);
    QFETCH(QString, heading);
    // Points into translation, which lives as long as this function. The translator's destructor
    // also uninstalls it, so no row leaves its language behind for the next.
    NamesItsLanguage translator(translation.constData());
    if (!translation.isEmpty())
        QCoreApplication::installTranslator(&translator);
    QCOMPARE(HelpWindow::spokenLanguage(), language);

    TempPlayFolder cwd;
    // Called without a language, it must follow the installed translation and write the same page
    // that pagePath() names for the expected language.
    const QString written = ProcessHelpLauncher::writeHelpPage(cwd.path());
    QVERIFY(!written.isEmpty());
    QFile resource(HelpWindow::pagePath(language));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    QCOMPARE(readBytes(written), resource.readAll());

    // F1 in the game: a launcher told no language, as main() makes it
    ProcessHelpLauncher launcher(cwd.filePath(QStringLiteral("no-such-viewer")));
    QVERIFY(launcher.showIndex());
    QVERIFY(launcher.ownWindow());
    const QString text = launcher.ownWindow()->browser()->toPlainText();
    QVERIFY2(text.contains(heading), qPrintable(text.left(200)));
}

void TestProcessHelpLauncher::initTestCase()
{
    // the help page goes to a test cache, not the user's
    QStandardPaths::setTestModeEnabled(true);
    // The resources are compiled into a static library, whose registration the
    // linker drops unless someone refers to it.
    Q_INIT_RESOURCE(resources);
}

QUIBBETS_TEST_MAIN(TestProcessHelpLauncher)
#include "process_help_launcher_test.moc"
