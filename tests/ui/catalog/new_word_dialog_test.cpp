/*
 * Types and clicks in the dialog where a player enters a phrase and its category for a two player
 * round, then checks the game state, List.Dat and the prompts. init() builds a game on an empty
 * temporary folder and shows a fresh dialog for each test. Accepting a phrase makes the game emit
 * phraseLaidOut, which the tests count in m_layOuts: one for an accepted phrase, none for a
 * refused or cancelled one. State and file are looked at separately, because the phrase is stored
 * differently in each.
 */
#include "ui/catalog/new_word_dialog.h"
#include "ui/catalog/new_word_dialog_names.h"
#include "core/files/fixed_text.h"
#include "fake_prompts.h"
#include "named_controls.h"
#include "core/state/game_state.h"
#include "fakes.h"
#include "game_probe.h"
#include "core/files/game_folder.h"
#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

// The widget member m_mainWindow means that a QApplication must exist before an object of this
// class is made.
class NewWordDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void controlsHaveTheirNames_data();
    void controlsHaveTheirNames();
    void createdEmptyWithFirstCategory();
    void warnsAtTheKeyAfterThe26thCharacter();
    void enterRunsOkBeforeTheWarning();
    void enterAcceptsAShortPhrase();
    void categoryTexts_data();
    void categoryTexts();
    void blankPhraseRefused_data();
    void blankPhraseRefused();
    void typedPhraseKeepsLeadingBlanksInTheFile();
    void typingOtherCategoryChecksOther();
    void clearBoxes();
    void doubleClickClearsThePhrase();
    void cancelChangesNothing();
    void refusesTextBeyondOneByte_data();
    void refusesTextBeyondOneByte();
    void failedListDatSaysSoAndPlays();

private:
    // Sends one key event for each character, so the length check made at every key runs.
    // setText() on the box goes round it, which enterRunsOkBeforeTheWarning() uses.
    void typeInPhrase(const QString &text) { QTest::keyClicks(phraseBox(), text); }
    QLineEdit *phraseBox() const { return m_dialog->findChild<QLineEdit *>(NewWordNames::PhraseBox); }
    QLineEdit *otherBox() const { return m_dialog->findChild<QLineEdit *>(NewWordNames::OtherCategoryBox); }

    // Gives write access to the game's state, so a test can plant an earlier phrase and see
    // whether it survives.
    GameState &state() { return GameProbe::state(*m_game); }

    std::unique_ptr<TempPlayFolder> m_cwd;
    std::unique_ptr<GameFolder> m_folder;
    FakeSoundPlayer m_sound;
    ScriptedRandom m_random;
    std::unique_ptr<Game> m_game;
    FakePrompts m_prompts;
    // Parent of the dialog. The dialog is declared later and reset in cleanup(), so it is gone
    // before its parent and is not deleted twice.
    QWidget m_mainWindow;
    std::unique_ptr<NewWordDialog> m_dialog;
    int m_layOuts = 0;
    // The phrase in the state at the moment of the signal. init() does not clear it, so it means
    // something only once m_layOuts has gone up.
    QString m_phraseAtLayOut;
};

void NewWordDialogTest::init()
{
    m_cwd = std::make_unique<TempPlayFolder>();
    m_folder = std::make_unique<GameFolder>(m_cwd->path());
    m_game = std::make_unique<Game>(*m_folder, m_sound, m_random);
    m_prompts.clear();
    // Tests set handlers that capture their local variables by reference. One left behind would
    // write to dead variables at the next test's first message.
    m_prompts.onMessage = nullptr;
    m_layOuts = 0;
    // The game lays the accepted phrase out.
    QObject::connect(m_game.get(), &Game::phraseLaidOut, m_game.get(), [this] {
        // Reading the phrase inside the handler shows that it was stored before the signal went
        // out, not just by the end of the call.
        ++m_layOuts;
        m_phraseAtLayOut = state().currentPhrase.text();
    });
    m_dialog = std::make_unique<NewWordDialog>(*m_game, m_prompts, &m_mainWindow);
    m_dialog->show();
    QApplication::setActiveWindow(m_dialog.get());
}

// The same order as the building, backwards: the dialog uses the game, and the game was given the
// folder.
void NewWordDialogTest::cleanup()
{
    m_dialog.reset();
    m_game.reset();
    m_folder.reset();
    m_cwd.reset();
}

// The names the game's controls are found by, spelled out: a renamed
// control fails here even where every other test follows the header.
void NewWordDialogTest::controlsHaveTheirNames_data()
{
    addNamedControlColumns();
    QTest::newRow("dialog, without a title") << "NewWord" << &QDialog::staticMetaObject << "";
    QTest::newRow("phrase") << "Text2" << &QLineEdit::staticMetaObject << "Word / Phrase";
    const char *const categories[] = {"Person / People", "Place",     "Thing",
                                      "Phrase",          "Title",     "Potpourie",
                                      "Other (Enter below)"};
    // Options count from 1 and the array from 0, so "Option1" pairs with categories[0] and
    // "Option7" with the entry for a typed category.
    for (int k = 1; k <= 7; ++k)
        QTest::addRow("category %d", k) << QStringLiteral("Option%1").arg(k) << &QRadioButton::staticMetaObject
                                        << categories[k - 1];
    QTest::newRow("other category") << "Text3" << &QLineEdit::staticMetaObject << "Category";
    QTest::newRow("ok") << "Command1" << &QPushButton::staticMetaObject << "&OK";
    QTest::newRow("cancel") << "Command2" << &QPushButton::staticMetaObject << "&Cancel";
}

void NewWordDialogTest::controlsHaveTheirNames()
{
    QFETCH(QString, name);
    QFETCH(ControlKind, kind);
    QFETCH(QString, caption);
    verifyNamedControl(*m_dialog, name, kind, caption);
}

// A category is chosen from the start, so a player who only types a phrase still gets one.
void NewWordDialogTest::createdEmptyWithFirstCategory()
{
    QCOMPARE(m_dialog->objectName(), QStringLiteral("NewWord"));
    QVERIFY(m_dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Without a title a screen reader would say only "dialog".
    QVERIFY(!m_dialog->accessibleName().isEmpty());
    QVERIFY(m_dialog->option(1)->isChecked());
    QVERIFY(phraseBox()->text().isEmpty());
    QCOMPARE(phraseBox()->font().pointSize(), 12);
    QCOMPARE(m_dialog->option(6)->text(), QStringLiteral("Potpourie"));
}

// The length is checked before a key is applied. With 25 characters in the box the 26th goes in
// unnoticed; only the next key finds more than 25 and warns.
void NewWordDialogTest::warnsAtTheKeyAfterThe26thCharacter()
{
    const QString limit = QStringLiteral("abcdefghijklmnopqrstuvwxy");
    typeInPhrase(limit);
    typeInPhrase(QStringLiteral("z"));
    QCOMPARE(phraseBox()->text(), limit + u'z');
    QVERIFY(m_prompts.shown.isEmpty());
    QCOMPARE(m_prompts.beeps, 0);

    QString whileShown;
    m_prompts.onMessage = [&] { whileShown = phraseBox()->text(); };
    typeInPhrase(QStringLiteral("!"));
    QCOMPARE(m_prompts.beeps, 1);
    QCOMPARE(m_prompts.texts(), QStringList{QStringLiteral("Your Phrase is over the 25 character maxmimum.\r"
                                                           "Remember blank spaces count as a character.")});
    // The 26 characters are cut to 25 and "!" is added, so the box holds 26 again and a further
    // key would find it too long once more.
    QCOMPARE(whileShown, limit + u'z');  // cut only once the message is closed
    // Cut to 25, then the key itself is applied.
    QCOMPARE(phraseBox()->text(), limit + u'!');
}

void NewWordDialogTest::enterRunsOkBeforeTheWarning()
{
    // One blank and 26 characters make 27. Setting the text directly sends no keys, so Return is
    // the first to find it too long.
    phraseBox()->setText(QStringLiteral(" Twenty six characters long"));
    QCOMPARE(phraseBox()->text().size(), 27);
    // -1 stands for no warning at all, which a count of 0 could not be told from a warning that
    // came before the phrase was accepted.
    int layOutsWhenWarned = -1;
    m_prompts.onMessage = [&] { layOutsWhenWarned = m_layOuts; };
    QTest::keyClick(phraseBox(), Qt::Key_Return);
    QCOMPARE(layOutsWhenWarned, 1);
    QCOMPARE(m_prompts.beeps, 1);
    QVERIFY(!m_dialog->isVisible());
    // The game drops the leading blank first and then cuts to 25, which keeps "lon". The box is
    // cut with its blank still in place and ends in "lo".
    QCOMPARE(state().currentPhrase.text(), QStringLiteral("Twenty six characters lon"));
    QCOMPARE(phraseBox()->text(), QStringLiteral(" Twenty six characters lo"));
}

// Acceptance hides the dialog without emptying it, so the phrase is there when it is shown again.
// The game holds it padded to 25 characters.
void NewWordDialogTest::enterAcceptsAShortPhrase()
{
    typeInPhrase(QStringLiteral("Kettle"));
    QTest::keyClick(phraseBox(), Qt::Key_Enter);
    QCOMPARE(m_layOuts, 1);
    QCOMPARE(m_phraseAtLayOut, QStringLiteral("Kettle").leftJustified(25));
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(m_prompts.shown.isEmpty());
    // Shown again later, the phrase is still there.
    m_dialog->show();
    QCOMPARE(phraseBox()->text(), QStringLiteral("Kettle"));
}

// Options 1 to 5 store their labels, 6 has a text of its own and 7 takes what was typed. Leading
// blanks are kept there, unlike in the phrase, and the text is cut at 25: "A category name over
// twen".
void NewWordDialogTest::categoryTexts_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Option1") << 1 << "" << "Person / People";
    QTest::newRow("Option2") << 2 << "" << "Place";
    QTest::newRow("Option3") << 3 << "" << "Thing";
    QTest::newRow("Option4") << 4 << "" << "Phrase";
    QTest::newRow("Option5") << 5 << "" << "Title";
    QTest::newRow("Option6 spelt right") << 6 << "" << "Potpourri";
    QTest::newRow("Option7 as typed") << 7 << " sea Shanties" << " sea Shanties";
    QTest::newRow("Option7 empty") << 7 << "" << "";
    QTest::newRow("Option7 long") << 7 << "A category name over twenty-five" << "A category name over twen";
}

void NewWordDialogTest::categoryTexts()
{
    QFETCH(int, option);
    QFETCH(QString, other);
    QFETCH(QString, stored);
    typeInPhrase(QStringLiteral("Paris"));
    QTest::keyClicks(otherBox(), other);
    // Clicked after the typing, because typing in the other box selects Option7 by itself.
    m_dialog->option(option)->click();
    m_dialog->findChild<QPushButton *>(NewWordNames::OkButton)->click();
    QCOMPARE(state().categoryCaption.text(), stored.leftJustified(25));
    // The phrase does not come from a catalog, so a fixed text takes the place of the catalog's
    // title.
    QCOMPARE(state().catalogTitle.text(), QStringLiteral("N/A in two player mode").leftJustified(25));
    QCOMPARE(m_layOuts, 1);
}

void NewWordDialogTest::blankPhraseRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "    ";
}

// The earlier phrase is planted so that a refusal which still wrote to the state would show.
// Nothing may reach the file either, and the dialog stays open for another try.
void NewWordDialogTest::blankPhraseRefused()
{
    QFETCH(QString, typed);
    state().currentPhrase.store(QStringLiteral("Last round"));
    typeInPhrase(typed);
    m_dialog->findChild<QPushButton *>(NewWordNames::OkButton)->click();
    QCOMPARE(m_prompts.texts(), QStringList{QStringLiteral("Enter a phrase")});
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_layOuts, 0);
    QCOMPARE(state().currentPhrase.text(), QStringLiteral("Last round").leftJustified(25));
    QVERIFY(state().categoryCaption.holdsNothing());
    QVERIFY(!QFileInfo::exists(m_cwd->filePath(QStringLiteral("List.Dat"))));
}

void NewWordDialogTest::typedPhraseKeepsLeadingBlanksInTheFile()
{
    // 50 bytes are two records of 25, which lets the test see that the second is left alone and
    // the file is not shortened.
    writeBytes(m_cwd->filePath(QStringLiteral("List.Dat")), QByteArray(50, 'x'));
    typeInPhrase(QStringLiteral("  Hello World "));
    m_dialog->confirm();
    // The game gets the phrase without its leading blanks, while the file below keeps them: 2
    // blanks, 11 letters and 12 blanks of padding make 25.
    QCOMPARE(state().currentPhrase.text(), QStringLiteral("Hello World").leftJustified(25));
    // Only record 1 is written; what follows it stays.
    QCOMPARE(readBytes(m_cwd->filePath(QStringLiteral("List.Dat"))), QByteArray("  Hello World            ") + QByteArray(25, 'x'));
    QVERIFY(!m_dialog->isVisible());
}

// Typing a category is taken as choosing it, so the text cannot be overlooked by leaving another
// option checked.
void NewWordDialogTest::typingOtherCategoryChecksOther()
{
    m_dialog->option(3)->click();
    QTest::keyClicks(otherBox(), QStringLiteral("S"));
    QVERIFY(m_dialog->option(7)->isChecked());
    // Picking another option afterwards leaves the typed text alone.
    m_dialog->option(2)->click();
    QVERIFY(m_dialog->option(2)->isChecked());
    QCOMPARE(otherBox()->text(), QStringLiteral("S"));
}

void NewWordDialogTest::clearBoxes()
{
    typeInPhrase(QStringLiteral("Phrase"));
    QTest::keyClicks(otherBox(), QStringLiteral("Sport"));
    m_dialog->option(4)->click();
    m_dialog->clearBoxes();
    QVERIFY(phraseBox()->text().isEmpty());
    QVERIFY(otherBox()->text().isEmpty());
    // Option4 was clicked last, yet Option7 ends up checked: emptying a box that held text is a
    // change like typing, and it selects the typed category.
    QVERIFY(m_dialog->option(7)->isChecked());
    // With the category box already empty the choice stays.
    m_dialog->option(4)->click();
    m_dialog->clearBoxes();
    QVERIFY(m_dialog->option(4)->isChecked());
}

// A double click in a plain QLineEdit would only select a word. Here both words have to go.
void NewWordDialogTest::doubleClickClearsThePhrase()
{
    typeInPhrase(QStringLiteral("Gone soon"));
    QTest::mouseDClick(phraseBox(), Qt::LeftButton);
    QVERIFY(phraseBox()->text().isEmpty());
}

// Neither the options nor the text may reach the game before OK, so cancelling leaves phrase,
// category and title unset and creates no file.
void NewWordDialogTest::cancelChangesNothing()
{
    typeInPhrase(QStringLiteral("Never used"));
    m_dialog->option(5)->click();
    m_dialog->findChild<QPushButton *>(NewWordNames::CancelButton)->click();
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_layOuts, 0);
    QVERIFY(state().currentPhrase.holdsNothing());
    QVERIFY(state().categoryCaption.holdsNothing());
    QVERIFY(state().catalogTitle.holdsNothing());
    QVERIFY(!QFileInfo::exists(m_cwd->filePath(QStringLiteral("List.Dat"))));
    // The dialog keeps what was typed for next time.
    QCOMPARE(phraseBox()->text(), QStringLiteral("Never used"));
    QVERIFY(m_dialog->option(5)->isChecked());
}

// An empty message column marks the row that is accepted. The refusals name the box at fault, so
// phrase and category each have a row.
void NewWordDialogTest::refusesTextBeyondOneByte_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("message");
    const QString euro = QString::fromUtf8("\u20acuro \u03a9mega");
    QTest::newRow("phrase") << euro << QString()
                            << refusedTextMessage(QStringLiteral("phrase"), euro, QStringLiteral("the game"));
    QTest::newRow("typed category") << QStringLiteral("Paris") << euro
                                    << refusedTextMessage(QStringLiteral("category"), euro, QStringLiteral("the game"));
    QTest::newRow("Latin-1 kept") << QString::fromUtf8("Caf\u00e9") << QString::fromUtf8("Fran\u00e7ais") << QString();
}

void NewWordDialogTest::refusesTextBeyondOneByte()
{
    QFETCH(QString, phrase);
    QFETCH(QString, other);
    QFETCH(QString, message);
    // Stands for the phrase of the round before, which a refusal has to leave as it was.
    state().currentPhrase.store(QStringLiteral("Last round"));
    phraseBox()->setText(phrase);
    otherBox()->setText(other);
    m_dialog->confirm();
    if (message.isEmpty()) {
        QVERIFY(m_prompts.shown.isEmpty());
        // The accented letter is one byte in Latin-1, so "Café" is 4 bytes and 21 blanks, the same
        // in the game and in the file.
        QCOMPARE(state().currentPhrase.bytes(), phrase.toLatin1().leftJustified(25));
        QCOMPARE(readBytes(m_cwd->filePath(QStringLiteral("List.Dat"))), phrase.toLatin1().leftJustified(25));
        return;
    }
    QCOMPARE(m_prompts.texts(), QStringList{message});
    QVERIFY(m_dialog->isVisible());
    // A bad category holds back the good phrase as well: both are checked before anything is
    // stored or written.
    QCOMPARE(m_layOuts, 0);
    QCOMPARE(state().currentPhrase.text(), QStringLiteral("Last round").leftJustified(25));
    QVERIFY(!QFileInfo::exists(m_cwd->filePath(QStringLiteral("List.Dat"))));
}

// The file is not needed to play, so a failed write does not stop the round or keep the dialog
// open.
void NewWordDialogTest::failedListDatSaysSoAndPlays()
{
    // A folder in the file's place: it cannot be written.
    QVERIFY(QDir(m_cwd->path()).mkdir(QStringLiteral("List.Dat")));
    typeInPhrase(QStringLiteral("Paris"));
    m_dialog->confirm();
    // The round is played, and the player is told once.
    QCOMPARE(m_layOuts, 1);
    QCOMPARE(state().currentPhrase.text(), QStringLiteral("Paris").leftJustified(25));
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY(m_prompts.texts().first().startsWith(QStringLiteral("The game could not write List.Dat.")));
}

// The .moc is included below for the same reason as for any Q_OBJECT class declared in a source
// file: its generated code needs the full class before it.
QUIBBETS_TEST_MAIN(NewWordDialogTest)
#include "new_word_dialog_test.moc"
