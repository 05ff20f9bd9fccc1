/*
 * Runs the catalog maker as a separate process on a small text file and judges it by its exit
 * code, its error output and the file it leaves. Input and output go by relative names, so a
 * TempCwd has to be alive around each run. One test compares a whole catalog byte for byte; the
 * other feeds faulty input and expects a complaint and an untouched old catalog.
 */
#include "temp_cwd.h"

#include "quibbets_test.h"

#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// The last argument of leftJustified cuts longer text, so a record is 27 bytes whatever the length
// of the text.
QByteArray record(qint16 code, const QByteArray &text)
{
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(code & 0xff);
    bytes[1] = static_cast<char>((code >> 8) & 0xff);
    return bytes + text.leftJustified(25, ' ', true);
}

// There is no title line, so a row can put its own in front or leave it out. Lines added at the
// end fall into category Six.
const QByteArray SixCategories = "category: One\nAlpha\n"
                                 "category: Two\nBravo\n"
                                 "category: Three\nCharlie\n"
                                 "category: Four\nDelta\n"
                                 "category: Five\nEcho\n"
                                 "category: Six\nFoxtrot\n";

// An exit code of -1 stands for a run that did not end by itself: it crashed, failed to start or
// took longer than 30 seconds.
struct Run
{
    int exitCode = -1;
    QString error;
};

Run makeCatalog(const QByteArray &input)
{
    writeBytes("in.txt", input);
    QProcess process;
    process.start(QStringLiteral(MAKE_CATALOG_PATH), {"in.txt", "OUT.CAT"});
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

class MakeCatalogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesTheCatalog();
    void refusesFaultyInput_data();
    void refusesFaultyInput();
};

void MakeCatalogTest::writesTheCatalog()
{
    TempCwd cwd;
    // A stale catalog of the same name is replaced as a whole.
    writeBytes("OUT.CAT", QByteArray(27 * 20, 'z'));
    // The layout is loose on purpose: a comment, an empty line, blanks around texts and both kinds
    // of line end. None of it may reach the records.
    const QByteArray input = "# comment\n\ntitle:   My Catalog  \r\n"
                             "category: One\n  Alpha  \nSecond one\r\n"
                             "category: Two\nBravo\n"
                             "category: Three\nCharlie\n"
                             "category: Four\nDelta\n"
                             "category: Five\nEcho\n"
                             "category: Exactly twenty-five chars\nExactly twenty-five chars\n";
    const Run run = makeCatalog(input);
    QCOMPARE(run.error, QString());
    QCOMPARE(run.exitCode, 0);

    // The input has seven phrases for six categories; both of category One carry code 8, in input
    // order.
    QByteArray expected = record(1, "My Catalog") + record(2, "One") + record(3, "Two") + record(4, "Three")
                          + record(5, "Four") + record(6, "Five") + record(7, "Exactly twenty-five chars")
                          + record(8, "Alpha") + record(8, "Second one") + record(9, "Bravo")
                          + record(10, "Charlie") + record(11, "Delta") + record(12, "Echo")
                          + record(13, "Exactly twenty-five chars");
    QCOMPARE(readBytes("OUT.CAT"), expected);
    QVERIFY(!QFile::exists("OUT.CAT.part"));
}

void MakeCatalogTest::refusesFaultyInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("complaint");

    QTest::newRow("phrase of 26 characters")
        << QByteArray("title: T\n" + SixCategories + "Twenty-six characters long\n") << "26 characters";
    // Cutting at the last "category:" drops Six together with its phrase and leaves five complete
    // categories.
    QTest::newRow("five categories")
        << QByteArray("title: T\n" + SixCategories.left(SixCategories.lastIndexOf("category:"))) << "exactly 6";
    QTest::newRow("seven categories")
        << QByteArray("title: T\n" + SixCategories + "category: Seven\nGolf\n") << "exactly 6";
    // Without "Charlie" the line for Three is followed directly by the one for Four.
    QTest::newRow("category without phrases")
        << QByteArray("title: T\n" + SixCategories).replace("Charlie\n", "") << "\"Three\" has no phrases";
    QTest::newRow("phrase without a letter")
        << QByteArray("title: T\n" + SixCategories + "1,234 - 56\n") << "no letter";
    QTest::newRow("no title") << SixCategories << "no \"title:\"";
    QTest::newRow("title too long")
        << QByteArray("title: Twenty-six characters long\n" + SixCategories) << "title";
    // The two escaped bytes are one accented letter in UTF-8, both above the ASCII range.
    QTest::newRow("not plain ASCII")
        << QByteArray("title: T\n" + SixCategories + "Caf\xc3\xa9\n") << "ASCII";
    QTest::newRow("phrase before a category")
        << QByteArray("title: T\nStray\n" + SixCategories) << "before the first";
}

void MakeCatalogTest::refusesFaultyInput()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, complaint);

    TempCwd cwd;
    const QByteArray old = QByteArray(27 * 7, 'o');
    writeBytes("OUT.CAT", old);
    const Run run = makeCatalog(input);
    // Not just unequal to 0: the -1 of a crash or timeout must not pass for a refusal.
    QVERIFY(run.exitCode > 0);
    QVERIFY2(run.error.contains(complaint), qPrintable(run.error));
    // A failed run leaves the old catalog as it was.
    QCOMPARE(readBytes("OUT.CAT"), old);
    QVERIFY(!QFile::exists("OUT.CAT.part"));
}

QUIBBETS_TEST_GUILESS_MAIN(MakeCatalogTest)
#include "make_catalog_test.moc"
