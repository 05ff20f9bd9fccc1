/*
 * Gives the round result dialogs their frame and their way out: a subclass fills the layout from
 * borderedLayout and connects its button to goOn.
 */
#include "ui/round/result_dialog.h"

#include "ui/widgets/control_box.h"

#include <QFrame>
#include <QVBoxLayout>

ResultDialog::ResultDialog(std::function<void()> next, QWidget *parent)
    : QDialog(parent, NoTitleBar), m_next(std::move(next))
{
    refuseDesktopClose(*this);
}

void ResultDialog::reject() {}

void ResultDialog::setSpokenText(const QString &text)
{
    setAccessibleDescription(text);
}

QVBoxLayout *ResultDialog::borderedLayout(QMargins margins)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *border = new QFrame(this);
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(2);
    outer->addWidget(border);
    auto *layout = new QVBoxLayout(border);
    layout->setContentsMargins(margins);
    // The spacing follows the top margin: a margin of 12 puts 10 pixels between the items.
    layout->setSpacing(margins.top() - 2);
    return layout;
}

// The function runs while the dialog is still up, and it must not be empty, since it is called
// without a test.
void ResultDialog::goOn()
{
    m_next();
    hide();
}
