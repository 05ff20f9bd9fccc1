/*
 * Checks the editing of phrases in catalogs and the export of phrases to a text file, byte for
 * byte. The tests write a small catalog built from the helpers, make one call or a few, and
 * compare the whole file with bytes derived from the same helpers. Two kinds of writers are told
 * apart when writes fail: those that work in place on an open file, and those tested by file name
 * for keeping the old catalog. Calls report trouble through their result and a reason text.
 */
#include "catalog/phrase_list_file.h"
#include "state/records.h"

#include "temp_cwd.h"
#include "write_failures.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

namespace {

QByteArray record(qint16 code, const QByteArray &text)
{
    return int16Bytes({code}) + text.leftJustified(25, ' ', true);
}

// Seven records of 27 bytes, 189 in all, with codes 1 to 7 in order; the first phrase is therefore
// record 8.
QByteArray header()
{
    QByteArray bytes = record(1, "The World");
    const char *names[] = {"Animals", "Plants", "Places", "Food", "Sports", "Music"};
    for (int k = 0; k < 6; ++k)
        bytes += record(static_cast<qint16>(k + 2), names[k]);
    return bytes;
}

// Category 1 (code 8) holds "Cat" twice and " Dog" with a leading blank;
// category 3 (code 10) holds "Cat" too; record 12 carries a code of no category.
QByteArray fixture()
{
    // The phrases are records 8 to 13. "Cat" is in 8 and 11 for category 1, in 9 for category 3
    // and in 12 under code 14; " Dog" is 10 and "Fern" is 13. The numbers in the tests below
    // depend on this order.
    return header() + record(8, "Cat") + record(10, "Cat") + record(8, " Dog") + record(8, "Cat")
           + record(14, "Cat") + record(9, "Fern");
}

// Record numbers count from 1, as in the tests: record 8 starts at byte 7 * 27 = 189.
QByteArray recordsOf(const QByteArray &bytes, std::initializer_list<int> numbers)
{
    QByteArray out;
    for (int n : numbers)
        out += bytes.mid((n - 1) * 27, 27);
    return out;
}

} // namespace

class PhraseListFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before each test function and data row, so W.CAT from one row cannot be met
    // by the next.
    void init() { m_cwd = std::make_unique<TempCwd>(); }
    // Runs after a failed test as well; the directory object ends here and not with the test
    // class.
    void cleanup() { m_cwd.reset(); }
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
    void failedInPlaceWritesKeepWholeRecords_data();
    void failedInPlaceWritesKeepWholeRecords();
    void failedReplacementsKeepTheCatalog_data();
    void failedReplacementsKeepTheCatalog();

private:
    std::unique_ptr<TempCwd> m_cwd;
    // Unlike the directory, the buffer is not renewed between tests.
    CatalogRecord m_buffer;
};

void PhraseListFileTest::appendWritesOneRecordBehindTheLast()
{
    // A trailing partial record is left where it is; the new one follows the last whole record.
    writeBytes("W.CAT", fixture() + "xyz");
    QString reason;
    QVERIFY(PhraseListFile::appendPhraseToFile("W.CAT", m_buffer, 3, "  Owl mixed Case", reason));
    // The 13 whole records end at byte 351, and the new record starts there and covers the three
    // stray bytes. Category 3 gives code 10; leading blanks and case are stored as passed in.
    QCOMPARE(readBytes("W.CAT"), fixture() + record(10, "  Owl mixed Case"));
}

void PhraseListFileTest::updateChangesFirstMatchOnly_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("changedRecord");  // 0: none

    QTest::newRow("duplicate: first in file order") << 1 << "Cat" << 8;
    QTest::newRow("other category's copy") << 3 << "Cat" << 9;
    // Blanks around a phrase do not count when it is looked up: "Dog" and "  Dog " both find the
    // stored " Dog". Case does, so "cat" finds nothing.
    QTest::newRow("stored with leading blank") << 1 << "Dog" << 10;
    QTest::newRow("held with blanks around") << 1 << "  Dog " << 10;
    QTest::newRow("case counts") << 1 << "cat" << 0;
    // Category 2 holds only "Fern"; the copies of "Cat" elsewhere are not taken for it.
    QTest::newRow("no such phrase") << 2 << "Cat" << 0;
}

void PhraseListFileTest::updateChangesFirstMatchOnly()
{
    QFETCH(int, category);
    QFETCH(QString, held);
    QFETCH(int, changedRecord);
    writeBytes("W.CAT", fixture());
    QString reason;
    // The result is the number of the changed record, counted from 1 over the whole file including
    // the header, or 0 when nothing matched.
    QCOMPARE(PhraseListFile::updatePhraseInFile("W.CAT", m_buffer, category, held, " New one", reason),
             qint64(changedRecord));
    QByteArray expected = fixture();
    // Only the text changes, not the two code bytes before it. For record 8 that is 7 * 27 + 2 =
    // 191, and 25 bytes from there. The leading blank of the new phrase is kept.
    if (changedRecord > 0)
        expected.replace((changedRecord - 1) * 27 + 2, 25, QByteArray(" New one").leftJustified(25));
    QCOMPARE(readBytes("W.CAT"), expected);
}

void PhraseListFileTest::deleteDropsEveryMatch_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("dropped");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray all = fixture();
    // Records 8 and 11 go. The "Cat" of category 3 in record 9 and the one under code 14 in record
    // 12 stay, and so does the order of the rest.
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
    writeBytes("W.CAT", fixture());
    QString reason;
    // Here the result is a count of dropped records, not a record number as for an update.
    QCOMPARE(PhraseListFile::deletePhraseFromFile("W.CAT", category, held, reason), qint64(dropped));
    QCOMPARE(readBytes("W.CAT"), expected);
    // No helper file may remain beside the catalog after a deletion.
    QCOMPARE(QDir().entryList(QDir::Files), QStringList{"W.CAT"});
}

void PhraseListFileTest::deleteWithoutMatchLeavesFileAlone()
{
    writeBytes("W.CAT", fixture() + "xyz");
    QString reason;
    QCOMPARE(PhraseListFile::deletePhraseFromFile("W.CAT", 1, "cat", reason), qint64(0));
    // With nothing to delete, even the partial record at the end stays.
    QCOMPARE(readBytes("W.CAT"), fixture() + "xyz");
}

void PhraseListFileTest::newCatalogIsSevenRecords()
{
    QString reason;
    // Blanks around the title and the names are removed before they are stored, unlike the leading
    // blanks of phrases.
    QVERIFY(PhraseListFile::writeHeaderToFile("W.CAT", m_buffer, "  The World ",
                                              {"Animals", " Plants", "Places ", "Food", "Sports", "Music"}, reason));
    QCOMPARE(readBytes("W.CAT"), header());
    QCOMPARE(readBytes("W.CAT").size(), 189);
}

void PhraseListFileTest::headerRewriteKeepsPhrases()
{
    writeBytes("W.CAT", fixture() + "xyz");
    QString reason;
    const QString longTitle = "A title that runs past the end";
    QVERIFY(PhraseListFile::writeHeaderToFile("W.CAT", m_buffer, longTitle,
                                              {"Beasts", "Plants", "Places", "Food", "Sports", "Music"}, reason));
    QByteArray expected = fixture() + "xyz";
    // The title is 30 characters long and is cut after 25, in the middle of "the". Only the title
    // and the first name differ from the old header, so two replacements are enough; the stray
    // bytes at the end stay.
    expected.replace(0, 27, record(1, "A title that runs past th"));
    expected.replace(27, 27, record(2, "Beasts"));
    QCOMPARE(readBytes("W.CAT"), expected);
}

void PhraseListFileTest::exportAppendsAndNeverTruncates()
{
    writeBytes("Tempered.TXT", "earlier\r\n");
    const QStringList phrases{QString("ant").leftJustified(25), QString(" Bee").leftJustified(25)};
    QString reason;
    QVERIFY(PhraseListFile::exportPhrasesToFile("Tempered.TXT", phrases, reason));
    QVERIFY(PhraseListFile::exportPhrasesToFile("Tempered.TXT", phrases, reason));
    // Each phrase becomes a line of 25 characters with its trailing blanks, then CR LF. The second
    // export adds the same lines again instead of replacing the first ones.
    const QByteArray run = QByteArray("ant").leftJustified(25) + "\r\n" + QByteArray(" Bee").leftJustified(25) + "\r\n";
    QCOMPARE(readBytes("Tempered.TXT"), "earlier\r\n" + run + run);
}

void PhraseListFileTest::missingCatalogIsNotCreated()
{
    QString reason;
    QVERIFY(!PhraseListFile::appendPhraseToFile("GONE.CAT", m_buffer, 1, "Cat", reason));
    QVERIFY(!reason.isEmpty());
    // A catalog that cannot be opened gives -1, which keeps it apart from 0 for a phrase that was
    // not found.
    QCOMPARE(PhraseListFile::updatePhraseInFile("GONE.CAT", m_buffer, 1, "Cat", "Dog", reason), qint64(-1));
    QCOMPARE(PhraseListFile::deletePhraseFromFile("GONE.CAT", 1, "Cat", reason), qint64(-1));
    QVERIFY(QDir().entryList(QDir::Files).isEmpty());
}

void PhraseListFileTest::failedInPlaceWritesKeepWholeRecords_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<int>("recordLength");

    QTest::newRow("add") << "add" << "W.CAT" << fixture() << 27;
    QTest::newRow("add over a partial tail") << "add" << "W.CAT" << fixture() + "xyz" << 27;
    QTest::newRow("update") << "update" << "W.CAT" << fixture() << 27;
    // The export is one piece: every earlier byte stays, and either all the
    // new lines follow or none.
    const QByteArray earlier = QByteArray(" earlier").leftJustified(25) + "\r\n" + "no line end";
    // The earlier text is 27 + 11 = 38 bytes and two new lines add 2 * 27 = 54, so the one piece
    // is 92 bytes long.
    QTest::newRow("export") << "export" << "Tempered.TXT" << earlier << int(earlier.size() + 2 * 27);
    QTest::newRow("export to a new file") << "export" << "Tempered.TXT" << QByteArray() << 2 * 27;
}

void PhraseListFileTest::failedInPlaceWritesKeepWholeRecords()
{
    QFETCH(QString, writer);
    QFETCH(QString, file);
    QFETCH(QByteArray, original);
    QFETCH(int, recordLength);
    // Kept outside the writer because the helper gets only the bool; a failure with an empty
    // reason is remembered here and checked after the runs.
    bool silentFailure = false;
    checkWriteFailures(file, original, recordLength, [&](QFile &device) {
        QString reason;
        bool ok = false;
        if (writer == u"add")
            ok = PhraseListFile::appendPhraseToFile(device, m_buffer, 2, " Added", reason);
        else if (writer == u"update")
            ok = PhraseListFile::updatePhraseInFile(device, m_buffer, 1, "Dog", "Wolf", reason) == 10;
        else
            ok = PhraseListFile::exportPhrasesToFile(device, {"Ant", " Bee"}, reason);
        silentFailure = silentFailure || (!ok && reason.isEmpty());
        return ok;
    });
    QVERIFY2(!silentFailure, "a failure came back without a reason");
}

void PhraseListFileTest::failedReplacementsKeepTheCatalog_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QByteArray>("original");  // empty: no catalog yet

    QTest::newRow("delete") << "delete" << fixture() + "xyz";
    // Both phrases match, so a successful deletion leaves a file of just 189 bytes.
    QTest::newRow("delete leaving only the header") << "delete" << header() + record(8, "Cat") + record(8, "Cat");
    QTest::newRow("header rewrite") << "header" << fixture() + "xyz";
    // Forty bytes are one whole record and 13 bytes of the next.
    QTest::newRow("header of a short file") << "header" << header().left(40);
    QTest::newRow("new catalog") << "header" << QByteArray();
}

void PhraseListFileTest::failedReplacementsKeepTheCatalog()
{
    QFETCH(QString, writer);
    QFETCH(QByteArray, original);
    checkReplaceFailures("W.CAT", original, [&](QString &reason) {
        // The delete rows all hold "Cat" in category 1, so a result of 0 would be as wrong as -1
        // and is not passed on as success.
        if (writer == u"delete")
            return PhraseListFile::deletePhraseFromFile("W.CAT", 1, "Cat", reason) > 0;
        return PhraseListFile::writeHeaderToFile("W.CAT", m_buffer, "New title",
                                                 {"A", "B", "C", "D", "E", "F"}, reason);
    });
}

QTEST_GUILESS_MAIN(PhraseListFileTest)
#include "phrase_list_file_test.moc"
