/*
 * Checks reading, listing, writing and appending of catalogs, down to the exact bytes. A catalog
 * here is a run of 27-byte records, a two-byte code and 25 bytes of text: seven header records for
 * the title and six category names, then the phrases from record 8 on. Expected bytes come from
 * the local record helper or from fixture files, and phrases read back are compared at their full
 * stored width. Tests that write do so inside a temporary working directory, so plain names such
 * as NEW.CAT are enough.
 */
#include "catalog/catalog_file.h"
#include "state/game_state.h"
#include "platform/fixed_text.h"

#include "temp_cwd.h"
#include "write_failures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// The code goes low byte first whatever the byte order of the machine: 9 becomes the bytes 09 00.
// The 25 bytes of text behind it bring the record to 27.
QByteArray record(qint16 code, const QString &text)
{
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(code & 0xff);
    bytes[1] = static_cast<char>((code >> 8) & 0xff);
    return bytes + fixedBytes(text, 25);
}

QStringList texts(const CatalogFile::StoredTexts &phrases)
{
    QStringList list;
    for (int i = 0; i < phrases.size(); ++i)
        list.append(phrases.text(i));
    return list;
}

// Stored texts come back at full width, so an expected "TWO A" has to be brought to 25 characters
// before it equals what was read.
QStringList padded(const QStringList &list)
{
    QStringList out;
    for (const QString &s : list)
        out.append(QString::fromLatin1(fixedBytes(s, 25)));
    return out;
}

// The names probe the field width and the blanks: one has blanks on both sides, one fills the 25
// bytes exactly, one is a character too long and one is empty.
const std::array<QString, 6> SixNames = {QStringLiteral("Birds"), QStringLiteral("  Fish  "),
                                         QStringLiteral("Exactly twenty-five chars"),
                                         QStringLiteral("Twenty-six characters long"),
                                         QString(), QStringLiteral("Trees")};

} // namespace

class CatalogFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readCategory_data();
    void readCategory();
    void readHeader_data();
    void readHeader();
    void listsCatalogsByNameWhateverTheCase();
    void writeHeaderAndAppendAreByteExact();
    void writeHeaderKeepsThePhrases();
    void appendGoesBehindTheLastWholeRecord();
    void failuresAreReported();
    void failedWritesKeepWholeRecords_data();
    void failedWritesKeepWholeRecords();
};

void CatalogFileTest::readCategory_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("firstRecord");
    QTest::addColumn<QStringList>("expected");

    // mixed.CAT: codes outside 8 to 13 are skipped, repeats and a leading
    // blank are kept in file order, the partial record at the end is never read.
    QTest::newRow("category 1") << 1 << 8 << QStringList{"ONE A", " ONE B", "ONE A"};
    // The code of a phrase is its category plus 7, so category 2 collects code 9 and category 6
    // collects code 13.
    QTest::newRow("category 2") << 2 << 8 << QStringList{"TWO A", "TWO B"};
    QTest::newRow("category 3 empty") << 3 << 8 << QStringList{};
    QTest::newRow("category 5") << 5 << 8 << QStringList{"FIVE A"};
    QTest::newRow("category 6") << 6 << 8 << QStringList{"SIX A"};
    // Starting at record 1 also meets the header record whose code is 9.
    QTest::newRow("category 2 from record 1") << 2 << 1 << QStringList{"Bravo", "TWO A", "TWO B"};
    // A start behind record 8 counts too: the first "ONE A" lies before record 14 and is missing
    // from the result.
    QTest::newRow("category 1 from record 14") << 1 << 14 << QStringList{" ONE B", "ONE A"};
    // By the same sum 0 and 7 would stand for codes 7 and 14, which belong to no category. Reading
    // them still succeeds, with an empty result.
    QTest::newRow("no category 0") << 0 << 1 << QStringList{};
    QTest::newRow("no category 7") << 7 << 1 << QStringList{};
}

void CatalogFileTest::readCategory()
{
    QFETCH(int, category);
    QFETCH(int, firstRecord);
    QFETCH(QStringList, expected);

    CatalogRecord buffer;
    CatalogFile::StoredTexts phrases;
    // Filled in beforehand to show that reading replaces the old contents; if it appended to them,
    // even the rows that expect nothing would fail.
    phrases.offsets = {0, 27};  // whatever was there before goes
    QVERIFY(CatalogFile::readCategory(fixturePath("catalog/mixed.CAT"), category, firstRecord, buffer, phrases));
    QCOMPARE(texts(phrases), padded(expected));
}

void CatalogFileTest::readHeader_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("names");

    // Header records are taken by position whatever their codes say.
    QTest::newRow("codes off their positions")
        << "catalog/mixed.CAT" << "Odd Codes"
        << padded({"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot Foxtrot Foxtrot X"});
    // Names whose records the file does not reach come back as empty strings, not as 25 characters
    // of padding, which is why the last four are added outside padded().
    QTest::newRow("short file") << "catalog/short.cat" << "Short One"
                                << (padded({"First", "Second"}) << "" << "" << "" << "");
}

void CatalogFileTest::readHeader()
{
    QFETCH(QString, fixture);
    QFETCH(QString, title);
    QFETCH(QStringList, names);

    CatalogRecord buffer;
    CatalogFile::Header header;
    QVERIFY(CatalogFile::readHeader(fixturePath(fixture), buffer, header));
    QCOMPARE(header.title, QString::fromLatin1(fixedBytes(title, 25)));
    QCOMPARE(QStringList(header.names.begin(), header.names.end()), names);
}

// Seven entries go in and four come out: the suffix has to be .cat in some mix of cases, so
// notes.txt and e.CATS drop out, and f.CAT does because it is a directory.
void CatalogFileTest::listsCatalogsByNameWhateverTheCase()
{
    TempCwd cwd;
    const QByteArray mixed = readBytes(fixturePath("catalog/mixed.CAT"));
    writeBytes("b.CAT", mixed);
    writeBytes("a.cat", readBytes(fixturePath("catalog/short.cat")));
    writeBytes("C.Cat", record(1, "Third"));
    // An empty file is still listed as readable; its title is an empty string.
    writeBytes("d.CAT", {});
    writeBytes("notes.txt", mixed);
    writeBytes("e.CATS", mixed);
    QVERIFY(QDir().mkdir("f.CAT"));

    CatalogRecord buffer;
    const auto listings = CatalogFile::listCatalogs(cwd.path(), buffer);
    QStringList names;
    QStringList titles;
    for (const auto &listing : listings) {
        QVERIFY(listing.readable);
        names.append(listing.fileName);
        titles.append(listing.title);
    }
    // The order ignores case as well. Sorted by character code, "C.Cat" would come before "a.cat".
    QCOMPARE(names, (QStringList{"a.cat", "b.CAT", "C.Cat", "d.CAT"}));
    QCOMPARE(titles, (padded({"Short One", "Odd Codes", "Third"}) << QString()));
}

void CatalogFileTest::writeHeaderAndAppendAreByteExact()
{
    TempCwd cwd;
    CatalogRecord buffer;
    QVERIFY(CatalogFile::writeHeader("NEW.CAT", buffer, "A Title", SixNames));

    QByteArray expected = record(1, "A Title");
    // Header codes equal record positions: the title has 1, so name k of the array, counted from
    // 0, gets k + 2, up to 7 for the last.
    for (int k = 0; k < 6; ++k)
        expected += record(static_cast<qint16>(k + 2), SixNames[k]);
    QCOMPARE(expected.size(), 189);
    QCOMPARE(readBytes("NEW.CAT"), expected);

    // Categories 2 and 5 added alternately come back in the order added.
    QVERIFY(CatalogFile::appendPhrase("NEW.CAT", buffer, 2, "Robin"));
    QVERIFY(CatalogFile::appendPhrase("NEW.CAT", buffer, 5, " Oak with a leading blank"));
    // Only the first 25 of these 35 characters are kept, which ends the stored phrase right after
    // "for".
    QVERIFY(CatalogFile::appendPhrase("NEW.CAT", buffer, 2, "A phrase far too long for the board"));
    QVERIFY(CatalogFile::appendPhrase("NEW.CAT", buffer, 5, "Ash"));
    // Appending puts the records in the order of the calls, not grouped by category: codes 9, 12,
    // 9, 12.
    expected += record(9, "Robin") + record(12, " Oak with a leading blank")
                + record(9, "A phrase far too long for the board") + record(12, "Ash");
    QCOMPARE(readBytes("NEW.CAT"), expected);

    CatalogFile::StoredTexts phrases;
    QVERIFY(CatalogFile::readCategory("NEW.CAT", 2, 8, buffer, phrases));
    QCOMPARE(texts(phrases), padded({"Robin", "A phrase far too long for"}));
    QVERIFY(CatalogFile::readCategory("NEW.CAT", 5, 8, buffer, phrases));
    QCOMPARE(texts(phrases), padded({" Oak with a leading blank", "Ash"}));
}

// Rewriting the header of an existing catalog changes the first 7 * 27 = 189 bytes in place of the
// old ones; the size and the bytes from 189 on stay as they were.
void CatalogFileTest::writeHeaderKeepsThePhrases()
{
    TempCwd cwd;
    const QByteArray original = readBytes(fixturePath("catalog/mixed.CAT"));
    writeBytes("OLD.CAT", original);
    CatalogRecord buffer;
    QVERIFY(CatalogFile::writeHeader("OLD.CAT", buffer, "Renamed", SixNames));

    const QByteArray now = readBytes("OLD.CAT");
    QCOMPARE(now.size(), original.size());
    QCOMPARE(now.mid(189), original.mid(189));
    QCOMPARE(now.left(27), record(1, "Renamed"));
    // Record 3 starts at byte 54 and holds the second name, with its blanks on both sides kept.
    QCOMPARE(now.mid(2 * 27, 27), record(3, "  Fish  "));
}

void CatalogFileTest::appendGoesBehindTheLastWholeRecord()
{
    TempCwd cwd;
    // Seven header records and 11 stray bytes: the new phrase takes record 8.
    const QByteArray header = readBytes(fixturePath("catalog/mixed.CAT")).left(189);
    writeBytes("PART.CAT", header + QByteArray(11, 'x'));
    CatalogRecord buffer;
    QVERIFY(CatalogFile::appendPhrase("PART.CAT", buffer, 6, "Added"));
    // Of the 200 bytes, 200 / 27 gives 7 whole records, so the new one starts at byte 189. Its 27
    // bytes cover the 11 stray ones, and none of them is left.
    QCOMPARE(readBytes("PART.CAT"), header + record(13, "Added"));
}

void CatalogFileTest::failuresAreReported()
{
    TempCwd cwd;
    CatalogRecord buffer;
    CatalogFile::Header header;
    CatalogFile::StoredTexts phrases;
    QVERIFY(!CatalogFile::readHeader("MISSING.CAT", buffer, header));
    QVERIFY(!CatalogFile::readCategory("MISSING.CAT", 1, 8, buffer, phrases));
    QVERIFY(!CatalogFile::readHeader(QString(), buffer, header));
    // Reading never creates a catalog.
    QVERIFY(!QFile::exists("MISSING.CAT"));

    QVERIFY(!CatalogFile::writeHeader("no/such/dir/X.CAT", buffer, "T", SixNames));
    QVERIFY(!CatalogFile::appendPhrase("no/such/dir/X.CAT", buffer, 1, "P"));
    QVERIFY(CatalogFile::writeHeader("X.CAT", buffer, "T", SixNames));
    // The categories just outside 1 to 6 are refused before anything is written, as the unchanged
    // size below shows.
    QVERIFY(!CatalogFile::appendPhrase("X.CAT", buffer, 0, "P"));
    QVERIFY(!CatalogFile::appendPhrase("X.CAT", buffer, 7, "P"));
    QCOMPARE(QFileInfo("X.CAT").size(), 189);
}

void CatalogFileTest::failedWritesKeepWholeRecords_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QByteArray>("original");
    QByteArray header;
    for (int k = 1; k <= 7; ++k)
        header += record(static_cast<qint16>(k), QStringLiteral("Old %1").arg(k));
    const QByteArray phrases = record(8, "Robin") + record(9, "Oak");
    QTest::newRow("header into a new file") << "header" << QByteArray();
    QTest::newRow("header over a catalog") << "header" << header + phrases;
    // Sixty bytes are two whole records and 6 bytes of a third, so the header has to replace a
    // torn record and extend the file.
    QTest::newRow("header over a short file") << "header" << header.left(60);
    QTest::newRow("append to a catalog") << "append" << header + phrases;
    QTest::newRow("append over a partial tail") << "append" << header + phrases + QByteArray(11, 'x');
}

void CatalogFileTest::failedWritesKeepWholeRecords()
{
    QFETCH(QString, writer);
    QFETCH(QByteArray, original);
    TempCwd cwd;
    CatalogRecord buffer;
    // The header is all or nothing: seven records in one piece.
    const int length = writer == u"header" ? 7 * CatalogFile::RecordLength : CatalogFile::RecordLength;
    // The writer works on the device it is handed instead of opening F.CAT by name, which lets the
    // helper choose the device and see from the returned bool whether the write was reported as
    // good.
    checkWriteFailures(QStringLiteral("F.CAT"), original, length, [&](QIODevice &device) {
                           if (writer == u"header")
                               return CatalogFile::writeHeader(device, buffer, "New title", SixNames);
                           return CatalogFile::appendPhrase(device, buffer, 3, "Appended");
                       });
}

QTEST_GUILESS_MAIN(CatalogFileTest)
#include "catalog_file_test.moc"
