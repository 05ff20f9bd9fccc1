/*
 * Tests GameFolder on a real directory: which names and kinds of entry it accepts, how big a file
 * may be, where links may lead, and how a replacement either takes a file's place or leaves it as
 * it was. One object runs all the tests, so they share two temporary directories. m_dir is the
 * play folder and is emptied by init() before each test and data row; m_elsewhere stands for
 * everything outside it and keeps its files from test to test. The file modes expected here depend
 * on the umask that initTestCase() sets before the first file is made.
 */
#include "core/files/game_folder.h"
#include "write_failures.h"

#include "core/files/folder_lock.h"

#include "quibbets_test.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// The play folder's door: names, kinds of file, links, sizes, replacement
// and the leftovers of a killed replacement.
class GameFolderTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // init() does not empty this one. A test that needs a name here to be free has to remove it
    // first, since an earlier data row may have left it.
    QTemporaryDir m_elsewhere;

    QString at(const QString &name) const { return m_dir.filePath(name); }
    GameFolder folder() const { return GameFolder(m_dir.path()); }
    // The file is closed, and so flushed, by the time put() returns. A failed check in here marks
    // the test as failed but by default only leaves put(), so the calling test goes on.
    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // A file that cannot be opened gives a marker text instead of empty bytes, so a missing file
    // and an empty one compare as different.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // stat follows links, so this is the mode of a link's target. The mask drops the file type and
    // keeps the permission bits: 0100640 becomes 0640. A file that cannot be looked up gives 0.
    static mode_t modeOf(const QString &path)
    {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }

private Q_SLOTS:
    // Under umask 027 a file asked for with mode 0666 comes out as 0640, the mode the tests expect
    // of a new file.
    void initTestCase()
    {
        // A known umask, set before the folder first asks for it.
        ::umask(027);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_elsewhere.isValid());
    }

    // Qt Test calls this before each test function and again before each row of its data, so no
    // row sees the files of the row before.
    void init()
    {
        QDir dir(m_dir.path());
        // System brings in pipes and links to nothing, Hidden brings in names with a leading dot
        // such as .quibbets.lock. Without the two flags, such entries would stay behind and upset
        // the next test.
        for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)) {
            QFileInfo info(dir.filePath(name));
            // isDir() follows links, so a link to a folder would pass for a folder. The second
            // condition makes sure that the link is removed and not the contents of what it points
            // to.
            if (info.isDir() && !info.isSymLink())
                QDir(info.filePath()).removeRecursively();
            else
                QFile::remove(info.filePath());
        }
    }

    void refusesNamesWithAFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("up") << "../Players.Dat";
        QTest::newRow("down") << "sub/Players.Dat";
        QTest::newRow("absolute") << "/etc/passwd";
        // On Unix a backslash is an ordinary character in a file name, but the folder takes it for
        // a separator and refuses it too.
        QTest::newRow("backslash") << "..\\Players.Dat";
    }

    void refusesNamesWithAFolder()
    {
        QFETCH(QString, name);
        QFile file;
        // The same name is tried on each way in. One QFile serves both openings, and the check
        // further down that it is still closed covers them together.
        QCOMPARE(folder().openForReading(name, FileKind::Players, file).fault, FileFault::BadName);
        QCOMPARE(folder().openForWriting(name, FileKind::Players, file).fault, FileFault::BadName);
        QCOMPARE(folder().replace(name, FileKind::Catalog, QByteArray("x")).fault, FileFault::BadName);
        QCOMPARE(folder().remove(name).fault, FileFault::BadName);
        QVERIFY(!folder().exists(name));
        QVERIFY(!file.isOpen());
        QVERIFY(!QFile::exists(m_elsewhere.filePath("Players.Dat")));
    }

    void readsAndWritesRegularFiles()
    {
        QFile file;
        // This has to come first: the file does not exist until the opening for writing below
        // makes it.
        QCOMPARE(folder().openForReading("Players.Dat", FileKind::Players, file).fault, FileFault::Missing);
        bool created = false;
        const FileResult opened = folder().openForWriting("Players.Dat", FileKind::Players, file, &created);
        QVERIFY2(opened.ok(), qPrintable(opened.problem));
        QVERIFY(created);
        // Unbuffered hands the bytes to the system at each write(), so a failure shows at that
        // call and not later at close().
        QVERIFY(file.openMode() & QIODevice::Unbuffered);
        QCOMPARE(file.write("abc"), 3);
        file.close();
        QCOMPARE(modeOf(at("Players.Dat")), mode_t(0640));
        // The second opening finds the file there, so created goes from true to false. It must not
        // cut the file short either: the "abc" written before is read back below.
        QVERIFY(folder().openForWriting("Players.Dat", FileKind::Players, file, &created).ok());
        QVERIFY(!created);
        file.close();
        QVERIFY(folder().openForReading("Players.Dat", FileKind::Players, file).ok());
        QCOMPARE(file.readAll(), QByteArray("abc"));
        QVERIFY(folder().exists("Players.Dat"));
    }

    // A FIFO, a link to one and a folder named like a file are refused at
    // once, for every way in: nothing waits for a writer that never comes.
    void refusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to a fifo") << "link";
        QTest::newRow("folder") << "folder";
    }

    void refusesWhatIsNoRegularFile()
    {
        QFETCH(QString, kind);
        const QString fifo = m_elsewhere.filePath("pipe");
        // The pipe outlives the row that made it, and mkfifo fails on a name that is taken.
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString name = QStringLiteral("Sound.CFG");
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(at(name)).constData(), 0600), 0);
        else if (kind == "link")
            QVERIFY(QFile::link(fifo, at(name)));
        else
            QVERIFY(QDir(m_dir.path()).mkdir(name));

        // Time is checked as well as the result: a call that waited for the pipe's other end and
        // then gave up would still return a failure.
        QElapsedTimer clock;
        clock.start();
        QFile file;
        QCOMPARE(folder().openForReading(name, FileKind::Settings, file).fault, FileFault::NotRegular);
        QCOMPARE(GameFolder::openOutsideForReading(at(name), FileKind::Picture, file).fault, FileFault::NotRegular);
        // Only failure is asked for here, not its kind. The linked pipe breaks two rules for
        // writing at once, being no regular file and lying outside the folder.
        const FileResult written = folder().openForWriting(name, FileKind::Settings, file);
        QVERIFY(!written.ok());
        QVERIFY(!folder().replace(name, FileKind::Settings, QByteArray("x")).ok());
        QVERIFY(!file.isOpen());
        QVERIFY(!folder().exists(name));
        QVERIFY(!folder().list({"*.CFG"}).contains(name));
        QVERIFY(clock.elapsed() < 5000);
        if (kind == "folder")
            QCOMPARE(folder().remove(name).fault, FileFault::NotRegular);
        // exists() follows links, so isSymLink() is asked as well: what counts is that the entry
        // itself is still there after all the refusals.
        QVERIFY(QFileInfo(at(name)).exists() || QFileInfo(at(name)).isSymLink());
    }

    // A sparse 30 GB file costs no disk; it must cost no memory either.
    void refusesAFileTooBigForItsKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("refused");
        // Starting from a qint64 keeps the whole product in 64 bits. It is 32212254720, far beyond
        // the 2147483647 that a 32-bit int can hold.
        const qint64 big = qint64(30) * 1024 * 1024 * 1024;
        QTest::newRow("players 30 GB") << int(FileKind::Players) << big << true;
        QTest::newRow("scores 30 GB") << int(FileKind::Scores) << big << true;
        QTest::newRow("catalog 30 GB") << int(FileKind::Catalog) << big << true;
        // This row and the next pin down the edge: a file of exactly the limit is taken, one byte
        // more is refused.
        QTest::newRow("sound past its limit") << int(FileKind::Sound) << GameFolder::sizeLimit(FileKind::Sound) + 1 << true;
        QTest::newRow("sound at its limit") << int(FileKind::Sound) << GameFolder::sizeLimit(FileKind::Sound) << false;
        QTest::newRow("settings past 1 MB") << int(FileKind::Settings) << GameFolder::sizeLimit(FileKind::Settings) + 1 << true;
        // 2000000 times 45 is 90000000 bytes, a little under 86 MB. The limit for scores may not
        // be lowered beneath that.
        QTest::newRow("scores of two million players") << int(FileKind::Scores) << qint64(2000000) * 45 << false;
        QTest::newRow("catalog of 100 MB") << int(FileKind::Catalog) << qint64(100) * 1024 * 1024 << false;
    }

    void refusesAFileTooBigForItsKind()
    {
        QFETCH(int, kind);
        QFETCH(qint64, size);
        QFETCH(bool, refused);
        {
            // resize() lengthens the file without writing its bytes, which is what makes it
            // sparse. The block closes it before the folder opens it.
            QFile big(at("Big.Dat"));
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(size));
        }
        QFile file;
        // One QFile is used for three openings. It is closed after each, because an open QFile
        // cannot be opened again and the rows within the limit do open it.
        const FileResult read = folder().openForReading("Big.Dat", FileKind(kind), file);
        file.close();
        const FileResult written = folder().openForWriting("Big.Dat", FileKind(kind), file);
        file.close();
        const FileResult outside = GameFolder::openOutsideForReading(at("Big.Dat"), FileKind(kind), file);
        file.close();
        if (refused) {
            QCOMPARE(read.fault, FileFault::TooBig);
            QCOMPARE(written.fault, FileFault::TooBig);
            QCOMPARE(outside.fault, FileFault::TooBig);
            // The message gives the limit in whole megabytes: a limit of 1048576 bytes reads as "1
            // MB".
            QVERIFY(read.problem.contains(QString::number(GameFolder::sizeLimit(FileKind(kind)) / (1024 * 1024)) + " MB"));
        } else {
            QVERIFY2(read.ok(), qPrintable(read.problem));
            QVERIFY(written.ok());
            QVERIFY(outside.ok());
        }
        // The size must be the same after a successful opening for writing too, so that opening
        // may not truncate.
        QCOMPARE(QFileInfo(at("Big.Dat")).size(), size);
    }

    // A link inside the folder is written through; one that leads out of it,
    // or to nothing, is refused and its target left as it was.
    void writesOnlyInsideTheFolder_data()
    {
        QTest::addColumn<bool>("inside");
        QTest::addColumn<bool>("dangling");
        QTest::newRow("link inside") << true << false;
        QTest::newRow("link out") << false << false;
        QTest::newRow("link out to nothing") << false << true;
    }

    void writesOnlyInsideTheFolder()
    {
        QFETCH(bool, inside);
        QFETCH(bool, dangling);
        const QString target = inside ? at("Real.CFG") : m_elsewhere.filePath("Real.CFG");
        // The row "link out" leaves Real.CFG in m_elsewhere. Without this, the row after it would
        // find a target where its link is meant to lead to nothing.
        QFile::remove(target);
        const QByteArray before(600, 'k');
        if (!dangling)
            put(target, before);
        QVERIFY(QFile::link(target, at("Sound.CFG")));

        QFile file;
        const FileResult written = folder().openForWriting("Sound.CFG", FileKind::Settings, file);
        // If a link out of the folder were let through, bytes 500 to 599 of its target would turn
        // from k to x, and the comparison with the 600 bytes of before would show it.
        if (written.ok()) {
            file.seek(500);
            file.write(QByteArray(100, 'x'));
        }
        file.close();
        const FileResult replaced = folder().replace("Sound.CFG", FileKind::Settings, QByteArray("new"));
        if (inside) {
            QVERIFY2(written.ok(), qPrintable(written.problem));
            QVERIFY(replaced.ok());
            QCOMPARE(contents(target), QByteArray("new"));
            // The replacement has to land on the target. Renaming the new file over the name
            // Sound.CFG would put an ordinary file where the link was and leave Real.CFG with its
            // old contents.
            QVERIFY(QFileInfo(at("Sound.CFG")).isSymLink());
        } else {
            QCOMPARE(written.fault, FileFault::OutsideFolder);
            QCOMPARE(replaced.fault, FileFault::OutsideFolder);
            // For the link to nothing, the target must still be missing: a refused write may not
            // create it.
            QCOMPARE(contents(target), dangling ? QByteArray("<missing>") : before);
            QVERIFY(written.problem.contains(QDir::toNativeSeparators(m_dir.path())));
            // Reading through it is no harm.
            if (!dangling)
                QVERIFY(folder().openForReading("Sound.CFG", FileKind::Settings, file).ok());
        }
        // Removing the name removes the link, never its target.
        QVERIFY(folder().remove("Sound.CFG").ok());
        QCOMPARE(contents(target), inside ? QByteArray("new") : dangling ? QByteArray("<missing>") : before);
    }

    // The replaced file keeps its mode; a new one gets an ordinary file's.
    void replacementGivesTheRightMode()
    {
        QVERIFY(folder().replace("NEW.CAT", FileKind::Catalog, QByteArray("one")).ok());
        // Temporary files are commonly made with mode 0600, so a rename alone would not give 0640.
        // The mode has to be set from the umask.
        QCOMPARE(modeOf(at("NEW.CAT")), mode_t(0640));
        // These flags make 0604. No new file could get that under umask 027, which takes away all
        // rights of others, so finding it after the replacement proves that it came from the old
        // file.
        QVERIFY(QFile::setPermissions(at("NEW.CAT"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
        QVERIFY(folder().replace("NEW.CAT", FileKind::Catalog, QByteArray("two")).ok());
        QCOMPARE(modeOf(at("NEW.CAT")), mode_t(0604));
        QCOMPARE(contents(at("NEW.CAT")), QByteArray("two"));

        // A writer that gives up leaves the file and no temporary behind.
        QVERIFY(!folder().replace("NEW.CAT", FileKind::Catalog, [](QIODevice &) { return false; }).ok());
        QCOMPARE(contents(at("NEW.CAT")), QByteArray("two"));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"NEW.CAT"});
    }

    // The clean-up takes the game's own temporary files and nothing else:
    // not a file of the player's named like the temporary file of another
    // program, or of an older game.
    void cleansOnlyTheGamesOwnLeftovers_data()
    {
        QTest::addColumn<QString>("name");
        // Real leftovers are named .quibbets-save-, the file's name, a hyphen and six characters.
        // Some of these come very close: one lacks the leading dot, one ends in seven characters,
        // one has a dot in place of the last hyphen.
        for (const char *name : {"KITCHEN.CAT.backup", "notes.txt.backup", "WORLD.CAT.2024v1", "print-lesson.pdf",
                                 "x.CAT.old123", "spelling.txt.week01", "FOOD.CAT.aBcDeF", "HighScor.Dat.QwErTy",
                                 "Quibbet.CFG.GhIjKl", "print-AbCdEf.pdf", "quibbets-save-FOOD.CAT-abcdef",
                                 ".quibbets-save-FOOD.CAT-abcdefg", ".quibbets-save-FOOD.CAT.abcdef",
                                 ".quibbets-seeding", ".quibbets.lock.abcdef"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void cleansOnlyTheGamesOwnLeftovers()
    {
        QFETCH(QString, name);
        put(at(name), "the player's own");
        // The lock has to be held, or the clean-up would remove nothing whatever the name, and the
        // test would prove nothing.
        FolderLock lock(folder());
        QCOMPARE(lock.lock(), FolderLock::Outcome::Held);
        QCOMPARE(folder().cleanLeftovers(lock), QStringList());
        QCOMPARE(contents(at(name)), QByteArray("the player's own"));
    }

    // A replacement takes the whole file's place, or leaves the original and
    // nothing beside it.
    void replacesTheWholeFile_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("over a longer file") << true;
        QTest::newRow("a new file") << false;
    }

    void replacesTheWholeFile()
    {
        QFETCH(bool, exists);
        if (exists)
            put(at("A.CAT"), QByteArray(500, 'o'));
        // The writer may write in several pieces: "new" and "er" make the five bytes "newer".
        // Nothing of the 500 old bytes may follow them.
        const FileResult replaced = folder().replace(
            "A.CAT", FileKind::Catalog, [](QIODevice &out) { return out.write("new", 3) == 3 && out.write("er") == 2; });
        QVERIFY2(replaced.ok(), qPrintable(replaced.problem));
        QCOMPARE(contents(at("A.CAT")), QByteArray("newer"));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"A.CAT"});
    }

    void failedReplacementKeepsTheOriginal_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("writer gives up half way") << "give up";
        QTest::newRow("folder gone before the rename") << "folder gone";
        QTest::newRow("past the kind's limit") << "too big";
    }

    void failedReplacementKeepsTheOriginal()
    {
        QFETCH(QString, how);
        // The file lies in a folder of its own, so that the writer can move that folder away in
        // the middle of a replacement.
        QVERIFY(QDir(m_dir.path()).mkdir("sub"));
        const GameFolder sub(at("sub"));
        const QByteArray original("original bytes");
        put(sub.filePath("A.CFG"), original);
        // Seven bytes are written before anything goes wrong, so each failure strikes a temporary
        // file already begun. In the "folder gone" row the writer returns true when its move
        // succeeds, and replace() has to find the failure by itself.
        const FileResult replaced = sub.replace("A.CFG", FileKind::Settings, [&](QIODevice &out) {
            out.write("partial");
            if (how == u"give up")
                return false;
            // A block of exactly the limit goes over it by the seven bytes of "partial". The fault
            // must be TooBig whether the write itself fails or replace() notices afterwards.
            if (how == u"too big")
                return out.write(QByteArray(GameFolder::sizeLimit(FileKind::Settings), 'x'))
                       == GameFolder::sizeLimit(FileKind::Settings);
            // The original moves away with its folder: the new contents can
            // then be neither renamed over it nor left behind.
            return QDir(m_dir.path()).rename("sub", "moved");
        });
        QVERIFY(!replaced.ok());
        QVERIFY(!replaced.problem.isEmpty());
        const QString folderNow = at(how == u"folder gone" ? "moved" : "sub");
        QCOMPARE(contents(folderNow + "/A.CFG"), original);
        // Hidden is needed here, since a temporary file left behind would start with a dot and not
        // be listed without it.
        QCOMPARE(QDir(folderNow).entryList(QDir::Files | QDir::Hidden), QStringList{"A.CFG"});
        if (how == u"too big") {
            QCOMPARE(replaced.fault, FileFault::TooBig);
            QVERIFY(replaced.problem.contains("1 MB"));
            // The same for new contents at hand, before anything is written.
            const FileResult whole = sub.replace("A.CFG", FileKind::Settings,
                                                 QByteArray(GameFolder::sizeLimit(FileKind::Settings) + 1, 'x'));
            QCOMPARE(whole.fault, FileFault::TooBig);
            QCOMPARE(contents(sub.filePath("A.CFG")), original);
            // Contents of exactly the limit are accepted, which also shows that the refusals
            // before have not spoilt the file for a later replacement.
            QVERIFY(sub.replace("A.CFG", FileKind::Settings, QByteArray(GameFolder::sizeLimit(FileKind::Settings), 'y')).ok());
        }
    }

    // Read-only folder, read-only file, and a disk that takes no more bytes,
    // also when they are still buffered at the end.
    void refusedReplacementsKeepTheOriginal()
    {
        // The function makes one attempt and reports it in two ways: the return value says whether
        // it worked, and reason takes the text of the problem. Each attempt builds its GameFolder
        // anew.
        checkReplaceFailures(at("A.CAT"), QByteArray("original bytes"), [this](QString &reason) {
            const FileResult replaced = folder().replace("A.CAT", FileKind::Catalog, QByteArray("the new, longer contents"));
            reason = replaced.problem;
            return replaced.ok();
        });
    }

    void replacementWithoutAFolderFails()
    {
        // The writer notes that it was called and returns true, so a failure cannot come from it.
        // Folder and name have to be checked before the writer runs.
        bool called = false;
        const FileResult replaced = GameFolder().replace("A.CAT", FileKind::Catalog,
                                                         [&](QIODevice &) { return called = true; });
        QVERIFY(!replaced.ok());
        const FileResult nested = folder().replace("no/such/dir/A.CAT", FileKind::Catalog,
                                                   [&](QIODevice &) { return called = true; });
        QCOMPARE(nested.fault, FileFault::BadName);
        QVERIFY(!called);
    }

    // A file chosen outside the folder is named by its whole path: a relative
    // name is never looked up from the working folder.
    void outsideFileNeedsAWholePath()
    {
        put(at("Yippee.wav"), "RIFF");
        QFile file;
        const FileResult relative = GameFolder::openOutsideForReading("Yippee.wav", FileKind::Sound, file);
        const FileResult dotted = GameFolder::openOutsideForReading("./Yippee.wav", FileKind::Sound, file);
        // BadName and not Missing: the path is turned down for its form, before anybody looks
        // whether such a file exists.
        QCOMPARE(relative.fault, FileFault::BadName);
        QCOMPARE(dotted.fault, FileFault::BadName);
        QVERIFY(!file.isOpen());
        QVERIFY(GameFolder::openOutsideForReading(at("Yippee.wav"), FileKind::Sound, file).ok());
        QCOMPARE(file.readAll(), QByteArray("RIFF"));
    }

    // What a name is, without opening it; links as a write follows them.
    void statsWithoutOpening()
    {
        put(at("FULL.CAT"), "header");
        put(at("EMPTY.CAT"), "");
        put(m_elsewhere.filePath("Out.CAT"), "");
        QVERIFY(QFile::link(at("FULL.CAT"), at("IN.CAT")));
        QVERIFY(QFile::link(m_elsewhere.filePath("Out.CAT"), at("OUT.CAT")));
        QVERIFY(QFile::link(at("none"), at("GONE.CAT")));
        QVERIFY(QDir(m_dir.path()).mkdir("D.CAT"));
        QCOMPARE(::mkfifo(QFile::encodeName(at("P.CAT")).constData(), 0600), 0);
        using Kind = GameFolder::EntryKind;
        // A link inside the folder reports its target's kind and size, hence 6 for IN.CAT. A link
        // that leads out or to nothing is Other, because the name itself is taken; Missing is for
        // a free name and also for one the folder does not accept. Whatever is not Regular has
        // size 0.
        const struct
        {
            const char *name;
            Kind kind;
            qint64 size;
        } expected[] = {{"FULL.CAT", Kind::Regular, 6}, {"EMPTY.CAT", Kind::Regular, 0}, {"IN.CAT", Kind::Regular, 6},
                        {"OUT.CAT", Kind::Other, 0},    {"GONE.CAT", Kind::Other, 0},    {"D.CAT", Kind::Other, 0},
                        {"P.CAT", Kind::Other, 0},      {"NONE.CAT", Kind::Missing, 0},  {"../FULL.CAT", Kind::Missing, 0}};
        for (const auto &entry : expected) {
            const GameFolder::Entry found = folder().stat(entry.name);
            // QVERIFY2 prints the name of the entry that failed, which a plain comparison inside
            // the loop would not tell.
            QVERIFY2(found.kind == entry.kind, entry.name);
            QCOMPARE(found.size, entry.size);
        }
        QCOMPARE(GameFolder().stat("FULL.CAT").kind, Kind::Missing);
    }

    void cleansLeftovers()
    {
        put(at("FOOD.CAT"), "food");
        // What replacements killed half way leave.
        put(at(".quibbets-save-FOOD.CAT-aBcDeF"), "half");
        put(at(".quibbets-save-HighScor.Dat-Zyx123"), "half");
        // A folder and a link are given names of the right pattern. Both must stay: the name alone
        // is not enough, the entry has to be a regular file as well.
        QVERIFY(QDir(m_dir.path()).mkdir(".quibbets-save-X.CAT-abcdef"));
        QVERIFY(QFile::link(m_elsewhere.filePath("kept"), at(".quibbets-save-Y.CAT-abcdef")));
        put(m_elsewhere.filePath("kept"), "kept");

        // Without the folder's lock nothing goes: a game holding it may be
        // writing that very file.
        FolderLock lock(folder());
        // The lock object exists but lock() has not been called, so it gives no right to clean.
        QCOMPARE(folder().cleanLeftovers(lock), QStringList());
        QVERIFY(QFile::exists(at(".quibbets-save-FOOD.CAT-aBcDeF")));
        QTemporaryDir other;
        // A lock that is held, but on another folder, gives no right either.
        FolderLock otherLock{GameFolder(other.path())};
        QCOMPARE(otherLock.lock(), FolderLock::Outcome::Held);
        QCOMPARE(folder().cleanLeftovers(otherLock), QStringList());

        QCOMPARE(lock.lock(), FolderLock::Outcome::Held);
        QStringList removed = folder().cleanLeftovers(lock);
        // Sorted first, so the comparison does not depend on the order in which the clean-up found
        // the files.
        removed.sort();
        QCOMPARE(removed, (QStringList{".quibbets-save-FOOD.CAT-aBcDeF", ".quibbets-save-HighScor.Dat-Zyx123"}));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
                 (QStringList{"FOOD.CAT"}));
        // Hidden is asked for in place of System. The link is listed because its target "kept"
        // exists by now; Qt counts a link to nothing as a system entry. The lock file belongs in
        // the list, as the lock is still held.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
                 (QStringList{".quibbets-save-X.CAT-abcdef", ".quibbets-save-Y.CAT-abcdef", ".quibbets.lock", "FOOD.CAT"}));
        QCOMPARE(contents(m_elsewhere.filePath("kept")), QByteArray("kept"));
    }

    // A replacement's temporary file is the game's own name, beside the file,
    // gone once the replacement is done or given up.
    void replacementWritesThroughItsOwnTemporaryFile()
    {
        // This name has 204 characters, and only its first 48 go into the temporary name. FOOD.CAT
        // with its 8 characters goes in whole.
        const QString longName = QString(200, QLatin1Char('L')) + QStringLiteral(".CAT");
        for (const QString &name : {QStringLiteral("FOOD.CAT"), longName}) {
            QStringList seen;
            QVERIFY(folder()
                        .replace(name, FileKind::Catalog,
                                 [&](QIODevice &out) {
                                     // The folder is listed from inside the writer, while the
                                     // temporary file exists. It must be the only file there: the
                                     // real name appears once the writer is done.
                                     seen = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
                                     return out.write("new") == 3;
                                 })
                        .ok());
            QCOMPARE(seen.size(), 1);
            QVERIFY2(seen.constFirst().startsWith(QStringLiteral(".quibbets-save-") + name.left(48) + QLatin1Char('-')),
                     qPrintable(seen.constFirst()));
            QCOMPARE(contents(at(name)), QByteArray("new"));
            // The file has to go before the next round, which again expects to see a single file.
            QVERIFY(folder().remove(name).ok());
        }
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void listsRegularFilesCaseBlind()
    {
        put(at("b.CAT"), "");
        put(at("A.cat"), "");
        put(at("c.CAT"), "");
        put(at("HighScor.Dat"), "");
        QVERIFY(QDir(m_dir.path()).mkdir("D.CAT"));
        QCOMPARE(::mkfifo(QFile::encodeName(at("E.CAT")).constData(), 0600), 0);
        // The folder D.CAT and the pipe E.CAT fit the pattern too, but are left out. The result is
        // in order of name, although b.CAT was made before A.cat.
        QCOMPARE(folder().list({"*.CAT"}), (QStringList{"A.cat", "b.CAT", "c.CAT"}));
        // A file needs to fit just one of the patterns, and the matches of both come back as one
        // sorted list.
        QCOMPARE(folder().list({"*.dat", "a*"}), (QStringList{"A.cat", "HighScor.Dat"}));
        QCOMPARE(folder().list({"?.cAt"}), (QStringList{"A.cat", "b.CAT", "c.CAT"}));
        QCOMPARE(folder().list({"h*s*r.d?t"}), QStringList{"HighScor.Dat"});
        // A pattern has to cover the whole name: "*.CA" stops one letter short, "?.CAT?" wants one
        // more, and "HighScor" lacks the ending.
        QCOMPARE(folder().list({"*.CA", "?.CAT?", "HighScor"}), QStringList());
    }

    void failureMessageNamesTheFileAndWhatWentWrong()
    {
        QFile file;
        // The name ".." is refused before any file is touched, which gives a real failure without
        // preparing one.
        const FileResult refused = folder().openForReading("..", FileKind::Catalog, file);
        const QString message = fileFailureMessage(refused, FileAction::Read);
        QCOMPARE(message.count(QChar(13)), 1);
        QVERIFY(message.contains(".."));
        QVERIFY(message.endsWith(refused.problem));
        // This result is put together by hand, so the name that the message must carry is known
        // exactly.
        QVERIFY(fileFailureMessage(FileResult::failure("HighScor.Dat", "Full."), FileAction::Write)
                    .startsWith("The game could not write HighScor.Dat."));
        // passOver() hands back whether the action worked: false for the refusal, true for the
        // success. Passing over a failure does not turn it into a success for the caller.
        QVERIFY(!passOver(refused, QuietFailure::StartupSettings));
        QVERIFY(passOver(FileResult::success("x"), QuietFailure::StartupSettings));
    }
};

QUIBBETS_TEST_GUILESS_MAIN(GameFolderTest)
#include "game_folder_test.moc"
