#pragma once

#include <QDialog>

#include <functional>

class QVBoxLayout;

// What a round's result dialog shares: no title bar, no way out but its
// next-phrase button, placed once when it is first made. `next` asks the game
// for the next phrase; the dialog then hides, whatever came of it, so no
// result dialog holds the player.
class ResultDialog : public QDialog
{
    Q_OBJECT

public:
    ResultDialog(std::function<void()> next, QWidget *parent);

    void reject() override;  // Escape does not close it

    // What a screen reader says of the dialog as it comes up, besides its
    // name: the round's result in words.
    void setSpokenText(const QString &text);

protected:
    // The dialog's raised border, and the layout inside it.
    QVBoxLayout *borderedLayout(QMargins margins);
    void goOn();

private:
    std::function<void()> m_next;
};
