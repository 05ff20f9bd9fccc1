/*
 * Tests how the built-in help page is written out as a file. writeHelpPage takes a folder and
 * returns the path of the page, or an empty string when it fails. The page's content comes from
 * the program's resources, so initTestCase has to register them before the other slots run.
 */
#include "platform/process_help_launcher.h"

#include "temp_cwd.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTest>

class TestProcessHelpLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void writesTheBuiltInPage();
    void replacesAnOlderPage();
    void reportsAFolderThatCannotBeMade();
    void helpGoesToAPerUserFolder();
};

void TestProcessHelpLauncher::writesTheBuiltInPage()
{
    TempCwd cwd;
    // Neither cache nor cache/help exists yet, so the call has to create both levels.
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
    TempCwd cwd;
    const QString first = ProcessHelpLauncher::writeHelpPage(cwd.path());
    QVERIFY(!first.isEmpty());
    // The old content is made much longer than the page, so writing over it without cutting it
    // short would leave a tail of x and keep the size at 100000.
    writeBytes(first, QByteArray(100000, 'x'));
    const QString second = ProcessHelpLauncher::writeHelpPage(cwd.path());
    // The path stays the same between calls, so an older page is replaced instead of copies piling
    // up.
    QCOMPARE(second, first);
    QVERIFY(readBytes(second).startsWith("<!DOCTYPE html>"));
    QVERIFY(readBytes(second).size() < 100000);
}

void TestProcessHelpLauncher::reportsAFolderThatCannotBeMade()
{
    TempCwd cwd;
    // a plain file stands where the folder should go
    writeBytes(QStringLiteral("blocked"), "not a folder");
    QCOMPARE(ProcessHelpLauncher::writeHelpPage(cwd.filePath(QStringLiteral("blocked/help"))), QString());
}

void TestProcessHelpLauncher::helpGoesToAPerUserFolder()
{
    const QString folder = ProcessHelpLauncher::helpDirectory();
    QVERIFY(QDir::isAbsolutePath(folder));
    // never the game's own folder, which holds the player's files
    QVERIFY(QDir(folder) != QDir::current());
}

void TestProcessHelpLauncher::initTestCase()
{
    // The resources are compiled into a static library, whose registration the
    // linker drops unless someone refers to it.
    Q_INIT_RESOURCE(resources);
}

QTEST_GUILESS_MAIN(TestProcessHelpLauncher)
#include "process_help_launcher_test.moc"
