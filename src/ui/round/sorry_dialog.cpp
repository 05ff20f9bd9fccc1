/*
 * Fills the ResultDialog frame with the lost-round words and two buttons. New Game leaves through
 * the inherited goOn, while Show Phrase puts the phrase in a message and leaves the dialog open.
 */
#include "ui/round/sorry_dialog.h"

#include "core/game/game.h"
#include "ui/round/sorry_dialog_names.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/centre_form.h"
#include "core/seams/prompts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SorryDialog::SorryDialog(const Game &game, Prompts &prompts, std::function<void()> next, QWidget *mainWindow)
    : ResultDialog(std::move(next), mainWindow), m_game(game), m_prompts(prompts)
{
    setObjectName(QLatin1String(SorryDialogNames::Dialog));
    QVBoxLayout *layout = borderedLayout(QMargins(16, 12, 16, 12));
    // The layout belongs to the border frame, so this is the frame, and the controls are made as
    // its children.
    QWidget *border = layout->parentWidget();
    auto *label = new QLabel(
        tr("I'm Sorry, You didn't win this round. Hope you have better luck on the next one!"), border);
    label->setObjectName(QLatin1String(SorryDialogNames::Words));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // Wrapped text has no single natural size; fixing the width settles the height that the size
    // hint below relies on.
    label->setFixedWidth(230);
    // The kind word is a label of its own, which the screen reader reads as
    // the dialog comes up; the dialog needs only a name.
    setAccessibleName(tr("Sorry"));
    layout->addWidget(label);
    auto *show = new QPushButton(tr("&Show Phrase"), border);
    show->setObjectName(QLatin1String(SorryDialogNames::ShowPhrase));
    show->setMinimumWidth(110);
    layout->addWidget(show, 0, Qt::AlignHCenter);
    auto *newGame = new QPushButton(tr("&New Game"), border);
    newGame->setObjectName(QLatin1String(SorryDialogNames::NewGame));
    newGame->setMinimumWidth(110);
    newGame->setDefault(true);
    layout->addWidget(newGame, 0, Qt::AlignHCenter);
    connect(show, &QPushButton::clicked, this, &SorryDialog::showPhrase);
    connect(newGame, &QPushButton::clicked, this, &SorryDialog::goOn);
    // Taken after the last control is added, since later additions would not enlarge the dialog.
    setFixedSize(sizeHint());

    BusyPointer busy;
    centreForm(this, mainWindow, CentreOn::MainWindow);
}

// The phrase is read from the game at each press, not stored when the dialog is made, so the game
// must outlive the dialog.
void SorryDialog::showPhrase()
{
    m_prompts.message(this, trimBlanks(m_game.state().currentPhrase.shown()), tr("Phrase"));
}
