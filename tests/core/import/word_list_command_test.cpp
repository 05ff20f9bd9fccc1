// The import and export commands as functions: what they print, their exit
// codes, and a catalog that goes out as CSV and comes back the same.

#include "core/import/word_list_command.h"
#include "core/files/game_folder.h"

#include "catalog_maker.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// Calls the import and export commands directly and checks their exit code and what they write to
// the output and error streams. Before each test a new play folder is made with one catalog,
// WORLD.CAT, and a second folder for the lists to import. The helpers write a list, run a command
// on the play folder and return code and texts as one Run. The round trips feed the output of an
// export back to an import and compare the two catalogs.
struct Run
{
    // The tests expect 0, 1 or 2, so a code that was not set cannot pass for a result.
    int code = -1;
    QString out;
    QString err;
};

} // namespace

// Each test works on the folders and the catalog that init has just made, so a test may change or
// add catalogs without touching the next one.
class WordListCommandTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void importPrintsSkippedAndSummary();
    void importRefusals_data();
    void importRefusals();
    void exportFormats_data();
    void exportFormats();
    void exportRefusals_data();
    void exportRefusals();
    void csvFieldQuoting_data();
    void csvFieldQuoting();
    void csvRoundTrip();
    void csvRoundTripKeepsTheCatalogsShape();

private:
    Run runImport(const WordListCommand::ImportOptions &options);
    Run runExport(const WordListCommand::ExportOptions &options);
    QString writeList(const QString &name, const QByteArray &bytes);

    // Held by pointer so that init can put a new folder in place of the old one; QTemporaryDir
    // removes its folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_play;
    std::unique_ptr<QTemporaryDir> m_lists;
    // Stands for the path of m_play and has to be set again whenever that is replaced.
    GameFolder m_folder;
};

// Qt Test calls this before each test and also before each row of a table, so importRefusals can
// make DIR.CAT in every row without finding it there.
void WordListCommandTest::init()
{
    m_play = std::make_unique<QTemporaryDir>();
    m_lists = std::make_unique<QTemporaryDir>();
    m_folder = GameFolder(m_play->path());
    // Phrases name their category by a number from 1. Two are odd on purpose: "  Nile" has blanks
    // before it, which the exports leave out, and "stray" is in category 14 of six, so it is not
    // exported. Five phrases go in and four come out.
    makeCatalog(m_folder.filePath(QStringLiteral("WORLD.CAT")), QStringLiteral("The World"),
                {QStringLiteral("Cities"), QStringLiteral("Rivers, Lakes"), QStringLiteral("Say \"hi\""),
                 QStringLiteral("Four"), QStringLiteral("Five"), QStringLiteral("Six")},
                {{1, QStringLiteral("Paris")}, {3, QStringLiteral("Hello, \"you\"")}, {2, QStringLiteral("  Nile")},
                 {1, QStringLiteral("Caf\u00e9 town")}, {14, QStringLiteral("stray")}});
}

QString WordListCommandTest::writeList(const QString &name, const QByteArray &bytes)
{
    const QString path = m_lists->filePath(name);
    QFile file(path);
    // A helper that returns a value cannot use QVERIFY, which returns nothing on failure, so it
    // ends the program. Comparing the sizes also catches a list written only in part.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the list");
    // The file is closed when it goes out of scope here, so the whole list is on the disk before a
    // command reads it.
    return path;
}

Run WordListCommandTest::runImport(const WordListCommand::ImportOptions &options)
{
    // Declared before the streams, which write into its strings: they are destroyed first and do
    // not outlive them.
    Run run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = WordListCommand::runImport(m_folder, options, out, err);
    return run;
}

Run WordListCommandTest::runExport(const WordListCommand::ExportOptions &options)
{
    Run run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = WordListCommand::runExport(m_folder, options, out, err);
    // Makes sure that the whole export is in run.out before the Run is handed back.
    out.flush();
    return run;
}

void WordListCommandTest::importPrintsSkippedAndSummary()
{
    const QString list = writeList(QStringLiteral("cities.txt"), "Rome\nParis\nA city name far too long to fit\nOslo\n");
    // The options are list, catalog, category and title, in that order; an empty one counts as not
    // given.
    const Run run = runImport({list, QStringLiteral("WORLD.CAT"), QStringLiteral("1"), {}});
    QCOMPARE(run.code, 0);
    QCOMPARE(run.err, QString());
    // Paris is in category 1 from init, and the long name has 31 characters where 25 fit. Lines
    // are told by their number in the list, and skipped ones leave the exit code at 0.
    QCOMPARE(run.out, QStringLiteral("Line 2, \"Paris\": already in category \"Cities\".\n"
                                     "Line 3, \"A city name far too long to fit\": longer than 25 characters (31).\n"
                                     "Imported 2 phrases into WORLD.CAT, skipped 2.\n"));

    // A name the folder does not hold and the rule of new catalogs would
    // change is refused, with the name the rule would make: never changed
    // behind the player's back.
    const Run corrected = runImport({list, QStringLiteral("cities.txt"), {}, QStringLiteral("Towns")});
    QCOMPARE(corrected.code, 2);
    QCOMPARE(corrected.err, QStringLiteral("\"cities.txt\" is not a catalog name: up to eight letters, digits or "
                                           "underscores, then .CAT (such as CITIES.CAT).\n"));
    QCOMPARE(corrected.out, QString());
    // The refusal must not leave a catalog behind under the name it suggests either.
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("CITIES.CAT"))));
    // A title for a catalog already there is told to have changed nothing.
    const Run titled = runImport({list, QStringLiteral("WORLD.CAT"), QStringLiteral("1"), QStringLiteral("Towns")});
    // The unused title is only a remark: it goes to the error stream, and the import still ends
    // with 0.
    QCOMPARE(titled.code, 0);
    QCOMPARE(titled.err, QStringLiteral("WORLD.CAT is there already, so it keeps its own title: --title names a new "
                                        "catalog.\n"));
    // A name in small letters is the same name.
    const Run small = runImport({list, QStringLiteral("cities.cat"), {}, QStringLiteral("Towns")});
    QCOMPARE(small.code, 0);
    // In a new catalog Paris is not there yet, so three phrases are taken and only the long one is
    // skipped. Its line is printed before the summary, hence the look at the end alone.
    QVERIFY(small.out.endsWith(QStringLiteral("Imported 3 phrases into CITIES.CAT, skipped 1.\n")));
}

// Code 2 stands for arguments that cannot be used, code 1 for a list or catalog that cannot be
// read.
void WordListCommandTest::importRefusals_data()
{
    QTest::addColumn<QString>("list");  // "" for a list that is not there
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("err");

    // This name gets no suggestion: the message ends right after ".CAT", where that for cities.txt
    // goes on with an example.
    QTest::newRow("catalog name invalid") << "ok.txt" << "AB CD.CAT" << "" << 2
                                          << "\"AB CD.CAT\" is not a catalog name: up to eight letters, digits or "
                                             "underscores, then .CAT.\n";
    QTest::newRow("no catalog") << "ok.txt" << "" << "" << 2
                                << "--import needs --catalog NAME.CAT, the catalog to fill.\n";
    // 7 is the first number past the six categories; the word in the next row gets the same
    // message.
    QTest::newRow("category out of range") << "ok.txt" << "NEW.CAT" << "7" << 2
                                           << "--category takes a number from 1 to 6, not \"7\".\n";
    QTest::newRow("category not a number") << "ok.txt" << "NEW.CAT" << "two" << 2
                                           << "--category takes a number from 1 to 6, not \"two\".\n";
    QTest::newRow("list missing") << "" << "NEW.CAT" << "" << 1
                                  << "The game could not read gone.txt.\nThere is no such file.\n";
    // The name is a good one, but a folder bears it, so the fault shows only on reading and the
    // code is 1. Only the first line of the message is compared.
    QTest::newRow("catalog is a folder") << "ok.txt" << "DIR.CAT" << "" << 1 << "The game could not read DIR.CAT.\n";
}

void WordListCommandTest::importRefusals()
{
    QFETCH(QString, list);
    QFETCH(QString, catalog);
    QFETCH(QString, category);
    QFETCH(int, code);
    QFETCH(QString, err);
    // Made for the row "catalog is a folder"; the other rows do not look at it.
    QVERIFY(QDir(m_play->path()).mkdir(QStringLiteral("DIR.CAT")));
    const QString path = list.isEmpty() ? m_lists->filePath(QStringLiteral("gone.txt"))
                                        : writeList(list, "Apple\n");
    const Run run = runImport({path, catalog, category, {}});
    QCOMPARE(run.code, code);
    QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    // Three rows name NEW.CAT, which is a valid name, and are refused for the category or the
    // list. The catalog must not be created before those are known to be good.
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("NEW.CAT"))));
}

// The expected texts follow from the catalog init makes: Nile comes without its blanks, the phrase
// in category 14 is missing, and the order is that of the catalog.
void WordListCommandTest::exportFormats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("out");

    QTest::newRow("text, the default") << "" << "" << "Paris\nHello, \"you\"\nNile\nCaf\u00e9 town\n";
    // The format is taken in capitals too. Category 1 holds the first and the fourth of the
    // exported phrases, which keep their order.
    QTest::newRow("text, one category") << "TEXT" << "1" << "Paris\nCaf\u00e9 town\n";
    // The title and the six categories in their places, then the phrases.
    const QString shape = QStringLiteral("category,phrase,number\n,The World,0\nCities,,1\n\"Rivers, Lakes\",,2\n"
                                         "\"Say \"\"hi\"\"\",,3\nFour,,4\nFive,,5\nSix,,6\n");
    // The number tells the rows apart: 0 with no category is the title, a category with no phrase
    // names the category in that place, and a row with a phrase repeats its category's name and
    // number.
    QTest::newRow("csv") << "csv" << ""
                         << shape + "Cities,Paris,1\n\"Say \"\"hi\"\"\",\"Hello, \"\"you\"\"\",3\n"
                                    "\"Rivers, Lakes\",Nile,2\nCities,Caf\u00e9 town,1\n";
    // Choosing a category limits only the phrases: the title and all six names are still written,
    // so an empty category gives just those rows.
    QTest::newRow("csv, an empty category") << "csv" << "5" << shape;
}

void WordListCommandTest::exportFormats()
{
    QFETCH(QString, format);
    QFETCH(QString, category);
    QFETCH(QString, out);
    const Run run = runExport({QStringLiteral("WORLD.CAT"), format, category});
    // Looked at before the code, so that a failing export shows its message first.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.code, 0);
    QCOMPARE(run.out, out);
}

void WordListCommandTest::exportRefusals_data()
{
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("err");

    // A good name without a file is a fault of reading, code 1; the other two rows are arguments
    // refused with 2.
    QTest::newRow("missing catalog") << "GONE.CAT" << "" << 1
                                     << "The game could not read GONE.CAT.\nThere is no such file.\n";
    QTest::newRow("unknown format") << "WORLD.CAT" << "xml" << 2 << "--format takes text or csv, not \"xml\".\n";
    // The file this path names need not exist: a catalog is asked for by its name in the play
    // folder, not by a path.
    QTest::newRow("a path") << "../WORLD.CAT" << "" << 2 << "\"../WORLD.CAT\" is not a catalog of the play folder.\n";
}

void WordListCommandTest::exportRefusals()
{
    QFETCH(QString, catalog);
    QFETCH(QString, format);
    QFETCH(int, code);
    QFETCH(QString, err);
    const Run run = runExport({catalog, format, {}});
    QCOMPARE(run.code, code);
    QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
    // A refused export writes nothing to the output, so a file it is redirected to holds no
    // message in place of phrases.
    QCOMPARE(run.out, QString());
}

// A field is quoted when it holds a comma, a quote or a line break, or has a blank at its edge;
// the blank inside "Apple pie" needs no quotes. A quote inside is doubled.
void WordListCommandTest::csvFieldQuoting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Apple pie" << "Apple pie";
    QTest::newRow("comma") << "a,b" << "\"a,b\"";
    QTest::newRow("quote") << "say \"x\"" << "\"say \"\"x\"\"\"";
    QTest::newRow("line break") << "a\nb" << "\"a\nb\"";
    QTest::newRow("outer blank") << " lead" << "\" lead\"";
}

void WordListCommandTest::csvFieldQuoting()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(WordListCommand::csvField(text), field);
}

void WordListCommandTest::csvRoundTripKeepsTheCatalogsShape()
{
    // Empty categories between others, two categories of one name, a blank
    // name, phrases that would read as notes, quotes, commas and accents:
    // out as CSV and back in, the same catalog byte for byte.
    const QString original = m_folder.filePath(QStringLiteral("ODD.CAT"));
    // "Same" stands at places 1 and 3 with a phrase in each, so the name alone cannot say where a
    // phrase belongs; the number column has to. The second category has no name and no phrase and
    // must still hold its place.
    makeCatalog(original, QStringLiteral("Odd, \"ones\" #1"),
                {QStringLiteral("Same"), QString(), QStringLiteral("Same"), QStringLiteral("Caf\u00e9s"),
                 QStringLiteral("Category 5"), QStringLiteral("Last")},
                {{1, QStringLiteral("#1 Hit Song")}, {3, QStringLiteral("Say \"cheese\", please")},
                 {4, QStringLiteral("Cr\u00e8me br\u00fbl\u00e9e")}, {6, QStringLiteral("\\ back")},
                 {1, QStringLiteral("a,b")}});
    const Run first = runExport({QStringLiteral("ODD.CAT"), QStringLiteral("csv"), {}});
    QCOMPARE(first.code, 0);
    const QString list = writeList(QStringLiteral("odd.csv"), first.out.toUtf8());
    // Neither category nor title is given, so both have to come from the list's own rows.
    const Run in = runImport({list, QStringLiteral("ODDCOPY.CAT"), {}, {}});
    QCOMPARE(in.err, QString());
    QCOMPARE(in.out, QStringLiteral("Imported 5 phrases into ODDCOPY.CAT, skipped 0.\n"));
    QFile a(original);
    QFile b(m_folder.filePath(QStringLiteral("ODDCOPY.CAT")));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // The bytes also show what an export would not, such as a difference in how the catalog is
    // stored.
    QCOMPARE(b.readAll(), a.readAll());
    const Run second = runExport({QStringLiteral("ODDCOPY.CAT"), QStringLiteral("csv"), {}});
    QCOMPARE(second.out, first.out);
}

// Here only the exported rows are compared, not the files: WORLD.CAT holds a phrase in category 14
// and blanks before Nile, which the first export drops, so the copy cannot have the same bytes.
void WordListCommandTest::csvRoundTrip()
{
    // Out as CSV, into a new catalog, out again: the same rows. (The new
    // catalog's categories follow the order the rows first name them.)
    const Run first = runExport({QStringLiteral("WORLD.CAT"), QStringLiteral("csv"), {}});
    const QString list = writeList(QStringLiteral("world.csv"), first.out.toUtf8());
    const Run in = runImport({list, QStringLiteral("COPY.CAT"), {}, {}});
    QCOMPARE(in.code, 0);
    // Four, not the five phrases init put in. The rows for the title and the categories are
    // counted neither as imported nor as skipped.
    QCOMPARE(in.out, QStringLiteral("Imported 4 phrases into COPY.CAT, skipped 0.\n"));
    const Run second = runExport({QStringLiteral("COPY.CAT"), QStringLiteral("csv"), {}});
    QCOMPARE(second.out, first.out);
}

QUIBBETS_TEST_GUILESS_MAIN(WordListCommandTest)
#include "word_list_command_test.moc"
