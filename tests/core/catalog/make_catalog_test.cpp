/*
 * Runs the catalog-making tool as a separate process and checks the bytes it writes, its exit code
 * and its error text. makeCatalog puts the input into a temporary folder and returns a Run, and
 * record builds the expected records. Good input must give an exact catalog; faulty input must
 * leave an existing OUT.CAT untouched. One test runs no tool and reads the sample catalogs of the
 * build instead.
 */
#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QFile>
#include <QProcess>
#include <QTest>

// The helpers and the class stand in a namespace of their own: the folder's
// files are compiled together, and helpers of the same name elsewhere in the
// folder must not meet these.
namespace make_catalog_test {

namespace {

// A record is a two-byte code, low byte first, and 25 bytes of text padded with blanks: code 8
// gives 08 00. The last argument of leftJustified cuts longer text, so the result stays at 27
// bytes.
QByteArray record(qint16 code, const QByteArray &text)
{
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(code & 0xff);
    bytes[1] = static_cast<char>((code >> 8) & 0xff);
    return bytes + text.leftJustified(25, ' ', true);
}

// Holds no title, so the tests put one in front. It ends inside the sixth category, so a line
// appended to it is read as another phrase of Six.
const QByteArray SixCategories = "category: One\nAlpha\n"
                                 "category: Two\nBravo\n"
                                 "category: Three\nCharlie\n"
                                 "category: Four\nDelta\n"
                                 "category: Five\nEcho\n"
                                 "category: Six\nFoxtrot\n";

struct Run
{
    int exitCode = -1;
    QString error;
};

Run makeCatalog(const TempPlayFolder &cwd, const QByteArray &input)
{
    writeBytes(cwd.filePath("in.txt"), input);
    QProcess process;
    // The tool takes the names as a player types them, in a folder of its own.
    process.setWorkingDirectory(cwd.path());
    process.start(QStringLiteral(MAKE_CATALOG_PATH), {"in.txt", "OUT.CAT"});
    // Also false when the tool could not start. The default Run then carries exit code -1, which
    // the success tests and the refusal test both reject.
    if (!process.waitForFinished(30000))
        return {};
    // The exit code has no meaning after a crash, so that case is reported as -1 too.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

class MakeCatalogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesTheCatalog();
    void storesAccentsAsLatin1();
    void samplesKeepTheirAccents_data();
    void samplesKeepTheirAccents();
    void refusesFaultyInput_data();
    void refusesFaultyInput();
};

void MakeCatalogTest::writesTheCatalog()
{
    TempPlayFolder cwd;
    // A stale catalog of the same name is replaced as a whole.
    writeBytes(cwd.filePath("OUT.CAT"), QByteArray(27 * 20, 'z'));
    // Mixes a comment, a blank line, both kinds of line ending and blanks around the title and a
    // phrase. The last category and its phrase are 25 characters long, the most a record holds.
    const QByteArray input = "# comment\n\ntitle:   My Catalog  \r\n"
                             "category: One\n  Alpha  \nSecond one\r\n"
                             "category: Two\nBravo\n"
                             "category: Three\nCharlie\n"
                             "category: Four\nDelta\n"
                             "category: Five\nEcho\n"
                             "category: Exactly twenty-five chars\nExactly twenty-five chars\n";
    const Run run = makeCatalog(cwd, input);
    QCOMPARE(run.error, QString());
    QCOMPARE(run.exitCode, 0);

    // The title has code 1, the categories 2 to 7, and a phrase has 7 plus the number of its
    // category: Second one belongs to the first category and gets 8, like Alpha.
    QByteArray expected = record(1, "My Catalog") + record(2, "One") + record(3, "Two") + record(4, "Three")
                          + record(5, "Four") + record(6, "Five") + record(7, "Exactly twenty-five chars")
                          + record(8, "Alpha") + record(8, "Second one") + record(9, "Bravo")
                          + record(10, "Charlie") + record(11, "Delta") + record(12, "Echo")
                          + record(13, "Exactly twenty-five chars");
    // The stale file had 540 bytes and these 14 records take 378, so an overwrite that kept the
    // old tail would fail here.
    QCOMPARE(readBytes(cwd.filePath("OUT.CAT")), expected);
    QVERIFY(!QFile::exists(cwd.filePath("OUT.CAT.part")));
}

// The text is UTF-8; the catalog holds each accented letter as its Latin-1
// byte, a letter typed with a combining accent included.
void MakeCatalogTest::storesAccentsAsLatin1()
{
    TempPlayFolder cwd;
    // The leading bytes EF BB BF are a UTF-8 byte order mark, which must not hide the title line.
    // Some plain letters are written as escapes, such as \x61, because a hex escape swallows any
    // hex digits that follow it. In the second category, n and the combining tilde CC 83 have to
    // come out as the single byte F1.
    const QByteArray input = "\xef\xbb\xbftitle: Fran\xc3\xa7\x61is\n"
                             "category: Caf\xc3\xa9s\nCr\xc3\xa8me br\xc3\xbbl\xc3\xa9\x65\n"
                             "category: Two\nNin\xcc\x83o\n"
                             "category: Three\nStra\xc3\x9f\x65\n"
                             "category: Four\n\xc2\xbfQu\xc3\xa9 tal?\n"
                             "category: Five\n\xc3\x86\x62le\n"
                             "category: Six\n\xc3\x80 bient\xc3\xb4t\n";
    const Run run = makeCatalog(cwd, input);
    QCOMPARE(run.error, QString());
    QCOMPARE(run.exitCode, 0);
    QByteArray expected = record(1, "Fran\xe7\x61is") + record(2, "Caf\xe9s") + record(3, "Two") + record(4, "Three")
                          + record(5, "Four") + record(6, "Five") + record(7, "Six")
                          + record(8, "Cr\xe8me br\xfbl\xe9\x65") + record(9, "Ni\xf1o") + record(10, "Stra\xdf\x65")
                          + record(11, "\xbfQu\xe9 tal?") + record(12, "\xc6\x62le") + record(13, "\xc0 bient\xf4t");
    QCOMPARE(readBytes(cwd.filePath("OUT.CAT")), expected);
}

// The sample catalogs the build makes keep their accents.
void MakeCatalogTest::samplesKeepTheirAccents_data()
{
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<QByteArray>("phrase");
    QTest::newRow("German") << "DEUTSCH.CAT" << QByteArray("Gr\xfc\xdf Gott");
    QTest::newRow("French") << "FRANCAIS.CAT" << QByteArray("Cr\xe8me br\xfbl\xe9\x65");
    QTest::newRow("Spanish") << "ESPANOL.CAT" << QByteArray("\xbf\x44\xf3nde est\xe1s?");
}

void MakeCatalogTest::samplesKeepTheirAccents()
{
    QFETCH(QString, catalog);
    QFETCH(QByteArray, phrase);
    const QByteArray bytes = readBytes(QStringLiteral(BUILT_CATALOGS "/") + catalog);
    // Seven header records take 189 bytes, so a file with at least one phrase is longer than that
    // and a multiple of 27.
    QVERIFY2(bytes.size() > 7 * 27 && bytes.size() % 27 == 0, qPrintable(catalog));
    bool found = false;
    // Starts behind the header and skips the two code bytes of a record, so the phrase may stand
    // in any category.
    for (qsizetype at = 7 * 27; at < bytes.size() && !found; at += 27)
        found = bytes.mid(at + 2, 25) == phrase.leftJustified(25);
    QVERIFY2(found, phrase.constData());
}

void MakeCatalogTest::refusesFaultyInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("complaint");

    QTest::newRow("phrase of 26 characters")
        << QByteArray("title: T\n" + SixCategories + "Twenty-six characters long\n") << "26 characters";
    // Cutting at the last "category:" removes the sixth category together with its phrase.
    QTest::newRow("five categories")
        << QByteArray("title: T\n" + SixCategories.left(SixCategories.lastIndexOf("category:"))) << "exactly 6";
    QTest::newRow("seven categories")
        << QByteArray("title: T\n" + SixCategories + "category: Seven\nGolf\n") << "exactly 6";
    QTest::newRow("category without phrases")
        << QByteArray("title: T\n" + SixCategories).replace("Charlie\n", "") << "\"Three\" has no phrases";
    QTest::newRow("phrase without a letter")
        << QByteArray("title: T\n" + SixCategories + "1,234 - 56\n") << "no letter";
    QTest::newRow("no title") << SixCategories << "no \"title:\"";
    QTest::newRow("title too long")
        << QByteArray("title: Twenty-six characters long\n" + SixCategories) << "title";
    QTest::newRow("Latin-1 bytes, not UTF-8")
        << QByteArray("title: T\n" + SixCategories + "Caf\xe9\n") << "not UTF-8";
    QTest::newRow("beyond Latin-1")
        << QByteArray("title: T\n" + SixCategories + "\xc5\x92uvre \xe2\x82\xac\n") << "Latin-1 characters, not \u0152 \u20ac";
    // U+00A0 has a Latin-1 byte, yet the tool is expected to refuse it, like the tab in the next
    // row.
    QTest::newRow("no-break space")
        << QByteArray("title: T\n" + SixCategories + "Bon\xc2\xa0jour\n") << "Latin-1";
    QTest::newRow("control character")
        << QByteArray("title: T\n" + SixCategories + "Tab\there\n") << "Latin-1";
    // The first of these letters is accepted in storesAccentsAsLatin1, where plain letters stand
    // beside it; a phrase made up of such letters alone counts as having none.
    QTest::newRow("letters no button reveals")
        << QByteArray("title: T\n" + SixCategories + "\xc3\x86 \xc3\x98\n") << "no letter";
    QTest::newRow("phrase before a category")
        << QByteArray("title: T\nStray\n" + SixCategories) << "before the first";
}

void MakeCatalogTest::refusesFaultyInput()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, complaint);

    TempPlayFolder cwd;
    const QByteArray old = QByteArray(27 * 7, 'o');
    writeBytes(cwd.filePath("OUT.CAT"), old);
    const Run run = makeCatalog(cwd, input);
    // Greater than 0 rather than unequal to 0, so that the -1 of a crash or timeout does not pass
    // for a refusal.
    QVERIFY(run.exitCode > 0);
    QVERIFY2(run.error.contains(complaint), qPrintable(run.error));
    // A failed run leaves the old catalog as it was.
    QCOMPARE(readBytes(cwd.filePath("OUT.CAT")), old);
    QVERIFY(!QFile::exists(cwd.filePath("OUT.CAT.part")));
}

QUIBBETS_TEST_GUILESS_MAIN(MakeCatalogTest)
} // namespace make_catalog_test
#include "make_catalog_test.moc"
