/*
 * Prints a phrase list to a PDF and reads it back with the external tool pdftotext, so the test
 * judges what a reader of the file would see. Both sides are reduced to lines that are not blank,
 * with single spaces, before they are compared.
 */
#include "catalog/phrase_list_printout.h"
#include "platform/qt_printer.h"

#include "temp_cwd.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// The real printer seam, rendered to a PDF and read back as text.
class QtPrinterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pdfHoldsEveryLine();
    void unwritablePlaceLeavesNothing();

private:
    QStringList textOf(const QString &pdf);
};

QStringList QtPrinterTest::textOf(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A tool that fails or takes over 30 seconds gives an empty list, which then fails the
    // caller's comparison.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        // pdftotext ends each page with a form feed, which can sit before the next page's first
        // line. Trimming takes it off.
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
    TempCwd cwd;
    // An older file already has the target name, so saving must replace it.
    writeBytes("WORLD-1.pdf", "an older list");
    QStringList phrases;
    for (int k = 1; k <= 120; ++k)  // more than one page
        phrases << QStringLiteral("Phrase %1").arg(k).leftJustified(25);
    const QStringList document = PhraseListPrintout::lines(cwd.filePath("WORLD.CAT"), QStringLiteral("The World"),
                                                           QStringLiteral("Animals").leftJustified(25), phrases);
    QtPrinter printer;
    QVERIFY(printer.savePdf(document, cwd.filePath("WORLD-1.pdf")));

    QStringList expected;
    for (const QString &line : document) {
        // Extracted text does not keep the exact number of blanks between columns, so runs of them
        // are collapsed on both sides.
        if (!line.trimmed().isEmpty())
            expected << line.simplified();
    }
    QStringList read;
    for (const QString &line : textOf(cwd.filePath("WORLD-1.pdf")))
        read << line.simplified();
    QCOMPARE(read, expected);
    // The PDF must be the only file left, with no temporary one beside it.
    QCOMPARE(QDir().entryList(QDir::Files), QStringList{"WORLD-1.pdf"});
}

void QtPrinterTest::unwritablePlaceLeavesNothing()
{
    TempCwd cwd;
    QtPrinter printer;
    QVERIFY(!printer.savePdf({QStringLiteral(" 1 x")}, cwd.filePath("missing/WORLD-1.pdf")));
    // Folders are listed too, so creating the missing one would also fail the test.
    QVERIFY(QDir().entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

QTEST_MAIN(QtPrinterTest)
#include "qt_printer_test.moc"
