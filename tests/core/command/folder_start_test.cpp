/*
 * Opens play folders through FolderStart and checks the outcome it reports against what is then on
 * disk. Each test builds its own TempPlayFolder, puts the folder into some state (absent, with a
 * leftover, locked, blocked by a file), and calls open with a sample folder to seed from. Ready
 * must come with the catalog copied and the leftover gone. Busy and Unusable must come with a
 * message and with the folder's contents as they were, so the lock has to be taken before any
 * cleaning or seeding.
 */
#include "core/command/folder_start.h"

#include "core/files/folder_lock.h"
#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTest>

// Qt Test runs the private slots in the order declared here and takes a slot ending in _data as
// the table for the slot of the same name. Q_OBJECT in a .cpp file is why the .moc file is
// included at the very end.
class TestFolderStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void makesSeedsAndHoldsANewFolder();
    void cleansLeftoversOfItsOwnFolder();
    void leavesAFolderInUseAlone();
    void refusesAFolderItCannotMake();
    void leavesThePlayersOwnFiles_data();
    void leavesThePlayersOwnFiles();
    void writesNothingWhenTheLockCannotBeTaken();
};

namespace {
// A sample folder with one catalog, as the build lays it out.
QStringList samples(const TempPlayFolder &dir)
{
    // The folder has to exist before the catalog is written into it, as opening a file for writing
    // does not create its parent.
    QDir(dir.path()).mkpath(QStringLiteral("samples"));
    // 27 * 9 is 243 bytes, all 'w', so a seeded copy can be compared byte for byte with a value
    // built the same way.
    writeBytes(dir.filePath(QStringLiteral("samples/WORLD.CAT")), QByteArray(27 * 9, 'w'));
    return {dir.filePath(QStringLiteral("samples"))};
}

// What a replacement killed half way leaves beside the score file.
const QString Leftover = QStringLiteral(".quibbets-save-HighScor.Dat-a1B2c3");
} // namespace

void TestFolderStart::makesSeedsAndHoldsANewFolder()
{
    TempPlayFolder dir;
    // No part of this path exists in the fresh temporary folder, so open has to make the whole
    // chain, not just the last level.
    const QString path = dir.filePath(QStringLiteral("home/.local/share/quibbets"));
    FolderStart start(path);
    QCOMPARE(start.open(samples(dir)), FolderStart::Outcome::Ready);
    QCOMPARE(start.message(), QString());
    QCOMPARE(start.folder().path(), path);
    QCOMPARE(readBytes(path + QStringLiteral("/WORLD.CAT")), QByteArray(27 * 9, 'w'));
    // held: a second start on the folder is turned away
    FolderStart second(path);
    // The first start must still be in scope here: the lock it took is what the second one runs
    // into.
    QCOMPARE(second.open(samples(dir)), FolderStart::Outcome::Busy);
}

void TestFolderStart::cleansLeftoversOfItsOwnFolder()
{
    TempPlayFolder dir;
    QDir(dir.path()).mkpath(QStringLiteral("play"));
    writeBytes(dir.filePath(QStringLiteral("play/")) + Leftover, "half a file");
    FolderStart start(dir.filePath(QStringLiteral("play")));
    QCOMPARE(start.open(samples(dir)), FolderStart::Outcome::Ready);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("play/")) + Leftover));
}

void TestFolderStart::leavesAFolderInUseAlone()
{
    // The replacement of the game already playing there is under way: its
    // temporary file is not a leftover, and nothing else is written.
    TempPlayFolder dir;
    QDir(dir.path()).mkpath(QStringLiteral("play"));
    writeBytes(dir.filePath(QStringLiteral("play/")) + Leftover, "being written");
    // The lock is taken directly, not through a FolderStart, so nothing has been seeded yet and
    // the missing WORLD.CAT below really tells what the refused start did.
    FolderLock running(GameFolder(dir.filePath(QStringLiteral("play"))));
    QCOMPARE(running.lock(), FolderLock::Outcome::Held);

    FolderStart start(dir.filePath(QStringLiteral("play")));
    QCOMPARE(start.open(samples(dir)), FolderStart::Outcome::Busy);
    QVERIFY2(start.message().contains(QStringLiteral("already running")), qPrintable(start.message()));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("play/")) + Leftover));
    // The samples were offered to open, so a catalog here would mean that seeding ran before the
    // lock was tried.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("play/WORLD.CAT"))));
}

void TestFolderStart::refusesAFolderItCannotMake()
{
    TempPlayFolder dir;
    // A plain file stands where the parent folder would have to be. This fails whatever the user's
    // rights are, which a write-protected folder would not do for root.
    writeBytes(dir.filePath(QStringLiteral("plain")), "a file, not a folder");
    FolderStart start(dir.filePath(QStringLiteral("plain/quibbets")));
    QCOMPARE(start.open(samples(dir)), FolderStart::Outcome::Unusable);
    // The message has to give the player both the option to choose another folder and the full
    // path that failed.
    QVERIFY2(start.message().contains(QStringLiteral("--folder")), qPrintable(start.message()));
    QVERIFY2(start.message().contains(dir.filePath(QStringLiteral("plain/quibbets"))), qPrintable(start.message()));
}

void TestFolderStart::leavesThePlayersOwnFiles_data()
{
    // Five of these names end in a dot and six letters or digits, as long as the a1B2c3 that ends
    // the leftover above. None starts with .quibbets-save-, so cleaning by the look of the ending
    // alone would delete a player's file and fail here.
    QTest::addColumn<QString>("name");
    for (const char *name : {"KITCHEN.CAT.backup", "notes.txt.backup", "WORLD.CAT.2024v1", "print-lesson.pdf",
                             "x.CAT.old123", "spelling.txt.week01"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestFolderStart::leavesThePlayersOwnFiles()
{
    QFETCH(QString, name);
    TempPlayFolder dir;
    QDir(dir.path()).mkpath(QStringLiteral("play"));
    writeBytes(dir.filePath(QStringLiteral("play/") + name), "the player's own");
    // The second turn opens a folder that is already seeded. Each FolderStart is destroyed at the
    // end of its turn, and the second Ready depends on its lock having gone with it.
    for (int start = 0; start < 2; ++start) {
        FolderStart opened(dir.filePath(QStringLiteral("play")));
        QCOMPARE(opened.open(samples(dir)), FolderStart::Outcome::Ready);
    }
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("play/") + name)), QByteArray("the player's own"));
}

void TestFolderStart::writesNothingWhenTheLockCannotBeTaken()
{
    for (const FolderLock::Holder holder : {FolderLock::Holder::Game, FolderLock::Holder::Import}) {
        TempPlayFolder dir;
        // A folder under the lock file's own name keeps the lock from being opened as a file. The
        // same call also makes play itself.
        QDir(dir.path()).mkpath(QStringLiteral("play/") + QLatin1String(FolderLock::FileName));
        writeBytes(dir.filePath(QStringLiteral("play/") + Leftover), "half a file");
        FolderStart start(dir.filePath(QStringLiteral("play")), holder);
        // Unusable, not Busy: nobody holds the folder, so telling the player that a game is
        // already running would be wrong.
        QCOMPARE(start.open(samples(dir)), FolderStart::Outcome::Unusable);
        QVERIFY2(start.message().contains(QLatin1String(FolderLock::FileName)), qPrintable(start.message()));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("play/WORLD.CAT"))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("play/") + Leftover)));
    }
}

QUIBBETS_TEST_GUILESS_MAIN(TestFolderStart)
#include "folder_start_test.moc"
