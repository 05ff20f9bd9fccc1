/*
 * Drives the phrase editor through its own widgets and checks the bytes on disk, the game's state
 * and what the fake services recorded. For each case a temporary folder gets two small catalogs,
 * then open() puts an index and a category into the game's state and builds the dialog, which
 * reads them while it is constructed. The tests then click, type and choose rows, and compare the
 * catalog file with the one world() describes. Prompts, beeps, printed pages and modal dialogs go
 * to the test services, so nothing waits for a person.
 */
#include "game_probe.h"
#include "ui/catalog/phrase_editor_dialog.h"
#include "ui/catalog/phrase_editor_dialog_names.h"
#include "ui/catalog/new_catalog_dialog_names.h"
#include "core/game/game.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/state/game_state.h"

#include "temp_play_folder.h"
#include "test_services.h"

#include "quibbets_test.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "catalog_maker.h"

#include <memory>

namespace {

// WORLD.CAT: category 1 holds "Cat" twice, "cat" once, " Dog" with a leading
// blank; category 3 holds one phrase; category 2 none. Records 8 to 15.
QByteArray world()
{
    // The header fills the first seven records of 27 bytes: the title and six category names. A
    // record's first number is its category plus 7, so 8 is category 1 and 10 is category 3. The
    // 14 of "stray" would be category 7, past the six names: it belongs to none of the lists, yet
    // edits must carry it over.
    return catalogHeaderBytes("The World", {"Animals", "Plants", "Cities", "Food", "Sports", "Music"}) + catalogRecordBytes(8, "zebra")
           + catalogRecordBytes(8, "Cat") + catalogRecordBytes(10, "Paris") + catalogRecordBytes(8, " Dog") + catalogRecordBytes(8, "cat") + catalogRecordBytes(8, "Cat")
           + catalogRecordBytes(14, "stray") + catalogRecordBytes(8, "apple");
}

// Records count from 1 with the header included, so n = 9, the first "Cat", starts at byte 8 * 27
// = 216.
QByteArray recordOf(const QByteArray &bytes, int n)
{
    return bytes.mid((n - 1) * 27, 27);
}

QString stored(const QString &text)
{
    // Pads to the 25 characters of a phrase field but does not cut: a longer text would come back
    // longer and match no stored phrase.
    return text.leftJustified(25);
}

// The order the dialog must show: case is ignored and a leading blank sorts first. The three
// spellings of "cat" tie and stand as in the file, records 9, 12 and 13, so row 4 is the second
// "Cat". Several tests choose rows by these positions.
const QStringList SortedAnimals{stored(" Dog"), stored("apple"), stored("Cat"),
                                stored("cat"),  stored("Cat"),   stored("zebra")};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the test
// of the same name, and init() and cleanup() run around each row, so no row sees the files or
// prompts of another.
class PhraseEditorDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensOnIndexAndOption_data();
    void opensOnIndexAndOption();
    void catalogChosenShowsFirstCategory();
    void shownAsStoredWhileTheFocusMoves_data();
    void shownAsStoredWhileTheFocusMoves();
    void buttonsFollowTheTable();
    void addAppendsAsTyped();
    void updateChangesFirstCopy();
    void deleteDropsEveryCopyAndRereads();
    void deleteFindsLeadingBlank();
    void overLimitBeepsWarnsAndCuts();
    void storesCategoryNumberOnOpening_data();
    void storesCategoryNumberOnOpening();
    void noCatalogWritesNowhere();
    void vanishedCatalogNotRecreated();
    void catalogsOpensSetupAndRelists();
    void printsHeaderAndNumberedLines();
    void noPrinterSavesPdf_data();
    void noPrinterSavesPdf();
    void exportAppendsSortedList();
    void emptyListPrintsNothing();
    void failedExportSaysSo();
    void controlsNamedForScreenReaders();
    void refusesTextBeyondOneByte_data();
    void refusesTextBeyondOneByte();
    void unreadableCatalogSaysSoOnce();
    void unstoredCategorySaysSoOnce();

private:
    // The defaults open "The World" on category 1, because WORLD.CAT is listed second, after
    // AAA.CAT.
    PhraseEditorDialog &open(int catalogIndex = 1, int categoryOption = 1);
    QListWidget *list(const char *name) { return m_dialog->findChild<QListWidget *>(name); }
    // The phrases are in a QListView on a model, not a QListWidget, so list() would return null
    // for this name.
    QListView *phraseList() { return m_dialog->findChild<QListView *>(PhraseEditorNames::PhraseList); }
    // Rows count from 0 here, while the editor's chosenPhrase() counts from 1.
    void choosePhrase(int row) { phraseList()->setCurrentIndex(phraseList()->model()->index(row, 0)); }
    QLineEdit *textEntry() { return m_dialog->findChild<QLineEdit *>(PhraseEditorNames::TextEntry); }
    QPushButton *button(const char *name) { return m_dialog->findChild<QPushButton *>(name); }
    QStringList items(const char *name);
    QString countCaption() { return m_dialog->findChild<QGroupBox *>(PhraseEditorNames::PhraseFrame)->title(); }
    // Add, Update and Delete, in that order. The tests compare all three at once so that a change
    // to one button cannot hide behind another.
    QList<bool> editing() { return {button(PhraseEditorNames::AddButton)->isEnabled(), button(PhraseEditorNames::UpdateButton)->isEnabled(), button(PhraseEditorNames::DeleteButton)->isEnabled()}; }

    // The game's catalog and category choice, as the next draw reads it.
    const GameState &state() const { return m_game->state(); }

    // Declared in the order they are built: each later object may use the earlier ones, and
    // destruction runs the other way.
    std::unique_ptr<TempPlayFolder> m_cwd;
    std::unique_ptr<TestServices> m_services;
    std::unique_ptr<GameFolder> m_folder;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<PhraseEditorDialog> m_dialog;
};

void PhraseEditorDialogTest::init()
{
    m_cwd = std::make_unique<TempPlayFolder>();
    m_services = std::make_unique<TestServices>();
    m_folder = std::make_unique<GameFolder>(m_cwd->path());
    // The game is given the folder and the fake sound and random sources, so these must exist
    // before it and outlive it.
    m_game = std::make_unique<Game>(*m_folder, m_services->sound, m_services->random);
    writeBytes(m_cwd->filePath("WORLD.CAT"), world());
    // Alpha has one phrase, in category 2 (9 - 7), and its category 1 is empty. Tests use that to
    // tell a freshly chosen catalog, which shows nothing, from one with a category picked.
    writeBytes(m_cwd->filePath("AAA.CAT"), catalogHeaderBytes("Alpha", {"One", "Two", "Three", "Four", "Five", "Six"}) + catalogRecordBytes(9, "Beta"));
}

void PhraseEditorDialogTest::cleanup()
{
    // Taken down from the user to the used: the dialog works on the game, the game on the folder
    // and services. The temporary folder goes last, when nothing is left that could still write
    // into it.
    m_dialog.reset();
    m_game.reset();
    m_folder.reset();
    m_services.reset();
    m_cwd.reset();
}

PhraseEditorDialog &PhraseEditorDialogTest::open(int catalogIndex, int categoryOption)
{
    // Where Select Style left the choice.
    GameProbe::state(*m_game).catalogIndex = catalogIndex;
    // Both values must be set before the dialog is built, since it picks its catalog and category
    // in its constructor. Setting them afterwards would not move it.
    GameProbe::state(*m_game).categoryOption = categoryOption;
    m_dialog = std::make_unique<PhraseEditorDialog>(*m_game, m_services->services, nullptr);
    return *m_dialog;
}

QStringList PhraseEditorDialogTest::items(const char *name)
{
    QStringList texts;
    // QByteArrayView compares the characters. Comparing two const char pointers would only compare
    // addresses.
    if (QByteArrayView(name) == PhraseEditorNames::PhraseList) {
        const QAbstractItemModel *model = phraseList()->model();
        for (int i = 0; i < model->rowCount(); ++i)
            texts << model->index(i, 0).data().toString();
        return texts;
    }
    for (int i = 0; i < list(name)->count(); ++i)
        texts << list(name)->item(i)->text();
    return texts;
}

void PhraseEditorDialogTest::opensOnIndexAndOption_data()
{
    QTest::addColumn<int>("catalogIndex");
    QTest::addColumn<int>("categoryOption");
    QTest::addColumn<int>("markedCatalog");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("categoryNumber");
    QTest::addColumn<QStringList>("phrases");

    // Option 0 counts as category 1, and Alpha has no phrase there, hence the empty list.
    QTest::newRow("nothing set yet") << 0 << 0 << 0 << "AAA.CAT" << 1 << QStringList{};
    QTest::newRow("second catalog, category 3") << 1 << 3 << 1 << "WORLD.CAT" << 3 << QStringList{stored("Paris")};
    QTest::newRow("second catalog, category 1") << 1 << 1 << 1 << "WORLD.CAT" << 1 << SortedAnimals;
    QTest::newRow("index past the list: last loaded, none marked")
        << 5 << 1 << -1 << "WORLD.CAT" << 1 << SortedAnimals;
    // Index 5 is past the two catalogs, so no row is marked (-1), but the last one listed,
    // WORLD.CAT, is still loaded and the category option still applies to it.
    QTest::newRow("index past the list, category 3: last loaded on category 3")
        << 5 << 3 << -1 << "WORLD.CAT" << 3 << QStringList{stored("Paris")};
}

void PhraseEditorDialogTest::opensOnIndexAndOption()
{
    QFETCH(int, catalogIndex);
    QFETCH(int, categoryOption);
    QFETCH(int, markedCatalog);
    QFETCH(QString, file);
    QFETCH(int, categoryNumber);
    QFETCH(QStringList, phrases);

    open(catalogIndex, categoryOption);
    QCOMPARE(m_dialog->windowTitle(), QString("Add / Edit"));
    QCOMPARE(items(PhraseEditorNames::CatalogList), (QStringList{stored("Alpha"), stored("The World")}));
    QCOMPARE(list(PhraseEditorNames::CatalogList)->currentRow(), markedCatalog);
    QCOMPARE(state().catalogPath, QDir(m_cwd->path()).filePath(file));
    QCOMPARE(state().categoryNumber, categoryNumber);
    // An unset option of 0 is raised to 1 by opening the dialog; any other value in the rows stays
    // as it was.
    QCOMPARE(state().categoryOption, std::max(categoryOption, 1));
    QCOMPARE(list(PhraseEditorNames::CategoryList)->count(), 6);
    QCOMPARE(items(PhraseEditorNames::PhraseList), phrases);
    QCOMPARE(countCaption(), QString("List contains %1 phrases").arg(phrases.size()));
    QCOMPARE(editing(), (QList<bool>{false, false, false}));
}

void PhraseEditorDialogTest::shownAsStoredWhileTheFocusMoves_data()
{
    QTest::addColumn<int>("catalogIndex");
    QTest::addColumn<int>("tabs");  // Tab presses once the window is up
    QTest::newRow("index past the list, opened") << 5 << 0;
    QTest::newRow("index past the list, tabbed through") << 5 << 4;
    QTest::newRow("index on the list, tabbed through") << 1 << 4;
}

// The window coming up puts the focus in a list, and Tab walks the others:
// neither chooses anything, so the category shown stays the one the settings
// file was given as the window opened.
void PhraseEditorDialogTest::shownAsStoredWhileTheFocusMoves()
{
    QFETCH(int, catalogIndex);
    QFETCH(int, tabs);
    open(catalogIndex, 3);
    // The file is 20 zero bytes followed by two 16-bit numbers, the second being the category: 3
    // here, whatever the catalog index.
    QCOMPARE(readBytes(m_cwd->filePath("Quibbet.CFG")), QByteArray(20, '\0') + int16Bytes({0, 3}));
    // Stored once, as the window opened: nothing after writes it again.
    QVERIFY(QFile::remove(m_cwd->filePath("Quibbet.CFG")));
    m_dialog->show();
    // Without an active window QApplication::focusWidget() can be null, and the key clicks below
    // would have no target.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    // The focus widget is asked for again at each press, because the Tab before has moved it.
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The file was removed above, so its absence proves that neither showing the window nor moving
    // the focus stored the category again.
    QVERIFY(!QFile::exists(m_cwd->filePath("Quibbet.CFG")));
    QCOMPARE(state().categoryNumber, 3);
    QCOMPARE(state().catalogPath, QDir(m_cwd->path()).filePath("WORLD.CAT"));
    QCOMPARE(items(PhraseEditorNames::PhraseList), QStringList{stored("Paris")});
    QVERIFY(textEntry()->text().isEmpty());
}

void PhraseEditorDialogTest::catalogChosenShowsFirstCategory()
{
    open(1, 3);
    // The dialog was on category 3. A newly chosen catalog goes back to category 1 rather than
    // keeping the old number, and Alpha's category 1 is empty.
    list(PhraseEditorNames::CatalogList)->setCurrentRow(0);
    QCOMPARE(state().catalogPath, QDir(m_cwd->path()).filePath("AAA.CAT"));
    QCOMPARE(items(PhraseEditorNames::CategoryList).first(), stored("One"));
    QCOMPARE(state().categoryNumber, 1);
    QCOMPARE(items(PhraseEditorNames::PhraseList), QStringList{});
    list(PhraseEditorNames::CategoryList)->setCurrentRow(1);
    QCOMPARE(items(PhraseEditorNames::PhraseList), QStringList{stored("Beta")});
    // The caption has no singular form: one phrase still reads "1 phrases".
    QCOMPARE(countCaption(), QString("List contains 1 phrases"));
    QCOMPARE(state().categoryNumber, 2);
}

void PhraseEditorDialogTest::buttonsFollowTheTable()
{
    open();
    QCOMPARE(editing(), (QList<bool>{false, false, false}));

    choosePhrase(1);  // "apple"
    QCOMPARE(textEntry()->text(), QString("apple"));
    // Choosing a phrase selects its whole text, so typing replaces it at once.
    QCOMPARE(textEntry()->selectedText(), QString("apple"));
    QCOMPARE(m_dialog->editor().chosenPhrase(), 2);
    QCOMPARE(editing(), (QList<bool>{true, true, true}));

    // Add depends on the text alone, Update and Delete on the chosen phrase. An empty entry
    // therefore turns off Add and leaves the other two on.
    textEntry()->clear();
    QCOMPARE(editing(), (QList<bool>{false, true, true}));
    QTest::keyClicks(textEntry(), "x");
    QCOMPARE(editing(), (QList<bool>{true, true, true}));

    // A change of category drops both the text and the chosen phrase, so no button can act on a
    // phrase of the list that was left.
    list(PhraseEditorNames::CategoryList)->setCurrentRow(2);
    QVERIFY(textEntry()->text().isEmpty());
    QCOMPARE(editing(), (QList<bool>{false, false, false}));

    choosePhrase(0);
    QCOMPARE(editing(), (QList<bool>{true, true, true}));
    // A finished Add clears the entry and leaves no phrase chosen, which puts the buttons back to
    // their opening state.
    button(PhraseEditorNames::AddButton)->click();
    QCOMPARE(editing(), (QList<bool>{false, false, false}));
}

void PhraseEditorDialogTest::addAppendsAsTyped()
{
    open();
    list(PhraseEditorNames::CategoryList)->setCurrentRow(2);
    QTest::keyClicks(textEntry(), "  new Owl");
    button(PhraseEditorNames::AddButton)->click();
    // The new record goes to the end of the file, with 10 for category 3 and both leading blanks
    // kept. Nothing before it may change, so the whole file is compared.
    QCOMPARE(readBytes(m_cwd->filePath("WORLD.CAT")), world() + catalogRecordBytes(10, "  new Owl"));
    QCOMPARE(items(PhraseEditorNames::PhraseList), (QStringList{stored("  new Owl"), stored("Paris")}));
    QCOMPARE(countCaption(), QString("List contains 2 phrases"));
    QVERIFY(textEntry()->text().isEmpty());
    QVERIFY(m_services->prompts.shown.isEmpty());
}

void PhraseEditorDialogTest::updateChangesFirstCopy()
{
    open();
    // Row 4 comes from record 13, but the editor looks a phrase up by its text, so the change
    // lands on record 9, the first with that text.
    choosePhrase(4);  // the second "Cat" in the list
    QCOMPARE(textEntry()->text(), QString("Cat"));
    textEntry()->setText("Cow");
    button(PhraseEditorNames::UpdateButton)->click();
    QByteArray expected = world();
    expected.replace(8 * 27, 27, catalogRecordBytes(8, "Cow"));  // record 9, the first "Cat" in the file
    QCOMPARE(readBytes(m_cwd->filePath("WORLD.CAT")), expected);
    // "Cow" now sorts after both spellings left, "cat" of record 12 and "Cat" of record 13.
    QCOMPARE(items(PhraseEditorNames::PhraseList), (QStringList{stored(" Dog"), stored("apple"), stored("cat"), stored("Cat"),
                                          stored("Cow"), stored("zebra")}));
    QCOMPARE(editing(), (QList<bool>{false, false, false}));
}

void PhraseEditorDialogTest::deleteDropsEveryCopyAndRereads()
{
    open();
    choosePhrase(2);
    // Delete goes by the phrase chosen in the list, not by the edited text. If it used the entry,
    // it would find no record here.
    textEntry()->setText("changed, but the chosen phrase goes");
    button(PhraseEditorNames::DeleteButton)->click();
    const QByteArray before = world();
    // Records 9 and 13, both "Cat", are gone. Record 12, "cat", stays because the match minds
    // case, though the sorting does not, and record 14 stays although it is in none of the lists.
    QByteArray expected;
    for (int r : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15})
        expected += recordOf(before, r);
    QCOMPARE(readBytes(m_cwd->filePath("WORLD.CAT")), expected);
    QCOMPARE(items(PhraseEditorNames::PhraseList), (QStringList{stored(" Dog"), stored("apple"), stored("cat"), stored("zebra")}));
    QCOMPARE(countCaption(), QString("List contains 4 phrases"));
    // Deleting shortens the catalog; the patterns would show any temporary or backup file left
    // beside it.
    QCOMPARE(QDir(m_cwd->path()).entryList({"*.CAT", "*.LST", "*.tmp", "*.*~"}, QDir::Files),
             (QStringList{"AAA.CAT", "WORLD.CAT"}));
    QCOMPARE(editing(), (QList<bool>{false, false, false}));
}

void PhraseEditorDialogTest::deleteFindsLeadingBlank()
{
    open();
    choosePhrase(0);
    // The entry shows the phrase without its leading blank, so Delete cannot rely on this text: it
    // has to find " Dog" as stored.
    QCOMPARE(textEntry()->text(), QString("Dog"));
    button(PhraseEditorNames::DeleteButton)->click();
    QByteArray expected = world();
    // Record 11, " Dog", starts at byte 10 * 27 = 270.
    expected.remove(10 * 27, 27);
    QCOMPARE(readBytes(m_cwd->filePath("WORLD.CAT")), expected);
}

void PhraseEditorDialogTest::overLimitBeepsWarnsAndCuts()
{
    open();
    const QString warning = QString("Your Phrase is over the 25 character maxmimum.") + QChar(13)
                            + "Remember blank spaces count as a character.";
    // Exactly 25 characters fit without a beep; the 26th brings the beep and the warning.
    QTest::keyClicks(textEntry(), QString(25, 'a'));
    QCOMPARE(m_services->prompts.beeps, 0);
    QTest::keyClicks(textEntry(), "b");
    QCOMPARE(m_services->prompts.beeps, 1);
    QCOMPARE(m_services->prompts.texts(), QStringList{warning});
    QCOMPARE(textEntry()->text(), QString(25, 'a'));
    // After the cut all 25 characters are selected, so the next key would replace the whole text.
    QCOMPARE(textEntry()->selectedText(), QString(25, 'a'));

    // A pasted text of 40 keeps its first 25 the same way.
    textEntry()->clear();
    textEntry()->insert(QString(20, 'x') + QString(20, 'y'));
    // The count runs on from the first warning: one beep for the whole insertion, not one for each
    // character over the limit.
    QCOMPARE(m_services->prompts.beeps, 2);
    QCOMPARE(textEntry()->text(), QString(20, 'x') + QString(5, 'y'));
    QCOMPARE(textEntry()->selectionLength(), 25);
}

void PhraseEditorDialogTest::storesCategoryNumberOnOpening_data()
{
    QTest::addColumn<int>("catalogIndex");
    QTest::addColumn<int>("categoryOption");
    // The category expected in the settings file; an empty list means that no file may be written.
    // Inside the test this name hides the stored() helper.
    QTest::addColumn<QList<int>>("stored");
    QTest::newRow("category 2 shown") << 1 << 2 << QList<int>{2};
    QTest::newRow("category 3 shown") << 1 << 3 << QList<int>{3};
    // Being empty is not the reason: category 2 has no phrases either and is stored.
    QTest::newRow("category 5 not kept") << 1 << 5 << QList<int>{};
    QTest::newRow("index past the list, category 3 shown") << 5 << 3 << QList<int>{3};
}

void PhraseEditorDialogTest::storesCategoryNumberOnOpening()
{
    QFETCH(int, catalogIndex);
    QFETCH(int, categoryOption);
    QFETCH(QList<int>, stored);
    open(catalogIndex, categoryOption);
    if (stored.isEmpty()) {
        QVERIFY(!QFile::exists(m_cwd->filePath("Quibbet.CFG")));
        return;
    }
    // The category is the last of the two 16-bit numbers, so it takes the final two bytes of the
    // file.
    QCOMPARE(readBytes(m_cwd->filePath("Quibbet.CFG")), QByteArray(20, '\0') + int16Bytes({0, qint16(stored.first())}));
}

void PhraseEditorDialogTest::noCatalogWritesNowhere()
{
    QFile::remove(m_cwd->filePath("WORLD.CAT"));
    QFile::remove(m_cwd->filePath("AAA.CAT"));
    open(0, 0);
    QVERIFY(items(PhraseEditorNames::CatalogList).isEmpty());
    QVERIFY(items(PhraseEditorNames::CategoryList).isEmpty());
    QVERIFY(items(PhraseEditorNames::PhraseList).isEmpty());
    QTest::keyClicks(textEntry(), "Lost");
    // Text alone enables Add, even with no catalog to add to, so the click below does reach the
    // editor and must write nothing.
    QVERIFY(button(PhraseEditorNames::AddButton)->isEnabled());
    button(PhraseEditorNames::AddButton)->click();
    button(PhraseEditorNames::UpdateButton)->click();
    button(PhraseEditorNames::DeleteButton)->click();
    textEntry()->setText(">FILE");
    button(PhraseEditorNames::PrintButton)->click();
    // Opening stores the category, so the settings file is expected. Hidden files are listed too,
    // to catch a catalog with an empty name or a leftover temporary file.
    QCOMPARE(QDir(m_cwd->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Quibbet.CFG"});
    QVERIFY(m_services->printer.printed.isEmpty());
    QVERIFY(m_services->printer.savedPdfs.isEmpty());
}

void PhraseEditorDialogTest::vanishedCatalogNotRecreated()
{
    open();
    choosePhrase(1);
    QFile::remove(m_cwd->filePath("WORLD.CAT"));
    for (const char *name : {PhraseEditorNames::AddButton, PhraseEditorNames::UpdateButton, PhraseEditorNames::DeleteButton}) {
        // Cleared for each button, so that exactly one message is counted per click. The text must
        // survive each failure: without it Add would be disabled and its click would do nothing.
        m_services->prompts.clear();
        button(name)->click();
        QCOMPARE(m_services->prompts.shown.size(), 1);
        QVERIFY(m_services->prompts.shown.first().text.startsWith("The game could not write WORLD.CAT."));
        QVERIFY(!QFile::exists(m_cwd->filePath("WORLD.CAT")));
        // The editor stays usable: the text is still there to try again.
        QCOMPARE(textEntry()->text(), QString("apple"));
    }
}

void PhraseEditorDialogTest::catalogsOpensSetupAndRelists()
{
    open();
    // Queued before the click, because the answer is needed while the setup dialog is still being
    // handled.
    m_services->prompts.answers = {true};
    // Called with the setup dialog when the editor opens it. Field 1 takes the title and fields 2
    // to 7 the six category names.
    m_services->onModal = [](QDialog &setup) {
        const QStringList texts{"New Ones", "a", "b", "c", "d", "e", "f"};
        for (int n = 1; n <= 7; ++n)
            setup.findChild<QLineEdit *>(QString::fromLatin1(NewCatalogNames::FieldPrefix) + QString::number(n))->setText(texts[n - 1]);
        setup.findChild<QPushButton *>(NewCatalogNames::OkButton)->click();
    };
    button(PhraseEditorNames::CatalogsButton)->click();
    QCOMPARE(m_services->modals, QStringList{NewCatalogNames::Dialog});
    // 189 bytes are seven records of 27, a header with no phrases. The file name comes from the
    // title, in capitals and with an underscore for the blank.
    QCOMPARE(readBytes(m_cwd->filePath("NEW_ONES.CAT")).size(), 189);
    QCOMPARE(items(PhraseEditorNames::CatalogList), (QStringList{stored("Alpha"), stored("New Ones"), stored("The World")}));
    // Listed again from CatalogIndex: the new file now stands at that place.
    QCOMPARE(state().catalogPath, QDir(m_cwd->path()).filePath("NEW_ONES.CAT"));
}

void PhraseEditorDialogTest::printsHeaderAndNumberedLines()
{
    open();
    // A blank after the ">" makes this ordinary text, so the list goes to the printer and no
    // export file appears.
    textEntry()->setText("> FILE");
    button(PhraseEditorNames::PrintButton)->click();
    // The title is printed trimmed, while the category name and the phrases keep their padding to
    // 25 characters. The lines are numbered from 1 in list order.
    QStringList expected{" File Name: " + QDir(m_cwd->path()).filePath("WORLD.CAT"), "", " Catalog: The World", "",
                         " Category: " + stored("Animals"), ""};
    for (int k = 0; k < SortedAnimals.size(); ++k)
        expected << QString(" %1 ").arg(k + 1) + SortedAnimals[k];
    QCOMPARE(m_services->printer.printed, QList<QStringList>{expected});
    QVERIFY(m_services->prompts.shown.isEmpty());
    QVERIFY(textEntry()->text().isEmpty());
    QVERIFY(!QFile::exists(m_cwd->filePath("Tempered.TXT")));
}

void PhraseEditorDialogTest::noPrinterSavesPdf_data()
{
    QTest::addColumn<bool>("pdfWritable");
    QTest::newRow("saved beside the catalog") << true;
    QTest::newRow("not even the PDF") << false;
}

void PhraseEditorDialogTest::noPrinterSavesPdf()
{
    QFETCH(bool, pdfWritable);
    m_services->printer.printerReady = false;
    m_services->printer.pdfWritable = pdfWritable;
    open(1, 3);
    button(PhraseEditorNames::PrintButton)->click();
    // The PDF is named after the catalog file and the category number, so WORLD.CAT on category 3
    // gives WORLD-3.pdf.
    const QString pdf = QDir(m_cwd->path()).filePath("WORLD-3.pdf");
    QCOMPARE(m_services->printer.savedPdfs.size(), pdfWritable ? 1 : 0);
    if (pdfWritable) {
        QCOMPARE(m_services->printer.savedPdfs.first().first, pdf);
        QCOMPARE(m_services->printer.savedPdfs.first().second.last(), " 1 " + stored("Paris"));
    }
    // One message appears in both cases and names the PDF's path; only the failed one says "could
    // not".
    QCOMPARE(m_services->prompts.shown.size(), 1);
    QVERIFY(m_services->prompts.shown.first().text.contains(pdf));
    QCOMPARE(m_services->prompts.shown.first().text.contains("could not"), !pdfWritable);
    // A failed PDF says why, in the printer's own words.
    QCOMPARE(m_services->prompts.shown.first().text.contains("The disk is full."), !pdfWritable);
}

void PhraseEditorDialogTest::exportAppendsSortedList()
{
    open();
    // Only the phrases are exported, without header or numbers: 25 characters and a line end make
    // 27 bytes, so six phrases give 162.
    QByteArray run;
    for (const QString &phrase : SortedAnimals)
        run += phrase.toLatin1() + "\r\n";
    // Blanks around the word and its case do not matter: this and ">FILE" both export, and the
    // second run is added after the first, for 324 bytes in all.
    textEntry()->setText(" >file ");
    button(PhraseEditorNames::PrintButton)->click();
    QVERIFY(textEntry()->text().isEmpty());
    textEntry()->setText(">FILE");
    button(PhraseEditorNames::PrintButton)->click();
    QCOMPARE(readBytes(m_cwd->filePath("Tempered.TXT")), run + run);
    QVERIFY(m_services->printer.printed.isEmpty());
    QVERIFY(m_services->prompts.shown.isEmpty());
}

void PhraseEditorDialogTest::emptyListPrintsNothing()
{
    // Category 2 of "The World" has no phrases. Neither the export nor the printer is used, and
    // the entry keeps its text, unlike after a real print.
    open(1, 2);
    textEntry()->setText(">FILE");
    button(PhraseEditorNames::PrintButton)->click();
    QCOMPARE(textEntry()->text(), QString(">FILE"));
    QVERIFY(!QFile::exists(m_cwd->filePath("Tempered.TXT")));
    textEntry()->setText("print");
    button(PhraseEditorNames::PrintButton)->click();
    QVERIFY(m_services->printer.printed.isEmpty());
    QCOMPARE(textEntry()->text(), QString("print"));
}

void PhraseEditorDialogTest::failedExportSaysSo()
{
    // A folder in the export file's place: it cannot be opened for appending.
    QVERIFY(QDir(m_cwd->path()).mkdir("Tempered.TXT"));
    open();
    textEntry()->setText(">FILE");
    button(PhraseEditorNames::PrintButton)->click();
    QCOMPARE(m_services->prompts.shown.size(), 1);
    QVERIFY(m_services->prompts.shown.first().text.startsWith("The list could not be written to Tempered.TXT."));
    // The folder must still be there: a failed export may not remove or replace what stands in its
    // way.
    QVERIFY(QFileInfo(m_cwd->filePath("Tempered.TXT")).isDir());
    // The editor goes on as after any export.
    QVERIFY(textEntry()->text().isEmpty());
    QCOMPARE(items(PhraseEditorNames::PhraseList), SortedAnimals);
}

void PhraseEditorDialogTest::controlsNamedForScreenReaders()
{
    open();
    QCOMPARE(list(PhraseEditorNames::CatalogList)->accessibleName(), QString("Catalogs"));
    QCOMPARE(list(PhraseEditorNames::CategoryList)->accessibleName(), QString("Categories"));
    QCOMPARE(phraseList()->accessibleName(), QString("List of Phrases"));
    // The description repeats the count caption, so a screen reader gets the number that the
    // frame's title shows.
    QCOMPARE(phraseList()->accessibleDescription(), QString("List contains 6 phrases"));
    QCOMPARE(textEntry()->accessibleName(), QString("Text Entry"));
    // The object names are spelled out here instead of taken from the header, so a renamed button
    // fails this test.
    const QList<QPair<const char *, QString>> buttons{{"Command1", "&Add"},        {"Command3", "&Update"},
                                                      {"Command4", "&Delete"},     {"Command6", "&Print List"},
                                                      {"Command7", "&Catalogs"},   {"Command2", "E&xit"}};
    for (const auto &[name, caption] : buttons)
        QCOMPARE(button(name)->text(), caption);
}

void PhraseEditorDialogTest::refusesTextBeyondOneByte_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("add") << QString::fromLatin1(PhraseEditorNames::AddButton);
    QTest::newRow("update") << QString::fromLatin1(PhraseEditorNames::UpdateButton);
}

void PhraseEditorDialogTest::refusesTextBeyondOneByte()
{
    // The row gives the button's object name. This local hides the button() helper, which is why
    // findChild is called directly below.
    QFETCH(QString, button);
    open();
    choosePhrase(1);  // "apple"
    const QByteArray before = readBytes(m_cwd->filePath("WORLD.CAT"));
    // The euro sign and the capital omega have no place in Latin-1, the one-byte set a record
    // holds; the other letters do. The message has to name just these two.
    const QString typed = QString::fromUtf8("\u20acuro \u03a9mega");
    textEntry()->setText(typed);
    m_dialog->findChild<QPushButton *>(button)->click();
    QCOMPARE(readBytes(m_cwd->filePath("WORLD.CAT")), before);
    QCOMPARE(m_services->prompts.texts(),
             QStringList{refusedTextMessage("phrase", typed, "a catalog")});
    QVERIFY(m_services->prompts.texts().first().endsWith(QString::fromUtf8("without \u20ac \u03a9.")));
    QCOMPARE(textEntry()->text(), typed);

    // A Latin-1 letter is stored as it is, one byte.
    m_services->prompts.clear();
    textEntry()->setText(QString::fromUtf8("caf\u00e9"));
    m_dialog->findChild<QPushButton *>(button)->click();
    QVERIFY(m_services->prompts.shown.isEmpty());
    // A search rather than a full comparison, because Add puts the record at the end while Update
    // replaces "apple" in place. The letter becomes the single byte E9.
    QVERIFY(readBytes(m_cwd->filePath("WORLD.CAT")).contains(catalogRecordBytes(8, "caf\xe9")));
}

void PhraseEditorDialogTest::unreadableCatalogSaysSoOnce()
{
    // Starts on Alpha, so that choosing row 1 later is a real change: selecting the row already
    // current would send no signal.
    open(0, 1);
    QVERIFY(m_services->prompts.shown.isEmpty());
    // A catalog that went after it was listed cannot be read when chosen.
    QVERIFY(QFile::remove(m_cwd->filePath("WORLD.CAT")));
    list(PhraseEditorNames::CatalogList)->setCurrentRow(1);
    // One failed reading empties both the category and the phrase list, but the player is told
    // once, not once per list.
    QCOMPARE(m_services->prompts.shown.size(), 1);
    QVERIFY(m_services->prompts.texts().first().startsWith("The game could not read WORLD.CAT."));
    QVERIFY(items(PhraseEditorNames::PhraseList).isEmpty());
    QVERIFY(items(PhraseEditorNames::CategoryList).isEmpty());
    QCOMPARE(editing(), (QList<bool>{false, false, false}));
    // Another catalog reads as before, without a word.
    m_services->prompts.clear();
    list(PhraseEditorNames::CatalogList)->setCurrentRow(0);
    // Alpha opens on its empty category 1, so category 2 is chosen to show that phrases are read
    // again.
    list(PhraseEditorNames::CategoryList)->setCurrentRow(1);
    QCOMPARE(items(PhraseEditorNames::PhraseList), QStringList{stored("Beta")});
    QVERIFY(m_services->prompts.shown.isEmpty());
    QVERIFY(!QFile::exists(m_cwd->filePath("WORLD.CAT")));
}

void PhraseEditorDialogTest::unstoredCategorySaysSoOnce()
{
    // A folder in the settings file's place: the category cannot be kept.
    QVERIFY(QDir(m_cwd->path()).mkdir("Quibbet.CFG"));
    // Category 2 is one of those that opening stores, so the failed write happens in here and its
    // message is already shown.
    open(1, 2);
    // Stored again only to get the same failure as a value, from which the expected message is
    // built. The game itself shows nothing, so the list of prompts still holds just the dialog's
    // one.
    const FileResult refused = m_game->storeCategory(2);
    QVERIFY(!refused);
    QCOMPARE(refused.file, QString("Quibbet.CFG"));
    QCOMPARE(m_services->prompts.texts(), QStringList{fileFailureMessage(refused, FileAction::Write)});
    QVERIFY(m_services->prompts.texts().first().startsWith("The game could not write Quibbet.CFG."));
    // The editor goes on with the category shown.
    QCOMPARE(items(PhraseEditorNames::PhraseList), QStringList{});
    QCOMPARE(countCaption(), QString("List contains 0 phrases"));
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc file has to be included here,
// after the class, for the slots to be found and linked.
QUIBBETS_TEST_MAIN(PhraseEditorDialogTest)
#include "phrase_editor_dialog_test.moc"
