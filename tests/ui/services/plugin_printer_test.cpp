#include "ui/services/plugin_printer.h"

#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The printer the game starts with: the print module is loaded at the first
// print or PDF, not before, and without it every request fails, warned once.
class PluginPrinterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadsTheModuleAtTheFirstPdf()
    {
        TempPlayFolder cwd;
        PluginPrinter printer(QStringLiteral(QUIBBETS_PRINT_MODULE));
        QVERIFY(!printer.loaded());
        QVERIFY(printer.savePdf({QStringLiteral("A phrase")}, cwd.filePath("LIST.pdf")));
        QVERIFY(printer.loaded());
        QFile pdf(cwd.filePath("LIST.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    void withoutTheModuleNothingIsPrinted()
    {
        TempPlayFolder cwd;
        PluginPrinter printer(QStringLiteral("/nonexistent/quibbets_print"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Printing is off")));
        QVERIFY(!printer.printLines({QStringLiteral("A phrase")}));
        QVERIFY(!printer.savePdf({QStringLiteral("A phrase")}, cwd.filePath("LIST.pdf")));  // tried once only
        QVERIFY(!printer.loaded());
        QVERIFY(!QFile::exists(cwd.filePath("LIST.pdf")));
    }
};

QUIBBETS_TEST_MAIN(PluginPrinterTest)
#include "plugin_printer_test.moc"
