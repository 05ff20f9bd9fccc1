/*
 * Drives the players dialog through its own fields and buttons and checks the outcome in the
 * game's state, in the bytes of Players.Dat and in the recorded prompts. Before every test, init()
 * builds a new temporary folder, fake services and a game on top of them. A test then seeds the
 * file or the state, calls open(), types or clicks, and compares. Names and file contents the
 * dialog should offer must be in place before open(), since the lists are filled by the time it
 * returns. Table-driven tests take their rows from the matching _data method.
 */
#include "game_probe.h"
#include "test_services.h"
#include "core/game/game.h"
#include "core/files/game_folder.h"
#include "core/state/game_state.h"
#include "ui/players/players_dialog.h"
#include "ui/players/players_dialog_names.h"
#include "ui/players/scores_dialog.h"
#include "ui/players/scores_dialog_names.h"
#include "named_controls.h"
#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

// Player records: each name padded to 25 bytes, then 20 zero bytes.
QByteArray playerRecords(const QStringList &names)
{
    // One record is 45 bytes, so two names make 90 and an empty list gives an empty array, which
    // equals an empty file. The last argument of leftJustified cuts names over 25 characters, so a
    // long name cannot shift the records after it.
    QByteArray all;
    for (const QString &name : names)
        all += name.toLatin1().leftJustified(25, ' ', true) + QByteArray(20, '\0');
    return all;
}

// The form a short name has once it was read from the file: "Ann" comes back with 22 blanks behind
// it. Unlike playerRecords, this does not cut longer names.
QString padded(const QString &name)
{
    return name.leftJustified(25);
}

// Keeps the order of the list, so a comparison checks the sorting as well as the content.
QStringList items(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list.append(combo->itemText(i));
    return list;
}

// Replaces the text by key events, as a player would. Clearing comes first because keyClicks
// inserts at the cursor and would otherwise add to a name already offered. An empty text just
// leaves the field blank.
void setField(QComboBox *combo, const QString &text)
{
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), text);
}

// Any number other than 1 selects the second player's field.
QComboBox *nameField(QWidget *dialog, int player)
{
    return dialog->findChild<QComboBox *>(player == 1 ? PlayersDialogNames::PlayerOne : PlayersDialogNames::PlayerTwo);
}

QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

using Counts = std::optional<int>;
// Lets a win count be a column of a test table and be fetched by QFETCH. An empty optional is a
// count that was not set, which the tests keep apart from a count of 0.
Q_DECLARE_METATYPE(Counts)

class PlayersDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init before and cleanup after each test function, and for a table-driven one
    // around each row, so rows cannot influence each other through files or game state.
    void init();
    void cleanup();

    void controlsHaveTheirNames_data();
    void controlsHaveTheirNames();
    void noFileThenTwoNamesStored();
    void restartOffersTheFirstNameToBoth();
    void loadSortsNamesAndFillsBlankFields();
    void okStoresEachNewNameOnce_data();
    void okStoresEachNewNameOnce();
    void changedNamesAskForANewRound_data();
    void changedNamesAskForANewRound();
    void newRoundKeepsTheDialogOpen();
    void enterKey_data();
    void enterKey();
    void keepScoreTakesEffectAtOnce();
    void highScoresShowsConfirmedNames();
    void unwritablePlayersFileStillSetsNames();
    void playersFileLostWhileOpen();
    void nameBeyondOneByteIsTypedAgain();

private:
    // The caller owns the dialog even though it has a parent widget. Destroying it takes it off
    // the parent's list of children, so it is not deleted twice, and as a local it is gone before
    // cleanup() runs.
    std::unique_ptr<PlayersDialog> open();

    // Declared in order of dependence: the folder is built on the temporary path, and the game on
    // the folder and the fakes. Members are destroyed in reverse order, so the game would go first
    // here too.
    std::unique_ptr<TempPlayFolder> m_cwd;
    std::unique_ptr<TestServices> m_fakes;
    std::unique_ptr<GameFolder> m_folder;
    std::unique_ptr<Game> m_game;
    // Serves only as the dialog's parent and is not shown. It lives as long as the test object,
    // longer than any dialog from open().
    QWidget m_mainWindow;
    // Number of times the dialog has called the callback given to it in open().
    int m_keepScoreCalls = 0;
};

void PlayersDialogTest::init()
{
    m_cwd = std::make_unique<TempPlayFolder>();
    m_fakes = std::make_unique<TestServices>();
    m_folder = std::make_unique<GameFolder>(m_cwd->path());
    m_game = std::make_unique<Game>(*m_folder, m_fakes->sound, m_fakes->random);
    // One test object serves all tests, so without this the count would carry over from the test
    // before.
    m_keepScoreCalls = 0;
}

void PlayersDialogTest::cleanup()
{
    // Takes things down from the top: the game before the folder it was built with, and that
    // before the directory on disk. The fakes stay until the next init() replaces them, when no
    // game is left that was built with them.
    m_game.reset();
    m_folder.reset();
    m_cwd.reset();
}

std::unique_ptr<PlayersDialog> PlayersDialogTest::open()
{
    auto dialog = std::make_unique<PlayersDialog>(*m_game, m_fakes->services, [this] { ++m_keepScoreCalls; },
                                                  &m_mainWindow);
    // show() returns at once, where exec() would block the test in the dialog's own event loop.
    dialog->show();
    return dialog;
}

// The names the game's controls are found by, spelled out: a renamed
// control fails here even where every other test follows the header.
void PlayersDialogTest::controlsHaveTheirNames_data()
{
    // The columns have to exist before the first row is added; the test fetches them as name, kind
    // and caption.
    addNamedControlColumns();
    QTest::newRow("dialog") << "Players" << &QDialog::staticMetaObject << "Players";
    QTest::newRow("player one") << "Combo1" << &QComboBox::staticMetaObject << "Player 1";
    QTest::newRow("player two") << "Combo2" << &QComboBox::staticMetaObject << "Player 2";
    QTest::newRow("keep score") << "Check1" << &QCheckBox::staticMetaObject << "Keep Score";
    // Captions are compared with their ampersands, so the shortcut letter is checked too: Alt+O
    // here, Alt+S for "High &Scores".
    QTest::newRow("ok") << "Command1" << &QPushButton::staticMetaObject << "&OK";
    QTest::newRow("cancel") << "Command2" << &QPushButton::staticMetaObject << "&Cancel";
    QTest::newRow("high scores") << "Command3" << &QPushButton::staticMetaObject << "High &Scores";
    QTest::newRow("new round") << "Command4" << &QPushButton::staticMetaObject << "&New Round";
}

void PlayersDialogTest::controlsHaveTheirNames()
{
    QFETCH(QString, name);
    QFETCH(ControlKind, kind);
    QFETCH(QString, caption);
    auto dialog = open();
    verifyNamedControl(*dialog, name, kind, caption);
}

void PlayersDialogTest::noFileThenTwoNamesStored()
{
    auto dialog = open();
    QCOMPARE(nameField(dialog.get(), 1)->count(), 0);
    // Opening alone creates the file, before any name is confirmed.
    QVERIFY(QFileInfo::exists(m_cwd->filePath(QStringLiteral("Players.Dat"))));
    setField(nameField(dialog.get(), 1), QStringLiteral("Ann"));
    setField(nameField(dialog.get(), 2), QStringLiteral("Bob"));
    button(dialog.get(), PlayersDialogNames::Ok)->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // Both names are new, so they are appended in field order: 90 bytes, Ann's record first.
    QCOMPARE(readBytes(m_cwd->filePath(QStringLiteral("Players.Dat"))), playerRecords({QStringLiteral("Ann"), QStringLiteral("Bob")}));
    QCOMPARE(m_game->state().playerOneName, QStringLiteral("Ann"));
    QCOMPARE(m_game->state().playerTwoName, QStringLiteral("Bob"));
    // No file message appears for the missing file, and no question about a new round although
    // both names changed from blank.
    QVERIFY(m_fakes->prompts.shown.isEmpty());
}

// The players file remembers names, not who played which side: after a
// restart both names are blank, and both fields offer the first name of the
// sorted list until the players pick their own.
void PlayersDialogTest::restartOffersTheFirstNameToBoth()
{
    {
        // The inner block destroys the first dialog before the second is opened, so nothing can
        // pass between them except through the game and the file.
        auto dialog = open();
        setField(nameField(dialog.get(), 1), QStringLiteral("Bob"));
        setField(nameField(dialog.get(), 2), QStringLiteral("Ann"));
        button(dialog.get(), PlayersDialogNames::Ok)->click();
    }
    // The file keeps the order in which names were added, Bob before Ann. Only the lists in the
    // dialog are sorted.
    const QByteArray remembered = playerRecords({QStringLiteral("Bob"), QStringLiteral("Ann")});
    QCOMPARE(readBytes(m_cwd->filePath(QStringLiteral("Players.Dat"))), remembered);

    // A new run starts with both names blank.
    GameProbe::state(*m_game).playerOneName.clear();
    GameProbe::state(*m_game).playerTwoName.clear();
    auto dialog = open();
    QCOMPARE(nameField(dialog.get(), 1)->currentText(), padded(QStringLiteral("Ann")));
    QCOMPARE(nameField(dialog.get(), 2)->currentText(), padded(QStringLiteral("Ann")));
    // The sorted list is Ann, Bob, so index 1 picks Bob.
    nameField(dialog.get(), 2)->setCurrentIndex(1);
    button(dialog.get(), PlayersDialogNames::Ok)->click();
    // Names picked from the list go into the state with their padding. They still count as known,
    // so the file below has not grown by a second "Ann" or "Bob".
    QCOMPARE(m_game->state().playerOneName, padded(QStringLiteral("Ann")));
    QCOMPARE(m_game->state().playerTwoName, padded(QStringLiteral("Bob")));
    QCOMPARE(readBytes(m_cwd->filePath(QStringLiteral("Players.Dat"))), remembered);
}

void PlayersDialogTest::loadSortsNamesAndFillsBlankFields()
{
    // Four whole records, 180 bytes, followed by 4 bytes of an unfinished one. That tail must not
    // show up as a fifth name.
    writeBytes(m_cwd->filePath(QStringLiteral("Players.Dat")),
               playerRecords({QStringLiteral("carl"), QStringLiteral("Bea"), QStringLiteral("abe"), QStringLiteral("Abe")})
                   + "part");
    // Blanks on both sides show that a name already set is offered unchanged, neither trimmed nor
    // padded nor replaced from the list.
    GameProbe::state(*m_game).playerTwoName = QStringLiteral("  Zed ");
    GameProbe::state(*m_game).settings.keepScore = true;
    auto dialog = open();
    // Without regard to case; equal names in file order.
    const QStringList sorted{padded(QStringLiteral("abe")), padded(QStringLiteral("Abe")), padded(QStringLiteral("Bea")),
                             padded(QStringLiteral("carl"))};
    QCOMPARE(items(nameField(dialog.get(), 1)), sorted);
    QCOMPARE(items(nameField(dialog.get(), 2)), sorted);
    // A blank name takes the first remembered one, padding and all.
    QCOMPARE(nameField(dialog.get(), 1)->currentText(), padded(QStringLiteral("abe")));
    QCOMPARE(nameField(dialog.get(), 2)->currentText(), QStringLiteral("  Zed "));
    QVERIFY(dialog->findChild<QCheckBox *>(PlayersDialogNames::KeepScore)->isChecked());
    // Opening must show the setting without switching it.
    QVERIFY(m_game->settings().keepScore);
    // The blank name filled from the list counts as changed; the padded one does not.
    GameProbe::state(*m_game).playerOneWins = 1;
    // Answers the expected question with no. It can only come up because a win was just set;
    // changed names without any wins ask nothing.
    m_fakes->prompts.answers = {false};
    button(dialog.get(), PlayersDialogNames::Ok)->click();
    QCOMPARE(m_fakes->prompts.shown.size(), 1);
    QCOMPARE(m_fakes->prompts.shown.first().title, QStringLiteral("New Round?"));
}

void PlayersDialogTest::okStoresEachNewNameOnce_data()
{
    QTest::addColumn<QStringList>("remembered");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::addColumn<QStringList>("stored");
    // "ann" matches the remembered "Ann" without regard to case, so only Bob is added and the old
    // spelling stays in the file.
    QTest::newRow("known name in other case") << QStringList{"Ann"} << "ann" << "Bob" << QStringList{"Ann", "Bob"};
    QTest::newRow("known name with blanks") << QStringList{"Ann"} << "  ANN " << "" << QStringList{"Ann"};
    // The second field is also compared with the name just added from the first: "cy " equals "Cy"
    // once case and blanks are ignored, and the first spelling is the one stored.
    QTest::newRow("same new name in both") << QStringList{} << "Cy" << "cy " << QStringList{"Cy"};
    QTest::newRow("blank fields add nothing") << QStringList{} << "   " << "" << QStringList{};
    // Both names share their first 25 characters and differ only after them. Cut to the size of a
    // record they are the same name, so one record is written instead of two identical ones.
    QTest::newRow("long name stored cut")
        << QStringList{} << "Bartholomew Fitzwilliam-Smythe" << "Bartholomew Fitzwilliam-Sx"
        << QStringList{"Bartholomew Fitzwilliam-S"};
}

void PlayersDialogTest::okStoresEachNewNameOnce()
{
    QFETCH(QStringList, remembered);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QStringList, stored);
    // With no remembered names this writes an empty file, so these rows start from an existing
    // file rather than a missing one.
    writeBytes(m_cwd->filePath(QStringLiteral("Players.Dat")), playerRecords(remembered));
    auto dialog = open();
    setField(nameField(dialog.get(), 1), one);
    setField(nameField(dialog.get(), 2), two);
    dialog->confirm();
    QCOMPARE(readBytes(m_cwd->filePath(QStringLiteral("Players.Dat"))), playerRecords(stored));
    // The names are kept exactly as typed, blanks and length included.
    QCOMPARE(m_game->state().playerOneName, one);
    QCOMPARE(m_game->state().playerTwoName, two);
}

void PlayersDialogTest::changedNamesAskForANewRound_data()
{
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::addColumn<Counts>("oneWins");
    QTest::addColumn<Counts>("twoWins");
    QTest::addColumn<bool>("answer");
    // Whether the question should appear. An answer is queued in every row, so a question that
    // should not come up is caught by the number of prompts.
    QTest::addColumn<bool>("asked");
    QTest::addColumn<Counts>("oneAfter");
    QTest::addColumn<Counts>("twoAfter");
    const Counts unset;
    // The names before are "Ann" and "bob", so " ann  " and "BOB" are the same players and the
    // counts 2 and 1 stay, with no question.
    QTest::newRow("case and blanks only") << " ann  " << "BOB" << Counts(2) << Counts(1) << true << false << Counts(2) << Counts(1);
    // With both counts unset or zero, as in the next row, there are no wins to lose and the names
    // change silently.
    QTest::newRow("changed, counts unset") << "Cy" << "Bob" << unset << unset << true << false << unset << unset;
    QTest::newRow("changed, counts zero") << "Ann" << "Dee" << Counts(0) << Counts(0) << true << false << Counts(0) << Counts(0);
    // One count above zero is enough to ask. Yes sets both to 0, including the one that was unset.
    QTest::newRow("changed, yes") << "Cy" << "Bob" << unset << Counts(1) << true << true << Counts(0) << Counts(0);
    // No keeps both counts as they were, 3 and unset, even though the second player is now someone
    // else.
    QTest::newRow("changed, no") << "Ann" << "Dee" << Counts(3) << unset << false << true << Counts(3) << unset;
}

void PlayersDialogTest::changedNamesAskForANewRound()
{
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(Counts, oneWins);
    QFETCH(Counts, twoWins);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(Counts, oneAfter);
    QFETCH(Counts, twoAfter);
    GameProbe::state(*m_game).playerOneName = QStringLiteral("Ann");
    GameProbe::state(*m_game).playerTwoName = QStringLiteral("bob");
    GameProbe::state(*m_game).playerOneWins = oneWins;
    GameProbe::state(*m_game).playerTwoWins = twoWins;
    m_fakes->prompts.answers = {answer};
    auto dialog = open();
    setField(nameField(dialog.get(), 1), one);
    setField(nameField(dialog.get(), 2), two);
    button(dialog.get(), PlayersDialogNames::Ok)->click();
    // The dialog closes whatever the answer: no refuses the new round, not the new names.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(m_fakes->prompts.shown.size(), asked ? 1 : 0);
    if (asked) {
        const FakePrompts::Shown &question = m_fakes->prompts.shown.first();
        QVERIFY(question.question);
        QCOMPARE(question.title, QStringLiteral("New Round?"));
        QCOMPARE(question.text, QStringLiteral("At least one of the names changed, Do you want to start a new round?"));
        QCOMPARE(question.icon, Prompts::Icon::Critical);
    }
    QCOMPARE(m_game->state().playerOneWins, oneAfter);
    QCOMPARE(m_game->state().playerTwoWins, twoAfter);
}

void PlayersDialogTest::newRoundKeepsTheDialogOpen()
{
    // Only one count is set, so the check below covers both ways to zero: from 5 and from unset.
    GameProbe::state(*m_game).playerTwoWins = 5;
    auto dialog = open();
    button(dialog.get(), PlayersDialogNames::NewRound)->click();
    QVERIFY(dialog->isVisible());
    QCOMPARE(m_game->state().playerOneWins, Counts(0));
    QCOMPARE(m_game->state().playerTwoWins, Counts(0));
    // Cancel keeps the new round and the names.
    setField(nameField(dialog.get(), 1), QStringLiteral("Ann"));
    button(dialog.get(), PlayersDialogNames::Cancel)->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(m_game->state().playerOneWins, Counts(0));
    QCOMPARE(m_game->state().playerOneName, QString());
    // Opening created the file, and Cancel leaves it empty: the typed "Ann" was not added.
    QCOMPARE(readBytes(m_cwd->filePath(QStringLiteral("Players.Dat"))), QByteArray());
}

void PlayersDialogTest::enterKey_data()
{
    QTest::addColumn<int>("field");  // 1 or 2
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::addColumn<int>("focusAfter");  // 0: the dialog closed
    // Enter in a filled field moves on to the other one while that is blank, and confirms once
    // both are filled. In a blank field it stays put, even if the other is filled. A field holding
    // only blanks counts as blank.
    QTest::newRow("one filled, two blank") << 1 << "Ann" << "  " << 2;
    QTest::newRow("two filled, one blank") << 2 << "" << "Bob" << 1;
    QTest::newRow("both filled, in one") << 1 << "Ann" << "Bob" << 0;
    QTest::newRow("both filled, in two") << 2 << "Ann" << "Bob" << 0;
    QTest::newRow("both blank") << 1 << "" << " " << 1;
    QTest::newRow("this one blank") << 1 << " " << "Bob" << 1;
}

void PlayersDialogTest::enterKey()
{
    QFETCH(int, field);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(int, focusAfter);
    auto dialog = open();
    // A widget only gets the keyboard focus in the active window. Activation may take effect
    // later, so the test waits for the focus below instead of checking it once.
    QApplication::setActiveWindow(dialog.get());
    setField(nameField(dialog.get(), 1), one);
    setField(nameField(dialog.get(), 2), two);
    QComboBox *combo = field == 1 ? nameField(dialog.get(), 1) : nameField(dialog.get(), 2);
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());
    // Where the keyboard sends it: the widget with the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    if (focusAfter == 0) {
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(m_game->state().playerOneName, one);
        QCOMPARE(m_game->state().playerTwoName, two);
    } else {
        QVERIFY(dialog->isVisible());
        QVERIFY((focusAfter == 1 ? nameField(dialog.get(), 1) : nameField(dialog.get(), 2))->hasFocus());
        // The dialog has not confirmed yet, so even a filled first field has not reached the
        // state.
        QCOMPARE(m_game->state().playerOneName, QString());
        // The field keeps what was typed.
        QCOMPARE(nameField(dialog.get(), 1)->currentText(), one);
        QCOMPARE(nameField(dialog.get(), 2)->currentText(), two);
    }
}

void PlayersDialogTest::keepScoreTakesEffectAtOnce()
{
    auto dialog = open();
    auto *check = dialog->findChild<QCheckBox *>(PlayersDialogNames::KeepScore);
    // Setting up the check box while opening must not count as a change by the player.
    QCOMPARE(m_keepScoreCalls, 0);
    check->click();
    QVERIFY(m_game->settings().keepScore);
    QCOMPARE(m_keepScoreCalls, 1);
    check->click();
    QVERIFY(!m_game->settings().keepScore);
    QCOMPARE(m_keepScoreCalls, 2);
    // The third click leaves the setting on, and Cancel must not take it back: it applies at the
    // click, not on OK.
    check->click();
    button(dialog.get(), PlayersDialogNames::Cancel)->click();
    QVERIFY(m_game->settings().keepScore);
}

void PlayersDialogTest::highScoresShowsConfirmedNames()
{
    GameProbe::state(*m_game).playerOneName = QStringLiteral("Ann");
    GameProbe::state(*m_game).playerOneWins = 2;
    auto dialog = open();
    // Typed but not confirmed, so the scores must still show "Ann" from the state.
    setField(nameField(dialog.get(), 1), QStringLiteral("Typed"));
    QString shownName;
    QString shownWins;
    bool wasScores = false;
    // Runs when a dialog is to be shown modally. The labels are copied out here, while the scores
    // dialog surely exists, and compared after the click has returned.
    m_fakes->onModal = [&](QDialog &shown) {
        // Other kinds of dialog are passed over. The flag then tells a scores dialog that never
        // came from one with empty labels.
        auto *scores = qobject_cast<ScoresDialog *>(&shown);
        if (!scores)
            return;
        wasScores = true;
        shownName = scores->findChild<QLabel *>(ScoresDialogNames::PlayerOneName)->text();
        shownWins = scores->findChild<QLabel *>(ScoresDialogNames::PlayerOneWon)->text();
    };
    button(dialog.get(), PlayersDialogNames::Scores)->click();
    QVERIFY(wasScores);
    QCOMPARE(shownName, QStringLiteral("Ann"));
    QCOMPARE(shownWins, QStringLiteral("2"));
    QVERIFY(dialog->isVisible());
}

void PlayersDialogTest::unwritablePlayersFileStillSetsNames()
{
    // a folder where the file should be can be neither read nor written
    QVERIFY(QDir(m_cwd->path()).mkdir(QStringLiteral("Players.Dat")));
    auto dialog = open();
    QCOMPARE(nameField(dialog.get(), 1)->count(), 0);
    const QStringList said{QStringLiteral("The names of earlier players in \"Players.Dat\" could not be read.\r"
                                          "Names typed now are kept for this game only.")};
    QCOMPARE(m_fakes->prompts.texts(), said);
    setField(nameField(dialog.get(), 1), QStringLiteral("Ann"));
    // The save fails again here, yet the dialog still closes and the game gets the name.
    dialog->confirm();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(m_game->state().playerOneName, QStringLiteral("Ann"));
    // the failed save is not said a second time in the same showing
    QCOMPARE(m_fakes->prompts.texts(), said);

    // the next showing says it again
    m_fakes->prompts.clear();
    auto again = open();
    QCOMPARE(m_fakes->prompts.texts(), said);
}

void PlayersDialogTest::playersFileLostWhileOpen()
{
    writeBytes(m_cwd->filePath(QStringLiteral("Players.Dat")), playerRecords({QStringLiteral("Ann")}));
    auto dialog = open();
    QCOMPARE(nameField(dialog.get(), 1)->count(), 1);
    QVERIFY(m_fakes->prompts.shown.isEmpty());
    // The list was loaded without trouble. Putting a folder in the file's place makes only the
    // save fail, which has its own message, different from the one for a failed read.
    QVERIFY(QFile::remove(m_cwd->filePath(QStringLiteral("Players.Dat"))));
    QVERIFY(QDir(m_cwd->path()).mkdir(QStringLiteral("Players.Dat")));
    setField(nameField(dialog.get(), 2), QStringLiteral("Bob"));
    dialog->confirm();
    QCOMPARE(m_fakes->prompts.texts(), QStringList{QStringLiteral("The names could not be saved in \"Players.Dat\".\r"
                                                                  "Names typed now are kept for this game only.")});
    QCOMPARE(m_game->state().playerTwoName, QStringLiteral("Bob"));
}

void PlayersDialogTest::nameBeyondOneByteIsTypedAgain()
{
    // "?ukasz" is what "Łukasz" becomes when converted to Latin-1. If the dialog converted before
    // checking, the name typed below would pass as this remembered one.
    writeBytes(m_cwd->filePath(QStringLiteral("Players.Dat")), playerRecords({QStringLiteral("?ukasz")}));
    GameProbe::state(*m_game).playerOneName = QStringLiteral("Ann");
    auto dialog = open();
    // Typed through an input method, which key clicks cannot do.
    nameField(dialog.get(), 2)->setEditText(QString::fromUtf8("Łukasz Żak 🎲"));
    // The first field already holds "Ann", so both are filled and Enter tries to confirm. The
    // message must list the die once, although it takes two UTF-16 units in a QString.
    QTest::keyClick(nameField(dialog.get(), 2)->lineEdit(), Qt::Key_Return);
    // Said once, naming each character the files cannot keep; nothing is
    // stored or set and the player is back in the field.
    QCOMPARE(m_fakes->prompts.texts(),
             QStringList{QString::fromUtf8("The name \"Łukasz Żak 🎲\" holds characters the players and score files "
                                           "cannot keep.\rPlease type it without Ł Ż 🎲.")});
    QVERIFY(dialog->isVisible());
    QCOMPARE(readBytes(m_cwd->filePath(QStringLiteral("Players.Dat"))), playerRecords({QStringLiteral("?ukasz")}));
    QCOMPARE(m_game->state().playerTwoName, QString());
    // Asks the dialog, not the application, so the check does not depend on the window being
    // active.
    QCOMPARE(dialog->focusWidget(), nameField(dialog.get(), 2));

    setField(nameField(dialog.get(), 2), QString::fromUtf8("Lukasz"));
    button(dialog.get(), PlayersDialogNames::Ok)->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(m_game->state().playerTwoName, QStringLiteral("Lukasz"));
    // "Ann" was set in the state and not in the file, so it is added now as well, ahead of
    // "Lukasz" because the first field comes first. Neither matches "?ukasz", which stays as it
    // was.
    QCOMPARE(readBytes(m_cwd->filePath(QStringLiteral("Players.Dat"))),
             playerRecords({QStringLiteral("?ukasz"), QStringLiteral("Ann"), QStringLiteral("Lukasz")}));
}

// The test class with Q_OBJECT is declared in a source file, not a header, so the moc output has
// to be included after it.
QUIBBETS_TEST_MAIN(PlayersDialogTest)
#include "players_dialog_test.moc"
