#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// Enter, or the keypad's Enter.
bool isEnterKey(const QKeyEvent &key);

// Enter (or the keypad's Enter) on a push button with the focus presses it,
// as Space does, in a dialog whose buttons are neither default nor
// auto-default: Enter in a text box keeps the dialog's own rule (moving on
// to the next field, or running a command once) and never reaches a default
// button, while a player who tabs to a button presses it with Enter.
// Watches the push buttons inside `dialog` when it is called, so it is
// called once the dialog's buttons are made.
class EnterPresses : public QObject
{
    Q_OBJECT

public:
    static void install(QWidget *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EnterPresses(QWidget *dialog);
};
