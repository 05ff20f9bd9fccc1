/*
 * Table-driven checks of the CatalogName functions that suggest a file name from a title, judge a
 * typed name and join a name to a directory. Each _data function fills the rows for the test
 * function of the same name, which Qt Test runs once per row. Two tables belong together: a
 * suggestion may have nine characters before the extension, while the name check cuts to eight.
 */
#include "core/catalog/catalog_name.h"

#include "quibbets_test.h"

#include <QTest>

using CatalogName::Verdict;

// Lets a data column hold a Verdict and QFETCH read it back.
Q_DECLARE_METATYPE(Verdict)

class CatalogNameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void suggestion_data();
    void suggestion();
    void fileNameCheck_data();
    void fileNameCheck();
    void correctedMessage();
    void joinPath_data();
    void joinPath();
};

void CatalogNameTest::suggestion_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("two words") << "My Words" << "MY_WORDS.CAT";
    QTest::newRow("nine characters at most") << "Movie Titles 2" << "MOVIE_TIT.CAT";
    QTest::newRow("punctuation skipped") << "123 Go!" << "123_GO.CAT";
    // A title whose characters are all skipped gives a bare .CAT, but an empty title gives the
    // pattern *.CAT; the name check below rejects both.
    QTest::newRow("only punctuation") << "?!-." << ".CAT";
    QTest::newRow("empty title") << "" << "*.CAT";
    QTest::newRow("blanks only") << "  " << "__.CAT";
    QTest::newRow("padded title typed on") << QString("FunS" + QString(22, ' ')) << "FUNS_____.CAT";
    // The skipped letter does not use up one of the nine places: CAF_AU_LA has nine characters
    // without it.
    QTest::newRow("accented letters skipped") << QString::fromLatin1("Caf\xe9 au lait") << "CAF_AU_LA.CAT";
}

void CatalogNameTest::suggestion()
{
    QFETCH(QString, title);
    QFETCH(QString, suggested);
    QCOMPARE(CatalogName::suggestFileName(title), suggested);
}

void CatalogNameTest::fileNameCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("suggested name") << "MY_WORDS.CAT" << Verdict::Accepted << "MY_WORDS.CAT";
    // Cutting does not change the verdict: MOVIE_TIT has nine characters, becomes MOVIE_TI and is
    // still Accepted.
    QTest::newRow("nine cut to eight") << "MOVIE_TIT.CAT" << Verdict::Accepted << "MOVIE_TI.CAT";
    QTest::newRow("ten cut to eight") << "ABCDEFGHIJ.CAT" << Verdict::Accepted << "ABCDEFGH.CAT";
    QTest::newRow("small letters and blanks around") << "  world.cat " << Verdict::Accepted << "WORLD.CAT";
    // Corrected is expected when the extension has to be replaced. The ending xcat further down
    // counts as Accepted, though the resulting name is A.CAT all the same.
    QTest::newRow("other extension") << "my.txt" << Verdict::Corrected << "MY.CAT";
    QTest::newRow("no extension after dot") << "A." << Verdict::Corrected << "A.CAT";
    QTest::newRow("ending in CAT is enough") << "a.xcat" << Verdict::Accepted << "A.CAT";
    QTest::newRow("padded suggestion") << "FUNS_____.CAT" << Verdict::Accepted << "FUNS____.CAT";
    QTest::newRow("short without dot") << "ABC" << Verdict::Invalid << "";
    QTest::newRow("blank inside") << "AB CD.CAT" << Verdict::Invalid << "";
    QTest::newRow("pattern left in") << "*.CAT" << Verdict::Invalid << "";
    QTest::newRow("dot first") << ".CAT" << Verdict::Invalid << "";
    QTest::newRow("empty") << "" << Verdict::Invalid << "";
    QTest::newRow("path separator") << "../X.CAT" << Verdict::Invalid << "";
}

void CatalogNameTest::fileNameCheck()
{
    QFETCH(QString, typed);
    QFETCH(Verdict, verdict);
    QFETCH(QString, fileName);
    const CatalogName::FileNameCheck check = CatalogName::checkFileName(typed);
    QCOMPARE(check.verdict, verdict);
    QCOMPARE(check.fileName, fileName);
}

void CatalogNameTest::correctedMessage()
{
    // The two sentences are parted by a carriage return, character 13, not by a line feed.
    QCOMPARE(CatalogName::correctedMessage("MY.CAT"),
             QString("Bad catalog file name") + QChar(13) + "This file will be called MY.CAT");
}

void CatalogNameTest::joinPath_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "/home/p/games" << "WORLD.CAT" << "/home/p/games/WORLD.CAT";
    QTest::newRow("blanks trimmed") << " /home/p " << " WORLD.CAT  " << "/home/p/WORLD.CAT";
    // The root already ends in a slash and gets no second one; with an empty file name the
    // separator still stays at the end.
    QTest::newRow("root directory") << "/" << "WORLD.CAT" << "/WORLD.CAT";
    QTest::newRow("no file yet") << "/home/p" << "" << "/home/p/";
}

void CatalogNameTest::joinPath()
{
    QFETCH(QString, directory);
    QFETCH(QString, fileName);
    QFETCH(QString, path);
    QCOMPARE(CatalogName::joinPath(directory, fileName), path);
}

QUIBBETS_TEST_GUILESS_MAIN(CatalogNameTest)
#include "catalog_name_test.moc"
