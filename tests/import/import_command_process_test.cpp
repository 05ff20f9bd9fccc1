// The import and export run as a player runs them from a terminal without a
// display: the built game, its output, its exit code and the catalog it leaves.

#include "catalog/catalog_file.h"
#include "platform/game_folder.h"
#include "headless_game.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// QStringLiteral accepts nothing but a string literal, so the build must define QUIBBETS_PROGRAM
// as a quoted path.
HeadlessRun runGame(const QStringList &arguments, const QString &home)
{
    return runHeadless(QStringLiteral(QUIBBETS_PROGRAM), arguments, home);
}

} // namespace

// Tests the whole command line path: a test writes a list, runs the game as a process with
// --folder set to m_play, then reads the catalog back through CatalogFile or exports it with a
// second run. The process shares nothing with the test but its arguments, the home folder and the
// files, so what it kept can only be seen from outside.
class ImportCommandProcessTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void importsEachKindOfList_data();
    void importsEachKindOfList();
    void exportsWhatWasImported();
    void failuresSayWhyAndExitNonZero_data();
    void failuresSayWhyAndExitNonZero();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QStringList inFolder(const QStringList &arguments) const;

    std::unique_ptr<QTemporaryDir> m_home;
    QString m_play;
};

// Qt Test calls this before each test function and again before each data row, so no row sees a
// catalog that an earlier one left. Assigning the new QTemporaryDir destroys the old one, which
// removes its folder. Since m_play is a subfolder, the lists from write() lie beside the folder
// given to the game and not in it.
void ImportCommandProcessTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_play = m_home->filePath(QStringLiteral("play"));
    QVERIFY(QDir().mkpath(m_play));
}

// Returns the full path, ready to be passed as an argument. The file is closed when the function
// returns, so its bytes are on disk before a game process is started.
QString ImportCommandProcessTest::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_home->filePath(name);
    QFile file(path);
    // A short write counts as a failure too. QVERIFY cannot be used here because it returns
    // without a value, so qFatal ends the run instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QStringList ImportCommandProcessTest::inFolder(const QStringList &arguments) const
{
    return arguments + QStringList{QStringLiteral("--folder"), m_play};
}

void ImportCommandProcessTest::importsEachKindOfList_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("phrases");

    QTest::newRow("text, CR LF, Latin-1")
        << "food.txt" << QByteArray("Apple pie\r\n# a note\r\nCr\xE8me br\xFBl\xE9\x65\r\nApple pie\r\n")
        << QStringList{"--category", "2", "--title", "Good Food"}
        << "Line 4, \"Apple pie\": already in category \"food\".\nImported 2 phrases into FOOD.CAT, skipped 1.\n"
        << QStringList{"Good Food", "Category 1", "food", "Category 3", "Category 4", "Category 5", "Category 6"} << 2
        << QStringList{"Apple pie", "Cr\u00e8me br\u00fbl\u00e9e"};
    // The column line is no phrase, so four lines give three imports. Categories are numbered as
    // they first appear: Sweet is 1 and Savoury 2, and the later "Jam" joins category 1. The
    // quotes keep the comma inside "Fish, chips".
    QTest::newRow("CSV")
        << "food.csv" << QByteArray("category,phrase\nSweet,Apple pie\nSavoury,\"Fish, chips\"\nSweet,Jam\n")
        << QStringList{} << "Imported 3 phrases into FOOD.CAT, skipped 0.\n"
        << QStringList{"food", "Sweet", "Savoury", "Category 3", "Category 4", "Category 5", "Category 6"} << 1
        << QStringList{"Apple pie", "Jam"};
    QFile kvtml(QStringLiteral(QUIBBETS_IMPORT_DATA "/animals.kvtml"));
    // On failure QVERIFY returns from this function, so no KVTML row with an empty list is added.
    QVERIFY(kvtml.open(QIODevice::ReadOnly));
    // A skipped entry does not make the import fail: the exit code is still expected to be 0.
    // Category 2, Forest, holds three of the four imported phrases.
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
    // Comparing the error text first means that a failed import is reported with the game's own
    // message and not just with a wrong exit code.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, 0);

    const GameFolder folder(m_play);
    CatalogFile::Header stored;
    QVERIFY(CatalogFile::readHeader(folder, QStringLiteral("FOOD.CAT"), stored).ok());
    // The title goes first, so the name of category n stands at index n of the list. Trimming
    // keeps padding around the stored texts out of the comparison.
    QStringList texts{stored.title.trimmed()};
    for (const QString &name : stored.names)
        texts.append(name.trimmed());
    QCOMPARE(texts, header);
    CatalogFile::StoredTexts kept;
    QVERIFY(CatalogFile::readCategory(folder, QStringLiteral("FOOD.CAT"), category, 8, kept).ok());
    QStringList got;
    for (int i = 0; i < kept.size(); ++i)
        got.append(kept.text(i).trimmed());
    QCOMPARE(got, phrases);
}

void ImportCommandProcessTest::exportsWhatWasImported()
{
    // The columns stand in the other order than in the export below, so they have to be matched by
    // their names and not by position.
    const QString path = write(QStringLiteral("mix.csv"), "phrase,category\n\"Say \"\"cheese\"\"\",Quotes\nOak,Trees\n");
    // Checked before the export, so that a failed import is not mistaken for an export fault.
    QCOMPARE(runGame(inFolder({"--import", path, "--catalog", "MIX.CAT"}), m_home->path()).exitCode, 0);
    const HeadlessRun csv = runGame(inFolder({"--export", "MIX.CAT", "--format", "csv"}), m_home->path());
    QCOMPARE(csv.err, QString());
    QCOMPARE(csv.exitCode, 0);
    // Quoting has to survive the round trip: the phrase Say "cheese" contains quotes, so it is
    // wrapped in quotes with the inner ones doubled, while Oak needs none.
    QCOMPARE(csv.out, QStringLiteral("category,phrase\nQuotes,\"Say \"\"cheese\"\"\"\nTrees,Oak\n"));
    // Without --format the export is plain text: one phrase to a line, unquoted and without its
    // category.
    const HeadlessRun text = runGame(inFolder({"--export", "MIX.CAT"}), m_home->path());
    QCOMPARE(text.out, QStringLiteral("Say \"cheese\"\nOak\n"));
}

void ImportCommandProcessTest::failuresSayWhyAndExitNonZero_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");

    // In these rows exit code 1 goes with a file that cannot be read and 2 with an argument that
    // is refused. The err column holds just the beginning of the message.
    QTest::newRow("list missing") << QStringList{"--import", "gone.txt", "--catalog", "NEW.CAT"} << 1
                                  << "The game could not read gone.txt.\nThere is no such file";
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
    // The list and the folder DIR.CAT are made for every row, although some rows use neither; that
    // keeps the rows free of setup of their own.
    write(QStringLiteral("ok.txt"), "Apple\n");
    QVERIFY(QDir(m_play).mkdir(QStringLiteral("DIR.CAT")));
    const HeadlessRun run = runGame(inFolder(arguments), m_home->path());
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
    QVERIFY(!run.out.contains(QStringLiteral("Imported")));
    // A failed import must not leave an empty or partial catalog behind. This matters for the row
    // that names NEW.CAT; the others pass it trivially.
    QVERIFY(!QFile::exists(QDir(m_play).filePath(QStringLiteral("NEW.CAT"))));
}

QUIBBETS_TEST_GUILESS_MAIN(ImportCommandProcessTest)
#include "import_command_process_test.moc"
