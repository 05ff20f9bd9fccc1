/*
 * Runs the dialog that creates or edits a catalog file against real files, and judges it by the
 * text in its fields, the messages it shows and the bytes left on disk. A test starts with an
 * empty temporary folder, writes the files it wants there and then calls open(), which stacks the
 * game folder, the game and the dialog on top of it. Answers to yes/no questions go into m_prompts
 * before OK is clicked, and the messages shown are read back from there afterwards. cleanup()
 * takes the stack down from the top, because each layer was built on the one below.
 */
#include "ui/catalog/new_catalog_dialog.h"
#include "ui/catalog/new_catalog_dialog_names.h"
#include "core/game/game.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/state/game_state.h"

#include "fake_prompts.h"
#include "fakes.h"
#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "catalog_maker.h"

#include <memory>

namespace {

// These texts are compared letter for letter with what the dialog shows. Question also tells
// okOutcomes() that the last prompt has to be a yes/no question.
const QString Question = QStringLiteral("File Does Not Exist, Create?");
const QString Invalid = QStringLiteral("Filename is not valid");

// The two lines are parted by a lone carriage return, character 13, so a line feed in the dialog's
// text would not compare equal.
QString corrected(const QString &name)
{
    return QStringLiteral("Bad catalog file name") + QChar(13) + QStringLiteral("This file will be called ") + name;
}

} // namespace

// Qt Test runs each private slot as a test, except that init() and cleanup() run around every test
// and every data row, and a slot ending in _data only supplies the rows for its namesake.
class NewCatalogDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensEmptyWithPattern();
    void listsCatalogFilesOnly();
    void okOutcomes_data();
    void okOutcomes();
    void everyFieldNeeded();
    void noRemovesEmptyFile();
    void existingCatalogKeepsPhrases();
    void unwritableCatalogSaysSo();
    void paddedTitleTypedOn();
    void enterMovesOnWithoutPressingOk();
    void onlyTheChoiceOfAFileLoadsIt_data();
    void onlyTheChoiceOfAFileLoadsIt();
    void fieldsNamedByTheirLabels();
    void refusesTextBeyondOneByte_data();
    void refusesTextBeyondOneByte();

private:
    NewCatalogDialog &open();
    // Field 1 is the title, 2 to 7 are the six categories and 8 is the file name. findChild gives
    // null for a name it does not know, so the prefix and numbers must match the dialog's object
    // names.
    QLineEdit *field(int n) { return m_dialog->findChild<QLineEdit *>(QString::fromLatin1(NewCatalogNames::FieldPrefix) + QString::number(n)); }
    QListWidget *fileList() { return m_dialog->findChild<QListWidget *>(NewCatalogNames::FileList); }
    // click() works on a button that is not on screen, so a test needs to show the dialog only
    // when it is about focus, keys or the mouse.
    void clickOk() { m_dialog->findChild<QPushButton *>(NewCatalogNames::OkButton)->click(); }
    void fillCategories();

    // The catalog the game would draw from next.
    QString catalogPath() const { return m_game->state().catalogPath; }

    // Declared in the order they are built. Members are destroyed in reverse, so the prompts,
    // sound player and random source outlive the game and the dialog that were given them.
    std::unique_ptr<TempPlayFolder> m_cwd;
    FakePrompts m_prompts;
    FakeSoundPlayer m_sound;
    ScriptedRandom m_random;
    std::unique_ptr<GameFolder> m_folder;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<NewCatalogDialog> m_dialog;
};

// The dialog is not built here, because a test may first have to put files into the folder. The
// prompts object is shared by all tests, so old messages and unused answers must go or they would
// leak into the next one.
void NewCatalogDialogTest::init()
{
    m_cwd = std::make_unique<TempPlayFolder>();
    m_prompts.clear();
    m_prompts.answers.clear();
}

// The dialog goes before its game, the game before its folder object, and the directory on disk
// last. Qt Test calls this after a failed check too.
void NewCatalogDialogTest::cleanup()
{
    m_dialog.reset();
    m_game.reset();
    m_folder.reset();
    m_cwd.reset();
}

// Files that the list should show must exist before this call. It expects the pointers to be
// empty, as cleanup() leaves them, and is meant to be called once in a test.
NewCatalogDialog &NewCatalogDialogTest::open()
{
    m_folder = std::make_unique<GameFolder>(m_cwd->path());
    m_game = std::make_unique<Game>(*m_folder, m_sound, m_random);
    m_dialog = std::make_unique<NewCatalogDialog>(*m_game, m_prompts, nullptr);
    return *m_dialog;
}

// Gives the categories one letter each: field 2 gets "A" (A + 2 - 2) and field 7 gets "F" (A + 7 -
// 2). The title and the file name are left to the test.
void NewCatalogDialogTest::fillCategories()
{
    for (int n = 2; n <= 7; ++n)
        field(n)->setText(QString(QChar(u'A' + n - 2)));
}

// The file name follows the title at every change, and falls back to the pattern when the title is
// emptied.
void NewCatalogDialogTest::opensEmptyWithPattern()
{
    open();
    QCOMPARE(m_dialog->windowTitle(), QString("Set up new file"));
    for (int n = 1; n <= 7; ++n)
        QVERIFY(field(n)->text().isEmpty());
    QCOMPARE(field(8)->text(), QString("*.CAT"));
    // The suggestion is the first nine characters in capitals with blanks as underscores: "Movie
    // Tit" becomes MOVIE_TIT. The ninth character is dropped only when OK is clicked, as
    // okOutcomes() shows.
    field(1)->setText("Movie Titles 2");
    QCOMPARE(field(8)->text(), QString("MOVIE_TIT.CAT"));
    field(1)->clear();
    QCOMPARE(field(8)->text(), QString("*.CAT"));
}

void NewCatalogDialogTest::listsCatalogFilesOnly()
{
    writeBytes(m_cwd->filePath("b.cat"), {});
    writeBytes(m_cwd->filePath("A.CAT"), {});
    writeBytes(m_cwd->filePath("C.Cat"), {});
    writeBytes(m_cwd->filePath("notes.txt"), {});
    open();
    QStringList names;
    for (int i = 0; i < fileList()->count(); ++i)
        names << fileList()->item(i)->text();
    // The extension matches in any case, and so does the sorting: an order by character code would
    // put "C.Cat" before "b.cat".
    QCOMPARE(names, (QStringList{"A.CAT", "b.cat", "C.Cat"}));
}

// Each row is one click on OK with all categories filled. The answers are used for the questions
// in turn, so rows that end before the question have none.
void NewCatalogDialogTest::okOutcomes_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("typedName");  // empty: the suggestion stands
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("created");  // empty: nothing created

    QTest::newRow("suggestion accepted") << "My Words" << "" << QList<bool>{true}
                                         << QStringList{Question} << "MY_WORDS.CAT";
    // The suggestion MOVIE_TIT has nine characters and the file gets the first eight, with no
    // message about the cut.
    QTest::newRow("nine cut silently") << "Movie Titles 2" << "" << QList<bool>{true}
                                       << QStringList{Question} << "MOVIE_TI.CAT";
    QTest::newRow("ten cut silently") << "x" << "ABCDEFGHIJ.CAT" << QList<bool>{true}
                                      << QStringList{Question} << "ABCDEFGH.CAT";
    // A wrong extension is replaced and the name put in capitals. The user is told of this first
    // and asked about creating the file second.
    QTest::newRow("other extension corrected") << "x" << "my.txt" << QList<bool>{true}
                                               << QStringList{corrected("MY.CAT"), Question} << "MY.CAT";
    QTest::newRow("bare dot corrected") << "x" << "A." << QList<bool>{true}
                                        << QStringList{corrected("A.CAT"), Question} << "A.CAT";
    // A name without any dot is refused, while "A." in the row above is completed to A.CAT.
    QTest::newRow("no dot") << "x" << "ABC" << QList<bool>{} << QStringList{Invalid} << "";
    QTest::newRow("blank inside") << "x" << "AB CD.CAT" << QList<bool>{} << QStringList{Invalid} << "";
    QTest::newRow("pattern left") << "x" << "*.CAT" << QList<bool>{} << QStringList{Invalid} << "";
    QTest::newRow("punctuation title") << "?!" << "" << QList<bool>{} << QStringList{Invalid} << "";
    QTest::newRow("creation refused") << "My Words" << "" << QList<bool>{false} << QStringList{Question} << "";
}

void NewCatalogDialogTest::okOutcomes()
{
    QFETCH(QString, title);
    QFETCH(QString, typedName);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, messages);
    QFETCH(QString, created);

    open();
    m_prompts.answers = answers;
    field(1)->setText(title);
    fillCategories();
    // Must come after the title, since setting the title writes a new suggestion over the file
    // name.
    if (!typedName.isEmpty())
        field(8)->setText(typedName);
    clickOk();

    QCOMPARE(m_prompts.texts(), messages);
    // The question has to be the last prompt, so a correction comes before it. Its caption is
    // compared exactly, capitals included.
    if (messages.contains(Question)) {
        const FakePrompts::Shown &question = m_prompts.shown.last();
        QVERIFY(question.question);
        QCOMPARE(question.title, QString("FIle Not Found"));
    }
    // Refusing to create the file or giving an invalid name must leave no trace in the folder.
    // Rejected is 0, the result a QDialog starts with, so this says that OK did not accept.
    if (created.isEmpty()) {
        QVERIFY(QDir(m_cwd->path()).entryList(QDir::Files).isEmpty());
        QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
        return;
    }
    // Comparing the whole listing also proves that no second file, such as one under the uncut
    // name, was left behind.
    QCOMPARE(QDir(m_cwd->path()).entryList(QDir::Files), QStringList{created});
    QCOMPARE(readBytes(m_cwd->filePath(created)), catalogHeaderBytes(title.toLatin1(), {"A", "B", "C", "D", "E", "F"}));
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

// A category of nothing but blanks counts as empty. The check comes before any question about the
// file, and what was typed stays in place.
void NewCatalogDialogTest::everyFieldNeeded()
{
    open();
    field(1)->setText("My Words");
    fillCategories();
    field(7)->setText("   ");
    clickOk();
    QCOMPARE(m_prompts.texts(), QStringList{"All fields must have an entry"});
    QVERIFY(QDir(m_cwd->path()).entryList(QDir::Files).isEmpty());
    QCOMPARE(field(1)->text(), QString("My Words"));
}

// A file of zero bytes is treated like a missing one, so the question is asked although the name
// exists. Answering no removes that empty file.
void NewCatalogDialogTest::noRemovesEmptyFile()
{
    writeBytes(m_cwd->filePath("MY_WORDS.CAT"), {});
    open();
    m_prompts.answers = {false};
    field(1)->setText("My Words");
    fillCategories();
    clickOk();
    QCOMPARE(m_prompts.texts(), QStringList{Question});
    QVERIFY(!QFile::exists(m_cwd->filePath("MY_WORDS.CAT")));
}

// Saving an existing catalog rewrites its header and must carry everything behind it over
// unchanged.
void NewCatalogDialogTest::existingCatalogKeepsPhrases()
{
    // The two stray bytes at the end are shorter than a record, so a copy made in whole records
    // would lose them.
    const QByteArray phrases = catalogRecordBytes(8, "Cat") + catalogRecordBytes(13, " Drum") + "xy";
    writeBytes(m_cwd->filePath("WORLD.CAT"), catalogHeaderBytes("The World", {"Animals", "Plants", "Places", "Food", "Sports", "Music"}) + phrases);
    writeBytes(m_cwd->filePath("AAA.CAT"), catalogHeaderBytes("First", {}));
    open();
    // AAA.CAT sorts first, so row 1 is WORLD.CAT. Choosing it fills the fields with texts padded
    // to 25 characters and makes it the game's catalog at once, before OK.
    fileList()->setCurrentRow(1);
    QCOMPARE(field(1)->text(), QString("The World").leftJustified(25));
    QCOMPARE(field(3)->text(), QString("Plants").leftJustified(25));
    QCOMPARE(field(8)->text(), QString("WORLD.CAT"));
    QCOMPARE(catalogPath(), QDir(m_cwd->path()).filePath("WORLD.CAT"));

    field(3)->setText("Trees");
    clickOk();
    // The file already has contents, so there is nothing to ask and OK saves straight away.
    QVERIFY(m_prompts.shown.isEmpty());
    QCOMPARE(readBytes(m_cwd->filePath("WORLD.CAT")),
             catalogHeaderBytes("The World", {"Animals", "Trees", "Places", "Food", "Sports", "Music"}) + phrases);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

void NewCatalogDialogTest::unwritableCatalogSaysSo()
{
    // A folder of the catalog's name can be neither read nor replaced.
    QVERIFY(QDir(m_cwd->path()).mkdir("MY_WORDS.CAT"));
    open();
    field(1)->setText("My Words");
    fillCategories();
    clickOk();
    // The single message is the failed write: the folder does not count as a missing file, so no
    // question comes before it.
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY(m_prompts.shown.first().text.startsWith("The game could not write MY_WORDS.CAT.\r"));
    QVERIFY(QFileInfo(m_cwd->filePath("MY_WORDS.CAT")).isDir());
    QVERIFY(QDir(m_cwd->path()).entryList(QDir::Files).isEmpty());
    // The dialog stays open with what was typed, to try another name.
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(field(1)->text(), QString("My Words"));
}

// A loaded title carries its padding, so typing behind the word leaves blanks after the new
// letter.
void NewCatalogDialogTest::paddedTitleTypedOn()
{
    writeBytes(m_cwd->filePath("FUN.CAT"), catalogHeaderBytes("Fun", {"a", "b", "c", "d", "e", "f"}));
    open();
    fileList()->setCurrentRow(0);
    field(1)->setCursorPosition(3);  // right behind "Fun", before its padding
    field(1)->insert("S");
    // The first nine characters are "FunS" and five padding blanks, which turn into underscores.
    // On OK the name is cut to eight, which leaves four of them.
    QCOMPARE(field(8)->text(), QString("FUNS_____.CAT"));
    m_prompts.answers = {true};
    clickOk();
    QCOMPARE(m_prompts.texts(), QStringList{Question});
    // The first 27 bytes are the title's record. It equals one made from plain "FunS", so the
    // extra blank pushed along by the typing is not stored.
    QCOMPARE(readBytes(m_cwd->filePath("FUNS____.CAT")).left(27), catalogRecordBytes(1, "FunS"));
}

// Return and the keypad's Enter walk through the fields like Tab. Were OK a default button that
// answers to Enter, the first key would already bring up the question.
void NewCatalogDialogTest::enterMovesOnWithoutPressingOk()
{
    open();
    m_dialog->show();
    // focusWidget() is null until the window is active, so the checks below would fail without
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    field(1)->setText("My Words");
    fillCategories();
    field(1)->setFocus();
    for (int n = 1; n <= 7; ++n) {
        QCOMPARE(QApplication::focusWidget(), field(n));
        QTest::keyClick(field(n), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), field(8));
    QTest::keyClick(field(8), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), m_dialog->findChild<QPushButton *>(NewCatalogNames::OkButton));
    QVERIFY(m_prompts.shown.isEmpty());
    QVERIFY(m_dialog->isVisible());
    QVERIFY(QDir(m_cwd->path()).entryList(QDir::Files).isEmpty());

    // Enter once more, now on "&OK", presses it.
    m_prompts.answers = {true};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(m_prompts.texts(), QStringList{Question});
    // 189 bytes are seven records of 27: the title and six categories, with no phrases yet.
    QCOMPARE(readBytes(m_cwd->filePath("MY_WORDS.CAT")).size(), 189);
}

// AAA.CAT is row 0 and WORLD.CAT row 1. The first row becomes current as the list gets the focus,
// so Return takes AAA.CAT and one step down reaches WORLD.CAT.
void NewCatalogDialogTest::onlyTheChoiceOfAFileLoadsIt_data()
{
    QTest::addColumn<QList<int>>("keys");  // typed in the file list once Tab has brought the focus there
    QTest::addColumn<int>("clickRow");     // -1: no click
    QTest::addColumn<QString>("loaded");   // empty: what was typed stays

    QTest::newRow("Tab alone") << QList<int>{} << -1 << "";
    QTest::newRow("Enter on the file with the focus") << QList<int>{Qt::Key_Return} << -1 << "AAA.CAT";
    QTest::newRow("arrow down") << QList<int>{Qt::Key_Down} << -1 << "WORLD.CAT";
    QTest::newRow("click") << QList<int>{} << 1 << "WORLD.CAT";
}

// Loading overwrites all fields, so merely passing through the list with Tab must not trigger it.
void NewCatalogDialogTest::onlyTheChoiceOfAFileLoadsIt()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, clickRow);
    QFETCH(QString, loaded);
    writeBytes(m_cwd->filePath("AAA.CAT"), catalogHeaderBytes("First", {"One", "Two", "Three", "Four", "Five", "Six"}));
    writeBytes(m_cwd->filePath("WORLD.CAT"), catalogHeaderBytes("The World", {"Animals", "Plants", "Places", "Food", "Sports", "Music"}));
    open();
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    field(1)->setText("My Words");
    fillCategories();
    field(8)->setFocus();
    // Tab from the file name wraps round into the file list.
    QTest::keyClick(field(8), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fileList());
    for (int key : keys)
        QTest::keyClick(fileList(), Qt::Key(key));
    if (clickRow >= 0) {
        const QRect item = fileList()->visualItemRect(fileList()->item(clickRow));
        // The rectangle is in viewport coordinates, so the click goes to the viewport and not to
        // the list itself.
        QTest::mouseClick(fileList()->viewport(), Qt::LeftButton, {}, item.center());
    }
    QVERIFY(m_prompts.shown.isEmpty());
    QVERIFY(m_dialog->isVisible());
    if (loaded.isEmpty()) {
        QCOMPARE(field(1)->text(), QString("My Words"));
        QCOMPARE(field(2)->text(), QString("A"));
        QCOMPARE(field(8)->text(), QString("MY_WORDS.CAT"));
        // The game has not been given a catalog either; a load would have set this path.
        QVERIFY(catalogPath().isEmpty());
        return;
    }
    QCOMPARE(field(8)->text(), loaded);
    QCOMPARE(field(1)->text().trimmed(), QString(loaded == "AAA.CAT" ? "First" : "The World"));
    QCOMPARE(catalogPath(), QDir(m_cwd->path()).filePath(loaded));

    // Choosing the same file again loads it again, over what was changed.
    field(2)->setText("Changed");
    // The row is current already, so nothing changes in the selection and the load has to come
    // from the click or the Return key itself. After "arrow down" Return is used too, as another
    // arrow could not choose the same row.
    if (clickRow >= 0) {
        const QRect item = fileList()->visualItemRect(fileList()->item(clickRow));
        QTest::mouseClick(fileList()->viewport(), Qt::LeftButton, {}, item.center());
    } else {
        fileList()->setFocus();
        QTest::keyClick(fileList(), Qt::Key_Return);
    }
    QVERIFY(field(2)->text() != QString("Changed"));
    QVERIFY(m_dialog->isVisible());
}

// Screen readers announce these names. The list has one of its own, so it can be told from the
// file name field.
void NewCatalogDialogTest::fieldsNamedByTheirLabels()
{
    open();
    const QStringList names{"Catalog Name:",    "Category Name 1:", "Category Name 2:",
                            "Category Name 3:", "Category Name 4:", "Category Name 5:",
                            "Category Name 6:", "File Name:"};
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(field(n)->accessibleName(), names[n - 1]);
    QCOMPARE(fileList()->accessibleName(), QString("Catalog File Name:"));
}

void NewCatalogDialogTest::refusesTextBeyondOneByte_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("what");
    QTest::newRow("title") << 1 << "catalog name";
    QTest::newRow("first category") << 2 << "category name";
    QTest::newRow("last category") << 7 << "category name";
}

// A catalog holds one byte for each character, so text outside Latin-1 is refused before anything
// is asked or written.
void NewCatalogDialogTest::refusesTextBeyondOneByte()
{
    // This local variable hides the member function of the same name, hence this->field() below.
    QFETCH(int, field);
    QFETCH(QString, what);
    open();
    // The refusal asks nothing, so this yes is not used up by the first click.
    m_prompts.answers = {true};
    this->field(1)->setText("My Words");
    fillCategories();
    // The euro sign (20AC) and the omega (03A9) both lie above 00FF, the last character of
    // Latin-1.
    const QString typed = QString::fromUtf8("\u20acuro \u03a9mega");
    this->field(field)->setText(typed);
    this->field(8)->setText("WORDS.CAT");
    clickOk();
    QCOMPARE(m_prompts.texts(), QStringList{refusedTextMessage(what, typed, "a catalog")});
    QVERIFY(QDir(m_cwd->path()).entryList(QDir::Files).isEmpty());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(this->field(field)->text(), typed);

    // Latin-1 letters are stored as they are.
    m_prompts.clear();
    this->field(field)->setText(QString::fromUtf8("\u00c9t\u00e9"));
    this->field(8)->setText("WORDS.CAT");  // the title suggests a name of its own
    clickOk();
    QCOMPARE(m_prompts.texts(), QStringList{Question});
    // Each accented letter is one byte, C9 and E9; as UTF-8 they would take two bytes each and
    // this search would fail.
    QVERIFY(readBytes(m_cwd->filePath("WORDS.CAT")).contains("\xc9t\xe9"));
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

// The class is declared in a source file, so its generated .moc has to be included below it for
// Q_OBJECT to link.
QUIBBETS_TEST_MAIN(NewCatalogDialogTest)
#include "new_catalog_dialog_test.moc"
