/*
 * Takes a phrase and a category from one player and passes them to the game, which judges them.
 * The phrase box is watched by an event filter that sees each key before the box does: Enter runs
 * confirm, and keys that type also have the length checked. Confirm hides the dialog if the game
 * accepts the entry and otherwise leaves it open with a message. Hiding keeps the widgets and
 * their text, so the focus is set again before the dialog goes.
 */
#include "ui/catalog/new_word_dialog.h"

#include "ui/catalog/new_word_dialog_names.h"
#include "core/catalog/phrase_rule.h"
#include "core/game/game.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/centre_form.h"
#include "ui/widgets/control_box.h"
#include "ui/widgets/enter_presses.h"
#include "core/files/file_result.h"
#include "core/files/fixed_text.h"
#include "core/seams/prompts.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A key that types something into the box (a character, Enter or Backspace),
// as opposed to moving the caret or switching focus.
bool typesIntoBox(const QKeyEvent *key)
{
    // These keys are named because their text is a control character or empty, which the isPrint
    // test below turns down. An "a" passes that test; an arrow key, having no text, does not.
    if (isEnterKey(*key) || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Escape)
        return true;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

QPushButton *makeButton(const QString &caption, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    // Enter in the phrase box runs "&OK" itself; no default button may run it again.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

NewWordDialog::NewWordDialog(Game &game, Prompts &prompts, QWidget *mainWindow, QWidget *parent)
    : QDialog(parent, NoTitleBar), m_game(game), m_prompts(prompts), m_mainWindow(mainWindow)
{
    refuseDesktopClose(*this);
    using namespace NewWordNames;
    const BusyPointer busy;
    setObjectName(QString::fromLatin1(Dialog));
    // The dialog shows no title; a screen reader still names it as it opens.
    setAccessibleName(tr("Type a phrase for the other player"));

    // Without a title bar the dialog draws its own raised border.
    auto *border = new QFrame(this);
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(2);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(border);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto *phraseFrame = new QGroupBox(tr("Word / Phrase"), border);
    m_phraseBox = new QLineEdit(phraseFrame);
    m_phraseBox->setObjectName(QString::fromLatin1(PhraseBox));
    m_phraseBox->setAccessibleName(phraseFrame->title());
    QFont phraseFont = m_phraseBox->font();
    phraseFont.setPointSize(12);
    m_phraseBox->setFont(phraseFont);
    // Three quarters of the width of a full phrase of W's: if that measures 400 pixels, the box
    // gets at least 300. The multiplication comes first, as 3 / 4 alone is 0 in whole numbers.
    m_phraseBox->setMinimumWidth(QFontMetrics(phraseFont).horizontalAdvance(QString(PhraseLength, u'W')) * 3 / 4);
    (new QVBoxLayout(phraseFrame))->addWidget(m_phraseBox);

    auto *categoryFrame = new QGroupBox(tr("Category"), border);
    auto *group = new QButtonGroup(this);
    // k is the option number used for the caption, the object name and the group id; the array
    // slot is k - 1.
    for (int k = 1; k <= TwoPlayerEntry::OptionCount; ++k) {
        auto *option = new QRadioButton(TwoPlayerEntry::caption(k), categoryFrame);
        option->setObjectName(QString::fromLatin1(OptionPrefix) + QString::number(k));
        group->addButton(option, k);
        m_categoryOptions[static_cast<size_t>(k - 1)] = option;
    }
    m_otherCategoryBox = new QLineEdit(categoryFrame);
    m_otherCategoryBox->setObjectName(QString::fromLatin1(OtherCategoryBox));
    m_otherCategoryBox->setAccessibleName(categoryFrame->title());
    // option() reads the array filled by the loop above, so this cannot move before it: the
    // pointer would still be null.
    m_otherCategoryBox->setAccessibleDescription(option(TwoPlayerEntry::OtherOption)->text());
    auto *categoryGrid = new QGridLayout(categoryFrame);
    // Options 1 to 3 go down the left column and 4 to 6 down the right: row 0 holds 1 and 4.
    for (int row = 0; row < 3; ++row) {
        categoryGrid->addWidget(m_categoryOptions[static_cast<size_t>(row)], row, 0);
        categoryGrid->addWidget(m_categoryOptions[static_cast<size_t>(row + 3)], row, 1);
    }
    categoryGrid->addWidget(option(TwoPlayerEntry::OtherOption), 3, 0, 1, 2, Qt::AlignHCenter);
    categoryGrid->addWidget(m_otherCategoryBox, 4, 0, 1, 2);

    QPushButton *cancelButton = makeButton(tr("&Cancel"), QString::fromLatin1(CancelButton), border);
    QPushButton *okButton = makeButton(tr("&OK"), QString::fromLatin1(OkButton), border);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);
    buttons->addWidget(okButton);

    auto *layout = new QVBoxLayout(border);
    layout->addWidget(phraseFrame);
    layout->addWidget(categoryFrame);
    layout->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, &NewWordDialog::confirm);
    connect(cancelButton, &QPushButton::clicked, this, &NewWordDialog::cancel);
    // Any change of the typed category, the program's own included, picks "Other".
    connect(m_otherCategoryBox, &QLineEdit::textChanged, this, [this] { option(TwoPlayerEntry::OtherOption)->setChecked(true); });
    m_phraseBox->installEventFilter(this);

    adjustSize();
    centreForm(this, mainWindow, CentreOn::MainWindow);
    EnterPresses::install(this);
    m_categoryOptions[0]->setChecked(true);
    m_phraseBox->clear();
    m_phraseBox->setFocus();
}

void NewWordDialog::clearBoxes()
{
    m_phraseBox->clear();
    // Emptying a typed category is a change of its text, so it also checks "Other". If the box was
    // empty already, no signal comes and the checked option stays.
    m_otherCategoryBox->clear();
}

int NewWordDialog::checkedOption() const
{
    for (size_t i = 0; i < m_categoryOptions.size(); ++i) {
        if (m_categoryOptions[i]->isChecked())
            return static_cast<int>(i + 1);
    }
    // No option is checked; 0 is free for this because options count from 1.
    return 0;
}

void NewWordDialog::confirm()
{
    // The game checks the phrase and, once accepted, lays it out.
    const Game::Entry entry = m_game.enterPhrase(m_phraseBox->text(), checkedOption(), m_otherCategoryBox->text());
    // A refused phrase stays in the box, with the dialog open, so that the player can correct it.
    if (entry.check.verdict != TwoPlayerEntry::Verdict::Accepted) {
        m_prompts.message(this, entry.check.message);
        return;
    }
    // The same dialog is shown again for a later phrase, so the caret is put back in the phrase
    // box before hiding.
    m_phraseBox->setFocus();
    hide();
    // The message belongs to the main window because this dialog is now hidden. The phrase is
    // already accepted, so a failed write is told without reopening the entry.
    tellFailure(m_prompts, m_mainWindow, entry.kept, FileAction::Write);
}

void NewWordDialog::cancel()
{
    hide();
}

void NewWordDialog::phraseKey()
{
    // This runs before the pressed key reaches the box, so it measures the text as it stood
    // without that key. Pasted text that is too long is therefore cut at the next typing key.
    if (!PhraseRule::overLimit(m_phraseBox->text()))
        return;
    // The caret goes to the end, so the key lands after the 25 characters kept.
    m_phraseBox->setText(PhraseRule::enforce(m_prompts, this, m_phraseBox->text()));
}

bool NewWordDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_phraseBox)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick) {
        // A double click empties the box; returning true keeps the box from also selecting a word.
        m_phraseBox->clear();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (typesIntoBox(key)) {
            if (isEnterKey(*key))
                confirm();
            // Runs after confirm for Enter too, whether the entry was accepted or refused.
            phraseKey();
        }
        // The key itself still reaches the box.
    }
    return false;
}
