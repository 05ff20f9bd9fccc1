/*
 * Plays rounds through the main window with typed keys, clicked controls and clock ticks made by
 * hand, and checks the board, the sounds, the dialogs and the recorded score. Each test builds its
 * own GameFixture, writes any catalog it needs into the fixture's folder before start(), and then
 * usually asks for a phrase. Dialogs the game opens are handed to f.onModal within the call that
 * opened them, and their names collect in f.modals in order of opening, so a handler must be in
 * place before the key or call that leads to its dialog. An empty handler leaves the dialog
 * unanswered. The helpers read what the widgets show, while f.state gives the game's own view of
 * the round.
 */
#include "catalog_maker.h"
#include "game_fixture.h"
#include "named_controls.h"
#include "core/game/settings_files.h"

#include "ui/window/main_window_names.h"
#include "core/catalog/catalog_file.h"
#include "ui/catalog/new_word_dialog_names.h"
#include "ui/catalog/styler_dialog_names.h"
#include "ui/window/board_view_names.h"
#include "ui/round/sorry_dialog.h"
#include "ui/round/sorry_dialog_names.h"
#include "ui/round/yippee_dialog.h"
#include "ui/round/yippee_dialog_names.h"
#include "ui/widgets/panel3d.h"
#include "ui/players/players_dialog_names.h"

#include "quibbets_test.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The helpers and the class stand in a namespace of their own: the folder's
// files are compiled together, and helpers of the same name elsewhere in the
// folder must not meet these.
namespace window_round_test {

namespace {

// A missing button fails the test under its name, but the check returns only from this helper; the
// caller runs on.
void click(QDialog &dialog, const char *name)
{
    auto *button = dialog.findChild<QPushButton *>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    button->click();
}

// A board control's name: its prefix and number.
QString boardName(const char *prefix, int n)
{
    // The number is not padded. Panels and quibbets count from 0, letters from 1, so callers must
    // use the right first number.
    return QString::fromLatin1(prefix) + QString::number(n);
}

// The keys go out one at a time, and a dialog opened by one of them is answered before the next is
// sent. A handler that starts a new round in the middle of the string would send the remaining
// keys to that round.
void typeKeys(QWidget *window, const char *keys)
{
    for (const char *k = keys; *k; ++k)
        QTest::keyClick(window, *k);
}

// Writes the board as one character for each panel: a dot for a hidden panel, an underscore for a
// shown panel whose letter is not yet guessed, and otherwise the letter. After a hit on G, "Go
// Team" reads "G_.____" between the dots of the unused panels.
QString boardText(const GameFixture &f)
{
    QString s;
    for (int k = 0; k < PhraseLength; ++k) {
        auto *panel = f.find<Panel3D>(boardName(BoardViewNames::PanelPrefix, k));
        s += panel->isHidden() ? QChar(u'.') : panel->caption().isEmpty() ? QChar(u'_') : panel->caption().at(0);
    }
    return s;
}

QProgressBar *turnBar(const GameFixture &f)
{
    return f.find<QProgressBar>(MainWindowNames::TurnBar);
}

// Counts the letters still offered for guessing by their look. It is 26 on a fresh board and drops
// by one with each letter tried, hit or miss.
int liveLetters(const GameFixture &f)
{
    int live = 0;
    for (int i = 1; i <= LetterCount; ++i)
        live += f.find<Panel3D>(boardName(BoardViewNames::LetterPrefix, i))->isLiveLook() ? 1 : 0;
    return live;
}

// A quibbet that has fallen is a label without a pixmap; the label itself stays, so counting
// labels would not do.
int standingQuibbets(const GameFixture &f)
{
    int standing = 0;
    for (int k = 0; k < QuibbetCount; ++k)
        standing += f.find<QLabel>(boardName(BoardViewNames::QuibbetPrefix, k))->pixmap().isNull() ? 0 : 1;
    return standing;
}

// Answers every modal dialog of a one-player game: "&Ok" in Select Style.
void pickFromStyler(QDialog &dialog)
{
    // Every other dialog passes through untouched, so a test that uses this handler still sees its
    // name in f.modals.
    if (dialog.objectName() == QLatin1String(StylerNames::Dialog))
        click(dialog, StylerNames::OkButton);
}

} // namespace

// Checks inside an onModal handler return only from that handler, so the tests back them up with a
// flag or a look at f.modals after the call.
class WindowRoundTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The result dialogs' names spelled out: a renamed control fails here even
    // where every other test follows the header. Neither dialog has a title.
    void resultDialogsHaveTheirNames_data()
    {
        // This column is added ahead of the shared ones, so each row has to give its bool first.
        QTest::addColumn<bool>("won");
        addNamedControlColumns();
        // Both dialogs have a control called Command1, "&Ok" in one and "&New Game" in the other;
        // the bool tells which dialog to build and search.
        QTest::newRow("won: dialog") << true << "Yippee" << &QDialog::staticMetaObject << "";
        QTest::newRow("won: picture") << true << "Image1" << &QLabel::staticMetaObject << "YOU WIN!";
        QTest::newRow("won: ok") << true << "Command1" << &QPushButton::staticMetaObject << "&Ok";
        QTest::newRow("lost: dialog") << false << "Sorry" << &QDialog::staticMetaObject << "";
        QTest::newRow("lost: words") << false << "Label1" << &QLabel::staticMetaObject
                                     << "I'm Sorry, You didn't win this round. "
                                        "Hope you have better luck on the next one!";
        QTest::newRow("lost: show phrase") << false << "Command2" << &QPushButton::staticMetaObject << "&Show Phrase";
        QTest::newRow("lost: new game") << false << "Command1" << &QPushButton::staticMetaObject << "&New Game";
    }

    void resultDialogsHaveTheirNames()
    {
        QFETCH(bool, won);
        QFETCH(QString, name);
        QFETCH(ControlKind, kind);
        QFETCH(QString, caption);
        GameFixture f;
        f.start();
        const auto next = [] { return true; };
        // Declared after the fixture so that it is destroyed first. The main window is the
        // dialog's parent and would delete it as well if it went first, and the pointer would then
        // delete it a second time.
        std::unique_ptr<QDialog> dialog;
        if (won)
            dialog = std::make_unique<YippeeDialog>(next, f.window.get());
        else
            dialog = std::make_unique<SorryDialog>(f.game, f.prompts, next, f.window.get());
        verifyNamedControl(*dialog, name, kind, caption);
    }

    void lettersBeforeAnyPhraseAreRefused()
    {
        // No catalog and no call to nextPhrase(): the window is open but nothing has been laid
        // out.
        GameFixture f;
        f.start();
        f.window->show();
        QTest::keyClick(f.window.get(), 'e');
        QCOMPARE(f.prompts.texts(), QStringList{QStringLiteral("There is no phrase to guess.")});
        QTest::mouseClick(f.find<QWidget>(boardName(BoardViewNames::LetterPrefix, 1)), Qt::LeftButton);
        // One message came from the key and one from the click, so both ways of guessing are
        // refused alike, and neither starts the clock.
        QCOMPARE(f.prompts.shown.size(), 2);
        QVERIFY(!f.window->turnTimerRunning());
    }

    void onePlayerWinLeadsToTheNextPhrase()
    {
        GameFixture f;
        // One category with a single phrase leaves the pick no choice, so the board can be
        // compared exactly.
        makeCatalog(f.cwd.filePath(QStringLiteral("FIRST.CAT")), QStringLiteral("First Catalog"), {{QStringLiteral("Go Team")}});
        f.start();
        f.window->show();
        // Switched on through the menu entry here, while later tests set the setting directly.
        f.window->findChild<QAction *>(MainWindowNames::SoundOnEntry)->trigger();
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        QCOMPARE(f.modals, QStringList{StylerNames::Dialog});
        // "Go Team" has 7 characters, which leaves 25 - 7 = 18 panels, nine on each side. The
        // blank between the words is a hidden panel as well.
        QCOMPARE(boardText(f), QStringLiteral(".........__.____........."));
        QCOMPARE(liveLetters(f), 26);
        // The caption is one leading blank followed by the title padded to 25 characters.
        QCOMPARE(f.find<Panel3D>(MainWindowNames::CatalogPanel)->caption(),
                 QStringLiteral(" First Catalog            "));
        QCOMPARE(f.find<Panel3D>(MainWindowNames::CategoryPanel)->caption(), QStringLiteral(" People                   "));
        QVERIFY(!f.window->turnTimerRunning());

        // Typed letters of either case are guesses; other keys are not.
        typeKeys(f.window.get(), "g1 z");
        QTest::keyClick(f.window.get(), Qt::Key_Return);
        QCOMPARE(boardText(f), QStringLiteral(".........G_.____........."));
        QCOMPARE(f.state.missCount, 1);
        QCOMPARE(standingQuibbets(f), 5);
        QCOMPARE(liveLetters(f), 24);
        // The first guess starts the clock; laying out the phrase did not, as checked above.
        QVERIFY(f.window->turnTimerRunning());
        QCOMPARE(f.sound.played, (QStringList{QStringLiteral("Camclick.wav"), QStringLiteral("Pop.wav")}));

        bool sawWin = false;
        f.onModal = [&](QDialog &dialog) {
            if (dialog.objectName() != QLatin1String(YippeeDialogNames::Dialog))
                return;
            sawWin = true;
            QVERIFY(f.state.phraseOver);
            QVERIFY(!f.window->turnTimerRunning());
            // Skips the two sounds of g and z. The five hits of OTEAM and the cheer have all been
            // played by the time the dialog opens.
            QCOMPARE(f.sound.played.mid(2),
                     (QStringList(5, QStringLiteral("Camclick.wav")) << QStringLiteral("OH-yeah.wav")));
            QCOMPARE(f.state.playerOneWins, std::optional<int>(1));
            // "&Ok" lays out the next phrase from the same catalog and category.
            click(dialog, YippeeDialogNames::Ok);
            QVERIFY(!f.state.phraseOver);
            QCOMPARE(boardText(f), QStringLiteral(".........__.____........."));
        };
        typeKeys(f.window.get(), "OTEAM");
        // Had the dialog never opened, none of the checks in the handler would have run; the flag
        // turns that into a failure.
        QVERIFY(sawWin);
        QCOMPARE(f.modals, (QStringList{StylerNames::Dialog, YippeeDialogNames::Dialog}));
        // One quibbet had fallen to the z; the new round stands all six up again.
        QCOMPARE(standingQuibbets(f), 6);
        QVERIFY(!f.window->findChild<QDialog *>(YippeeDialogNames::Dialog)->isVisible());
        // Nothing is recorded while scores are not kept.
        QVERIFY(!QFile::exists(f.cwd.filePath(QStringLiteral("HighScor.Dat"))));
    }

    void sixthMissLosesAndShowsThePhrase()
    {
        GameFixture f;
        // The phrase is stored with two leading blanks, yet the prompt below shows it as "Abc".
        makeCatalog(f.cwd.filePath(QStringLiteral("FIRST.CAT")), QStringLiteral("First"), {{QStringLiteral("  Abc")}, {}});
        f.start();
        f.window->show();
        f.settings.soundOn = true;
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        // Replaced only after nextPhrase(), since this handler expects no other dialog than the
        // lost one and would fail on Select Style.
        f.onModal = [&](QDialog &dialog) {
            QCOMPARE(dialog.objectName(), QLatin1String(SorryDialogNames::Dialog));
            dialog.show();  // as a modal run would
            QCOMPARE(f.sound.played.last(), QStringLiteral("Uh-oh!.wav"));
            // Each miss has its own Pop, the sixth included, and the losing sound comes after it.
            QCOMPARE(f.sound.played.count(QStringLiteral("Pop.wav")), 6);
            // Clicked twice to show that the phrase can be asked for again: the button stays
            // usable and gives the same text.
            click(dialog, SorryDialogNames::ShowPhrase);
            click(dialog, SorryDialogNames::ShowPhrase);
            QCOMPARE(f.prompts.texts(), (QStringList{QStringLiteral("Abc"), QStringLiteral("Abc")}));
            QCOMPARE(f.prompts.shown.last().title, QStringLiteral("Phrase"));
            QVERIFY(dialog.isVisible());  // showing the phrase leaves the result up
            click(dialog, SorryDialogNames::NewGame);
            QVERIFY(!dialog.isVisible());
        };
        // None of the six letters is in "Abc", so each one fells a quibbet and the last one ends
        // the round.
        typeKeys(f.window.get(), "ZYXWVU");
        QCOMPARE(f.modals.last(), QLatin1String(SorryDialogNames::Dialog));
        QCOMPARE(f.state.missCount, 0);  // the next round is on the board
        QCOMPARE(standingQuibbets(f), 6);
        // A miss that counts shows that the new round takes guesses and is not still marked as
        // over.
        QTest::keyClick(f.window.get(), 'q');
        QCOMPARE(f.state.missCount, 1);
    }

    void refusedOnceTheRoundIsOver()
    {
        GameFixture f;
        makeCatalog(f.cwd.filePath(QStringLiteral("FIRST.CAT")), QStringLiteral("First"), {{QStringLiteral("Hi")}});
        f.start();
        f.window->show();
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        f.onModal = {};  // the result dialog is left open
        // Wins the round. As nobody clicks "&Ok", no new phrase is laid out and the round stays
        // over.
        typeKeys(f.window.get(), "HI");
        QCOMPARE(f.modals.last(), QLatin1String(YippeeDialogNames::Dialog));
        // The round is refused as a whole: the letter a was not tried before, and still it is
        // answered with the message.
        QTest::keyClick(f.window.get(), 'a');
        QCOMPARE(f.prompts.texts(), QStringList{QStringLiteral("This phrase is over, try another")});
    }

    void emptyCategoryKeepsThePreviousPhrase()
    {
        GameFixture f;
        makeCatalog(f.cwd.filePath(QStringLiteral("FIRST.CAT")), QStringLiteral("First"), {{QStringLiteral("Hi")}, {}});
        f.start();
        f.window->show();
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        // Choose the empty category and cancel: the next pick from a result
        // dialog uses it.
        f.onModal = [&](QDialog &dialog) {
            // Option 2 is the empty category. Clicking it takes effect at once and Cancel does not
            // undo it, which is what lets the win below run into the empty list.
            dialog.findChild<QRadioButton *>(QString::fromLatin1(StylerNames::OptionPrefix) + u'2')->click();
            click(dialog, StylerNames::CancelButton);
        };
        f.window->nextPhrase();
        // Cancel left the board alone: the two panels of "Hi" are still there, unguessed.
        QCOMPARE(boardText(f), QStringLiteral("............__..........."));
        bool closed = false;
        f.onModal = [&](QDialog &dialog) {
            click(dialog, YippeeDialogNames::Ok);
            // Read straight after the click, to show that the result closes even though no new
            // phrase could be picked.
            closed = dialog.isHidden();
        };
        typeKeys(f.window.get(), "HI");
        QCOMPARE(f.prompts.texts(), QStringList{twoLines(QStringLiteral("There are no entries in this list"),
                                                         QStringLiteral("Please try another category"))});
        QVERIFY(closed);
        // With nothing to pick, the old phrase starts over instead of leaving the player with a
        // finished round.
        QVERIFY(!f.state.phraseOver);  // the previous phrase laid out again
        QCOMPARE(boardText(f), QStringLiteral("............__..........."));
    }

    void twoPlayerEntryBelongsToTheMainWindow()
    {
        GameFixture f;
        f.start();
        f.settings.twoPlayers = true;
        // Starts as null, so the comparison at the end also fails if the entry dialog never opens.
        QWidget *parent = nullptr;
        f.onModal = [&](QDialog &dialog) {
            if (dialog.objectName() == QLatin1String(NewWordNames::Dialog))
                parent = dialog.parentWidget();
        };
        f.window->nextPhrase();
        // A child of the main window, so window managers stack it above the game.
        QCOMPARE(parent, static_cast<QWidget *>(f.window.get()));
    }

    void noCatalogLaysOutNothing()
    {
        GameFixture f;
        f.start();
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        QCOMPARE(f.prompts.texts(), QStringList{twoLines(QStringLiteral("There are no entries in this list"),
                                                         QStringLiteral("Please try another category"))});
        // The phrase never set is never laid out, and the status line shows no stray characters.
        QCOMPARE(boardText(f), QStringLiteral("........................."));
        // Without a phrase there is nothing to guess, so no letter may look live.
        QCOMPARE(liveLetters(f), 0);
        const auto *catalog = f.find<Panel3D>(MainWindowNames::CatalogPanel);
        QVERIFY(!catalog->caption().contains(QChar(u'\0')));
    }

    void timeRunningOutLosesWithoutASound()
    {
        GameFixture f;
        makeCatalog(f.cwd.filePath(QStringLiteral("FIRST.CAT")), QStringLiteral("First"), {{QStringLiteral("Slow Going")}});
        f.start();
        f.window->show();
        f.settings.soundOn = true;
        // Set before the entry is triggered and the phrase laid out, since the bar is filled from
        // it.
        f.settings.timer.seconds = 3;
        f.window->findChild<QAction *>(MainWindowNames::TimerOnEntry)->trigger();
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        // Ticks are called by hand throughout, so the test does not wait for real seconds. This
        // one takes the bar from 3 to 2, and laying out the phrase again fills it up.
        f.window->turnTick();  // not counting before the first letter in real play
        QCOMPARE(turnBar(f)->value(), 2);
        f.window->layOutPhrase();
        QCOMPARE(turnBar(f)->value(), 3);
        QTest::keyClick(f.window.get(), 's');
        QVERIFY(f.window->turnTimerRunning());
        // Forgets the click of the hit on s, so that the empty list at the end speaks only of what
        // happens when time runs out.
        f.sound.played.clear();
        f.onModal = {};
        // Two ticks take the bar from 3 to 1 with only Select Style opened so far; the third
        // reaches 0 and opens the lost dialog.
        f.window->turnTick();
        f.window->turnTick();
        QCOMPARE(f.modals.size(), 1);
        f.window->turnTick();
        QCOMPARE(f.modals.last(), QLatin1String(SorryDialogNames::Dialog));
        QVERIFY(f.state.phraseOver);
        QVERIFY(!f.window->turnTimerRunning());
        QVERIFY(f.sound.played.isEmpty());
    }

    void refillRulesOnTheBar_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("afterHit");
        QTest::addColumn<int>("afterMiss");
        // The bar starts at 10 and two ticks bring it to 8 before the hit; one more tick comes
        // before the second miss. Mode 1 never refills, giving 8 and then 7. Mode 2 refills on a
        // hit only: 10, then 9. Mode 3 refills on a miss too: 10, then 9 and back to 10.
        QTest::newRow("1") << 1 << 8 << 7;
        QTest::newRow("2") << 2 << 10 << 9;
        QTest::newRow("3") << 3 << 10 << 10;
    }

    void refillRulesOnTheBar()
    {
        QFETCH(int, mode);
        QFETCH(int, afterHit);
        QFETCH(int, afterMiss);
        GameFixture f;
        makeCatalog(f.cwd.filePath(QStringLiteral("FIRST.CAT")), QStringLiteral("First"), {{QStringLiteral("Hello World")}});
        f.start();
        f.window->show();
        f.settings.timer.seconds = 10;
        // Takes the settings as they stand and returns them with the refill rule of the mode, so
        // the seconds have to be set first.
        f.settings.timer = SettingsFiles::resetFromStored(mode, f.settings.timer);
        f.window->findChild<QAction *>(MainWindowNames::TimerOnEntry)->trigger();  // sound stays off
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        // This miss comes at a full bar, so it only starts the clock and cannot tell the modes
        // apart.
        QTest::keyClick(f.window.get(), 'q');
        f.window->turnTick();
        f.window->turnTick();
        QTest::keyClick(f.window.get(), 'h');
        QCOMPARE(turnBar(f)->value(), afterHit);
        f.window->turnTick();
        QTest::keyClick(f.window.get(), 'z');
        QCOMPARE(turnBar(f)->value(), afterMiss);
    }

    void winIsRecordedWithTheQuibbetsStanding()
    {
        GameFixture f;
        makeCatalog(f.cwd.filePath(QStringLiteral("FIRST.CAT")), QStringLiteral("First"), {{QStringLiteral("Ok")}});
        f.start();
        f.window->show();
        f.settings.keepScore = true;
        // With a name already known, the players dialog does not open; pickFromStyler would leave
        // it unanswered.
        f.state.playerOneName = QStringLiteral("Ann");
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        f.onModal = {};
        // The Z costs one quibbet, so the win comes with 6 - 1 = 5 standing, and that is the tally
        // looked for below.
        typeKeys(f.window.get(), "ZOK");
        const QByteArray record = readBytes(f.cwd.filePath(QStringLiteral("HighScor.Dat")));
        QCOMPARE(record.size(), 45);
        QCOMPARE(record.left(25), QByteArray("Ann") + QByteArray(22, ' '));
        // Counts are stored as two bytes with the low one first, so 1 is 01 00. The length has to
        // be given, or the array would end before the zero byte.
        QCOMPARE(record.mid(27, 2), QByteArray("\x01\x00", 2));  // GamesWon
        QCOMPARE(record.mid(31, 2), QByteArray("\x01\x00", 2));  // Tally5: five quibbets stood
        QCOMPARE(f.find<QLabel>(MainWindowNames::PlayerCaption)->text(), QStringLiteral("Ann"));
    }

    void refusedWinIsToldOnceBeforeTheResult()
    {
        GameFixture f;
        makeCatalog(f.cwd.filePath(QStringLiteral("FIRST.CAT")), QStringLiteral("First"), {{QStringLiteral("Ok")}});
        // A folder where the score file should be: no win can be stored.
        QVERIFY(QDir(f.cwd.path()).mkdir(QStringLiteral("HighScor.Dat")));
        f.start();
        f.window->show();
        f.settings.keepScore = true;
        f.state.playerOneName = QStringLiteral("Ann");
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        // Copied at the moment the result opens: a message that came only afterwards would leave
        // this list empty.
        QStringList toldBeforeResult;
        f.onModal = [&](QDialog &dialog) {
            if (dialog.objectName() == QLatin1String(YippeeDialogNames::Dialog))
                toldBeforeResult = f.prompts.texts();
        };
        typeKeys(f.window.get(), "OK");
        QCOMPARE(f.modals.last(), QLatin1String(YippeeDialogNames::Dialog));
        QCOMPARE(toldBeforeResult.size(), 1);
        QVERIFY2(toldBeforeResult.first().startsWith(QStringLiteral("The game could not write HighScor.Dat.")),
                 qPrintable(toldBeforeResult.first()));
        // Still one message after everything has run, so the failure is not told again.
        QCOMPARE(f.prompts.texts().size(), 1);
        // The win counts for the running game even though it could not be stored.
        QCOMPARE(f.state.playerOneWins, std::optional<int>(1));
    }

    void namesAreAskedForWhileScoresAreKept()
    {
        GameFixture f;
        makeCatalog(f.cwd.filePath(QStringLiteral("FIRST.CAT")), QStringLiteral("First"), {{QStringLiteral("Ok")}});
        f.start();
        f.settings.keepScore = true;
        int asked = 0;
        f.onModal = [&](QDialog &dialog) {
            // The counter moves only for the players dialog, because the name is compared first.
            // The first opening is cancelled in the branch below, the second gets a name.
            if (dialog.objectName() == QLatin1String(PlayersDialogNames::Dialog) && ++asked == 2) {
                dialog.findChild<QComboBox *>(PlayersDialogNames::PlayerOne)->setEditText(QStringLiteral("Ann"));
                click(dialog, PlayersDialogNames::Ok);
            } else if (dialog.objectName() == QLatin1String(PlayersDialogNames::Dialog)) {
                click(dialog, PlayersDialogNames::Cancel);
            }
            pickFromStyler(dialog);
        };
        f.window->nextPhrase();
        // Cancel does not get past the question: the dialog comes back, and Select Style opens
        // only once a name is given.
        QCOMPARE(f.modals, (QStringList{PlayersDialogNames::Dialog, PlayersDialogNames::Dialog, StylerNames::Dialog}));
        QCOMPARE(f.find<QLabel>(MainWindowNames::PlayerCaption)->text(), QStringLiteral("Ann"));
    }

    void twoPlayerTurnsPass()
    {
        GameFixture f;
        f.start();
        f.window->show();
        f.settings.twoPlayers = true;
        f.state.playerOneName = QStringLiteral("Ann");
        f.state.playerTwoName = QStringLiteral("Bob");
        // The handler holds this by reference, so changing it later decides what the next entry
        // dialog is given.
        QString typed = QStringLiteral("cat");
        QStringList capWhileOpen;
        f.onModal = [&](QDialog &dialog) {
            const QString name = dialog.objectName();
            if (name == QLatin1String(NewWordNames::Dialog)) {
                auto *text2 = dialog.findChild<QLineEdit *>(NewWordNames::PhraseBox);
                // Only the first opening is exempt. After that the box must come up empty, or the
                // last phrase would be on show to the player who is to guess.
                QVERIFY(text2->text().isEmpty() || f.modals.size() == 1);
                text2->setText(typed);
                click(dialog, NewWordNames::OkButton);
                return;
            }
            // Notes whose turn is shown while a result is open, which tells a turn passed before
            // the dialog from one passed after it.
            capWhileOpen << f.find<QLabel>(MainWindowNames::PlayerCaption)->text();
            click(dialog, name == QLatin1String(YippeeDialogNames::Dialog) ? YippeeDialogNames::Ok : SorryDialogNames::NewGame);
        };
        f.window->nextPhrase();
        QCOMPARE(f.find<Panel3D>(MainWindowNames::CatalogPanel)->caption(), QStringLiteral(" N/A in two player mode   "));
        QCOMPARE(f.find<QLabel>(MainWindowNames::PlayerCaption)->text(), QStringLiteral("Ann"));

        // Ann wins: the turn passes before Yippee opens.
        typed = QStringLiteral("dog");
        typeKeys(f.window.get(), "cat");
        QCOMPARE(capWhileOpen, QStringList{QStringLiteral("Bob")});
        QCOMPARE(f.state.playerOneWins, std::optional<int>(1));
        // Players count from 0 here, so 1 is the second one, Bob.
        QCOMPARE(f.state.currentPlayer, 1);
        QCOMPARE(f.modals, (QStringList{NewWordNames::Dialog, YippeeDialogNames::Dialog, NewWordNames::Dialog}));

        // Bob loses by misses: the turn passes after Sorry closes.
        typeKeys(f.window.get(), "zqxjkv");
        QCOMPARE(capWhileOpen.last(), QStringLiteral("Bob"));
        QCOMPARE(f.find<QLabel>(MainWindowNames::PlayerCaption)->text(), QStringLiteral("Ann"));
        QCOMPARE(f.state.currentPlayer, 0);
        // A player who has not won yet has no count at all, which is not the same as a count of 0.
        QVERIFY(!f.state.playerTwoWins.has_value());

        // Ann loses on time: she keeps the turn.
        f.settings.timer.seconds = 1;
        f.window->findChild<QAction *>(MainWindowNames::TimerOnEntry)->trigger();
        QTest::keyClick(f.window.get(), 'd');
        f.window->turnTick();
        QCOMPARE(f.modals.last(), QLatin1String(NewWordNames::Dialog));
        // The lost dialog is the last but one, since its "&New Game" has already opened the next
        // entry dialog.
        QCOMPARE(f.modals.at(f.modals.size() - 2), QLatin1String(SorryDialogNames::Dialog));
        QCOMPARE(f.state.currentPlayer, 0);
        QCOMPARE(f.find<QLabel>(MainWindowNames::PlayerCaption)->text(), QStringLiteral("Ann"));
    }
};

// Stands inside the namespace so that the class is found by its plain name.
QUIBBETS_TEST_MAIN(WindowRoundTest)
} // namespace window_round_test
#include "window_round_test.moc"
