/*
 * Prints phrase lists to PDF through QtPrinter and checks the text, the file mode and what remains
 * when writing fails. PhraseListPrintout::lines builds the lines, savePdf or writePdfFile writes
 * them, and textOf() turns a PDF back into lines. The failure tests put an older PDF in place
 * where there is one to lose and expect its bytes unchanged. Tests that write use a TempPlayFolder
 * of their own, and two skip themselves where a tool or a mount is not available.
 */
#include "core/catalog/phrase_list_printout.h"
#include "modules/qt_printer.h"

#include "temp_play_folder.h"
#include "tmpfs_mount.h"
#include "write_failures.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

// The real printer seam, rendered to a PDF and read back as text.
class QtPrinterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pdfHoldsEveryLine();
    void pdfGetsTheModeOfANewFile();
    void unwritablePlaceLeavesNothing();
    void refusedWritesKeepTheOlderPdf();
    void fullDiskKeepsTheOlderPdf();
    void endMark_data();
    void endMark();

private:
    QStringList textOf(const QString &pdf);
    static QStringList listOf(int phrases);
};

// Pads phrases and category to 25 characters before laying them out: "Phrase 7" gets 17 spaces.
QStringList QtPrinterTest::listOf(int phrases)
{
    QStringList list;
    for (int k = 1; k <= phrases; ++k)
        list << QStringLiteral("Phrase %1").arg(k).leftJustified(25);
    return PhraseListPrintout::lines(QStringLiteral("WORLD.CAT"), QStringLiteral("The World"),
                                     QStringLiteral("Animals").leftJustified(25), list);
}

QStringList QtPrinterTest::textOf(const QString &pdf)
{
    QProcess process;
    // The final "-" sends the text to standard output, so no extra file appears in the folder
    // under test.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A failure or a timeout after 30 seconds gives an empty list, which then fails the caller's
    // comparison.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        // trimmed() also takes off the form feed that pdftotext puts at a page break, which would
        // otherwise stick to the next line.
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && trimmed != QStringLiteral("\f"))
            lines << trimmed;
    }
    return lines;
}

void QtPrinterTest::pdfHoldsEveryLine()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    TempPlayFolder cwd;
    // An older file under the same name makes this a replacement and not just a first write.
    writeBytes(cwd.filePath("WORLD-1.pdf"), "an older list");
    QStringList phrases;
    for (int k = 1; k <= 120; ++k)  // more than one page
        phrases << QStringLiteral("Phrase %1").arg(k).leftJustified(25);
    const QStringList document = PhraseListPrintout::lines(cwd.filePath("WORLD.CAT"), QStringLiteral("The World"),
                                                           QStringLiteral("Animals").leftJustified(25), phrases);
    QtPrinter printer;
    QVERIFY(printer.savePdf(document, cwd.filePath("WORLD-1.pdf")));

    QStringList expected;
    for (const QString &line : document) {
        // Blank lines are dropped and runs of spaces squeezed on both sides, because pdftotext
        // reproduces the spacing only roughly.
        if (!line.trimmed().isEmpty())
            expected << line.simplified();
    }
    QStringList read;
    for (const QString &line : textOf(cwd.filePath("WORLD-1.pdf")))
        read << line.simplified();
    QCOMPARE(read, expected);
    // WORLD.CAT is just a name in the heading and does not exist, so the PDF must stand alone in
    // the folder.
    QCOMPARE(QDir(cwd.path()).entryList(QDir::Files), QStringList{"WORLD-1.pdf"});
}

void QtPrinterTest::pdfGetsTheModeOfANewFile()
{
    TempPlayFolder cwd;
    // The mask can only be read by setting it, so it is put back at once.
    const mode_t mask = umask(022);
    umask(mask);
    const FileResult result = QtPrinter::writePdfFile(listOf(3), cwd.filePath("WORLD-1.pdf"));
    QVERIFY2(result.ok(), qPrintable(result.problem));
    QCOMPARE(result.file, QStringLiteral("WORLD-1.pdf"));
    struct stat info{};
    QVERIFY(stat(QFile::encodeName(cwd.filePath("WORLD-1.pdf")).constData(), &info) == 0);
    // With a mask of 022 this expects 0666 & ~022 = 0644. A file left with the 0600 of a
    // QTemporaryFile would fail.
    QCOMPARE(info.st_mode & 0777, 0666 & ~mask);
}

void QtPrinterTest::refusedWritesKeepTheOlderPdf()
{
    TempPlayFolder cwd;
    const QStringList document = listOf(40);
    // The callback returns success and passes the problem text out through reason.
    checkReplaceFailures(cwd.filePath("WORLD-1.pdf"), "%PDF-1.4 an older list\n%%EOF\n", [&](QString &reason) {
        const FileResult result = QtPrinter::writePdfFile(document, cwd.filePath("WORLD-1.pdf"));
        reason = result.problem;
        return result.ok();
    });
}

void QtPrinterTest::fullDiskKeepsTheOlderPdf()
{
    TempPlayFolder cwd;
    QVERIFY(QDir(cwd.path()).mkdir(QStringLiteral("disk")));
    TmpfsMount disk(cwd.filePath("disk"), QStringLiteral("64k"));
    if (!disk.mounted())
        QSKIP("a tmpfs cannot be mounted here (needs root)");
    const QString older = cwd.filePath("disk/WORLD-1.pdf");
    writeBytes(older, "%PDF-1.4 an older list\n%%EOF\n");
    QVERIFY(fillDisk(cwd.filePath("disk/filler")) > 0);
    // Room for a little: not for a list of many pages.
    QVERIFY(QFile::resize(cwd.filePath("disk/filler"), QFileInfo(cwd.filePath("disk/filler")).size() - 8192));
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show up
    // in the comparison below.
    const QStringList before = QDir(cwd.filePath("disk")).entryList(QDir::Files | QDir::Hidden);

    QtPrinter printer;
    QVERIFY(!printer.savePdf(listOf(400), older));
    QCOMPARE(readBytes(older), QByteArray("%PDF-1.4 an older list\n%%EOF\n"));
    QCOMPARE(QDir(cwd.filePath("disk")).entryList(QDir::Files | QDir::Hidden), before);
}

void QtPrinterTest::endMark_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<bool>("complete");
    QTest::newRow("mark last") << QByteArray("endobj\n%%EOF") << true;
    QTest::newRow("mark, line end") << QByteArray("endobj\n%%EOF\n") << true;
    QTest::newRow("mark, carriage return and line end") << QByteArray("endobj\n%%EOF\r\n") << true;
    QTest::newRow("cut inside the mark") << QByteArray("endobj\n%%EO") << false;
    QTest::newRow("cut before the mark") << QByteArray("startxref\n1234\n") << false;
    // The length is given because the text contains zero bytes: 6 bytes of mark and line end plus
    // 3 zeros make 9. Without it the array would stop at the first zero and look like a complete
    // ending.
    QTest::newRow("bytes after the mark") << QByteArray("%%EOF\n\0\0\0", 9) << false;
    QTest::newRow("nothing") << QByteArray() << false;
}

void QtPrinterTest::endMark()
{
    QFETCH(QByteArray, tail);
    QFETCH(bool, complete);
    QCOMPARE(QtPrinter::endsLikePdf(tail), complete);
}

void QtPrinterTest::unwritablePlaceLeavesNothing()
{
    TempPlayFolder cwd;
    QtPrinter printer;
    // The folder "missing" does not exist. The listing below includes folders, so creating it on
    // the way would fail the test as well.
    QVERIFY(!printer.savePdf({QStringLiteral(" 1 x")}, cwd.filePath("missing/WORLD-1.pdf")));
    QVERIFY(QDir(cwd.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

QUIBBETS_TEST_MAIN(QtPrinterTest)
#include "qt_printer_test.moc"
