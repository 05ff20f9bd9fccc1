/*
 * Runs FolderLock against real files in a temporary folder: taking and releasing the lock, taking
 * over one left behind, refusing a lock file that cannot serve, and the texts a player gets when
 * the folder is busy. Each test function makes its own TempPlayFolder, so no state passes between
 * them and their order does not matter. No second process is started: a rival is either another
 * FolderLock on the same folder or a bare flock on the lock file, both inside the test process.
 */
#include "core/files/folder_lock.h"

#include "core/files/game_folder.h"
#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QSysInfo>
#include <QTest>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

class TestFolderLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneHolderAtATime();
    void freeAgainOnceReleased();
    void takesOverALockWhoseProcessEnded();
    void aFolderThatCannotBeWrittenIsNoLock();
    void theLockIsNoFileOfTheGame();
    void aLockFileThatCannotServeIsRefused_data();
    void aLockFileThatCannotServeIsRefused();
    void anotherUsersRunningGameHoldsTheFolder();
    void anImportIsToldAsAnImport();
};

void TestFolderLock::oneHolderAtATime()
{
    TempPlayFolder dir;
    FolderLock first(dir.folder());
    QCOMPARE(first.lock(), FolderLock::Outcome::Held);
    QVERIFY(QFile::exists(dir.filePath(QLatin1String(FolderLock::FileName))));

    // Both locks live in one process, so the lock has to conflict between two objects with the
    // same process number. A record lock taken with fcntl belongs to the process and would let the
    // second one through.
    FolderLock second(dir.folder());
    QCOMPARE(second.lock(), FolderLock::Outcome::HeldElsewhere);
    QCOMPARE(second.holder(), QCoreApplication::applicationPid());
    const QString message = second.busyMessage();
    QVERIFY2(message.contains(dir.path()), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("already running")), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("--folder")), qPrintable(message));
    // Character 13 is the carriage return. The text must hold exactly one, so a rewording has to
    // keep a single break.
    QCOMPARE(message.count(QChar(13)), 1);
}

void TestFolderLock::freeAgainOnceReleased()
{
    TempPlayFolder dir;
    {
        // The inner scope ends the life of the first lock. Nothing releases it by hand, so its
        // destructor has to free the folder and take the lock file away.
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
    TempPlayFolder dir;
    // The last line is this machine's own host name, so the entry reads as one made here and its
    // process number can be judged against the processes of this machine.
    writeBytes(dir.filePath(QLatin1String(FolderLock::FileName)),
               "2147483647\nquibbets\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    FolderLock lock(dir.folder());
    QCOMPARE(lock.lock(), FolderLock::Outcome::Held);
    const QByteArray now = readBytes(dir.filePath(QLatin1String(FolderLock::FileName)));
    QVERIFY2(now.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'), now.constData());
}

void TestFolderLock::aFolderThatCannotBeWrittenIsNoLock()
{
    TempPlayFolder dir;
    // One folder has a path that was never made, the other has no path at all. Both give
    // NotPossible; Refused is the answer when something unusable sits in the lock file's place.
    FolderLock missing(GameFolder(dir.filePath(QStringLiteral("not-made"))));
    QCOMPARE(missing.lock(), FolderLock::Outcome::NotPossible);
    FolderLock none{GameFolder()};
    QCOMPARE(none.lock(), FolderLock::Outcome::NotPossible);
}

void TestFolderLock::theLockIsNoFileOfTheGame()
{
    // A name the folder's door takes, that no catalog list shows and the
    // clean-up at start leaves alone (it would free the folder of a game
    // still running).
    TempPlayFolder dir;
    QVERIFY(GameFolder::isBareName(QLatin1String(FolderLock::FileName)));
    FolderLock lock(dir.folder());
    QCOMPARE(lock.lock(), FolderLock::Outcome::Held);
    QVERIFY(dir.folder().list({QStringLiteral("*.CAT"), QStringLiteral("*.DAT"), QStringLiteral("*.CFG")}).isEmpty());
    // The clean-up takes the lock as an argument, so it is taken first. The empty list says that
    // nothing was removed.
    QCOMPARE(dir.folder().cleanLeftovers(lock), QStringList());
    QVERIFY(QFile::exists(dir.filePath(QLatin1String(FolderLock::FileName))));
}

void TestFolderLock::aLockFileThatCannotServeIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"pipe", "folder", "link out", "dangling link", "link inside", "read-only",
                             "another user's"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Whatever the lock file is, a lock that cannot be taken is never passed
// over as if the folder were free: the caller is told why and writes nothing.
void TestFolderLock::aLockFileThatCannotServeIsRefused()
{
    QFETCH(QString, kind);
    TempPlayFolder dir;
    QTemporaryDir elsewhere;
    const QByteArray lockPath = QFile::encodeName(dir.filePath(QLatin1String(FolderLock::FileName)));
    const QString outsideFile = elsewhere.filePath(QStringLiteral("target"));
    // Both possible link targets get known contents, so the checks at the end can tell whether
    // anything was written through a link.
    writeBytes(outsideFile, "outside");
    writeBytes(dir.filePath(QStringLiteral("inside")), "inside");
    // Each kind puts its own obstacle at the lock path before lock() looks there. Nobody holds the
    // other end of the pipe, so an ordinary blocking open for reading or for writing would never
    // return.
    if (kind == u"pipe")
        QCOMPARE(::mkfifo(lockPath.constData(), 0600), 0);
    else if (kind == u"folder")
        QCOMPARE(::mkdir(lockPath.constData(), 0700), 0);
    else if (kind == u"link out")
        QVERIFY(QFile::link(outsideFile, QFile::decodeName(lockPath)));
    else if (kind == u"dangling link")
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("none")), QFile::decodeName(lockPath)));
    else if (kind == u"link inside")
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("inside")), QFile::decodeName(lockPath)));
    else {
        // The two kinds left over are ordinary files, refused for their mode or their owner. They
        // are not held to the "not an ordinary file" text below.
        writeBytes(dir.filePath(QLatin1String(FolderLock::FileName)), "left\n");
        if (kind == u"read-only")
            QCOMPARE(::chmod(lockPath.constData(), 0444), 0);
        else if (::geteuid() == 0)
            QCOMPARE(::chown(lockPath.constData(), 65534, 65534), 0);
        else
            QSKIP("Giving a file to another user needs root.");
    }

    FolderLock lock(dir.folder());
    QCOMPARE(lock.lock(), FolderLock::Outcome::Refused);
    QVERIFY(!lock.isHeld());
    const QString problem = lock.problem();
    QVERIFY2(problem.contains(QLatin1String(FolderLock::FileName)), qPrintable(problem));
    QVERIFY2(problem.contains(dir.path()), qPrintable(problem));
    QVERIFY2(problem.contains(QStringLiteral("nothing is written")), qPrintable(problem));
    QCOMPARE(problem.count(QChar(13)), 1);
    // The word "link" matches three kinds: "link out", "dangling link" and "link inside". Even a
    // link to an ordinary file within the folder is refused.
    if (kind.contains(u"link") || kind == u"pipe" || kind == u"folder")
        QVERIFY2(problem.contains(QStringLiteral("not an ordinary file")), qPrintable(problem));
    // Nothing was written through it, and it is left where it is.
    QCOMPARE(readBytes(outsideFile), QByteArray("outside"));
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("inside"))), QByteArray("inside"));
    // lstat looks at the entry itself. With stat, the dangling link would count as gone although
    // it is still there.
    struct stat entry {};
    QCOMPARE(::lstat(lockPath.constData(), &entry), 0);
}

void TestFolderLock::anotherUsersRunningGameHoldsTheFolder()
{
    if (::geteuid() != 0)
        QSKIP("Giving a file to another user needs root.");
    TempPlayFolder dir;
    writeBytes(dir.filePath(QLatin1String(FolderLock::FileName)), "4242\nQuibbets\nsomewhere\n");
    const QByteArray lockPath = QFile::encodeName(dir.filePath(QLatin1String(FolderLock::FileName)));
    QCOMPARE(::chown(lockPath.constData(), 65534, 65534), 0);
    // A file of another user's is refused when nobody holds it, as the row "another user's" shows.
    // The flock taken here is what turns the answer into HeldElsewhere. It conflicts although the
    // same process asks again, because an flock belongs to the opened file and not to the process.
    const int held = ::open(lockPath.constData(), O_RDONLY);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);

    FolderLock lock(dir.folder());
    QCOMPARE(lock.lock(), FolderLock::Outcome::HeldElsewhere);
    // The number comes from the first line of the file: the flock is really held by this process,
    // whose number plays no part.
    QCOMPARE(lock.holder(), qint64(4242));
    QVERIFY2(lock.busyMessage().contains(QStringLiteral("already running")), qPrintable(lock.busyMessage()));
    ::close(held);
}

void TestFolderLock::anImportIsToldAsAnImport()
{
    TempPlayFolder dir;
    FolderLock import(dir.folder());
    QCOMPARE(import.lock(FolderLock::Holder::Import), FolderLock::Outcome::Held);
    // The loop varies who asks, while the holder stays an import. Holder kind and message must
    // follow the one that has the folder, not the one that wants it.
    for (const FolderLock::Holder who : {FolderLock::Holder::Game, FolderLock::Holder::Import}) {
        FolderLock second(dir.folder());
        QCOMPARE(second.lock(who), FolderLock::Outcome::HeldElsewhere);
        QCOMPARE(second.holderKind(), FolderLock::Holder::Import);
        const QString message = second.busyMessage();
        QVERIFY2(message.startsWith(QStringLiteral("An import is running in the folder %1.").arg(dir.path())),
                 qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("Switch to the game")), qPrintable(message));
    }
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// .moc file has to be included after it.
QUIBBETS_TEST_GUILESS_MAIN(TestFolderLock)
#include "folder_lock_test.moc"
