// Word lists into catalogs: the rules each phrase meets, the catalog made or
// added to, and the catalog left as it was whenever the import does not end.

#include "core/catalog/catalog_codec.h"
#include "core/catalog/catalog_editor.h"
#include "core/catalog/catalog_file.h"
#include "core/import/phrase_intake.h"
#include "core/import/word_list_import.h"
#include "core/files/game_folder.h"

#include "catalog_maker.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Runs word lists through WordListImport::run and reads the resulting catalogs back as raw bytes,
// so the file is checked along with the report. init gives a test a fresh game folder and a fresh
// list folder; writeList puts a list in the second, import sends it to a catalog in the first, and
// readAll, headerOf and phrasesOf turn the outcome into text to compare. A catalog here is a run
// of 27-byte records: seven for the title and the category names, then the phrases, whose code is
// their category plus seven. The last test drives PhraseIntake directly, without files.
const QList<QByteArray> AnimalNames{"Farm", "Wild", "Sea", "Birds", "Insects", "Pets"};

// A file that cannot be opened gives "<missing>" and not an empty array, so a comparison can tell
// an absent catalog from an empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The catalog's phrases as "category:text", trimmed, in file order.
QStringList phrasesOf(const QByteArray &bytes)
{
    QStringList phrases;
    // Starts past the seven header records, and the bound on at + RecordLength leaves out a
    // trailing piece shorter than a record, so textAt is not pointed at a partial one.
    for (qsizetype at = CatalogCodec::HeaderRecords * CatalogCodec::RecordLength;
         at + CatalogCodec::RecordLength <= bytes.size(); at += CatalogCodec::RecordLength) {
        const char *record = bytes.constData() + at;
        // The code counts on from the header: a record with code 8 belongs to category 1 (8 - 7),
        // one with code 9 to category 2.
        phrases.append(QStringLiteral("%1:%2")
                           .arg(CatalogCodec::codeOf(record) - CatalogCodec::HeaderRecords)
                           .arg(CatalogCodec::textAt(record).trimmed()));
    }
    return phrases;
}

// Gives the title first and the category names after it, so .first() is the title and index k is
// category k. Blanks at both ends are trimmed, so a padded name such as "  Wild" compares as
// "Wild".
QStringList headerOf(const QByteArray &bytes)
{
    const CatalogCodec::Header header = CatalogCodec::decodeHeader(bytes);
    QStringList texts{header.title.trimmed()};
    for (const QString &name : header.names)
        texts.append(name.trimmed());
    return texts;
}

// Puts the skipped lines into the words of WordListImport::describe, so one comparison checks the
// line number, the phrase and the reason together.
QStringList described(const WordListImport::Report &report)
{
    QStringList lines;
    for (const WordListImport::Skipped &skipped : report.details)
        lines.append(WordListImport::describe(skipped));
    return lines;
}

} // namespace

class WordListImportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so no catalog
    // carries over from one row to the next.
    void init();
    void newCatalogFromPlainList();
    void addsAsTheEditorAdds();
    void csvIntoNewCatalog();
    void csvIntoExistingCatalogByName();
    void kvtmlIntoNewCatalog();
    // Qt Test pairs this with the slot of the same name without "_data"; renaming one alone would
    // leave the test without its rows.
    void catalogUnchangedWhenImportDoesNotEnd_data();
    void catalogUnchangedWhenImportDoesNotEnd();
    void catalogThatCannotBeWritten();
    void catalogThatGainsNothingIsNotRewritten();
    void emptyAndShortCatalogs();
    void intakeStopsWhenTheCatalogIsFull();

private:
    QString writeList(const QString &name, const QByteArray &bytes);
    // The defaults put phrases in category 1, give no title, so that the import has to find one
    // itself, and pass no progress callback, so that nothing cancels the run.
    WordListImport::Report import(const QString &list, const QString &catalog, int category = 1,
                                  const QString &title = {}, const WordListImport::Progress &progress = {});

    // The game folder, kept apart from the lists so that a listing of it shows just what an import
    // left there.
    std::unique_ptr<QTemporaryDir> m_play;
    std::unique_ptr<QTemporaryDir> m_lists;
    // Refers to the folder of m_play by path, so it has to be set again whenever m_play is
    // replaced.
    GameFolder m_folder;
};

void WordListImportTest::init()
{
    // Assigning a new QTemporaryDir destroys the previous one, which removes that folder and its
    // files.
    m_play = std::make_unique<QTemporaryDir>();
    m_lists = std::make_unique<QTemporaryDir>();
    // A failure here keeps the test function from running, so no test works on a folder that was
    // never made.
    QVERIFY(m_play->isValid() && m_lists->isValid());
    m_folder = GameFolder(m_play->path());
}

QString WordListImportTest::writeList(const QString &name, const QByteArray &bytes)
{
    // Takes a bare file name. The name matters as well as the bytes: its ending goes with the kind
    // of list, and its stem can become the title of a new catalog.
    const QString path = m_lists->filePath(name);
    QFile file(path);
    // A list cut short would make later comparisons fail for the wrong reason, so this ends the
    // whole test program. The file is closed, and its bytes flushed, when it goes out of scope on
    // return, before an import reads it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the list");
    return path;
}

WordListImport::Report WordListImportTest::import(const QString &list, const QString &catalog, int category,
                                                  const QString &title, const WordListImport::Progress &progress)
{
    // The list is given by its full path, the catalog by a bare name that is looked up in
    // m_folder.
    WordListImport::Request request;
    request.listPath = list;
    request.catalog = catalog;
    request.category = category;
    request.title = title;
    return WordListImport::run(m_folder, request, progress);
}

void WordListImportTest::newCatalogFromPlainList()
{
    // Eight lines, four kept. "  Goat  " is kept once trimmed, "cow" differs from "Cow" because
    // case counts, and the last line has exactly 25 characters, the longest a phrase may be. The
    // 27-character line, the snowman, the second "Cow" and the tab are skipped.
    const QString list = writeList(QStringLiteral("Zoo Animals.txt"),
                                   "Cow\n"
                                   "  Goat  \n"
                                   "A hippopotamus in the river\n"  // 27 characters
                                   "Snow \xE2\x98\x83 leopard\n"
                                   "Cow\n"
                                   "cow\n"
                                   "Tab\there\n"
                                   "Exactly twenty-five chars\n");
    const WordListImport::Report report = import(list, QStringLiteral("ZOO.CAT"), 3);
    QVERIFY2(report.result.ok(), qPrintable(report.result.problem));
    QVERIFY(report.created);
    QCOMPARE(report.imported, 4);
    QCOMPARE(report.skipped, qint64(4));
    // Skipped lines come in list order with their line numbers counted from 1. The duplicate is
    // reported against the category's new name, "Zoo Animals", since category 3 of this new
    // catalog takes the list's name.
    QCOMPARE(described(report),
             (QStringList{"Line 3, \"A hippopotamus in the river\": longer than 25 characters (27).",
                          "Line 4, \"Snow \u2603 leopard\": holds characters a catalog cannot keep: \u2603.",
                          "Line 5, \"Cow\": already in category \"Zoo Animals\".",
                          "Line 7, \"Tab\there\": holds a line break, a tab or another control character."}));
    QCOMPARE(WordListImport::summary(report), QStringLiteral("Imported 4 phrases into ZOO.CAT, skipped 4."));

    // Made as "Set up new file" makes one: the title (the list's name here),
    // six names, the list's category named after it.
    const QByteArray bytes = readAll(m_folder.filePath(QStringLiteral("ZOO.CAT")));
    // Seven header records and four phrases, 11 * 27 = 297 bytes: skipped lines leave no gap and
    // nothing follows the last record.
    QCOMPARE(bytes.size(), 7 * 27 + 4 * 27);
    QCOMPARE(headerOf(bytes), (QStringList{"Zoo Animals", "Category 1", "Category 2", "Zoo Animals", "Category 4",
                                           "Category 5", "Category 6"}));
    QCOMPARE(phrasesOf(bytes), (QStringList{"3:Cow", "3:Goat", "3:cow", "3:Exactly twenty-five chars"}));
    // Header records carry the codes 1 to 7 in order, so the first code free for phrases is 8. The
    // "3:" phrases above therefore have code 10 in the file.
    for (int k = 1; k <= 7; ++k)
        QCOMPARE(CatalogCodec::codeOf(bytes.constData() + (k - 1) * 27), qint16(k));
}

void WordListImportTest::addsAsTheEditorAdds()
{
    // An existing catalog with a leading blank on " Dog" and a trailing
    // partial record: the import and the editor's Add one phrase at a time
    // leave the same bytes.
    const QByteArray start = catalogHeaderBytes("Mine", AnimalNames) + catalogRecordBytes(8, " Dog")
        + catalogRecordBytes(9, "Wolf") + catalogRecordBytes(8, "Cat") + QByteArray("partial");
    // Both catalogs start from the same bytes, and each QFile closes at the end of its turn, so
    // the data is on disk before the import and the editor open it.
    for (const char *name : {"IMPORT.CAT", "EDITOR.CAT"}) {
        QFile file(m_folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(start);
    }
    // "Dog" matches the stored " Dog" once blanks are trimmed, and "Cat  " matches "Cat". "cat"
    // differs by case, and "Wolf" stands in category 2 alone, so both go into category 1 along
    // with "Emu".
    const QString list = writeList(QStringLiteral("more.txt"), "Dog\ncat\nWolf\nCat  \nEmu\n");
    // The title given here must have no effect: the catalog exists and keeps "Mine", as the header
    // check below shows.
    const WordListImport::Report report = import(list, QStringLiteral("IMPORT.CAT"), 1, QStringLiteral("Ignored"));
    QVERIFY(report.result.ok());
    QVERIFY(!report.created);
    QCOMPARE(described(report), (QStringList{"Line 1, \"Dog\": already in category \"Farm\".",
                                             "Line 4, \"Cat\": already in category \"Farm\"."}));

    // The editor is taken through its steps in order: list, open by index, show a category, add.
    // Index 0 is EDITOR.CAT because it sorts before IMPORT.CAT; the check on the name guards
    // against editing the wrong file.
    CatalogEditor editor(m_folder);
    editor.listCatalogs();
    QCOMPARE(editor.catalogFileName(0), QStringLiteral("EDITOR.CAT"));
    QVERIFY(editor.openCatalog(0).ok());
    // The editor counts categories from 0 and the import from 1, so this is the same category that
    // the import filled.
    QVERIFY(editor.showCategory(0).ok());
    // Just the three phrases the import accepted, in list order; a different order would give
    // different bytes.
    for (const char *text : {"cat", "Wolf", "Emu"})
        QVERIFY(editor.add(QString::fromLatin1(text)).ok());

    const QByteArray imported = readAll(m_folder.filePath(QStringLiteral("IMPORT.CAT")));
    QCOMPARE(imported, readAll(m_folder.filePath(QStringLiteral("EDITOR.CAT"))));
    QCOMPARE(headerOf(imported).first(), QStringLiteral("Mine"));
    // The seven bytes of "partial" must not stay between "Cat" and "cat": they would shift the
    // later records by seven bytes, and their codes and texts would be read from the wrong places.
    QCOMPARE(phrasesOf(imported), (QStringList{"1:Dog", "2:Wolf", "1:Cat", "1:cat", "1:Wolf", "1:Emu"}));
}

void WordListImportTest::csvIntoNewCatalog()
{
    // Categories take the six places in the order they first appear, so "Fish", the seventh, has
    // none. "Pear" comes after it and is still kept, because "Fruit" already has a place.
    const QString list = writeList(QStringLiteral("mixed.csv"),
                                   "phrase,category\n"
                                   "Apple,Fruit\nCarrot,Veg\nOak,Trees\nRose,Flowers\nSalt,Spice\nBread,Baked\n"
                                   "Tuna,Fish\n"        // a seventh category
                                   "Pear,Fruit\n"
                                   "Apple,Veg\n"        // the same text in another category is kept
                                   "Apple,Fruit\n"
                                   "Lonely,\n");
    const WordListImport::Report report = import(list, QStringLiteral("MIXED.CAT"), 1, QStringLiteral("  Kitchen  "));
    QVERIFY(report.result.ok());
    QCOMPARE(report.title, QStringLiteral("Kitchen"));
    QCOMPARE(described(report), (QStringList{"Line 8, \"Tuna\": its category \"Fish\" is past the first six.",
                                             "Line 11, \"Apple\": already in category \"Fruit\".",
                                             "Line 12, \"Lonely\": no category given."}));
    const QByteArray bytes = readAll(m_folder.filePath(QStringLiteral("MIXED.CAT")));
    QCOMPARE(headerOf(bytes), (QStringList{"Kitchen", "Fruit", "Veg", "Trees", "Flowers", "Spice", "Baked"}));
    // Phrases stay in list order and are not grouped by category: "Pear" of category 1 follows
    // "Bread" of category 6. The requested category 1 does not gather them, since each row names
    // its own.
    QCOMPARE(phrasesOf(bytes),
             (QStringList{"1:Apple", "2:Carrot", "3:Oak", "4:Rose", "5:Salt", "6:Bread", "1:Pear", "2:Apple"}));
}

void WordListImportTest::csvIntoExistingCatalogByName()
{
    // "  Wild" is stored with leading blanks to show that a list's "Wild" still finds it.
    makeCatalog(m_folder.filePath(QStringLiteral("ZOO.CAT")), QStringLiteral("Zoo"),
                {QStringLiteral("Farm"), QStringLiteral("  Wild"), QStringLiteral("Sea"), QStringLiteral("Birds"),
                 QStringLiteral("Insects"), QStringLiteral("Pets")},
                {{2, QStringLiteral("Lion")}});
    // The columns stand the other way round from the previous test, so they have to be found by
    // the names in the first row and not by position.
    const QString list = writeList(QStringLiteral("zoo.csv"),
                                   "category,phrase\nWild,Tiger\nWild,Lion\nPets,Hamster\nwild,Puma\nSpace,Comet\n");
    const WordListImport::Report report = import(list, QStringLiteral("ZOO.CAT"));
    QVERIFY(report.result.ok());
    QCOMPARE(report.imported, 2);
    // Names match with case, so "wild" does not find "Wild". An existing catalog gains no
    // categories either: "Space" is refused and the six names stay as they were.
    QCOMPARE(described(report), (QStringList{"Line 3, \"Lion\": already in category \"Wild\".",
                                             "Line 5, \"Puma\": the catalog has no category \"wild\".",
                                             "Line 6, \"Comet\": the catalog has no category \"Space\"."}));
    const QByteArray bytes = readAll(m_folder.filePath(QStringLiteral("ZOO.CAT")));
    QCOMPARE(headerOf(bytes), (QStringList{"Zoo", "Farm", "Wild", "Sea", "Birds", "Insects", "Pets"}));
    QCOMPARE(phrasesOf(bytes), (QStringList{"2:Lion", "2:Tiger", "6:Hamster"}));
}

void WordListImportTest::kvtmlIntoNewCatalog()
{
    // QUIBBETS_IMPORT_DATA has to be defined as a string literal, because it is joined to the file
    // name when compiled.
    const WordListImport::Report report
        = import(QStringLiteral(QUIBBETS_IMPORT_DATA "/animals.kvtml"), QStringLiteral("FARM.CAT"));
    QVERIFY(report.result.ok());
    // No title is requested, and the result is not the file's name, "animals", as it would be for
    // a plain list.
    QCOMPARE(report.title, QStringLiteral("Farm and Forest"));
    QCOMPARE(described(report), QStringList{"Line 24, \"Stray Cat\": in no lesson."});
    const QByteArray bytes = readAll(m_folder.filePath(QStringLiteral("FARM.CAT")));
    // Two categories get names from the list; the other four keep the numbered names of a new
    // catalog.
    QCOMPARE(headerOf(bytes), (QStringList{"Farm and Forest", "Farm", "Forest", "Category 3", "Category 4",
                                           "Category 5", "Category 6"}));
    QCOMPARE(phrasesOf(bytes), (QStringList{"1:Cow", "2:Badger", "2:Hedgehog", "2:Fox & Hound"}));
}

void WordListImportTest::catalogUnchangedWhenImportDoesNotEnd_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("cancelPast");  // cancel once the progress passes this (per mille), -1 never
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("problem");  // the start of the failure's words; empty when cancelled

    // Twenty thousand lines give the import enough work to report its progress more than once,
    // which the row cancelled past 900 depends on.
    QByteArray many;
    for (int i = 0; i < 20000; ++i)
        many += "Phrase number " + QByteArray::number(i) + "\n";
    // With a limit of 0, the first report above 0 per mille is answered with false.
    QTest::newRow("cancelled while reading") << "many.txt" << many << 0 << QString() << QString();
    QTest::newRow("cancelled while writing") << "many.txt" << many << 900 << QString() << QString();
    QTest::newRow("list missing") << "" << QByteArray() << -1 << QString() << "There is no such file";
    QTest::newRow("CSV without its columns") << "bad.csv" << QByteArray("word\nApple\n") << -1 << QString()
                                             << "Its first row must name";
    QTest::newRow("KVTML with entities") << "bomb.kvtml"
                                         << QByteArray("<!DOCTYPE k [<!ENTITY a \"b\">]><kvtml version=\"2.0\"/>")
                                         << -1 << QString() << "It declares entities";
    // The list itself is good, so the failure comes from the title alone: U+2603 does not fit in
    // one byte. The same words are expected for OLD.CAT, so a title is checked even where an
    // existing catalog would keep its own.
    QTest::newRow("title beyond one byte") << "few.txt" << QByteArray("Apple\n") << -1 << QStringLiteral("Snow \u2603")
                                           << "The catalog name \"Snow \u2603\" holds characters";
}

void WordListImportTest::catalogUnchangedWhenImportDoesNotEnd()
{
    QFETCH(QString, listName);
    QFETCH(QByteArray, list);
    QFETCH(int, cancelPast);
    QFETCH(QString, title);
    QFETCH(QString, problem);

    // A row without a list name points at gone.txt, which is never created.
    const QString path = listName.isEmpty() ? m_lists->filePath(QStringLiteral("gone.txt")) : writeList(listName, list);
    makeCatalog(m_folder.filePath(QStringLiteral("OLD.CAT")), QStringLiteral("Old"), {{QStringLiteral("Kept")}});
    const QByteArray before = readAll(m_folder.filePath(QStringLiteral("OLD.CAT")));
    // Each row runs twice, against a catalog that exists and one that does not, because the first
    // must keep its bytes and the second must not appear.
    for (const char *catalog : {"OLD.CAT", "NEW.CAT"}) {
        int calls = 0;
        const WordListImport::Report report = import(path, QString::fromLatin1(catalog), 1, title, [&](int permille) {
            ++calls;
            // Returning false asks the import to stop. With a limit of 900, reports up to 900 go
            // on and the first one above it cancels; a limit of -1 never cancels.
            return cancelPast < 0 || permille <= cancelPast;
        });
        // Cancelling and failing are told apart: a row without expected words must end as
        // cancelled, the others as failures.
        QCOMPARE(report.cancelled, problem.isEmpty());
        QVERIFY2(report.result.problem.startsWith(problem), qPrintable(report.result.problem));
        QCOMPARE(report.imported, 0);
        QVERIFY(!report.created);
        // With the limit at 900 there must be an earlier report that was let through, so the run
        // was stopped late and not at its first report. With the limit at 0, a single report may
        // be enough.
        if (problem.isEmpty())
            QVERIFY(calls > 1 || cancelPast == 0);
    }
    QCOMPARE(readAll(m_folder.filePath(QStringLiteral("OLD.CAT"))), before);
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("NEW.CAT"))));
    // Hidden files are listed too, so a temporary file left behind under a dotted name would also
    // show up.
    QCOMPARE(QDir(m_play->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"OLD.CAT"});
}

void WordListImportTest::catalogThatCannotBeWritten()
{
    // A folder standing under the catalog's name cannot be opened as a file, so the import fails
    // whatever permissions the test runs with.
    QVERIFY(QDir(m_play->path()).mkdir(QStringLiteral("DIR.CAT")));
    const QString list = writeList(QStringLiteral("few.txt"), "Apple\n");
    const WordListImport::Report report = import(list, QStringLiteral("DIR.CAT"));
    QVERIFY(!report.result.ok());
    // The fault names the catalog, not the list; for the pipe and the oversized list below, it
    // names the list.
    QCOMPARE(report.result.file, QStringLiteral("DIR.CAT"));
    QCOMPARE(report.imported, 0);

    // A pipe in the list's place is refused at once, never waited on.
    const QString pipe = m_lists->filePath(QStringLiteral("pipe.txt"));
    // Opening a pipe to read normally blocks until something opens it to write. Nothing does here,
    // so an import that opened it that way would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const WordListImport::Report piped = import(pipe, QStringLiteral("PIPE.CAT"));
    QCOMPARE(piped.result.fault, FileFault::NotRegular);
    QCOMPARE(piped.result.file, QStringLiteral("pipe.txt"));
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("PIPE.CAT"))));

    // A list past the size a word list may have is refused before a byte of
    // it is read (the file is sparse: it takes no room).
    QFile big(m_lists->filePath(QStringLiteral("big.txt")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // One byte past the limit, the smallest size that has to be refused.
    QVERIFY(big.resize(WordListImport::ListLimit + 1));
    big.close();
    const WordListImport::Report tooBig = import(big.fileName(), QStringLiteral("BIG.CAT"));
    QCOMPARE(tooBig.result.fault, FileFault::TooBig);
    QCOMPARE(tooBig.result.file, QStringLiteral("big.txt"));
    QVERIFY(tooBig.result.problem.contains(QStringLiteral("more than the 16 MB a word list may hold")));
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("BIG.CAT"))));
}

void WordListImportTest::catalogThatGainsNothingIsNotRewritten()
{
    const QString path = m_folder.filePath(QStringLiteral("ZOO.CAT"));
    makeCatalog(path, QStringLiteral("Zoo"), {{QStringLiteral("Lion"), QStringLiteral("Tiger")}});
    // The word struct is needed, because stat is also the name of the function.
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
    const WordListImport::Report report
        = import(writeList(QStringLiteral("same.txt"), "Tiger\n\nLion\n"), QStringLiteral("ZOO.CAT"));
    QVERIFY(report.result.ok());
    QCOMPARE(report.imported, 0);
    // Three lines but two skipped: the blank line between "Tiger" and "Lion" is passed over
    // without being counted.
    QCOMPARE(report.skipped, qint64(2));
    // A replacement would have put a new file in its place.
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    // A file written elsewhere and renamed into place would have another inode number, so equal
    // numbers show that the catalog was left alone.
    QCOMPARE(after.st_ino, before.st_ino);
}

void WordListImportTest::emptyAndShortCatalogs()
{
    const QString list = writeList(QStringLiteral("birds.txt"), "Owl\n");
    // An empty file is a catalog not made yet, as "Set up new file" sees it.
    QFile empty(m_folder.filePath(QStringLiteral("EMPTY.CAT")));
    // Opening to write creates the file with no bytes in it.
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    const WordListImport::Report made = import(list, QStringLiteral("EMPTY.CAT"));
    QVERIFY(made.result.ok());
    // Counts as created although the file was already there: its lack of content decides, not its
    // absence.
    QVERIFY(made.created);
    const QByteArray bytes = readAll(empty.fileName());
    QCOMPARE(headerOf(bytes).first(), QStringLiteral("birds"));
    QCOMPARE(phrasesOf(bytes), QStringList{"1:Owl"});

    // A file with less than the title and six names is no catalog to add to:
    // a phrase appended there would stand where a name belongs.
    const QByteArray shortBytes = catalogRecordBytes(1, "Half") + catalogRecordBytes(2, "One");
    QFile shortFile(m_folder.filePath(QStringLiteral("SHORT.CAT")));
    QVERIFY(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(shortBytes);
    shortFile.close();
    const WordListImport::Report refused = import(list, QStringLiteral("SHORT.CAT"));
    // Two records where at least seven are needed. The import reports a fault in the contents and
    // leaves the bytes alone, where the empty file above was filled.
    QCOMPARE(refused.result.fault, FileFault::Contents);
    QVERIFY(refused.result.problem.startsWith(QStringLiteral("It is not a whole catalog")));
    QCOMPARE(readAll(shortFile.fileName()), shortBytes);
}

void WordListImportTest::intakeStopsWhenTheCatalogIsFull()
{
    PhraseIntake intake(2);
    // Room is counted in bytes: 2 * 27 = 54, enough for two phrases.
    intake.setRoom(2 * CatalogCodec::RecordLength);
    intake.phrase(QString(), QStringLiteral("One"), 3, 1);
    intake.phrase(QString(), QStringLiteral("One"), 3, 2);  // a duplicate takes no room
    intake.phrase(QString(), QStringLiteral("Two"), 3, 3);
    // "One" and "Two" have used all 54 bytes, yet the intake is not full. It becomes full when a
    // new phrase finds no room, so a list that fits exactly is not taken for one that was cut
    // short.
    QVERIFY(!intake.full());
    intake.phrase(QString(), QStringLiteral("Three"), 5, 4);
    QVERIFY(intake.full());
    // Once full, progress answers false, the same answer by which a progress callback stops an
    // import.
    QVERIFY(!intake.progress(1, 2));
    QCOMPARE(intake.imported(), 2);
    // The records are already encoded for category 2, the one given to the constructor, and
    // "Three" has left no partial record behind.
    QCOMPARE(intake.records(), CatalogCodec::encodePhrase(2, QStringLiteral("One"))
                                   + CatalogCodec::encodePhrase(2, QStringLiteral("Two")));
}

QUIBBETS_TEST_GUILESS_MAIN(WordListImportTest)
#include "word_list_import_test.moc"
