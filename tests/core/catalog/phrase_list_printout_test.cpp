/*
 * Checks the text of a printed phrase list, which typed texts count as the export command, and the
 * path of the PDF. Results are compared with fixed strings, and no file is opened.
 */
#include "core/catalog/phrase_list_printout.h"

#include "quibbets_test.h"

#include <QTest>

class PhraseListPrintoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void document();
    void numbersWiden_data();
    void numbersWiden();
    void exportCommand_data();
    void exportCommand();
    void pdfBesideTheCatalog();
};

void PhraseListPrintoutTest::document()
{
    // The category and the phrases arrive padded to 25 characters and keep their padding in the
    // lines. The title loses its leading blanks. " 2  Bee" has two blanks after the number: one
    // from the number item, one from the phrase.
    const QString cat = QString("Animals").leftJustified(25);
    const QStringList lines = PhraseListPrintout::lines("/home/p/WORLD.CAT", "  The World", cat,
                                                        {QString("ant").leftJustified(25), QString(" Bee").leftJustified(25)});
    const QStringList expected{
        " File Name: /home/p/WORLD.CAT",
        "",
        " Catalog: The World",
        "",
        " Category: Animals                  ",
        "",
        " 1 ant                      ",
        " 2  Bee                     ",
    };
    QCOMPARE(lines, expected);
}

void PhraseListPrintoutTest::numbersWiden_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("item");
    // The item is the number with one blank on each side. It grows with the digits and is not
    // padded to a column.
    QTest::newRow("1") << 1 << " 1 ";
    QTest::newRow("10") << 10 << " 10 ";
    QTest::newRow("12345") << 12345 << " 12345 ";
}

void PhraseListPrintoutTest::numbersWiden()
{
    QFETCH(int, number);
    QFETCH(QString, item);
    QCOMPARE(PhraseListPrintout::numberItem(number), item);
}

void PhraseListPrintoutTest::exportCommand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exports");
    QTest::newRow("capitals") << ">FILE" << true;
    QTest::newRow("small letters") << ">file" << true;
    // Case and blanks around the command are ignored, but a blank inside it or a character after
    // it makes it ordinary text.
    QTest::newRow("mixed, blanks around") << "  >FiLe   " << true;
    QTest::newRow("full stop after") << ">FILE." << false;
    QTest::newRow("blank after bracket") << "> FILE" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("a phrase") << "File away" << false;
}

void PhraseListPrintoutTest::exportCommand()
{
    QFETCH(QString, text);
    QFETCH(bool, exports);
    QCOMPARE(PhraseListPrintout::isExportCommand(text), exports);
}

void PhraseListPrintoutTest::pdfBesideTheCatalog()
{
    // The extension goes, in capitals or small letters, and the category number follows a hyphen.
    // The folder and the spelling of the name stay.
    QCOMPARE(PhraseListPrintout::pdfPath("/home/p/WORLD.CAT", 3), QString("/home/p/WORLD-3.pdf"));
    QCOMPARE(PhraseListPrintout::pdfPath("/home/p/my.cat", 6), QString("/home/p/my-6.pdf"));
}

QUIBBETS_TEST_GUILESS_MAIN(PhraseListPrintoutTest)
#include "phrase_list_printout_test.moc"
