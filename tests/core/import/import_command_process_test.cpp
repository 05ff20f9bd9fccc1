// The import and export run as a player runs them from a terminal without a
// display: the built game, its output, its exit code and the catalog it leaves.

#include "core/catalog/catalog_file.h"
#include "core/files/folder_lock.h"
#include "core/files/game_folder.h"
#include "headless_game.h"
#include "tmpfs_mount.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Fixes the program to the built game, so a caller gives only its arguments and home folder. The
// call comes back with the whole result: output, error text and exit code. Where two games must
// run at the same time, racingImportsNeverBothWrite() uses QProcess itself.
HeadlessRun runGame(const QStringList &arguments, const QString &home)
{
    return runHeadless(QStringLiteral(QUIBBETS_PROGRAM), arguments, home);
}

} // namespace

// Each test starts the game as a separate process on a throwaway folder, then looks at the output,
// and often reads the catalog back in the test process through CatalogFile. Qt Test pairs a slot
// with the one of the same name ending in _data and runs it once for each row. A new row needs
// every column its table declares, in the declared order.
class ImportCommandProcessTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this by its name before each test function and again before each data row, so
    // no row sees the catalogs or lock files of another.
    void init();
    void importsEachKindOfList_data();
    void importsEachKindOfList();
    void exportsWhatWasImported();
    void textExportComesBackTheSame();
    void sampleCatalogsComeBackTheSame_data();
    void sampleCatalogsComeBackTheSame();
    void nothingTakenMakesNoCatalog_data();
    void nothingTakenMakesNoCatalog();
    void phrasesAlreadyThereAreNoFailure();
    void refusedOptionsTouchNoDisk_data();
    void refusedOptionsTouchNoDisk();
    void aFullDiskIsToldAsSuch();
    void failuresSayWhyAndExitNonZero_data();
    void failuresSayWhyAndExitNonZero();
    void leavesThePlayersOwnFiles_data();
    void leavesThePlayersOwnFiles();
    void racingImportsNeverBothWrite();
    void aLockThatCannotBeTakenStopsTheImport();

private:
    // Gives back the full path, ready for use as a command argument. The name may hold a subfolder
    // that exists already, as "play/SPELLING.CAT" does.
    QString write(const QString &name, const QByteArray &bytes);
    QStringList inFolder(const QStringList &arguments) const;

    // Held by pointer so that init() can replace it. Destroying a QTemporaryDir deletes its
    // folder, so paths from an earlier row must not be kept.
    std::unique_ptr<QTemporaryDir> m_home;
    // The game folder handed to --folder. It lies inside m_home, beside the lists that write()
    // makes, so those lists are normally outside the folder under test.
    QString m_play;
};

void ImportCommandProcessTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_play = m_home->filePath(QStringLiteral("play"));
    QVERIFY(QDir().mkpath(m_play));
}

QString ImportCommandProcessTest::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_home->filePath(name);
    QFile file(path);
    // QVERIFY leaves its function with a plain return, which a function that returns a QString
    // cannot use, so a failure here ends the whole run. A short write counts as a failure too. The
    // file is flushed and closed when it goes out of scope, before a caller can start the game on
    // it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QStringList ImportCommandProcessTest::inFolder(const QStringList &arguments) const
{
    // The folder goes last, so callers can list the command and its options freely. A test that
    // wants another folder has to add --folder itself, as refusedOptionsTouchNoDisk() does.
    return arguments + QStringList{QStringLiteral("--folder"), m_play};
}

void ImportCommandProcessTest::importsEachKindOfList_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("out");
    // The title comes first and the six category names after it, so the entry at index n is the
    // name of category n.
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("phrases");

    QTest::newRow("text, CR LF, Latin-1")
        << "food.txt" << QByteArray("Apple pie\r\n# a note\r\nCr\xE8me br\xFBl\xE9\x65\r\nApple pie\r\n")
        << QStringList{"--category", "2", "--title", "Good Food"}
        << "Line 2, \"# a note\": a note, not a phrase.\nLine 4, \"Apple pie\": already in category \"food\".\n"
           "Imported 2 phrases into FOOD.CAT, skipped 2.\n"
        << QStringList{"Good Food", "Category 1", "food", "Category 3", "Category 4", "Category 5", "Category 6"} << 2
        << QStringList{"Apple pie", "Cr\u00e8me br\u00fbl\u00e9e"};
    // With no options the title comes from the file name, and categories are numbered as they
    // first appear: Sweet is 1 and Savoury 2. Jam returns to Sweet, so category 1 reads back as
    // two phrases of the three. The quoted comma must not split its phrase.
    QTest::newRow("CSV")
        << "food.csv" << QByteArray("category,phrase\nSweet,Apple pie\nSavoury,\"Fish, chips\"\nSweet,Jam\n")
        << QStringList{} << "Imported 3 phrases into FOOD.CAT, skipped 0.\n"
        << QStringList{"food", "Sweet", "Savoury", "Category 3", "Category 4", "Category 5", "Category 6"} << 1
        << QStringList{"Apple pie", "Jam"};
    // This list is read from the test data. If it cannot be opened, QVERIFY returns before the row
    // is added. Three of the four imported phrases are in Forest, category 2, which is the one
    // read back.
    QFile kvtml(QStringLiteral(QUIBBETS_IMPORT_DATA "/animals.kvtml"));
    QVERIFY(kvtml.open(QIODevice::ReadOnly));
    QTest::newRow("KVTML") << "animals.kvtml" << kvtml.readAll() << QStringList{}
                           << "Line 24, \"Stray Cat\": in no lesson.\nImported 4 phrases into FOOD.CAT, skipped 1.\n"
                           << QStringList{"Farm and Forest", "Farm", "Forest", "Category 3", "Category 4",
                                          "Category 5", "Category 6"}
                           << 2 << QStringList{"Badger", "Hedgehog", "Fox & Hound"};
}

void ImportCommandProcessTest::importsEachKindOfList()
{
    QFETCH(QString, listName);
    QFETCH(QByteArray, list);
    QFETCH(QStringList, options);
    QFETCH(QString, out);
    QFETCH(QStringList, header);
    QFETCH(int, category);
    QFETCH(QStringList, phrases);

    const QString path = write(listName, list);
    const HeadlessRun run = runGame(inFolder(QStringList{"--import", path, "--catalog", "FOOD.CAT"} + options), m_home->path());
    // The error text is compared first because QCOMPARE ends the test at the first difference: a
    // failed import then shows its message, not just a wrong exit code.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, 0);

    const GameFolder folder(m_play);
    CatalogFile::Header stored;
    QVERIFY(CatalogFile::readHeader(folder, QStringLiteral("FOOD.CAT"), stored).ok());
    // Title and names are trimmed and put into one list, so a single comparison covers the whole
    // header and the expected texts need no padding.
    QStringList texts{stored.title.trimmed()};
    for (const QString &name : stored.names)
        texts.append(name.trimmed());
    QCOMPARE(texts, header);
    CatalogFile::StoredTexts kept;
    // Read from the file and not from the game's report, so an import that claims success but
    // stores the wrong phrases, or stores them in the wrong order, fails here.
    QVERIFY(CatalogFile::readCategory(folder, QStringLiteral("FOOD.CAT"), category, 8, kept).ok());
    QStringList got;
    for (int i = 0; i < kept.size(); ++i)
        got.append(kept.text(i).trimmed());
    QCOMPARE(got, phrases);
}

void ImportCommandProcessTest::exportsWhatWasImported()
{
    // The columns stand in the opposite order to the export's, so the import has to follow the
    // header row. A doubled quote inside a quoted field stands for one quote.
    const QString path = write(QStringLiteral("mix.csv"), "phrase,category\n\"Say \"\"cheese\"\"\",Quotes\nOak,Trees\n");
    QCOMPARE(runGame(inFolder({"--import", path, "--catalog", "MIX.CAT"}), m_home->path()).exitCode, 0);
    const HeadlessRun csv = runGame(inFolder({"--export", "MIX.CAT", "--format", "csv"}), m_home->path());
    QCOMPARE(csv.err, QString());
    QCOMPARE(csv.exitCode, 0);
    // The title comes first with number 0, then a row with an empty phrase for each of the six
    // categories, then the phrases with their category's number. The unused categories are listed
    // too, which lets a CSV list carry the full header.
    QCOMPARE(csv.out, QStringLiteral("category,phrase,number\n,mix,0\nQuotes,,1\nTrees,,2\nCategory 3,,3\nCategory 4,,4\n"
                                     "Category 5,,5\nCategory 6,,6\nQuotes,\"Say \"\"cheese\"\"\",1\nTrees,Oak,2\n"));
    // Without --format the export is plain text: the phrases alone, one to a line, with the quotes
    // no longer doubled.
    const HeadlessRun text = runGame(inFolder({"--export", "MIX.CAT"}), m_home->path());
    QCOMPARE(text.out, QStringLiteral("Say \"cheese\"\nOak\n"));
}

// Every phrase the editor takes comes back from a text export as it went:
// one that would read as a note, a backslash, quotes, commas, accents.
void ImportCommandProcessTest::textExportComesBackTheSame()
{
    // Made from a CSV list, which has no notes: a phrase that begins as a
    // note does ("#1 Hit Song") is a phrase there.
    const QString csv = write(QStringLiteral("awkward.csv"),
                              "category,phrase\nOdd,#1 Hit Song\nOdd,\\ back slash\nOdd,\"Say \"\"cheese\"\"\"\n"
                              "Odd,\"Salt, pepper\"\nOdd,Caf\xC3\xA9 cr\xC3\xA8me\nOdd,a \\ b\nOdd,# spaced\n");
    QCOMPARE(runGame(inFolder({"--import", csv, "--catalog", "AWKWARD.CAT"}), m_home->path()).exitCode, 0);
    const HeadlessRun first = runGame(inFolder({"--export", "AWKWARD.CAT"}), m_home->path());
    QCOMPARE(first.exitCode, 0);
    // Seven phrases went in, so seven line ends must come out, none lost or broken in two.
    QCOMPARE(first.out.count(u'\n'), 7);
    const QString again = write(QStringLiteral("again.txt"), first.out.toUtf8());
    const HeadlessRun imported = runGame(inFolder({"--import", again, "--catalog", "AGAIN.CAT"}), m_home->path());
    // Skipping none is the point here: if the text export wrote "#1 Hit Song" or "# spaced" bare,
    // the import would take the line for a note and count it as skipped.
    QCOMPARE(imported.out, QStringLiteral("Imported 7 phrases into AGAIN.CAT, skipped 0.\n"));
    const HeadlessRun second = runGame(inFolder({"--export", "AGAIN.CAT"}), m_home->path());
    QCOMPARE(second.out, first.out);
    // The phrases themselves, as the catalog holds them.
    CatalogFile::StoredTexts kept;
    // The import was given no --category, and its phrases are looked for in category 1.
    QVERIFY(CatalogFile::readCategory(GameFolder(m_play), QStringLiteral("AGAIN.CAT"), 1, 8, kept).ok());
    // Two equal exports could still hide a mark that was stored as part of the phrase, so the
    // phrases that look like notes or begin with a backslash are checked as stored.
    QCOMPARE(kept.text(0).trimmed(), QStringLiteral("#1 Hit Song"));
    QCOMPARE(kept.text(1).trimmed(), QStringLiteral("\\ back slash"));
    QCOMPARE(kept.text(6).trimmed(), QStringLiteral("# spaced"));
}

void ImportCommandProcessTest::sampleCatalogsComeBackTheSame_data()
{
    QTest::addColumn<QString>("catalog");
    const QStringList names = QDir(QStringLiteral(QUIBBETS_SAMPLE_CATALOGS)).entryList({QStringLiteral("*.CAT")});
    // Skipping inside the data function skips the whole test. With no rows and no skip, the
    // missing samples would be harder to notice.
    if (names.isEmpty())
        QSKIP("The sample catalogs are not built.");
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

// Each sample catalog, out and in and out again, as text and as CSV: the
// same bytes each time, and from CSV the same catalog.
void ImportCommandProcessTest::sampleCatalogsComeBackTheSame()
{
    QFETCH(QString, catalog);
    const QString original = QDir(QStringLiteral(QUIBBETS_SAMPLE_CATALOGS)).filePath(catalog);
    // The game works on a copy, and the sample itself stays unchanged as the reference for the
    // byte comparison below.
    QVERIFY(QFile::copy(original, QDir(m_play).filePath(catalog)));
    // Both formats run in the same play folder, so each imports into a catalog name of its own.
    // With a shared name the second import would add to the first one's catalog.
    for (const QString &format : {QStringLiteral("text"), QStringLiteral("csv")}) {
        const HeadlessRun first = runGame(inFolder({"--export", catalog, "--format", format}), m_home->path());
        QCOMPARE(first.exitCode, 0);
        // The import is given no --format, so the list's name and content are all it has to tell
        // the kind by. The extension therefore has to match.
        const QString list = write(QStringLiteral("list.") + (format == u"csv" ? "csv" : "txt"), first.out.toUtf8());
        const QString copy = format == u"csv" ? QStringLiteral("CSVCOPY.CAT") : QStringLiteral("TXTCOPY.CAT");
        const HeadlessRun in = runGame(inFolder({"--import", list, "--catalog", copy}), m_home->path());
        QCOMPARE(in.exitCode, 0);
        const HeadlessRun second = runGame(inFolder({"--export", copy, "--format", format}), m_home->path());
        // A CSV list keeps the categories, so a phrase held by two of them is no repeat, and
        // nothing may be skipped.
        if (format == u"csv") {
            QVERIFY2(in.out.endsWith(QStringLiteral(", skipped 0.\n")), qPrintable(in.out));
            QCOMPARE(second.out, first.out);
        } else {
            // A text list has no categories: it all goes to one, where a
            // phrase two categories held stands once, and is told.
            QStringList once;
            int repeated = 0;
            // Works out what the import should do with repeats. For the lines A, B, A, once
            // becomes A, B and repeated becomes 1. SkipEmptyParts drops the empty piece after the
            // last line end.
            for (const QString &line : first.out.split(u'\n', Qt::SkipEmptyParts)) {
                if (once.contains(line))
                    ++repeated;
                else
                    once.append(line);
            }
            // Each repeat must be reported on a line of its own, and the phrases that remain must
            // keep the order in which they first appeared.
            QCOMPARE(in.out.count(QStringLiteral(": already in category")), repeated);
            QCOMPARE(second.out, once.join(u'\n') + u'\n');
            // The first pass may drop repeats, so its output can differ from the first export.
            // After that no repeats are left, and one more round must give exactly the same text.
            const QString list2 = write(QStringLiteral("list2.txt"), second.out.toUtf8());
            QCOMPARE(runGame(inFolder({"--import", list2, "--catalog", "TXTAGAIN.CAT"}), m_home->path()).exitCode, 0);
            QCOMPARE(runGame(inFolder({"--export", "TXTAGAIN.CAT"}), m_home->path()).out, second.out);
        }
        if (format == u"csv") {
            // Only CSV can be held to this: it carries the title, the category names and each
            // phrase's category, which a text list loses.
            QFile a(original);
            QFile b(QDir(m_play).filePath(copy));
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QCOMPARE(b.readAll(), a.readAll());
        }
    }
}

void ImportCommandProcessTest::nothingTakenMakesNoCatalog_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("err");
    // A lone "*" means the standard output is not compared for that row.
    QTest::addColumn<QString>("out");

    const QString noLine = QStringLiteral("No line of it could be read as a phrase");
    // The length is given because a QByteArray made from a bare literal stops at the first zero
    // byte, here after the A. "Apple" and "Pear" with their line ends are 6 + 5 = 11 characters of
    // two bytes, so 22.
    QTest::newRow("UTF-16 without its mark") << "words.txt" << QByteArray("A\0p\0p\0l\0e\0\n\0P\0e\0a\0r\0\n\0", 22)
                                             << "UTF-16 text without a byte-order mark" << QString();
    // The header row counts neither as a phrase nor as a skipped line, so the standard output
    // stays empty.
    QTest::newRow("a CSV of its header only") << "words.csv" << QByteArray("category,phrase\n") << noLine << QString();
    // Skipped lines are still reported on standard output when the import fails, while the reason
    // for the failure goes to standard error.
    QTest::newRow("notes only") << "words.txt" << QByteArray("# one\n# two\n") << noLine
                                << "Line 1, \"# one\": a note, not a phrase.\nLine 2, \"# two\": a note, not a phrase.\n";
    // Two entries of 2 + 25 bytes make 54, given outright because of the zero bytes. The literal
    // is broken before "Category" because C is a hex digit and would otherwise be read into the
    // \x00 before it.
    QTest::newRow("a catalog given as a list")
        << "OLD.CAT" << QByteArray("\x01\x00" "Title                    \x02\x00" "Category 1               ", 54)
        << noLine << "*";
    // One line for the whole list, not one for each of its phrases.
    QTest::newRow("a list in Cyrillic") << "words.txt"
                                        << QByteArray("\xD0\xBA\xD0\xBE\xD1\x82\n\xD0\xB4\xD0\xBE\xD0\xBC\n")
                                        << "Its phrases are written in letters a catalog cannot keep (\u043a \u043e \u0442 \u0434 \u043c)"
                                        << QString();
}

// A list that gives no phrase at all makes no catalog, and the command fails.
void ImportCommandProcessTest::nothingTakenMakesNoCatalog()
{
    QFETCH(QString, listName);
    QFETCH(QByteArray, list);
    QFETCH(QString, err);
    const QString path = write(listName, list);
    const HeadlessRun run = runGame(inFolder({"--import", path, "--catalog", "NEW.CAT"}), m_home->path());
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    // Holds for each row, so a list of many unreadable phrases still fails with a message of two
    // lines.
    QCOMPARE(run.err.count(u'\n'), 2);
    QFETCH(QString, out);
    if (out != u"*")
        QCOMPARE(run.out, out);
    // Checked even for the "*" row: a failed import must not print the closing line of a
    // successful one.
    QVERIFY(!run.out.contains(QStringLiteral("Imported")));
    QVERIFY(!QFile::exists(QDir(m_play).filePath(QStringLiteral("NEW.CAT"))));
}

void ImportCommandProcessTest::phrasesAlreadyThereAreNoFailure()
{
    const QString path = write(QStringLiteral("words.txt"), "Apple\n");
    const HeadlessRun once = runGame(inFolder({"--import", path, "--catalog", "FOOD.CAT"}), m_home->path());
    QCOMPARE(once.out, QStringLiteral("Imported 1 phrase into FOOD.CAT, skipped 0.\n"));
    const HeadlessRun again = runGame(inFolder({"--import", path, "--catalog", "FOOD.CAT"}), m_home->path());
    // Nothing was added this time either, yet the command succeeds, unlike a list that gives no
    // phrase. A repeated import can therefore be run from a script without being taken for a
    // failure.
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.out, QStringLiteral("Line 1, \"Apple\": already in category \"words\".\n"
                                       "Imported 0 phrases into FOOD.CAT, skipped 1.\n"));
}

void ImportCommandProcessTest::refusedOptionsTouchNoDisk_data()
{
    QTest::addColumn<QStringList>("options");
    // In these rows a refused option exits with 2 and a list that cannot be read exits with 1.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    QTest::newRow("a catalog in another folder") << QStringList{"--catalog", "../x.CAT"} << 2
                                                 << "\"../x.CAT\" is not a catalog name";
    // Never cut to a name that may be another catalog's.
    QTest::newRow("a name too long") << QStringList{"--catalog", "SPELLING2.CAT", "--title", "Spelling Week 2"} << 2
                                     << "\"SPELLING2.CAT\" is not a catalog name: up to eight letters, digits or "
                                        "underscores, then .CAT (such as SPELLING.CAT).";
    QTest::newRow("another extension") << QStringList{"--catalog", "WORDS.TXT"} << 2
                                       << "\"WORDS.TXT\" is not a catalog name";
    // 26 characters, one more than a title may hold, so this row sits right at the limit.
    QTest::newRow("a title too long") << QStringList{"--catalog", "NEW.CAT", "--title", QString(26, u'T')} << 2
                                      << "The title \"" + QString(26, u'T') + "\" is longer than the 25 characters";
    QTest::newRow("a title beyond one byte") << QStringList{"--catalog", "NEW.CAT", "--title", "\u041f\u0440\u0438"}
                                             << 2 << "The title \"\u041f\u0440\u0438\" holds characters";
    // "--list-gone" and "--list-huge" are marks for the test, not options of the game. The test
    // takes them out and changes the list's path, because a data row is made before its temporary
    // folder exists.
    QTest::newRow("a list that is not there") << QStringList{"--catalog", "NEW.CAT", "--list-gone"} << 1
                                              << "The game could not read gone.txt.\nThere is no such file";
    // Told the list's own limit, not a catalog's.
    QTest::newRow("a list of 2 GB") << QStringList{"--catalog", "NEW.CAT", "--list-huge"} << 1
                                    << "The game could not read huge.txt.\nIt holds 2048 MB, more than the 16 MB a "
                                       "word list may hold.";
}

// An option refused, or a list that cannot be read, leaves the disk as it
// was: no folder made, no samples copied, no catalog touched.
void ImportCommandProcessTest::refusedOptionsTouchNoDisk()
{
    QFETCH(QStringList, options);
    QFETCH(QString, err);
    QString list = write(QStringLiteral("ok.txt"), "Apple\n");
    // removeAll() both drops the mark and tells whether it was there. A mark left in would reach
    // the game and be refused as an option, which would test the wrong thing.
    if (options.removeAll(QStringLiteral("--list-gone")) > 0)
        list = m_home->filePath(QStringLiteral("gone.txt"));
    if (options.removeAll(QStringLiteral("--list-huge")) > 0) {
        // Sparse: it takes no room on the disk.
        list = write(QStringLiteral("huge.txt"), "Apple\n");
        QFile huge(list);
        // 2048 * 1024 * 1024 is 2147483648, one more than a 32-bit int can hold, so the product is
        // computed as qint64.
        QVERIFY(huge.resize(qint64(2048) * 1024 * 1024));
    }
    // Only named here and never made, so if it exists after the run, the game created it before
    // checking its options.
    const QString newFolder = m_home->filePath(QStringLiteral("newfolder"));
    const HeadlessRun run =
        runGame(QStringList{"--import", list} + options + QStringList{"--folder", newFolder}, m_home->path());
    QTEST(run.exitCode, "exitCode");
    QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
    QVERIFY(!QFileInfo::exists(newFolder));

    // In a folder that holds SPELLING.CAT already, the same refusals leave it as it is.
    write(QStringLiteral("play/SPELLING.CAT"), QByteArray(27 * 7, 's'));
    // The first run could show only that no folder is made. This one uses a folder that is already
    // there, where a lock file, a new catalog or copied samples would show up.
    const HeadlessRun inPlay = runGame(QStringList{"--import", list} + options + QStringList{"--folder", m_play},
                                       m_home->path());
    QTEST(inPlay.exitCode, "exitCode");
    // Hidden files are listed as well, so a leftover whose name begins with a dot also fails the
    // test.
    QCOMPARE(QDir(m_play).entryList(QDir::Files | QDir::Hidden), QStringList{"SPELLING.CAT"});
}

void ImportCommandProcessTest::aFullDiskIsToldAsSuch()
{
    // The small disk is mounted over the play folder, so running out of room there leaves the real
    // disk alone.
    TmpfsMount disk(m_play, QStringLiteral("256k"));
    if (!disk.mounted())
        QSKIP("Mounting a small disk needs root.");
    QByteArray words;
    for (int n = 0; n < 20000; ++n)
        words += "Phrase " + QByteArray::number(n) + '\n';
    // Written outside the mount, so the list can be read in full and only the game's own writing
    // runs out of room.
    const QString list = write(QStringLiteral("words.txt"), words);
    // Fills the disk after the list is ready and before the game starts, so the import meets a
    // full disk from the outset.
    fillDisk(QDir(m_play).filePath(QStringLiteral("filler")));
    const HeadlessRun run = runGame(inFolder({"--import", list, "--catalog", "NEW.CAT"}), m_home->path());
    QCOMPARE(run.exitCode, 1);
    // The system's own reason has to reach the player. The check after it catches an error code
    // that was lost on the way to the message.
    QVERIFY2(run.err.contains(QStringLiteral("No space left on device")), qPrintable(run.err));
    QVERIFY2(!run.err.contains(QStringLiteral("Unknown error")), qPrintable(run.err));
    QVERIFY(!QFile::exists(QDir(m_play).filePath(QStringLiteral("NEW.CAT"))));
}

void ImportCommandProcessTest::failuresSayWhyAndExitNonZero_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");

    QTest::newRow("list missing") << QStringList{"--import", "gone.txt", "--catalog", "NEW.CAT"} << 1
                                  << "The game could not read gone.txt.\nThere is no such file";
    // DIR.CAT is a valid catalog name, so it passes the option check and fails only when read:
    // exit code 1, where the name with a space in the next row gives 2.
    QTest::newRow("catalog is a folder") << QStringList{"--import", "ok.txt", "--catalog", "DIR.CAT"} << 1
                                         << "The game could not read DIR.CAT.\n";
    QTest::newRow("catalog name invalid") << QStringList{"--import", "ok.txt", "--catalog", "A B.CAT"} << 2
                                          << "\"A B.CAT\" is not a catalog name";
    QTest::newRow("export of a missing catalog") << QStringList{"--export", "GONE.CAT"} << 1
                                                 << "The game could not read GONE.CAT.\n";
}

void ImportCommandProcessTest::failuresSayWhyAndExitNonZero()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    write(QStringLiteral("ok.txt"), "Apple\n");
    // Made for every row, though only one names it. A folder with a catalog's name must not
    // disturb the other commands.
    QVERIFY(QDir(m_play).mkdir(QStringLiteral("DIR.CAT")));
    const HeadlessRun run = runGame(inFolder(arguments), m_home->path());
    QCOMPARE(run.exitCode, exitCode);
    // Only the start is compared, as several rows give just the first line of the message and
    // leave the reason open.
    QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
    QVERIFY(!run.out.contains(QStringLiteral("Imported")));
    QVERIFY(!QFile::exists(QDir(m_play).filePath(QStringLiteral("NEW.CAT"))));
}

void ImportCommandProcessTest::leavesThePlayersOwnFiles_data()
{
    QTest::addColumn<QString>("listName");
    QTest::newRow("a list beside them") << "tiny.txt";
    // This list is one of the player's files in the game folder, so the import has to read it
    // there and still leave it in place.
    QTest::newRow("a list named like a backup") << "spelling.txt.week01";
}

// The clean-up at the import's start takes only what the game itself left.
void ImportCommandProcessTest::leavesThePlayersOwnFiles()
{
    QFETCH(QString, listName);
    // These names resemble catalogs or backups of them, with endings the game must not take for
    // its own.
    const QStringList theirs{"KITCHEN.CAT.backup", "notes.txt.backup", "WORLD.CAT.2024v1", "print-lesson.pdf",
                             "x.CAT.old123", "spelling.txt.week01"};
    for (const QString &name : theirs) {
        QFile file(QDir(m_play).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // In the second row this line is also the list's content, one phrase, which is why that
        // import succeeds. Each file is closed at the end of its turn, before the game runs.
        file.write("Their own words\n");
    }
    const QString list = listName == u"tiny.txt" ? write(listName, "Apple\n") : QDir(m_play).filePath(listName);
    const HeadlessRun run = runGame(inFolder({"--import", list, "--catalog", "NEXT.CAT"}), m_home->path());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    for (const QString &name : theirs)
        QVERIFY2(QFile::exists(QDir(m_play).filePath(name)), qPrintable(name));
}

// Two imports into one catalog at once: the second either waits its turn (and
// then finds the first one's phrases there) or is told an import is running;
// never do both write over each other. Once with the lock file in order, once
// with one that cannot be taken.
void ImportCommandProcessTest::racingImportsNeverBothWrite()
{
    QByteArray first;
    QByteArray second;
    // The two lists share no phrase and go to different categories, so neither import can skip a
    // line as a repeat: each must store all 3000. Their length makes it likelier that the two runs
    // overlap.
    for (int n = 0; n < 3000; ++n) {
        first += "First " + QByteArray::number(n) + '\n';
        second += "Second " + QByteArray::number(n) + '\n';
    }
    const QStringList lists{write(QStringLiteral("first.txt"), first), write(QStringLiteral("second.txt"), second)};
    // The order matters: the folder put in the lock file's place stays there, so the pass with a
    // working lock has to come first.
    for (const bool brokenLock : {false, true}) {
        // Starts each pass without the catalog of the one before. In the first pass there is
        // nothing to remove, so the result is not checked.
        QFile::remove(QDir(m_play).filePath(QStringLiteral("SHARED.CAT")));
        // A folder cannot be opened and locked as a file. The mkdir succeeds only if the name is
        // free, so it also shows that the first pass left no lock file behind.
        if (brokenLock)
            QVERIFY(QDir(m_play).mkdir(QLatin1String(FolderLock::FileName)));
        QProcess runs[2];
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With both variables gone the game gets neither an X display nor a ready choice of Qt
        // platform, and has to manage without a screen by itself.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        for (int i = 0; i < 2; ++i) {
            runs[i].setProcessEnvironment(environment);
            // start() returns at once, so the second game is launched while the first is running.
            // List 0 goes to category 1 and list 1 to category 2.
            runs[i].start(QStringLiteral(QUIBBETS_PROGRAM),
                          inFolder({"--import", lists[i], "--catalog", "SHARED.CAT", "--category",
                                    QString::number(i + 1)}));
        }
        QStringList kept[2];
        int succeeded = 0;
        for (int i = 0; i < 2; ++i) {
            // A run that hangs fails after 30 seconds. Waiting for one and then the other does not
            // put them in turn, since both have been started already.
            QVERIFY(runs[i].waitForFinished(30000));
            const QString err = QString::fromLocal8Bit(runs[i].readAllStandardError());
            if (runs[i].exitCode() == 0) {
                ++succeeded;
                CatalogFile::StoredTexts texts;
                // The other import may still be running at this point, so this shows only that a
                // finished import's phrases are there now.
                QVERIFY(CatalogFile::readCategory(GameFolder(m_play), QStringLiteral("SHARED.CAT"), i + 1, 8, texts)
                            .ok());
                QCOMPARE(texts.size(), 3000);
            } else {
                QCOMPARE(runs[i].exitCode(), 1);
                // The two refusals must be told apart: a lock that cannot be taken names the lock
                // file, while a busy folder says that an import is running.
                QVERIFY2(brokenLock ? err.contains(QLatin1String(FolderLock::FileName))
                                    : err.startsWith(QStringLiteral("An import is running in the folder")),
                         qPrintable(err));
            }
        }
        // Without a lock no import may go ahead, not even one that would have had the folder to
        // itself.
        if (brokenLock)
            QCOMPARE(succeeded, 0);
        // Each import that said it was done left its phrases in the catalog.
        if (!brokenLock && succeeded == 2) {
            // Reads both categories again now that both games have ended. The check above may have
            // seen category 1 before the second import wrote, and so would miss its phrases being
            // overwritten.
            for (int category = 1; category <= 2; ++category) {
                CatalogFile::StoredTexts texts;
                QVERIFY(CatalogFile::readCategory(GameFolder(m_play), QStringLiteral("SHARED.CAT"), category, 8, texts)
                            .ok());
                QCOMPARE(texts.size(), 3000);
            }
        }
    }
}

void ImportCommandProcessTest::aLockThatCannotBeTakenStopsTheImport()
{
    const QString list = write(QStringLiteral("ok.txt"), "Apple\n");
    {
        // Another import holds the folder: told as such.
        FolderLock running{GameFolder(m_play)};
        // The test process holds the lock itself, so the game meets a lock owned by another
        // process. The block ends before the pipe is made, because mkfifo() fails if the lock
        // file's name is still in use.
        QCOMPARE(running.lock(FolderLock::Holder::Import), FolderLock::Outcome::Held);
        const HeadlessRun run = runGame(inFolder({"--import", list, "--catalog", "NEW.CAT"}), m_home->path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith(QStringLiteral("An import is running in the folder %1.\n").arg(m_play)),
                 qPrintable(run.err));
    }
    // A lock file that is a pipe: refused as such, and never waited on.
    QCOMPARE(::mkfifo(QFile::encodeName(QDir(m_play).filePath(QLatin1String(FolderLock::FileName))).constData(), 0600),
             0);
    // Opening a pipe for reading or for writing normally waits until its other end is opened, and
    // nobody opens it here. A game that simply opened the lock file would hang instead of exiting
    // with 1.
    const HeadlessRun run = runGame(inFolder({"--import", list, "--catalog", "NEW.CAT"}), m_home->path());
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("not an ordinary file")), qPrintable(run.err));
    QVERIFY(!QFile::exists(QDir(m_play).filePath(QStringLiteral("NEW.CAT"))));
}

// The moc include below has to stay: the class with Q_OBJECT is defined in a .cpp file, and
// without it the definitions moc generates would be missing at link time.
QUIBBETS_TEST_GUILESS_MAIN(ImportCommandProcessTest)
#include "import_command_process_test.moc"
