#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QMainWindow;
class QMenuBar;
class QWidget;

// The main window's keyboard, watched for the whole application:
// - a letter typed anywhere in the main window is a guess, before the control
//   with the focus sees it;
// - the menu bar has its keys first: Alt pressed and released alone, then a
//   letter, opens the menu of that letter (Alt+letter opens it at once, as
//   the menu bar's own shortcut);
// - when a dialog or message box closes and no other one is left open, the
//   main window takes the keyboard back, so typing goes on without a click;
// - Space and Enter press only a control the player reached by keyboard: the
//   window's first focus, and the focus after every dialog, rest on a place
//   where they do nothing (the board), so a key meant for a dialog or a
//   letter clicked before never starts anything. Tab goes on from there.
class MainKeyFilter : public QObject
{
    Q_OBJECT

public:
    // `restingPlace` takes the focus when the window is first shown and
    // after every dialog.
    MainKeyFilter(QMainWindow *window, std::function<void(int letter)> guess, std::function<QWidget *()> restingPlace);

    // Between Alt released alone and the next key: a letter opens a menu.
    bool menuKeysArmed() const { return m_menuArmed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPress(QWidget *widget, QKeyEvent *key);
    void keyRelease(QKeyEvent *key);
    bool openMenuFor(QChar letter);
    void takeKeyboardBack();
    void restFocus();

    QMainWindow *m_window;
    std::function<void(int)> m_guess;
    std::function<QWidget *()> m_restingPlace;
    bool m_shown = false;  // the window has been shown once
    bool m_altAlone = false;   // Alt is down and no other key came with it
    bool m_menuArmed = false;  // Alt came up alone: the next letter is a menu's
};
