/*
 * Plays the game from the keyboard through real key events and checks where the focus goes and
 * what each key does. ActiveWindow starts a GameFixture and waits until its window is active;
 * press() then sends a key to whatever holds the focus, and focusName() reads the focus back as a
 * screen reader would speak it. The effects are read from the fixture: dead letters and misses in
 * the game state, dialogs opened in modals, messages in prompts. The tests cover the Tab chain,
 * arrow keys, menu keys, guesses by letter and the focus after a dialog or a click.
 */
#include "game_fixture.h"

#include "ui/window/main_window_names.h"
#include "ui/catalog/styler_dialog_names.h"
#include "ui/window/board_view.h"
#include "ui/window/board_view_names.h"
#include "ui/widgets/panel3d.h"
#include "ui/players/players_dialog_names.h"

#include "quibbets_test.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>

#include <memory>

namespace {

// The main window shown and active, as a player at the keyboard has it.
struct ActiveWindow
{
    GameFixture f;

    ActiveWindow()
    {
        // The order matters: the window exists only after start(), and QApplication::focusWidget()
        // finds nothing until the window is active, so keys sent earlier would miss the focused
        // control.
        f.start();
        f.window->show();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    }

    void layOut(const QString &phrase)
    {
        // The phrase is put straight into the game state, so a test can choose it freely without a
        // catalog or the Select Style dialog.
        f.state.currentPhrase.store(phrase);
        f.window->layOutPhrase();
    }

    QWidget *named(const QString &objectName) const { return f.find<QWidget>(objectName); }

    QWidget *letter(char c) const
    {
        // Letter buttons are numbered from 1: 'C' - 'A' + 1 is 3, so C is the prefix followed by
        // "3".
        return named(QString::fromLatin1(BoardViewNames::LetterPrefix) + QString::number(c - 'A' + 1));
    }

    QWidget *toolPicture(int n) const
    {
        return named(QString::fromLatin1(MainWindowNames::ToolPicturePrefix) + QString::number(n));
    }

    // The key goes where the keyboard is: the focused control, or the window.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Looked up again for each key, so a Tab or arrow that moved the focus decides where the
        // next key lands.
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : f.window.get();
        QTest::keyClick(to, key, modifiers);
    }
};

// What a screen reader says the focused control is.
QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return QStringLiteral("(no focus)");
    // The name changes with the control's state: a letter is "Letter S" at first and "Letter S:
    // used, right" once guessed.
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

int letterNumber(char c)
{
    // The number deadLetter() expects, from 1 for A to 26 for Z.
    return c - 'A' + 1;
}

} // namespace

// Each test that sends keys builds its own ActiveWindow, so neither the focus nor a round carries
// over from one to the next.
class KeyboardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabWalksTheToolbarThenTheLetters()
    {
        ActiveWindow w;
        w.toolPicture(4)->setFocus();
        QCOMPARE(focusName(), QStringLiteral("Next Phrase"));
        QStringList walked;
        // Thirteen steps from Next Phrase: eleven stops on the toolbar, then the letters A and B.
        for (int k = 0; k < 13; ++k) {
            w.press(Qt::Key_Tab);
            walked.append(focusName());
        }
        // Of the two player options only "1Player" is a stop, because Tab enters a group of radio
        // buttons at the checked one.
        const QStringList expected{QStringLiteral("Setup Timer"), QStringLiteral("Change Sounds"),
                                   QStringLiteral("New Pictures"), QStringLiteral("Edit Lists"),
                                   QStringLiteral("Players"),  QStringLiteral("1Player"),
                                   QStringLiteral("Keep Score"), QStringLiteral("Sound"),
                                   QStringLiteral("Timer"), QStringLiteral("Save Setup"),
                                   QStringLiteral("Exit Game"), QStringLiteral("Letter A"),
                                   QStringLiteral("Letter B")};
        QCOMPARE(walked, expected);
        w.letter('A')->setFocus();
        // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with a modifier.
        w.press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("Exit Game"));
    }

    void arrowsMoveAlongTheLetters_data()
    {
        QTest::addColumn<char>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("right") << 'A' << int(Qt::Key_Right) << "Letter B";
        QTest::newRow("left round to Z") << 'A' << int(Qt::Key_Left) << "Letter Z";
        QTest::newRow("right round to A") << 'Z' << int(Qt::Key_Right) << "Letter A";
        QTest::newRow("right from M to the second row") << 'M' << int(Qt::Key_Right) << "Letter N";
        // A row holds thirteen letters, so Down from C, number 3, lands on number 16, which is P.
        // Down from P wraps round to C in the first row.
        QTest::newRow("down") << 'C' << int(Qt::Key_Down) << "Letter P";
        QTest::newRow("up") << 'P' << int(Qt::Key_Up) << "Letter C";
        QTest::newRow("down from the second row") << 'P' << int(Qt::Key_Down) << "Letter C";
        QTest::newRow("home") << 'Q' << int(Qt::Key_Home) << "Letter A";
        QTest::newRow("end") << 'Q' << int(Qt::Key_End) << "Letter Z";
    }

    void arrowsMoveAlongTheLetters()
    {
        QFETCH(char, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        ActiveWindow w;
        w.letter(from)->setFocus();
        w.press(static_cast<Qt::Key>(key));
        QCOMPARE(focusName(), to);
    }

    void spaceOrEnterPressTheFocusedControl()
    {
        ActiveWindow w;
        w.layOut(QStringLiteral("SEA SALT"));
        w.letter('S')->setFocus();
        w.press(Qt::Key_Space);
        // S is in "SEA SALT", so it is dead and right; Q below is not, and makes the one miss
        // counted.
        QVERIFY(w.f.state.deadLetter(letterNumber('S')));
        QCOMPARE(focusName(), QStringLiteral("Letter S: used, right"));
        w.letter('Q')->setFocus();
        w.press(Qt::Key_Return);
        QVERIFY(w.f.state.deadLetter(letterNumber('Q')));
        QCOMPARE(w.f.state.missCount, 1);
        // a tool picture runs its command
        w.toolPicture(8)->setFocus();
        w.press(Qt::Key_Space);
        QCOMPARE(w.f.modals, QStringList{PlayersDialogNames::Dialog});
        w.toolPicture(4)->setFocus();
        // The number pad's Enter is a key code of its own, apart from Key_Return, so it is tried
        // separately.
        w.press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(w.f.modals.last(), QLatin1String(StylerNames::Dialog));
    }

    void lettersGuessFromAnyControl_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::newRow("a letter button") << QString::fromLatin1(BoardViewNames::LetterPrefix) + u'1';
        QTest::newRow("a tool picture") << QString::fromLatin1(MainWindowNames::ToolPicturePrefix) + u'2';
        QTest::newRow("a check box") << QString::fromLatin1(MainWindowNames::SoundBox);
        QTest::newRow("an option") << QString::fromLatin1(MainWindowNames::OnePlayerOption);
    }

    void lettersGuessFromAnyControl()
    {
        QFETCH(QString, focused);
        ActiveWindow w;
        w.layOut(QStringLiteral("SEA SALT"));
        w.named(focused)->setFocus();
        // Kept for comparison: a letter typed while the Sound box has the focus must guess without
        // switching the box, and the focus must stay where it was.
        const bool sound = w.f.settings.soundOn;
        w.press(Qt::Key_L);
        QVERIFY(w.f.state.deadLetter(letterNumber('L')));
        QCOMPARE(w.f.settings.soundOn, sound);
        QCOMPARE(QApplication::focusWidget(), w.named(focused));
    }

    // Alt pressed and released alone, then a letter: that letter's menu, and
    // no guess. With Alt held: the menu at once.
    void menusHaveTheirKeysFirst_data()
    {
        QTest::addColumn<int>("letter");
        QTest::addColumn<bool>("altHeld");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt, then O") << int(Qt::Key_O) << false << MainWindowNames::OptionsMenu;
        QTest::newRow("Alt, then G") << int(Qt::Key_G) << false << MainWindowNames::GameMenu;
        QTest::newRow("Alt, then H, on the corner bar") << int(Qt::Key_H) << false << MainWindowNames::HelpMenu;
        QTest::newRow("Alt+O") << int(Qt::Key_O) << true << MainWindowNames::OptionsMenu;
        QTest::newRow("Alt+G") << int(Qt::Key_G) << true << MainWindowNames::GameMenu;
    }

    void menusHaveTheirKeysFirst()
    {
        QFETCH(int, letter);
        QFETCH(bool, altHeld);
        QFETCH(QString, menu);
        ActiveWindow w;
        w.layOut(QStringLiteral("GOOD HOPE"));
        // The focus starts on a letter button, where a key that did not go to the menus would be
        // taken as a guess.
        w.letter('A')->setFocus();
        if (altHeld) {
            w.press(static_cast<Qt::Key>(letter), Qt::AltModifier);
        } else {
            // Alt goes down and up with nothing in between, and the letter follows as a plain key
            // without the modifier.
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
            w.press(static_cast<Qt::Key>(letter));
        }
        // Waits through the event loop, since the menu need not be open by the time the key call
        // returns.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), menu);
        // the first entry is the current one, for the screen reader to say
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(popup && popup->activeAction());
        popup->close();
        // Every letter is checked, not just the one pressed: a guess kills its letter whether it
        // is right or wrong, so a key that reached the game as well as the menu would show here.
        for (int i = 1; i <= LetterCount; ++i)
            QVERIFY2(!w.f.state.deadLetter(i), qPrintable(QString::number(i)));
        QVERIFY(w.f.prompts.shown.isEmpty());
    }

    void altAloneThenAnotherKeyLeavesLettersToTheGame()
    {
        ActiveWindow w;
        w.layOut(QStringLiteral("GOOD HOPE"));
        w.letter('A')->setFocus();
        // Alt and a letter together, released: no menu mode after it
        QTest::keyPress(w.letter('A'), Qt::Key_Alt, Qt::AltModifier);
        // F3 arrives while Alt is still down, so releasing Alt no longer counts as Alt pressed
        // alone. The G that follows is a guess and opens no Game menu.
        QTest::keyPress(w.letter('A'), Qt::Key_F3, Qt::AltModifier);
        QTest::keyRelease(w.letter('A'), Qt::Key_Alt);
        w.press(Qt::Key_G);
        QVERIFY(w.f.state.deadLetter(letterNumber('G')));
        QVERIFY(!QApplication::activePopupWidget());
    }

    // A dialog closes and the desktop makes no window active (as a window
    // manager did after Players and "New Round?"): the main window takes the
    // keyboard back, whether the dialog is hidden or deleted, and its focus
    // rests on the board, wherever it was before: the Space or Enter that
    // closed the dialog, or the next one, presses nothing.
    void theKeyboardComesBackAfterADialog_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("focused");  // before the dialog; empty for none
        const QString letterC = QString::fromLatin1(BoardViewNames::LetterPrefix) + u'3';
        const QString nextPhrase = QString::fromLatin1(MainWindowNames::ToolPicturePrefix) + u'4';
        QTest::newRow("hidden") << false << letterC;
        QTest::newRow("deleted") << true << letterC;
        QTest::newRow("hidden, the window had no focus") << false << QString();
        QTest::newRow("hidden, Next Phrase had the focus") << false << nextPhrase;
    }

    void theKeyboardComesBackAfterADialog()
    {
        QFETCH(bool, deleted);
        QFETCH(QString, focused);
        ActiveWindow w;
        w.layOut(QStringLiteral("GOOD HOPE"));
        // A named control gets the focus as if by Tab; for the row with an empty name the focus is
        // taken away, so the window has none to go back to.
        if (!focused.isEmpty())
            w.named(focused)->setFocus(Qt::TabFocusReason);
        else if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        // The window is the dialog's parent, but the pointer owns it: declared after w, the dialog
        // is destroyed first and removes itself from its parent, so it is not deleted twice.
        auto dialog = std::make_unique<QDialog>(w.f.window.get());
        dialog->show();
        dialog->activateWindow();
        // The dialog must really have been active, or closing it would take nothing from the main
        // window and the test would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        if (deleted)
            dialog.reset();
        else
            dialog->hide();
        // Stands in for a desktop that activates no window. The next line makes sure none is
        // active, so the wait after it can succeed only if the main window takes the keyboard
        // back.
        QApplication::setActiveWindow(nullptr);
        QCOMPARE(QApplication::activeWindow(), nullptr);
        QTRY_COMPARE(QApplication::activeWindow(), w.f.window.get());
        QTRY_COMPARE(focusName(), QStringLiteral("Phrase board"));
        // With the focus back on C these keys would guess it, and on Next Phrase they would open
        // Select Style. Dead letters and modals are both checked to rule out either.
        w.press(Qt::Key_Space);
        w.press(Qt::Key_Return);
        for (int i = 1; i <= LetterCount; ++i)
            QVERIFY2(!w.f.state.deadLetter(i), qPrintable(QString::number(i)));
        QVERIFY(w.f.modals.isEmpty());
        // Resting on the board must not cost the player the keyboard: a typed letter still
        // guesses.
        w.press(Qt::Key_O);
        QVERIFY(w.f.state.deadLetter(letterNumber('O')));
    }

    // The window's first focus rests on the board, not on the first control
    // of the chain: Space and Enter start nothing there, before a phrase or
    // in a round; a letter typed guesses; Tab goes on to the controls.
    void theFirstFocusRestsOnTheBoard()
    {
        ActiveWindow w;
        // Checked before any phrase is laid out, so the board has to accept the focus even while
        // it is empty.
        QCOMPARE(QApplication::focusWidget(), w.named(QString::fromLatin1(BoardViewNames::Board)));
        QCOMPARE(focusName(), QStringLiteral("Phrase board"));
        w.press(Qt::Key_Space);
        w.press(Qt::Key_Return);
        w.press(Qt::Key_Enter, Qt::KeypadModifier);
        // No phrase is on the board yet, and the three keys must neither open Select Style nor
        // bring up a message.
        QVERIFY(w.f.modals.isEmpty());
        QVERIFY(w.f.prompts.shown.isEmpty());
        w.layOut(QStringLiteral("SEA SALT"));
        w.press(Qt::Key_Space);
        w.press(Qt::Key_Return);
        for (int i = 1; i <= LetterCount; ++i)
            QVERIFY2(!w.f.state.deadLetter(i), qPrintable(QString::number(i)));
        QVERIFY(w.f.modals.isEmpty());
        w.press(Qt::Key_S);
        QVERIFY(w.f.state.deadLetter(letterNumber('S')));
        // Tab from the board leads to Next Phrase and Shift+Tab to Letter Z, so the board sits
        // between the last letter and the first toolbar stop.
        w.press(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Next Phrase"));
        w.named(QString::fromLatin1(BoardViewNames::Board))->setFocus();
        w.press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("Letter Z"));
    }

    // A letter clicked is guessed and keeps no focus: once the next phrase
    // is laid out, Space or Enter guesses nothing and pops no quibbet.
    void aClickedLetterKeepsNoFocus()
    {
        ActiveWindow w;
        w.layOut(QStringLiteral("SEA SALT"));
        QTest::mouseClick(w.letter('A'), Qt::LeftButton);
        QVERIFY(w.f.state.deadLetter(letterNumber('A')));
        QCOMPARE(focusName(), QStringLiteral("Phrase board"));  // a click on the board leaves the focus there
        // The new phrase makes A live again. If the button had kept the focus from the click,
        // Space would guess it now.
        w.layOut(QStringLiteral("HOT TEA"));
        w.press(Qt::Key_Space);
        w.press(Qt::Key_Return);
        for (int i = 1; i <= LetterCount; ++i)
            QVERIFY2(!w.f.state.deadLetter(i), qPrintable(QString::number(i)));
        // Checked besides the dead letters, so that neither a guess nor a popped quibbet goes
        // unnoticed.
        QCOMPARE(w.f.state.missCount, 0);
    }
};

QUIBBETS_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
