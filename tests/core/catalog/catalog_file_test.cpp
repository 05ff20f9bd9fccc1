/*
 * Checks how catalogs are read, listed, created and extended on disk, and how the codec turns
 * titles and phrases into bytes and back. A catalog is a row of 27-byte records: seven for the
 * header, 189 bytes, then phrases whose codes 8 to 13 name their category. The tests plant bytes
 * in a temporary folder or read fixtures, make the call, then compare the FileResult, the values
 * returned and often the bytes left on disk. Later ones make the calls fail and check that old
 * content survives. Tests share no state, so their order does not matter.
 */
#include "core/catalog/catalog_file.h"
#include "core/catalog/phrase_list_file.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"

#include "peak_memory.h"
#include "temp_play_folder.h"
#include "write_failures.h"

#include "quibbets_test.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

// The helpers and the class stand in a namespace of their own: the folder's
// files are compiled together, and helpers of the same name elsewhere in the
// folder must not meet these.
namespace catalog_file_test {

namespace {

// The expected form of one record: the code with its low byte first, then the text cut or padded
// to 25 bytes. The padding comes from the program's own fixedBytes, so codecEncodesFromValues also
// compares one record with bytes spelled out.
QByteArray record(qint16 code, const QString &text)
{
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(code & 0xff);
    bytes[1] = static_cast<char>((code >> 8) & 0xff);
    return bytes + fixedBytes(text, 25);
}

// Unpacks the stored phrases into strings so that a whole category can be compared in one go,
// order and repeats included.
QStringList texts(const CatalogFile::StoredTexts &phrases)
{
    QStringList list;
    for (int i = 0; i < phrases.size(); ++i)
        list.append(phrases.text(i));
    return list;
}

// Brings expected texts to their stored form. "Robin" gets 20 blanks, and a text over 25
// characters loses its end.
QStringList padded(const QStringList &list)
{
    QStringList out;
    for (const QString &s : list)
        out.append(QString::fromLatin1(fixedBytes(s, 25)));
    return out;
}

// The names cover the edges of the 25-byte field: blanks on both sides, exactly 25 characters, 26
// characters that lose the last one, and an empty name that is stored as 25 blanks.
const std::array<QString, 6> SixNames = {QStringLiteral("Birds"), QStringLiteral("  Fish  "),
                                         QStringLiteral("Exactly twenty-five chars"),
                                         QStringLiteral("Twenty-six characters long"),
                                         QString(), QStringLiteral("Trees")};

// The folder of the test fixtures, for reading them as catalogs.
GameFolder fixtures()
{
    // The folder is taken from the path of one fixture, so short.cat can be opened through it as
    // well.
    return GameFolder(QFileInfo(fixturePath("catalog/mixed.CAT")).path());
}


// Stops the test program instead of letting it hang when an open blocks.
class HangGuard
{
public:
    // When the time runs out SIGALRM ends the whole process, since no handler is set here. A
    // process has one alarm, so keep a single guard alive at a time.
    explicit HangGuard(unsigned seconds) { ::alarm(seconds); }
    // Cancels the alarm, which would otherwise go off in a later test.
    ~HangGuard() { ::alarm(0); }
};

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data first to supply
// the rows for its test.
class CatalogFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsOfAHugeCatalogStaySmall_data();
    void readsOfAHugeCatalogStaySmall();
    void readCategory_data();
    void readCategory();
    void readCategoryKeepsEveryRunInOrder();
    void readHeader_data();
    void readHeader();
    void listsCatalogsByNameWhateverTheCase();
    void codecEncodesFromValues();
    void writeHeaderAndAppendAreByteExact();
    void writeHeaderKeepsThePhrases();
    void appendGoesBehindTheLastWholeRecord();
    void failuresAreReported();
    void aFileTheFolderDidNotOpenIsRefused();
    void whatIsNoCatalogIsRefusedWithoutWaiting_data();
    void whatIsNoCatalogIsRefusedWithoutWaiting();
    void writesNeverLeaveTheFolder_data();
    void writesNeverLeaveTheFolder();
    void failedAppendsKeepWholeRecords_data();
    void failedAppendsKeepWholeRecords();
    void failedHeaderWritesKeepTheCatalog_data();
    void failedHeaderWritesKeepTheCatalog();
};

void CatalogFileTest::readsOfAHugeCatalogStaySmall_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("refused");
    // A sparse file costs no disk: 30 GB once crashed the game allocating
    // its size; 200 MB, within the limit, is read through in small pieces.
    QTest::newRow("30 GB, past the limit") << qint64(30) * 1024 * 1024 * 1024 << true;
    // The smallest size that must be refused, which pins the limit to the byte.
    QTest::newRow("just past the limit") << GameFolder::sizeLimit(FileKind::Catalog) + 1 << true;
    QTest::newRow("200 MB, read through") << qint64(200) * 1024 * 1024 << false;
}

void CatalogFileTest::readsOfAHugeCatalogStaySmall()
{
    QFETCH(qint64, size);
    QFETCH(bool, refused);
    TempPlayFolder cwd;
    {
        // A header and two phrases of category 1; the rest reads as records
        // of code 0, which belong to no category.
        QFile file(cwd.filePath("BIG.CAT"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(CatalogCodec::encodeHeader("Big", SixNames) + record(8, "First")) > 0);
        // Leaves room for one more record and the tail and keeps a multiple of 27. For 200 MB,
        // 209715200 bytes, the remainder is 17: the file is stretched to 209715156, "Last" ends at
        // 209715183 and 17 bytes follow.
        QVERIFY(file.resize(size - 27 - size % 27));
        // resize does not move the write position, which still stands behind "First".
        QVERIFY(file.seek(file.size()));
        QVERIFY(file.write(record(8, "Last")) == 27);
        // A trailing partial record makes up the size.
        QVERIFY(file.write(QByteArray(size % 27, 'x')) == size % 27);
        QCOMPARE(file.size(), size);
    }
    // Resetting after the file is built keeps the cost of building it out of the measurement.
    QVERIFY(PeakMemory::reset());
    const qint64 before = PeakMemory::kilobytes();
    QElapsedTimer timer;
    timer.start();
    CatalogFile::StoredTexts phrases;
    const FileResult read = CatalogFile::readCategory(cwd.folder(), "BIG.CAT", 1, 8, phrases);
    CatalogFile::Header header;
    const FileResult headerRead = CatalogFile::readHeader(cwd.folder(), "BIG.CAT", header);
    const qint64 grown = PeakMemory::kilobytes() - before;
    // 16 MB is far below the 200 MB of the accepted file, so a reader that loaded it whole would
    // fail here. The bound covers both reads.
    QVERIFY2(grown < 16 * 1024, qPrintable(QStringLiteral("the read took %1 kB more").arg(grown)));
    if (refused) {
        QVERIFY(!read.ok());
        QCOMPARE(read.file, QStringLiteral("BIG.CAT"));
        QCOMPARE(read.fault, FileFault::TooBig);
        QVERIFY(phrases.empty());
        QVERIFY(!headerRead.ok());
        // Refused from its size alone, before anything is read.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    } else {
        QVERIFY2(read.ok(), qPrintable(read.problem));
        // One phrase at each end shows that the read went through the whole file and stopped at
        // the last whole record.
        QCOMPARE(texts(phrases), padded({"First", "Last"}));
        QVERIFY(headerRead.ok());
        QCOMPARE(trimBlanks(header.title), QStringLiteral("Big"));
    }
}

void CatalogFileTest::readCategory_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("firstRecord");
    QTest::addColumn<QStringList>("expected");

    // mixed.CAT: codes outside 8 to 13 are skipped, repeats and a leading
    // blank are kept in file order, the partial record at the end is never read.
    QTest::newRow("category 1") << 1 << 8 << QStringList{"ONE A", " ONE B", "ONE A"};
    QTest::newRow("category 2") << 2 << 8 << QStringList{"TWO A", "TWO B"};
    QTest::newRow("category 3 empty") << 3 << 8 << QStringList{};
    QTest::newRow("category 5") << 5 << 8 << QStringList{"FIVE A"};
    QTest::newRow("category 6") << 6 << 8 << QStringList{"SIX A"};
    // Starting at record 1 also meets the header record whose code is 9.
    QTest::newRow("category 2 from record 1") << 2 << 1 << QStringList{"Bravo", "TWO A", "TWO B"};
    // Starting at record 14 passes over the first "ONE A", which shows that the start counts
    // records of the file and not phrases of the category.
    QTest::newRow("category 1 from record 14") << 1 << 14 << QStringList{" ONE B", "ONE A"};
    // Counting on from code 8 for category 1, category 0 would be 7, a header code, and category 7
    // would be 14. Both rows expect an empty list and a successful read.
    QTest::newRow("no category 0") << 0 << 1 << QStringList{};
    QTest::newRow("no category 7") << 7 << 1 << QStringList{};
}

void CatalogFileTest::readCategory()
{
    QFETCH(int, category);
    QFETCH(int, firstRecord);
    QFETCH(QStringList, expected);

    CatalogFile::StoredTexts phrases;
    phrases.records = QByteArray(54, 'x');  // whatever was there before goes
    QVERIFY(CatalogFile::readCategory(fixtures(), "mixed.CAT", category, firstRecord, phrases));
    QCOMPARE(texts(phrases), padded(expected));
}

// Runs of one category of every length, a long one across the reader's
// chunks among them: the read keeps exactly the category's phrases, in file
// order.
void CatalogFileTest::readCategoryKeepsEveryRunInOrder()
{
    TempPlayFolder cwd;
    QByteArray bytes = CatalogCodec::encodeHeader("Runs", SixNames);
    // Indexed by category number, so entry 0 stays unused.
    QList<QStringList> expected(3);
    for (int n = 0; n < 10000; ++n) {
        // The first 4200 phrases form one run of over 110 kB. After that 7919 leaves 2 when
        // divided by 13, so the remainder steps by 2: n = 4200 to 4202 give 2, 4, 6 and lengthen
        // the run, 4203 to 4205 give 8, 10, 12 and go to category 2. From there short runs
        // alternate.
        const int category = n < 4200 || (n * 7919) % 13 < 8 ? 1 : 2;
        const QString text = QStringLiteral("P%1").arg(n);
        bytes += record(CatalogFile::phraseCode(category), text);
        expected[category].append(text);
    }
    writeBytes(cwd.filePath("RUNS.CAT"), bytes);
    // Reading both categories from one file shows that no phrase is lost, doubled or given to the
    // other one.
    for (int category : {1, 2}) {
        CatalogFile::StoredTexts phrases;
        QVERIFY(CatalogFile::readCategory(cwd.folder(), "RUNS.CAT", category, 8, phrases));
        QCOMPARE(texts(phrases), padded(expected[category]));
    }
}

void CatalogFileTest::readHeader_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("names");

    // Header records are taken by position whatever their codes say.
    QTest::newRow("codes off their positions")
        << "mixed.CAT" << "Odd Codes"
        << padded({"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot Foxtrot Foxtrot X"});
    // Names whose records are not in the file come back as empty strings, not as 25 blanks, so
    // they are added after padding.
    QTest::newRow("short file") << "short.cat" << "Short One"
                                << (padded({"First", "Second"}) << "" << "" << "" << "");
}

void CatalogFileTest::readHeader()
{
    QFETCH(QString, fixture);
    QFETCH(QString, title);
    QFETCH(QStringList, names);

    CatalogFile::Header header;
    const FileResult read = CatalogFile::readHeader(fixtures(), fixture, header);
    QVERIFY(read.ok());
    // The result carries the file name on success too, not just on failure.
    QCOMPARE(read.file, fixture);
    QCOMPARE(header.title, QString::fromLatin1(fixedBytes(title, 25)));
    QCOMPARE(QStringList(header.names.begin(), header.names.end()), names);
}

void CatalogFileTest::listsCatalogsByNameWhateverTheCase()
{
    TempPlayFolder cwd;
    const QByteArray mixed = readBytes(fixturePath("catalog/mixed.CAT"));
    writeBytes(cwd.filePath("b.CAT"), mixed);
    writeBytes(cwd.filePath("a.cat"), readBytes(fixturePath("catalog/short.cat")));
    writeBytes(cwd.filePath("C.Cat"), record(1, "Third"));
    // An empty file is still listed, and as readable; its title is just empty.
    writeBytes(cwd.filePath("d.CAT"), {});
    // The next three must be left out: another extension, an extension that merely starts with
    // CAT, and a folder with a catalog's name.
    writeBytes(cwd.filePath("notes.txt"), mixed);
    writeBytes(cwd.filePath("e.CATS"), mixed);
    QVERIFY(QDir(cwd.path()).mkdir("f.CAT"));
    // Neither a pipe nor a link to one is a catalog; listing them never waits.
    QCOMPARE(::mkfifo(QFile::encodeName(cwd.filePath("g.CAT")).constData(), 0600), 0);
    QVERIFY(QFile::link(cwd.filePath("g.CAT"), cwd.filePath("h.CAT")));

    // Opening a pipe for reading normally blocks until someone opens it for writing, so a listing
    // that tried would hang the test run.
    HangGuard guard(20);
    const auto listings = CatalogFile::listCatalogs(cwd.folder());
    QStringList names;
    QStringList titles;
    for (const auto &listing : listings) {
        QVERIFY(listing.readable);
        names.append(listing.fileName);
        titles.append(listing.title);
    }
    // Sorted without regard to case. Plain byte order would put "C.Cat" first, as capitals come
    // before small letters.
    QCOMPARE(names, (QStringList{"a.cat", "b.CAT", "C.Cat", "d.CAT"}));
    QCOMPARE(titles, (padded({"Short One", "Odd Codes", "Third"}) << QString()));
}

void CatalogFileTest::codecEncodesFromValues()
{
    // One record: the code little-endian, the text cut or padded to 25.
    QCOMPARE(CatalogCodec::encodeRecord(-2, "Ab"), QByteArray("\xfe\xff" "Ab", 4) + QByteArray(23, ' '));
    // Category 6 gives code 13. The text has 26 characters and loses its last, while its leading
    // blank stays: phrases are not trimmed as header texts are.
    QCOMPARE(CatalogCodec::encodePhrase(6, " Twenty-six characters, no"), record(13, " Twenty-six characters, n"));
    QCOMPARE(CatalogCodec::encodePhrase(1, QString::fromLatin1("Caf\xe9")), record(8, QString::fromLatin1("Caf\xe9")));
    // The header: texts trimmed of blanks, codes 1 to 7 by position.
    const QByteArray header = CatalogCodec::encodeHeader("  Title ", SixNames);
    QCOMPARE(header.size(), 189);
    QCOMPARE(header.left(27), record(1, "Title"));
    QCOMPARE(header.mid(27, 27), record(2, "Birds"));
    QCOMPARE(header.mid(2 * 27, 27), record(3, "Fish"));
    // The fourth name stands in record 5, at byte 108. Trimming changes nothing here, and the cut
    // takes the final "g".
    QCOMPARE(header.mid(4 * 27, 27), record(5, "Twenty-six characters lon"));
    QCOMPARE(header.mid(5 * 27, 27), record(6, ""));
    // Decoding takes the header back by position; missing records are empty.
    const CatalogCodec::Header decoded = CatalogCodec::decodeHeader(header.left(3 * 27 + 5));
    QCOMPARE(decoded.title, QString::fromLatin1(fixedBytes("Title", 25)));
    QCOMPARE(decoded.names[1], QString::fromLatin1(fixedBytes("Fish", 25)));
    QCOMPARE(decoded.names[2], QString());
    QVERIFY(CatalogCodec::canStore(QString::fromLatin1("\xe9t\xe9")));
    // The euro sign lies beyond Latin-1, so no single byte can stand for it.
    QVERIFY(!CatalogCodec::canStore(QStringLiteral("\u20ac")));
}

void CatalogFileTest::writeHeaderAndAppendAreByteExact()
{
    TempPlayFolder cwd;
    // There is no such file yet: writing a header is what creates a catalog, while an append needs
    // an existing one.
    QVERIFY(CatalogFile::writeHeader(cwd.folder(), "NEW.CAT", "A Title", SixNames));

    QByteArray expected = record(1, "A Title");
    for (int k = 0; k < 6; ++k)
        expected += record(static_cast<qint16>(k + 2), trimBlanks(SixNames[k]));
    QCOMPARE(expected.size(), 189);
    QCOMPARE(readBytes(cwd.filePath("NEW.CAT")), expected);

    // Categories 2 and 5 added alternately come back in the order added.
    QVERIFY(CatalogFile::appendPhrase(cwd.folder(), "NEW.CAT", 2, "Robin"));
    QVERIFY(CatalogFile::appendPhrase(cwd.folder(), "NEW.CAT", 5, " Oak with a leading blank"));
    // Too long a phrase is cut without an error, unlike one with a character that cannot be
    // stored, which failuresAreReported expects to be refused.
    QVERIFY(CatalogFile::appendPhrase(cwd.folder(), "NEW.CAT", 2, "A phrase far too long for the board"));
    QVERIFY(CatalogFile::appendPhrase(cwd.folder(), "NEW.CAT", 5, "Ash"));
    expected += record(9, "Robin") + record(12, " Oak with a leading blank")
                + record(9, "A phrase far too long for the board") + record(12, "Ash");
    QCOMPARE(readBytes(cwd.filePath("NEW.CAT")), expected);

    CatalogFile::StoredTexts phrases;
    QVERIFY(CatalogFile::readCategory(cwd.folder(), "NEW.CAT", 2, 8, phrases));
    QCOMPARE(texts(phrases), padded({"Robin", "A phrase far too long for"}));
    // The same StoredTexts is passed again. The second read has to replace the phrases of category
    // 2, not add to them.
    QVERIFY(CatalogFile::readCategory(cwd.folder(), "NEW.CAT", 5, 8, phrases));
    QCOMPARE(texts(phrases), padded({" Oak with a leading blank", "Ash"}));
}

void CatalogFileTest::writeHeaderKeepsThePhrases()
{
    TempPlayFolder cwd;
    const QByteArray original = readBytes(fixturePath("catalog/mixed.CAT"));
    writeBytes(cwd.filePath("OLD.CAT"), original);
    QVERIFY(CatalogFile::writeHeader(cwd.folder(), "OLD.CAT", "Renamed", SixNames));

    const QByteArray now = readBytes(cwd.filePath("OLD.CAT"));
    QCOMPARE(now.size(), original.size());
    // Everything behind byte 189 must stay as it was, down to the partial record at the end of the
    // fixture. Only the seven header records are exchanged.
    QCOMPARE(now.mid(189), original.mid(189));
    QCOMPARE(now.left(27), record(1, "Renamed"));
    QCOMPARE(now.mid(2 * 27, 27), record(3, "Fish"));
}

void CatalogFileTest::appendGoesBehindTheLastWholeRecord()
{
    TempPlayFolder cwd;
    // Seven header records and 11 stray bytes: the new phrase takes record 8.
    const QByteArray header = readBytes(fixturePath("catalog/mixed.CAT")).left(189);
    // 200 bytes hold 7 whole records, as 7 * 27 = 189. The new record is written at 189 over the
    // stray bytes and the file ends at 216.
    writeBytes(cwd.filePath("PART.CAT"), header + QByteArray(11, 'x'));
    QVERIFY(CatalogFile::appendPhrase(cwd.folder(), "PART.CAT", 6, "Added"));
    QCOMPARE(readBytes(cwd.filePath("PART.CAT")), header + record(13, "Added"));
}

void CatalogFileTest::failuresAreReported()
{
    TempPlayFolder cwd;
    CatalogFile::Header header;
    CatalogFile::StoredTexts phrases;
    const FileResult missing = CatalogFile::readHeader(cwd.folder(), "MISSING.CAT", header);
    QVERIFY(!missing.ok());
    QCOMPARE(missing.file, QStringLiteral("MISSING.CAT"));
    QVERIFY(!CatalogFile::readCategory(cwd.folder(), "MISSING.CAT", 1, 8, phrases));
    // An empty file name is refused like a missing file and does not stand for the folder.
    QVERIFY(!CatalogFile::readHeader(cwd.folder(), QString(), header));
    // Neither reading nor adding to a catalog that has gone makes one.
    const FileResult gone = CatalogFile::appendPhrase(cwd.folder(), "MISSING.CAT", 1, "P");
    QVERIFY(!gone.ok());
    // missing() tells a catalog that has gone apart from other failures.
    QVERIFY(gone.missing());
    QVERIFY(!QFile::exists(cwd.filePath("MISSING.CAT")));

    QVERIFY(!CatalogFile::writeHeader(cwd.folder(), "no/such/dir/X.CAT", "T", SixNames));
    QVERIFY(!CatalogFile::appendPhrase(cwd.folder(), "no/such/dir/X.CAT", 1, "P"));
    // A valid catalog, so that the refusals below can come from their arguments alone. Categories
    // run from 1 to 6.
    QVERIFY(CatalogFile::writeHeader(cwd.folder(), "X.CAT", "T", SixNames));
    QVERIFY(!CatalogFile::appendPhrase(cwd.folder(), "X.CAT", 0, "P"));
    QVERIFY(!CatalogFile::appendPhrase(cwd.folder(), "X.CAT", 7, "P"));
    // A character a byte cannot hold is refused, never stored as "?".
    const FileResult euro = CatalogFile::appendPhrase(cwd.folder(), "X.CAT", 1, QStringLiteral("10 \u20ac"));
    QVERIFY(!euro.ok());
    QVERIFY(!euro.problem.isEmpty());
    QVERIFY(!CatalogFile::writeHeader(cwd.folder(), "X.CAT", QStringLiteral("\u20ac"), SixNames));
    // Still a bare header: none of the refused calls added a 27-byte record or changed the length.
    QCOMPARE(QFileInfo(cwd.filePath("X.CAT")).size(), 189);
    // No other file is left either, so the failed writes leave no half-made or temporary files in
    // the folder.
    QCOMPARE(QDir(cwd.path()).entryList(QDir::Files), QStringList{"X.CAT"});
}

// Every file goes through the folder's door: a QFile that only carries a
// name is never opened by it, whatever the name says.
void CatalogFileTest::aFileTheFolderDidNotOpenIsRefused()
{
    TempPlayFolder cwd;
    QVERIFY(CatalogFile::writeHeader(cwd.folder(), "X.CAT", "T", SixNames));
    QVERIFY(CatalogFile::appendPhrase(cwd.folder(), "X.CAT", 1, "Dog"));
    const QByteArray before = readBytes(cwd.filePath("X.CAT"));
    // This object is given a path but is not opened. The overloads that take a QFile must return
    // an error and not open it themselves.
    QFile named(cwd.filePath("X.CAT"));
    CatalogFile::Header header;
    CatalogFile::StoredTexts phrases;
    qint64 changed = 0;
    // A braced list is evaluated from left to right, so the calls run in this order on the same
    // QFile.
    const FileResult results[] = {
        CatalogFile::readHeader(named, header),
        CatalogFile::readCategory(named, 1, 8, phrases),
        CatalogFile::scanRecords(named, 1, [](const char *, qint64, qint64) { return true; }),
        CatalogFile::appendPhrase(named, 1, "Added"),
        PhraseListFile::updatePhrase(named, 1, "Dog", "Cat", changed),
    };
    for (const FileResult &result : results) {
        QVERIFY(!result.ok());
        QVERIFY(!result.problem.isEmpty());
    }
    // The refusals leave no trace: the QFile is still closed, the output values are as they were
    // set up and the file has its old bytes.
    QVERIFY(!named.isOpen());
    QVERIFY(header.title.isEmpty());
    QVERIFY(phrases.empty());
    QCOMPARE(changed, 0);
    QCOMPARE(readBytes(cwd.filePath("X.CAT")), before);
}

void CatalogFileTest::whatIsNoCatalogIsRefusedWithoutWaiting_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << "fifo";
    QTest::newRow("a link to a pipe") << "link to fifo";
    QTest::newRow("a folder") << "folder";
}

void CatalogFileTest::whatIsNoCatalogIsRefusedWithoutWaiting()
{
    QFETCH(QString, kind);
    TempPlayFolder cwd;
    if (kind == u"folder") {
        QVERIFY(QDir(cwd.path()).mkdir("W.CAT"));
    } else if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(cwd.filePath("W.CAT")).constData(), 0600), 0);
    } else {
        // The pipe has no catalog extension; it is reached through the link W.CAT alone, so the
        // check must look at what the link leads to.
        QCOMPARE(::mkfifo(QFile::encodeName(cwd.filePath("pipe")).constData(), 0600), 0);
        QVERIFY(QFile::link(cwd.filePath("pipe"), cwd.filePath("W.CAT")));
    }
    // A pipe nobody writes to once kept Select Style and the editor waiting
    // for ever: each of these must come back, refused.
    HangGuard guard(20);
    CatalogFile::Header header;
    CatalogFile::StoredTexts phrases;
    const FileResult results[] = {
        CatalogFile::readHeader(cwd.folder(), "W.CAT", header),
        CatalogFile::readCategory(cwd.folder(), "W.CAT", 1, 8, phrases),
        CatalogFile::appendPhrase(cwd.folder(), "W.CAT", 1, "Added"),
        CatalogFile::writeHeader(cwd.folder(), "W.CAT", "Title", SixNames),
    };
    for (const FileResult &result : results) {
        QVERIFY(!result.ok());
        QCOMPARE(result.file, QStringLiteral("W.CAT"));
        QVERIFY(!result.problem.isEmpty());
    }
    // isFile follows links, so this also fails if the header write had put a regular file in place
    // of the pipe, the link or the folder.
    QVERIFY(!QFileInfo(cwd.filePath("W.CAT")).isFile());
}

void CatalogFileTest::writesNeverLeaveTheFolder_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("append") << "append";
    QTest::newRow("header rewrite") << "header";
}

void CatalogFileTest::writesNeverLeaveTheFolder()
{
    QFETCH(QString, writer);
    TempPlayFolder cwd;
    // A catalog that is a link to a file elsewhere (a shared archive could
    // hold one pointing at a start-up file of the shell).
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("profile");
    // Eight whole records, the size of a real catalog with one phrase. An append would land at
    // byte 216 and a header write on the first 189, so the refusal cannot come from an odd length.
    const QByteArray kept = QByteArray(27 * 8, 'k');
    {
        QFile file(outside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(kept), kept.size());
    }
    QVERIFY(QFile::link(outside, cwd.filePath("W.CAT")));
    const FileResult result = writer == u"append" ? CatalogFile::appendPhrase(cwd.folder(), "W.CAT", 1, "Planted")
                                                  : CatalogFile::writeHeader(cwd.folder(), "W.CAT", "Planted", SixNames);
    QVERIFY(!result.ok());
    // The fault is checked by kind, since another error, such as a failed open, would also leave
    // the outside file unchanged.
    QCOMPARE(result.fault, FileFault::OutsideFolder);
    QCOMPARE(readBytes(outside), kept);
    // The link itself must survive too. A rewrite that put a new file under the name W.CAT would
    // spare the target and still lose the link.
    QVERIFY(QFileInfo(cwd.filePath("W.CAT")).isSymLink());
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"profile"});
}

void CatalogFileTest::failedAppendsKeepWholeRecords_data()
{
    QTest::addColumn<QByteArray>("original");
    QByteArray header;
    for (int k = 1; k <= 7; ++k)
        header += record(static_cast<qint16>(k), QStringLiteral("Old %1").arg(k));
    const QByteArray phrases = record(8, "Robin") + record(9, "Oak");
    QTest::newRow("append to a catalog") << header + phrases;
    // Here the append writes over the 11 stray bytes, so a failure part of the way through meets a
    // file whose end was already incomplete.
    QTest::newRow("append over a partial tail") << header + phrases + QByteArray(11, 'x');
}

void CatalogFileTest::failedAppendsKeepWholeRecords()
{
    QFETCH(QByteArray, original);
    TempPlayFolder cwd;
    // Collects over all calls of the lambda whether a failure came without a text. QVERIFY cannot
    // be used inside, because it returns without a value and the lambda returns bool.
    bool silent = false;
    checkWriteFailures(cwd.filePath("F.CAT"), original, CatalogFile::RecordLength, [&](QFile &device) {
        // Uses the overload that takes the device handed in by the helper, not a folder and a
        // name, so the write goes to that very QFile.
        const FileResult result = CatalogFile::appendPhrase(device, 3, "Appended");
        silent = silent || (!result.ok() && result.problem.isEmpty());
        return result.ok();
    });
    QVERIFY2(!silent, "a failure came back without a reason");
}

void CatalogFileTest::failedHeaderWritesKeepTheCatalog_data()
{
    QTest::addColumn<QByteArray>("original");  // empty: no catalog yet
    QByteArray header;
    for (int k = 1; k <= 7; ++k)
        header += record(static_cast<qint16>(k), QStringLiteral("Old %1").arg(k));
    QTest::newRow("header into a new file") << QByteArray();
    QTest::newRow("header over a catalog") << header + record(8, "Robin") + record(9, "Oak");
    // 60 bytes are two whole records and 6 bytes of a third: a header write that has to lengthen
    // the file and not just replace its start.
    QTest::newRow("header over a short file") << header.left(60);
}

void CatalogFileTest::failedHeaderWritesKeepTheCatalog()
{
    QFETCH(QByteArray, original);
    TempPlayFolder cwd;
    // This write goes by folder and name, so no device is passed in. The lambda hands the problem
    // text back through reason and the success through its return value.
    checkReplaceFailures(cwd.filePath("F.CAT"), original, [&](QString &reason) {
        const FileResult result = CatalogFile::writeHeader(cwd.folder(), "F.CAT", "New title", SixNames);
        reason = result.problem;
        return result.ok();
    });
}

// Stands inside the namespace so that the class can be named without a qualifier.
QUIBBETS_TEST_GUILESS_MAIN(CatalogFileTest)
} // namespace catalog_file_test
#include "catalog_file_test.moc"
