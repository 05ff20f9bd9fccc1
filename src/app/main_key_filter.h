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
//   main window takes the keyboard back, so typing goes on without a click.
class MainKeyFilter : public QObject
{
    Q_OBJECT

public:
    // `firstFocus` is given the focus when the window comes back with none.
    MainKeyFilter(QMainWindow *window, std::function<void(int letter)> guess, std::function<QWidget *()> firstFocus);

    // Between Alt released alone and the next key: a letter opens a menu.
    bool menuKeysArmed() const { return m_menuArmed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPress(QWidget *widget, QKeyEvent *key);
    void keyRelease(QKeyEvent *key);
    bool openMenuFor(QChar letter);
    void takeKeyboardBack();

    QMainWindow *m_window;
    std::function<void(int)> m_guess;
    std::function<QWidget *()> m_firstFocus;
    bool m_altAlone = false;   // Alt is down and no other key came with it
    bool m_menuArmed = false;  // Alt came up alone: the next letter is a menu's
};
