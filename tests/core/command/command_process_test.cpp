// The program run as a player runs it from a terminal without a display: the
// commands that need no window work, and one that writes waits for no game
// playing in its folder.
#include "core/files/folder_lock.h"
#include "core/files/version.h"
#include "headless_game.h"
#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QDir>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class TestCommandProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsWithoutADisplay_data();
    void runsWithoutADisplay();
    void anImportWaitsForTheGameInItsFolder();
    void aDisplayThatIsNotThereIsNoAbort_data();
    void aDisplayThatIsNotThereIsNoAbort();

private:
    static HeadlessRun run(const QStringList &arguments, const QString &home)
    {
        return runHeadless(QStringLiteral(QUIBBETS_PROGRAM), arguments, home);
    }
};

void TestCommandProcess::runsWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << "Usage: quibbets [options]\n"
                          << QString();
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
    QVERIFY2(out.isEmpty() ? result.out.isEmpty() : result.out.startsWith(out), qPrintable(result.out));
    QVERIFY2(err.isEmpty() ? result.err.isEmpty() : result.err.startsWith(err), qPrintable(result.err));
    // nothing made: not the per-user folder, nothing where it was started
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestCommandProcess::anImportWaitsForTheGameInItsFolder()
{
    TempPlayFolder home;
    writeBytes(home.filePath(QStringLiteral("words.txt")), "APPLE PIE\nFISH CAKES\n");
    QDir(home.path()).mkpath(QStringLiteral("play"));
    FolderLock game(GameFolder(home.filePath(QStringLiteral("play"))));
    QCOMPARE(game.lock(), FolderLock::Outcome::Held);

    const HeadlessRun result = run({QStringLiteral("--import"), home.filePath(QStringLiteral("words.txt")),
                            QStringLiteral("--catalog"), QStringLiteral("FOOD.CAT"), QStringLiteral("--folder"),
                            QStringLiteral("play")},
                           home.path());
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.err.startsWith(QStringLiteral("Quibbets is already running in the folder %1.\n")
                                       .arg(home.filePath(QStringLiteral("play")))),
             qPrintable(result.err));
    QCOMPARE(QDir(home.filePath(QStringLiteral("play"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QLatin1String(FolderLock::FileName)});
}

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
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QUIBBETS_PLAY_DIR", "XDG_DATA_HOME"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":987"));
    environment.insert(QStringLiteral("HOME"), home.path());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home.path());
    process.start(QStringLiteral(QUIBBETS_PROGRAM), arguments);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QTEST(process.exitCode(), "exitCode");
    const QString said = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(said.startsWith(err), qPrintable(said));
}

QUIBBETS_TEST_GUILESS_MAIN(TestCommandProcess)
#include "command_process_test.moc"
