// "Import Word List..." in the game: the file chooser, where the list goes,
// the progress that can cancel, and what the player is told. Dialogs are
// met through the modal seam, never run.

#include "ui/window/main_window_names.h"
#include "ui/import/import_names.h"
#include "ui/import/import_summary_dialog.h"
#include "ui/import/import_target_dialog.h"
#include "ui/import/import_word_list_flow.h"
#include "core/catalog/catalog_file.h"
#include "core/files/file_result.h"
#include "core/files/fixed_text.h"

#include "catalog_maker.h"
#include "game_fixture.h"

#include "quibbets_test.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Finds a widget at any depth below the dialog by its object name. It gives null when the name or
// the type does not match, and the callers use the result unchecked, so a renamed widget crashes
// the test rather than failing it.
template <typename T>
T *child(QDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QString::fromLatin1(name));
}

} // namespace

// The class needs its meta-object for Qt Test to find the private slots, and as it is declared in
// a .cpp file, the .moc file must be included at the end.
class ImportFlowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void wholeFlowFromTheMenu();
    void fileChooserCancelledDoesNothing();
    void targetOffersCatalogsAndCategories();
    void targetRefusesTitle_data();
    void targetRefusesTitle();
    void newCatalogTakesAFreeName();
    void cancelledProgressWritesNothing();
    void failureIsToldOnce();
    void summaryListsSkippedLines();

private:
    QString writeList(const QString &name, const QByteArray &bytes);

    // The word lists lie in a directory of their own, apart from the game folder whose catalogs
    // the dialogs offer.
    std::unique_ptr<QTemporaryDir> m_lists;
    std::unique_ptr<GameFixture> m_f;
};

// Qt Test calls this before every test function and again before every data row, so a catalog made
// or changed by one test is gone in the next.
void ImportFlowTest::init()
{
    m_lists = std::make_unique<QTemporaryDir>();
    m_f = std::make_unique<GameFixture>();
    // One list per category: Lion in 1, nothing in 2, Shark in 3. The whole flow counts on that
    // Shark as its duplicate, and the free name test on ZOO.CAT being taken.
    makeCatalog(m_f->folder.filePath(QStringLiteral("ZOO.CAT")), QStringLiteral("The Zoo"),
                {{QStringLiteral("Lion")}, {}, {QStringLiteral("Shark")}});
}

// Writes the bytes unchanged, as the file is not opened in text mode, and returns the full path;
// the file is flushed and closed by then. A failure ends the whole program, since QVERIFY cannot
// be used in a function that returns a value.
QString ImportFlowTest::writeList(const QString &name, const QByteArray &bytes)
{
    const QString path = m_lists->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the list");
    return path;
}

void ImportFlowTest::wholeFlowFromTheMenu()
{
    GameFixture &f = *m_f;
    f.start();
    const QString list = writeList(QStringLiteral("sea.txt"), "Shark\nWhale\nOctopus\n");
    QStringList filters;
    QString summary;
    QString skipped;
    // Called for each dialog the flow opens, so it must tell them apart: the chooser by its type,
    // the others by object name. It holds references to this function's locals, so it may only be
    // called while this test runs.
    f.onModal = [&](QDialog &dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
            filters = files->nameFilters();
            // A failed comparison returns from the handler only: the chooser is then left
            // unanswered and the test function itself goes on.
            QCOMPARE(files->fileMode(), QFileDialog::ExistingFile);
            files->selectFile(list);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the chooser's own accept() still runs.
            static_cast<QDialog *>(files)->accept();
        } else if (dialog.objectName() == QLatin1String(ImportNames::TargetDialog)) {
            auto *catalogs = child<QComboBox>(dialog, ImportNames::CatalogChoice);
            // Looked up by the file name kept as item data, because the visible text reads "The
            // Zoo (ZOO.CAT)".
            catalogs->setCurrentIndex(catalogs->findData(QStringLiteral("ZOO.CAT")));
            // The index counts from 0, so 2 is category 3, "Things".
            child<QComboBox>(dialog, ImportNames::CategoryChoice)->setCurrentIndex(2);
            dialog.accept();
        } else if (dialog.objectName() == QLatin1String(ImportNames::SummaryDialog)) {
            summary = child<QLabel>(dialog, ImportNames::SummaryText)->text();
            skipped = child<QPlainTextEdit>(dialog, ImportNames::SkippedList)->toPlainText();
            dialog.accept();
        }
    };
    QAction *entry = f.window->findChild<QAction *>(MainWindowNames::ImportWordListEntry);
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("&Import Word List..."));
    entry->trigger();

    QCOMPARE(f.modals, (QStringList{ImportNames::FileDialog, ImportNames::TargetDialog, ImportNames::SummaryDialog}));
    QCOMPARE(filters, ImportWordListFlow::fileFilters());
    // Of the three lines, Shark is already in category 3, which leaves Whale and Octopus.
    QCOMPARE(summary, QStringLiteral("Imported 2 phrases into ZOO.CAT, skipped 1."));
    QCOMPARE(skipped, QStringLiteral("Line 1, \"Shark\": already in category \"Things\"."));
    QVERIFY(f.prompts.shown.isEmpty());
    CatalogFile::StoredTexts things;
    QVERIFY(CatalogFile::readCategory(f.folder, QStringLiteral("ZOO.CAT"), 3, 8, things).ok());
    // The old Shark plus the two new phrases, which are added behind it in list order, so index 2
    // is Octopus.
    QCOMPARE(things.size(), 3);
    QCOMPARE(things.text(2).trimmed(), QStringLiteral("Octopus"));
}

void ImportFlowTest::fileChooserCancelledDoesNothing()
{
    // Rejects whatever opens, so the single entry in the list of modals shows that the flow
    // stopped at the chooser.
    m_f->onModal = [](QDialog &dialog) { dialog.reject(); };
    ImportWordListFlow(m_f->folder, m_f->fakes.services, nullptr).run();
    QCOMPARE(m_f->modals, QStringList{ImportNames::FileDialog});
    QVERIFY(m_f->prompts.shown.isEmpty());
}

void ImportFlowTest::targetOffersCatalogsAndCategories()
{
    ImportWordListFlow flow(m_f->folder, m_f->fakes.services, nullptr);
    QStringList catalogs;
    QStringList categories;
    bool categoryShown = false;
    QString title;
    // Serves both calls below, so the lists are cleared before each filling. Title and category
    // visibility are read before the choice moves to index 1, and are thus what the dialog offers
    // at first.
    m_f->onModal = [&](QDialog &dialog) {
        auto *choice = child<QComboBox>(dialog, ImportNames::CatalogChoice);
        catalogs.clear();
        for (int i = 0; i < choice->count(); ++i)
            catalogs.append(choice->itemText(i));
        title = child<QLineEdit>(dialog, ImportNames::TitleEntry)->text();
        auto *category = child<QComboBox>(dialog, ImportNames::CategoryChoice);
        // isVisible() would also be false while the dialog itself is not on screen; isHidden()
        // tells only whether this box was hidden.
        categoryShown = !category->isHidden();
        choice->setCurrentIndex(1);
        categories.clear();
        for (int i = 0; i < category->count(); ++i)
            categories.append(category->itemText(i));
        dialog.accept();
    };

    // A plain list asks for the category and offers its file name as title.
    const std::optional<WordListImport::Request> plain
        = flow.chooseTarget(writeList(QStringLiteral("Big Cats.txt"), "Puma\n"));
    QVERIFY(plain);
    QCOMPARE(catalogs, (QStringList{"A new catalog", "The Zoo (ZOO.CAT)"}));
    QCOMPARE(title, QStringLiteral("Big Cats"));
    QVERIFY(categoryShown);
    QCOMPARE(categories, (QStringList{"1: People", "2: Places", "3: Things", "4: Sayings", "5: Titles", "6: Mixed"}));
    QCOMPARE(plain->catalog, QStringLiteral("ZOO.CAT"));
    // The category was left at index 0, and the request counts from 1.
    QCOMPARE(plain->category, 1);

    // A KVTML list brings its own categories and offers its own title.
    const std::optional<WordListImport::Request> kvtml
        = flow.chooseTarget(QStringLiteral(QUIBBETS_IMPORT_DATA "/animals.kvtml"));
    QVERIFY(kvtml);
    QCOMPARE(title, QStringLiteral("Farm and Forest"));
    QVERIFY(!categoryShown);
}

void ImportFlowTest::targetRefusesTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("blank") << "   " << "Please give the new catalog a title.";
    QTest::newRow("beyond one byte") << "Snow \u2603"
                                     << refusedTextMessage(QStringLiteral("catalog name"), QStringLiteral("Snow \u2603"),
                                                           QStringLiteral("a catalog"));
}

void ImportFlowTest::targetRefusesTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, message);
    ImportTargetDialog dialog(m_f->folder, QStringLiteral("x.txt"), QStringLiteral("x"), true, m_f->prompts);
    dialog.findChild<QLineEdit *>(QString::fromLatin1(ImportNames::TitleEntry))->setText(title);
    dialog.accept();
    // Rejected is also the result of a dialog nobody has answered, so this shows that accept() was
    // refused.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_f->prompts.texts(), QStringList{message});
    // A title is only asked of a new catalog.
    m_f->prompts.clear();
    // The bad title is still in its field; only the choice of an existing catalog makes the same
    // accept() succeed.
    dialog.findChild<QComboBox *>(QString::fromLatin1(ImportNames::CatalogChoice))->setCurrentIndex(1);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(m_f->prompts.shown.isEmpty());
}

void ImportFlowTest::newCatalogTakesAFreeName()
{
    const GameFolder &folder = m_f->folder;
    QCOMPARE(WordListImport::newCatalogName(folder, QStringLiteral("My Words")), QStringLiteral("MY_WORDS.CAT"));
    QCOMPARE(WordListImport::newCatalogName(folder, QStringLiteral("Zoo")), QStringLiteral("ZOO2.CAT"));
    // No character of this title can be used, so a fixed name stands in.
    QCOMPARE(WordListImport::newCatalogName(folder, QStringLiteral("?!")), QStringLiteral("WORDLIST.CAT"));
    for (const char *name : {"MY_WORDS.CAT", "MY_WORD2.CAT"})
        makeCatalog(folder.filePath(QString::fromLatin1(name)), QStringLiteral("x"), {});
    // The number replaces the last letter to keep the stem at eight characters: MY_WORDS and
    // MY_WORD2 are taken, so MY_WORD3 follows.
    QCOMPARE(WordListImport::newCatalogName(folder, QStringLiteral("My Words")), QStringLiteral("MY_WORD3.CAT"));
}

void ImportFlowTest::cancelledProgressWritesNothing()
{
    ImportWordListFlow flow(m_f->folder, m_f->fakes.services, nullptr);
    QProgressDialog progress;
    // Cancelled before the import starts, so the request is stopped without depending on timing.
    progress.cancel();
    WordListImport::Request request;
    request.listPath = writeList(QStringLiteral("sea.txt"), "Whale\n");
    request.catalog = QStringLiteral("ZOO.CAT");
    // The file is closed again when the lambda returns, before the import runs.
    const QByteArray before = [&] {
        QFile file(m_f->folder.filePath(request.catalog));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const WordListImport::Report report = flow.import(request, ImportWordListFlow::progressOf(progress));
    QVERIFY(report.cancelled);
    QFile after(m_f->folder.filePath(request.catalog));
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    flow.tell(report);
    QCOMPARE(m_f->prompts.texts(), QStringList{"The import was cancelled: no catalog was changed."});
    QVERIFY(m_f->modals.isEmpty());
}

void ImportFlowTest::failureIsToldOnce()
{
    ImportWordListFlow flow(m_f->folder, m_f->fakes.services, nullptr);
    WordListImport::Request request;
    request.listPath = writeList(QStringLiteral("bad.csv"), "word\nApple\n");
    request.catalog = QStringLiteral("NEW.CAT");
    const WordListImport::Report report = flow.import(request, {});
    flow.tell(report);
    QCOMPARE(m_f->prompts.texts(), QStringList{fileFailureMessage(report.result, FileAction::Read)});
    // The comparison above takes its text from the same report; this one pins the actual words and
    // the file name.
    QVERIFY(m_f->prompts.texts().constFirst().startsWith(QStringLiteral("The game could not read bad.csv.")));
    QVERIFY(m_f->modals.isEmpty());
}

void ImportFlowTest::summaryListsSkippedLines()
{
    WordListImport::Report report;
    report.catalog = QStringLiteral("NEW.CAT");
    report.title = QStringLiteral("New");
    report.created = true;
    report.imported = 3;
    // Two more than the details added below, so the list must end with a line for the rest: 1000 +
    // 1 = 1001 lines, the last counting 1002 - 1000 = 2.
    report.skipped = 1002;
    for (int i = 0; i < 1000; ++i)
        report.details.append({i + 1, QStringLiteral("x"), QStringLiteral("empty")});
    ImportSummaryDialog dialog(report);
    QCOMPARE(dialog.findChild<QLabel *>(QString::fromLatin1(ImportNames::SummaryText))->text(),
             QStringLiteral("Imported 3 phrases into NEW.CAT, skipped 1002.\nThe new catalog \"New\" is NEW.CAT."));
    const QStringList lines
        = dialog.findChild<QPlainTextEdit *>(QString::fromLatin1(ImportNames::SkippedList))->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 1001);
    QCOMPARE(lines.first(), QStringLiteral("Line 1, \"x\": empty."));
    QCOMPARE(lines.last(), QStringLiteral("... and 2 more."));

    report.skipped = 0;
    report.details.clear();
    ImportSummaryDialog clean(report);
    // With nothing skipped the list is not created at all, rather than shown empty.
    QVERIFY(!clean.findChild<QPlainTextEdit *>(QString::fromLatin1(ImportNames::SkippedList)));
}

QUIBBETS_TEST_MAIN(ImportFlowTest)
#include "import_flow_test.moc"
