/*
 * Checks adding, changing, deleting and exporting phrases at the level of file bytes, and what
 * remains when a write fails or is cut short. Catalogs are put together from 27-byte records,
 * handed to CatalogFile or PhraseListFile, and then read back and compared with the expected
 * bytes. Every test works in a play folder of its own, made before it and removed after it. The
 * later tests disturb the writing itself: a child process is killed by a file size limit, and
 * small callbacks run one writer under the failure helpers.
 */
#include "core/catalog/catalog_file.h"
#include "core/catalog/phrase_list_file.h"
#include "core/files/folder_lock.h"
#include "core/files/game_folder.h"

#include "peak_memory.h"
#include "temp_play_folder.h"
#include "write_failures.h"

#include "quibbets_test.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The helpers and the class stand in a namespace of their own: the folder's
// files are compiled together, and helpers of the same name elsewhere in the
// folder must not meet these.
namespace phrase_list_file_test {

namespace {

// A record is a two-byte code and 25 bytes of text, 27 in all. Shorter text is padded with blanks
// and longer text is cut, so the length holds for any input and record n starts at byte (n - 1) *
// 27.
QByteArray record(qint16 code, const QByteArray &text)
{
    return int16Bytes({code}) + text.leftJustified(25, ' ', true);
}

QByteArray header()
{
    QByteArray bytes = record(1, "The World");
    const char *names[] = {"Animals", "Plants", "Places", "Food", "Sports", "Music"};
    // The title has code 1 and the six categories codes 2 to 7, so the header is 7 * 27 = 189
    // bytes long.
    for (int k = 0; k < 6; ++k)
        bytes += record(static_cast<qint16>(k + 2), names[k]);
    return bytes;
}

// Category 1 (code 8) holds "Cat" twice and " Dog" with a leading blank;
// category 3 (code 10) holds "Cat" too; record 12 carries a code of no category.
QByteArray fixture()
{
    // These are records 8 to 13 of the file, which is 351 bytes long. Record numbers in the tests
    // count from 1 and include the header. The phrases of category c carry code c + 7, so "Fern"
    // belongs to category 2.
    return header() + record(8, "Cat") + record(10, "Cat") + record(8, " Dog") + record(8, "Cat")
           + record(14, "Cat") + record(9, "Fern");
}

// Builds what a delete should leave by naming the records that stay, in order. Number 9, for
// example, takes the 27 bytes from byte 216 on.
QByteArray recordsOf(const QByteArray &bytes, std::initializer_list<int> numbers)
{
    QByteArray out;
    for (int n : numbers)
        out += bytes.mid((n - 1) * 27, 27);
    return out;
}


// Hidden and System are included so that leftover temporary files, pipes and dangling links are
// listed too. Sorting by name makes the result comparable with a fixed list.
QStringList filesIn(const TempPlayFolder &folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// An exported line is 25 bytes of padded text and CR LF, which also makes 27 bytes. Unlike
// record(), this does not cut longer text.
QByteArray exportLine(const QByteArray &text)
{
    return text.leftJustified(25) + "\r\n";
}

// Runs `work` in a child process whose files may not grow past `limit`
// bytes: the system stops it (SIGXFSZ) in the middle of the write that
// passes the limit, as a game killed half way would stop. True when the
// child was stopped that way.
bool killedWhileWriting(qint64 limit, const std::function<void()> &work)
{
    // The limits and the signal handling are changed in the child only, so the test process can go
    // on writing files of any size.
    const pid_t child = ::fork();
    if (child == 0) {
        // The default action of SIGXFSZ also dumps core. A limit of 0 prevents a core file from
        // appearing among the files the test lists.
        rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::signal(SIGXFSZ, SIG_DFL);
        rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        ::setrlimit(RLIMIT_FSIZE, &size);
        // If the work ends without passing the limit, the child leaves with status 0 and the
        // caller gets false. _exit skips the exit handlers and buffered output that the child
        // inherited from the test process.
        work();
        ::_exit(0);
    }
    int status = 0;
    // Without a child, or when waiting for it fails, status says nothing, so the answer is false
    // before it is looked at.
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

} // namespace

class PhraseListFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init() before each test function, and for each data row, and cleanup() after it.
    // Every row therefore starts with an empty folder.
    void init() { m_cwd = std::make_unique<TempPlayFolder>(); }
    void cleanup() { m_cwd.reset(); }
    void deleteOfABigCatalogStaysSmall();
    void appendWritesOneRecordBehindTheLast();
    void updateChangesFirstMatchOnly_data();
    void updateChangesFirstMatchOnly();
    void deleteDropsEveryMatch_data();
    void deleteDropsEveryMatch();
    void deleteWithoutMatchLeavesFileAlone();
    void newCatalogIsSevenRecords();
    void headerRewriteKeepsPhrases();
    void exportAppendsAndNeverTruncates();
    void missingCatalogIsNotCreated();
    void exportNeverWritesOutOfTheFolder();
    void exportRefusesWhatIsNoFile_data();
    void exportRefusesWhatIsNoFile();
    void killedHalfWayLeavesTheFileWhole_data();
    void killedHalfWayLeavesTheFileWhole();
    void failedInPlaceWritesKeepWholeRecords_data();
    void failedInPlaceWritesKeepWholeRecords();
    void failedReplacementsKeepTheFile_data();
    void failedReplacementsKeepTheFile();

private:
    std::unique_ptr<TempPlayFolder> m_cwd;
};

void PhraseListFileTest::deleteOfABigCatalogStaysSmall()
{
    // 64 MB of records of no category around the phrase deleted: the copy
    // streams through, it never holds the catalog in memory.
    constexpr qint64 Records = 64 * 1024 * 1024 / 27;
    {
        // The inner block closes the file, and so flushes it, before its size is taken and the
        // delete opens it.
        QFile file(m_cwd->filePath("W.CAT"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(fixture()) > 0);
        // Growing the file fills it with zero bytes, so the filler records have code 0. The size
        // is a multiple of 27, 2485513 records, which keeps the two records written next on a
        // record boundary.
        QVERIFY(file.resize(Records * 27));
        QVERIFY(file.seek(file.size()));
        QVERIFY(file.write(record(8, "Cat") + record(9, "Last")) > 0);
    }
    const qint64 size = QFileInfo(m_cwd->filePath("W.CAT")).size();
    // The peak is reset after the big file has been made, so the growth measured below belongs to
    // the delete.
    QVERIFY(PeakMemory::reset());
    const qint64 before = PeakMemory::kilobytes();
    qint64 dropped = 0;
    const FileResult deleted = PhraseListFile::deletePhrase(m_cwd->folder(), "W.CAT", 1, "Cat", dropped);
    const qint64 grown = PeakMemory::kilobytes() - before;
    QVERIFY2(deleted.ok(), qPrintable(deleted.problem));
    // Records 8 and 11 of the fixture match, and so does the "Cat" behind the filler. The delete
    // has to go through the whole file to find the third.
    QCOMPARE(dropped, qint64(3));
    QCOMPARE(QFileInfo(m_cwd->filePath("W.CAT")).size(), size - 3 * 27);
    // The bound of 16 MB is a quarter of the file's size, so a delete that loaded the catalog
    // whole would go past it.
    QVERIFY2(grown < 16 * 1024, qPrintable(QStringLiteral("the delete took %1 kB more").arg(grown)));
    CatalogFile::StoredTexts phrases;
    // Category 2 held "Fern" before the filler and "Last" behind it. Finding both shows that the
    // records on either side came through the copy.
    QVERIFY(CatalogFile::readCategory(m_cwd->folder(), "W.CAT", 2, 1, phrases));
    QCOMPARE(phrases.size(), 2);
    QCOMPARE(phrases.text(1), QString("Last").leftJustified(25));
}

void PhraseListFileTest::appendWritesOneRecordBehindTheLast()
{
    // A trailing partial record is left where it is; the new one follows the last whole record.
    writeBytes(m_cwd->filePath("W.CAT"), fixture() + "xyz");
    QVERIFY(CatalogFile::appendPhrase(m_cwd->folder(), "W.CAT", 3, "  Owl mixed Case"));
    // The 13 whole records end at byte 351. The new record starts there and covers the three bytes
    // "xyz", which gives a file of 14 * 27 = 378 bytes.
    QCOMPARE(readBytes(m_cwd->filePath("W.CAT")), fixture() + record(10, "  Owl mixed Case"));
}

void PhraseListFileTest::updateChangesFirstMatchOnly_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("changedRecord");  // 0: none

    QTest::newRow("duplicate: first in file order") << 1 << "Cat" << 8;
    QTest::newRow("other category's copy") << 3 << "Cat" << 9;
    // Record 10 stores " Dog" with its blank. This row and the next show that blanks around the
    // text are ignored on both sides of the comparison, while the case of the letters is not.
    QTest::newRow("stored with leading blank") << 1 << "Dog" << 10;
    QTest::newRow("held with blanks around") << 1 << "  Dog " << 10;
    QTest::newRow("case counts") << 1 << "cat" << 0;
    QTest::newRow("no such phrase") << 2 << "Cat" << 0;
}

void PhraseListFileTest::updateChangesFirstMatchOnly()
{
    QFETCH(int, category);
    QFETCH(QString, held);
    QFETCH(int, changedRecord);
    writeBytes(m_cwd->filePath("W.CAT"), fixture());
    // Starting at -1 makes sure that a 0 for "no match" was set by the call.
    qint64 changed = -1;
    const FileResult updated = PhraseListFile::updatePhrase(m_cwd->folder(), "W.CAT", category, held, " New one", changed);
    QVERIFY(updated.ok());
    QCOMPARE(updated.file, QStringLiteral("W.CAT"));
    QCOMPARE(changed, qint64(changedRecord));
    QByteArray expected = fixture();
    // Only the 25 text bytes change; the code in front of them stays. For record 8 they start at 7
    // * 27 + 2 = 191. The leading blank of the new phrase is stored as it was given.
    if (changedRecord > 0)
        expected.replace((changedRecord - 1) * 27 + 2, 25, QByteArray(" New one").leftJustified(25));
    QCOMPARE(readBytes(m_cwd->filePath("W.CAT")), expected);
}

void PhraseListFileTest::deleteDropsEveryMatch_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("dropped");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray all = fixture();
    // Records 8 and 11 go. Records 9 and 12 also read "Cat" but carry codes 10 and 14, so they
    // stay.
    QTest::newRow("both copies of category 1") << 1 << "Cat" << 2
                                               << recordsOf(all, {1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13});
    QTest::newRow("leading blank stored") << 1 << "Dog" << 1
                                          << recordsOf(all, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13});
    QTest::newRow("other category") << 3 << "Cat" << 1 << recordsOf(all, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13});
}

void PhraseListFileTest::deleteDropsEveryMatch()
{
    QFETCH(int, category);
    QFETCH(QString, held);
    QFETCH(int, dropped);
    QFETCH(QByteArray, expected);
    writeBytes(m_cwd->filePath("W.CAT"), fixture());
    qint64 count = -1;
    QVERIFY(PhraseListFile::deletePhrase(m_cwd->folder(), "W.CAT", category, held, count));
    QCOMPARE(count, qint64(dropped));
    QCOMPARE(readBytes(m_cwd->filePath("W.CAT")), expected);
    // The folder must hold the catalog alone: a delete that succeeds leaves no temporary file
    // beside it.
    QCOMPARE(filesIn(*m_cwd), QStringList{"W.CAT"});
}

void PhraseListFileTest::deleteWithoutMatchLeavesFileAlone()
{
    writeBytes(m_cwd->filePath("W.CAT"), fixture() + "xyz");
    // The time is compared as well as the bytes, because writing the same content again would pass
    // the byte check. With no match the file is not to be touched, not even to drop its partial
    // tail.
    const QDateTime written = QFileInfo(m_cwd->filePath("W.CAT")).lastModified();
    qint64 dropped = -1;
    QVERIFY(PhraseListFile::deletePhrase(m_cwd->folder(), "W.CAT", 1, "cat", dropped));
    QCOMPARE(dropped, qint64(0));
    QCOMPARE(readBytes(m_cwd->filePath("W.CAT")), fixture() + "xyz");
    QCOMPARE(QFileInfo(m_cwd->filePath("W.CAT")).lastModified(), written);
    QCOMPARE(filesIn(*m_cwd), QStringList{"W.CAT"});
}

void PhraseListFileTest::newCatalogIsSevenRecords()
{
    // The title and the category names lose the blanks around them. Phrases differ: appendPhrase
    // and updatePhrase keep a leading blank.
    QVERIFY(CatalogFile::writeHeader(m_cwd->folder(), "W.CAT", "  The World ",
                                     {"Animals", " Plants", "Places ", "Food", "Sports", "Music"}));
    QCOMPARE(readBytes(m_cwd->filePath("W.CAT")), header());
    QCOMPARE(readBytes(m_cwd->filePath("W.CAT")).size(), 189);
}

void PhraseListFileTest::headerRewriteKeepsPhrases()
{
    writeBytes(m_cwd->filePath("W.CAT"), fixture() + "xyz");
    const QString longTitle = "A title that runs past the end";
    QVERIFY(CatalogFile::writeHeader(m_cwd->folder(), "W.CAT", longTitle,
                                     {"Beasts", "Plants", "Places", "Food", "Sports", "Music"}));
    QByteArray expected = fixture() + "xyz";
    // The title is cut after 25 bytes, in the middle of "the". Records 1 and 2 are replaced, while
    // the phrases and the partial tail "xyz" stay byte for byte.
    expected.replace(0, 27, record(1, "A title that runs past th"));
    expected.replace(27, 27, record(2, "Beasts"));
    QCOMPARE(readBytes(m_cwd->filePath("W.CAT")), expected);
}

void PhraseListFileTest::exportAppendsAndNeverTruncates()
{
    writeBytes(m_cwd->filePath("Tempered.TXT"), "earlier\r\nno line end");
    const QStringList phrases{QString("ant").leftJustified(25), QString(" Bee").leftJustified(25)};
    QVERIFY(PhraseListFile::exportPhrases(m_cwd->folder(), phrases));
    const FileResult again = PhraseListFile::exportPhrases(m_cwd->folder(), phrases);
    QVERIFY(again.ok());
    QCOMPARE(again.file, QStringLiteral("Tempered.TXT"));
    const QByteArray run = exportLine("ant") + exportLine(" Bee");
    // The export puts nothing between the old text and its own: the first new line continues the
    // unfinished "no line end". Running it twice gives the lines twice.
    QCOMPARE(readBytes(m_cwd->filePath("Tempered.TXT")), "earlier\r\nno line end" + run + run);
    QCOMPARE(filesIn(*m_cwd), QStringList{"Tempered.TXT"});
    // A new export file is made when there is none.
    QVERIFY(QFile::remove(m_cwd->filePath("Tempered.TXT")));
    QVERIFY(PhraseListFile::exportPhrases(m_cwd->folder(), phrases));
    QCOMPARE(readBytes(m_cwd->filePath("Tempered.TXT")), run);
}

void PhraseListFileTest::missingCatalogIsNotCreated()
{
    const FileResult added = CatalogFile::appendPhrase(m_cwd->folder(), "GONE.CAT", 1, "Cat");
    QVERIFY(!added.ok());
    QVERIFY(!added.problem.isEmpty());
    qint64 count = -1;
    QVERIFY(!PhraseListFile::updatePhrase(m_cwd->folder(), "GONE.CAT", 1, "Cat", "Dog", count));
    // The count is set to 0 even though the update failed, so a caller never reads an old value
    // from it.
    QCOMPARE(count, qint64(0));
    QVERIFY(!PhraseListFile::deletePhrase(m_cwd->folder(), "GONE.CAT", 1, "Cat", count));
    QCOMPARE(count, qint64(0));
    QVERIFY(filesIn(*m_cwd).isEmpty());
}

void PhraseListFileTest::exportNeverWritesOutOfTheFolder()
{
    // "Tempered.TXT" as a link to a file elsewhere, say a shell's start-up
    // file planted by a shared archive: the export is refused and the file
    // elsewhere stays as it was.
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(".profile");
    writeBytes(outside, "echo hello\n");
    QVERIFY(QFile::link(outside, m_cwd->filePath("Tempered.TXT")));
    const FileResult exported = PhraseListFile::exportPhrases(m_cwd->folder(), {"ant", "bee"});
    QVERIFY(!exported.ok());
    QCOMPARE(exported.file, QStringLiteral("Tempered.TXT"));
    QCOMPARE(exported.fault, FileFault::OutsideFolder);
    QCOMPARE(readBytes(outside), QByteArray("echo hello\n"));
    // No temporary file may appear beside the link's target either. The checks after this one make
    // sure that the link itself was not replaced by a regular file.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{".profile"});
    QVERIFY(QFileInfo(m_cwd->filePath("Tempered.TXT")).isSymLink());
    QCOMPARE(filesIn(*m_cwd), QStringList{"Tempered.TXT"});
}

void PhraseListFileTest::exportRefusesWhatIsNoFile_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("a pipe") << false;
    QTest::newRow("a link to a pipe") << true;
}

void PhraseListFileTest::exportRefusesWhatIsNoFile()
{
    QFETCH(bool, throughLink);
    if (throughLink) {
        // The pipe has a name of its own here and the export meets it through a link. In the other
        // row the pipe itself bears the export's name.
        QCOMPARE(::mkfifo(QFile::encodeName(m_cwd->filePath("pipe")).constData(), 0600), 0);
        QVERIFY(QFile::link(m_cwd->filePath("pipe"), m_cwd->filePath("Tempered.TXT")));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(m_cwd->filePath("Tempered.TXT")).constData(), 0600), 0);
    }
    // Nobody writes to the pipe: an open that waited would never return.
    ::alarm(20);
    // If the export blocked on the pipe, the alarm would end the test process after 20 seconds
    // instead of letting it hang. The alarm is cancelled as soon as the call returns.
    const FileResult exported = PhraseListFile::exportPhrases(m_cwd->folder(), {"ant", "bee"});
    ::alarm(0);
    QVERIFY(!exported.ok());
    QCOMPARE(exported.file, QStringLiteral("Tempered.TXT"));
    QVERIFY(!exported.problem.isEmpty());
    // isFile() follows links, so in both rows this shows that no regular file was put in the
    // pipe's place.
    QVERIFY(!QFileInfo(m_cwd->filePath("Tempered.TXT")).isFile());
}

void PhraseListFileTest::killedHalfWayLeavesTheFileWhole_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<int>("lines");  // exported lines, or phrases of category 1 in the catalog
    QTest::addColumn<qint64>("limit");

    QByteArray earlier;
    // 4000 lines of 27 bytes are 108000 bytes, more than the limit of 64000. In the first row the
    // copy of the old text alone passes the limit; in the second the old text is 27 bytes and the
    // new lines pass it.
    for (int n = 0; n < 4000; ++n)
        earlier += exportLine(QByteArray::number(n));
    QTest::newRow("export, killed copying what was there") << "export" << "Tempered.TXT" << earlier << 10 << 64000LL;
    QTest::newRow("export, killed writing the new lines")
        << "export" << "Tempered.TXT" << exportLine("earlier") << 4000 << 64000LL;
    QByteArray catalog = fixture();
    // The catalog is 351 + 108000 bytes long. Without the two deleted records 108297 bytes remain
    // to be copied, so the limit is passed long before the copy is complete.
    for (int n = 0; n < 4000; ++n)
        catalog += record(9, QByteArray::number(n));
    QTest::newRow("delete") << "delete" << "W.CAT" << catalog << 0 << 64000LL;
}

void PhraseListFileTest::killedHalfWayLeavesTheFileWhole()
{
    QFETCH(QString, writer);
    QFETCH(QString, file);
    QFETCH(QByteArray, original);
    QFETCH(int, lines);
    QFETCH(qint64, limit);
    // The original is written by the test process, before the fork, so the limit does not apply to
    // it.
    writeBytes(m_cwd->filePath(file), original);
    QStringList phrases;
    for (int n = 0; n < lines; ++n)
        phrases.append(QStringLiteral("Phrase %1").arg(n));

    // Once written in place, a kill here left a cut line behind the old ones.
    QVERIFY(killedWhileWriting(limit, [&] {
        qint64 dropped = 0;
        // The child is killed before it could answer.
        if (writer == u"export")
            static_cast<void>(PhraseListFile::exportPhrases(m_cwd->folder(), phrases));
        else
            static_cast<void>(PhraseListFile::deletePhrase(m_cwd->folder(), file, 1, "Cat", dropped));
    }));
    QCOMPARE(readBytes(m_cwd->filePath(file)), original);
    // Whatever the killed replacement left beside the file (a named
    // temporary file, where the system cannot make an unnamed one) goes when
    // the game next starts, and nothing else does.
    {
        // cleanLeftovers() takes the folder's lock, so the lock has to be held first. The block
        // ends the lock's life before the folder is listed.
        const GameFolder folder = m_cwd->folder();
        FolderLock lock(folder);
        QCOMPARE(lock.lock(), FolderLock::Outcome::Held);
        folder.cleanLeftovers(lock);
    }
    QCOMPARE(filesIn(*m_cwd), QStringList{file});
    QCOMPARE(readBytes(m_cwd->filePath(file)), original);
}

void PhraseListFileTest::failedInPlaceWritesKeepWholeRecords_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QByteArray>("original");

    QTest::newRow("add") << "add" << fixture();
    QTest::newRow("add over a partial tail") << "add" << fixture() + "xyz";
    QTest::newRow("update") << "update" << fixture();
}

void PhraseListFileTest::failedInPlaceWritesKeepWholeRecords()
{
    QFETCH(QString, writer);
    QFETCH(QByteArray, original);
    // The callback can report only success or failure, so a failure without a reason is remembered
    // here, over all its calls, and checked at the end.
    bool silentFailure = false;
    checkWriteFailures(m_cwd->filePath("W.CAT"), original, 27, [&](QFile &device) {
        FileResult result;
        if (writer == u"add") {
            result = CatalogFile::appendPhrase(device, 2, " Added");
        } else {
            qint64 changed = 0;
            result = PhraseListFile::updatePhrase(device, 1, "Dog", "Wolf", changed);
            // " Dog" is record 10. An update that succeeds on any other record is turned into a
            // failure, so that the helper does not take it for a success.
            if (result && changed != 10)
                result = FileResult::failure("W.CAT", "the wrong record changed");
        }
        silentFailure = silentFailure || (!result.ok() && result.problem.isEmpty());
        return result.ok();
    });
    QVERIFY2(!silentFailure, "a failure came back without a reason");
}

void PhraseListFileTest::failedReplacementsKeepTheFile_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("original");  // empty: no file yet

    QTest::newRow("delete") << "delete" << "W.CAT" << fixture() + "xyz";
    // Both phrases match, so a delete that succeeds leaves just the 189 bytes of the header.
    QTest::newRow("delete leaving only the header") << "delete" << "W.CAT" << header() + record(8, "Cat") + record(8, "Cat");
    QTest::newRow("header rewrite") << "header" << "W.CAT" << fixture() + "xyz";
    // 40 bytes are one whole record and 13 bytes of the second, so the header is rewritten over a
    // file shorter than itself.
    QTest::newRow("header of a short file") << "header" << "W.CAT" << header().left(40);
    QTest::newRow("new catalog") << "header" << "W.CAT" << QByteArray();
    // The export is one piece: every earlier byte stays, and either all the
    // new lines follow or none.
    QTest::newRow("export") << "export" << "Tempered.TXT" << exportLine(" earlier") + "no line end";
    QTest::newRow("export to a new file") << "export" << "Tempered.TXT" << QByteArray();
}

void PhraseListFileTest::failedReplacementsKeepTheFile()
{
    QFETCH(QString, writer);
    QFETCH(QString, file);
    QFETCH(QByteArray, original);
    // The writer is chosen by the row, and its reason is handed out beside the result. The export
    // takes no file name, so its rows must name "Tempered.TXT" for the helper to look at the right
    // file.
    checkReplaceFailures(m_cwd->filePath(file), original, [&](QString &reason) {
        FileResult result;
        if (writer == u"delete") {
            qint64 dropped = 0;
            result = PhraseListFile::deletePhrase(m_cwd->folder(), file, 1, "Cat", dropped);
        } else if (writer == u"header") {
            result = CatalogFile::writeHeader(m_cwd->folder(), file, "New title", {"A", "B", "C", "D", "E", "F"});
        } else {
            result = PhraseListFile::exportPhrases(m_cwd->folder(), {"Ant", " Bee"});
        }
        reason = result.problem;
        return result.ok();
    });
}

QUIBBETS_TEST_GUILESS_MAIN(PhraseListFileTest)
} // namespace phrase_list_file_test
#include "phrase_list_file_test.moc"
