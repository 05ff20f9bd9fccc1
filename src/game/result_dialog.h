#pragma once

#include <QDialog>

#include <functional>

class QVBoxLayout;

// What a round's result dialog shares: no title bar, no way out but its
// next-phrase button, placed once when it is first made. `next` lays out the
// next phrase and tells whether there is one; only then does the dialog hide.
class ResultDialog : public QDialog
{
    Q_OBJECT

public:
    ResultDialog(std::function<bool()> next, QWidget *parent);

    void reject() override;  // Escape does not close it

    // What a screen reader says of the dialog as it comes up, besides its
    // name: the round's result in words.
    void setSpokenText(const QString &text);

protected:
    // The dialog's raised border, and the layout inside it.
    QVBoxLayout *borderedLayout(QMargins margins);
    void goOn();

private:
    std::function<bool()> m_next;
};
