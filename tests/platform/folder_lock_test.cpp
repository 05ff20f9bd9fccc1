/*
 * Tests the lock that lets one holder at a time claim a game folder. Each test works in a
 * temporary folder and looks at the outcome of lock(), and most also look at the lock file on
 * disk. A lock lasts as long as its FolderLock object, so the scopes in these tests matter.
 */
#include "platform/folder_lock.h"

#include "platform/game_folder.h"
#include "temp_cwd.h"

#include "quibbets_test.h"

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QSysInfo>
#include <QTest>

class TestFolderLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneHolderAtATime();
    void freeAgainOnceReleased();
    void takesOverALockWhoseProcessEnded();
    void aFolderThatCannotBeWrittenIsNoLock();
    void theLockIsNoFileOfTheGame();
};

void TestFolderLock::oneHolderAtATime()
{
    TempCwd dir;
    FolderLock first(dir.folder());
    QCOMPARE(first.lock(), FolderLock::Outcome::Held);
    QVERIFY(QFile::exists(dir.filePath(QLatin1String(FolderLock::FileName))));

    // Both objects live in this process, so a second lock is refused even to the process that
    // holds the first, and the holder reported is this process's own number.
    FolderLock second(dir.folder());
    QCOMPARE(second.lock(), FolderLock::Outcome::HeldElsewhere);
    QCOMPARE(second.holder(), QCoreApplication::applicationPid());
    const QString message = second.busyMessage();
    QVERIFY2(message.contains(dir.path()), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("already running")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("--folder")), qPrintable(message));
    QCOMPARE(message.count(QChar(13)), 1);
}

void TestFolderLock::freeAgainOnceReleased()
{
    TempCwd dir;
    {
        // The lock is given up, and its file removed, when this object goes out of scope at the
        // closing brace.
        FolderLock first(dir.folder());
        QCOMPARE(first.lock(), FolderLock::Outcome::Held);
    }
    QVERIFY(!QFile::exists(dir.filePath(QLatin1String(FolderLock::FileName))));
    FolderLock second(dir.folder());
    QCOMPARE(second.lock(), FolderLock::Outcome::Held);
}

void TestFolderLock::takesOverALockWhoseProcessEnded()
{
    // What a game killed in the middle leaves: the lock of a process that is
    // gone (no process has the largest number a process could have).
    TempCwd dir;
    // The file names a process, a program and a machine, one to a line. The real host name is used
    // because a process number means something only on its own machine.
    writeBytes(QLatin1String(FolderLock::FileName),
               "2147483647\nquibbets\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    FolderLock lock(dir.folder());
    QCOMPARE(lock.lock(), FolderLock::Outcome::Held);
    const QByteArray now = readBytes(QLatin1String(FolderLock::FileName));
    // The newline is part of the match, so process 123 is not mistaken for 1234.
    QVERIFY2(now.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'), now.constData());
}

void TestFolderLock::aFolderThatCannotBeWrittenIsNoLock()
{
    TempCwd dir;
    FolderLock missing(GameFolder(dir.filePath(QStringLiteral("not-made"))));
    QCOMPARE(missing.lock(), FolderLock::Outcome::NotPossible);
    // Braces are needed: with parentheses this line would declare a function instead of an object.
    FolderLock none{GameFolder()};
    QCOMPARE(none.lock(), FolderLock::Outcome::NotPossible);
}

void TestFolderLock::theLockIsNoFileOfTheGame()
{
    // A name the folder's door takes, that no catalog list shows and the
    // clean-up at start leaves alone (it would free the folder of a game
    // still running).
    TempCwd dir;
    QVERIFY(GameFolder::isBareName(QLatin1String(FolderLock::FileName)));
    FolderLock lock(dir.folder());
    QCOMPARE(lock.lock(), FolderLock::Outcome::Held);
    QVERIFY(dir.folder().list({QStringLiteral("*.CAT"), QStringLiteral("*.DAT"), QStringLiteral("*.CFG")}).isEmpty());
    // The lock is still held here, so its file must survive the clean-up and not be reported as
    // removed.
    QCOMPARE(dir.folder().cleanLeftovers(), QStringList());
    QVERIFY(QFile::exists(dir.filePath(QLatin1String(FolderLock::FileName))));
}

QUIBBETS_TEST_GUILESS_MAIN(TestFolderLock)
#include "folder_lock_test.moc"
