#include "app/folder_start.h"

#include "platform/folder_lock.h"
#include "temp_cwd.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTest>

class TestFolderStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void makesSeedsAndHoldsANewFolder();
    void cleansLeftoversOfItsOwnFolder();
    void leavesAFolderInUseAlone();
    void refusesAFolderItCannotMake();
};

namespace {
// A sample folder with one catalog, as the build lays it out.
QStringList samples(const TempCwd &dir)
{
    QDir().mkpath(QStringLiteral("samples"));
    writeBytes(QStringLiteral("samples/WORLD.CAT"), QByteArray(27 * 9, 'w'));
    return {dir.filePath(QStringLiteral("samples"))};
}

// What a replacement killed half way leaves beside the score file.
const QString Leftover = QStringLiteral("HighScor.Dat.a1B2c3");
} // namespace

void TestFolderStart::makesSeedsAndHoldsANewFolder()
{
    TempCwd dir;
    const QString path = dir.filePath(QStringLiteral("home/.local/share/quibbets"));
    FolderStart start(path);
    QCOMPARE(start.open(samples(dir)), FolderStart::Outcome::Ready);
    QCOMPARE(start.message(), QString());
    QCOMPARE(start.folder().path(), path);
    QCOMPARE(readBytes(path + QStringLiteral("/WORLD.CAT")), QByteArray(27 * 9, 'w'));
    // held: a second start on the folder is turned away
    FolderStart second(path);
    QCOMPARE(second.open(samples(dir)), FolderStart::Outcome::Busy);
}

void TestFolderStart::cleansLeftoversOfItsOwnFolder()
{
    TempCwd dir;
    QDir().mkpath(QStringLiteral("play"));
    writeBytes(QStringLiteral("play/") + Leftover, "half a file");
    FolderStart start(dir.filePath(QStringLiteral("play")));
    QCOMPARE(start.open(samples(dir)), FolderStart::Outcome::Ready);
    QVERIFY(!QFile::exists(QStringLiteral("play/") + Leftover));
}

void TestFolderStart::leavesAFolderInUseAlone()
{
    // The replacement of the game already playing there is under way: its
    // temporary file is not a leftover, and nothing else is written.
    TempCwd dir;
    QDir().mkpath(QStringLiteral("play"));
    writeBytes(QStringLiteral("play/") + Leftover, "being written");
    FolderLock running(GameFolder(dir.filePath(QStringLiteral("play"))));
    QCOMPARE(running.lock(), FolderLock::Outcome::Held);

    FolderStart start(dir.filePath(QStringLiteral("play")));
    QCOMPARE(start.open(samples(dir)), FolderStart::Outcome::Busy);
    QVERIFY2(start.message().contains(QStringLiteral("already running")), qPrintable(start.message()));
    QVERIFY(QFile::exists(QStringLiteral("play/") + Leftover));
    QVERIFY(!QFile::exists(QStringLiteral("play/WORLD.CAT")));
}

void TestFolderStart::refusesAFolderItCannotMake()
{
    TempCwd dir;
    writeBytes(QStringLiteral("plain"), "a file, not a folder");
    FolderStart start(dir.filePath(QStringLiteral("plain/quibbets")));
    QCOMPARE(start.open(samples(dir)), FolderStart::Outcome::Unusable);
    QVERIFY2(start.message().contains(QStringLiteral("--folder")), qPrintable(start.message()));
    QVERIFY2(start.message().contains(dir.filePath(QStringLiteral("plain/quibbets"))), qPrintable(start.message()));
}

QUIBBETS_TEST_GUILESS_MAIN(TestFolderStart)
#include "folder_start_test.moc"
