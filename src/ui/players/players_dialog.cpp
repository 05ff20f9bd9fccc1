/*
 * Builds the Players dialog and carries what is typed there to the game. The constructor takes one
 * form from the game, reports a failed read, and feeds both name fields from a single model that
 * the dialog owns. Enter in a name field passes through eventFilter, which moves to the other
 * field if that is blank or runs confirm, the same path as the OK button. A refused name stops
 * confirm and leaves the dialog open; accepted names may lead to a new round and then close it.
 * Keep Score, New Round and High Scores act without closing the dialog.
 */
#include "ui/players/players_dialog.h"

#include "core/game/game.h"
#include "ui/widgets/centre_form.h"
#include "ui/widgets/control_box.h"
#include "ui/widgets/enter_presses.h"
#include "core/files/fixed_text.h"
#include "core/seams/prompts.h"
#include "ui/services/services.h"
#include "ui/players/player_names_model.h"
#include "ui/players/players_dialog_names.h"
#include "core/players/players_file.h"
#include "core/players/score_table.h"
#include "ui/players/scores_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QComboBox *makeNameField(const char *objectName, PlayerNamesModel *names, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(objectName));
    // Editable comes first: it creates the line edit, and setCompleter has no effect on a combo
    // box without one.
    combo->setEditable(true);
    // Names are typed as they are meant, never completed or inserted by the field.
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Setting a model that has rows also selects the first, which puts that name in the edit. The
    // constructor's later setEditText calls replace it with the names to show.
    combo->setModel(names);
    // Every row is one line of the same font: the list need not measure
    // each of a long file's names before it drops down.
    if (auto *list = qobject_cast<QListView *>(combo->view()))
        list->setUniformItemSizes(true);
    // The width comes from a character count, not from the items, so the size hint does not depend
    // on how many names there are or how long they are.
    combo->setMinimumContentsLength(PhraseLength);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}

} // namespace

PlayersDialog::PlayersDialog(Game &game, Services &services, std::function<void()> keepScoreChanged,
                             QWidget *mainWindow, QWidget *parent)
    : QDialog(parent, TitleBarOnly),
      m_game(game), m_services(services), m_keepScoreChanged(std::move(keepScoreChanged)),
      m_mainWindow(mainWindow)
{
    refuseDesktopClose(*this);
    namespace Names = PlayersDialogNames;
    setObjectName(QLatin1String(Names::Dialog));
    setWindowTitle(tr("Players"));

    // A players file that cannot be read offers no names; the dialog still works.
    Game::PlayersForm form = m_game.playersForm();
    // The dialog is not on screen yet, so the message belongs to the window beneath it.
    reportPlayersFile(parent ? parent : mainWindow, form.read, FileAction::ListPlayers);
    // The bytes are moved out of the form, so form.remembered must not be read after this;
    // keepScore and shown are still used below. The combo boxes do not own a model set on them,
    // hence the dialog as its parent.
    auto *names = new PlayerNamesModel(std::move(form.remembered), this);

    auto *playerOneFrame = new QGroupBox(tr("Player 1"), this);
    m_playerOneField = makeNameField(Names::PlayerOne, names, playerOneFrame);
    // The combo box and its line edit are separate objects to a screen reader, so both take the
    // frame's caption as their name.
    m_playerOneField->setAccessibleName(playerOneFrame->title());
    m_playerOneField->lineEdit()->setAccessibleName(playerOneFrame->title());
    (new QVBoxLayout(playerOneFrame))->addWidget(m_playerOneField);
    auto *playerTwoFrame = new QGroupBox(tr("Player 2"), this);
    m_playerTwoField = makeNameField(Names::PlayerTwo, names, playerTwoFrame);
    m_playerTwoField->setAccessibleName(playerTwoFrame->title());
    m_playerTwoField->lineEdit()->setAccessibleName(playerTwoFrame->title());
    (new QVBoxLayout(playerTwoFrame))->addWidget(m_playerTwoField);

    auto *actionsFrame = new QGroupBox(this);
    m_keepScoreBox = new QCheckBox(tr("Keep Score"), actionsFrame);
    m_keepScoreBox->setObjectName(QLatin1String(Names::KeepScore));
    QPushButton *scores = makeButton(tr("High &Scores"), Names::Scores);
    QPushButton *round = makeButton(tr("&New Round"), Names::NewRound);
    QPushButton *cancel = makeButton(tr("&Cancel"), Names::Cancel);
    QPushButton *ok = makeButton(tr("&OK"), Names::Ok);
    auto *buttons = new QGridLayout(actionsFrame);
    buttons->addWidget(m_keepScoreBox, 0, 0, 1, 2, Qt::AlignHCenter);
    buttons->addWidget(scores, 1, 0);
    buttons->addWidget(round, 1, 1);
    buttons->addWidget(cancel, 2, 0);
    buttons->addWidget(ok, 2, 1);


    auto *layout = new QVBoxLayout(this);
    layout->addWidget(playerOneFrame);
    layout->addWidget(playerTwoFrame);
    layout->addWidget(actionsFrame);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Setting the box to the value KeepScore already has would change nothing
    // through the click handler, so it is connected afterwards.
    m_keepScoreBox->setChecked(form.keepScore);
    // toggled fires for a change made in code as well as for a click, so any later setChecked
    // would also run the handler.
    connect(m_keepScoreBox, &QCheckBox::toggled, this, &PlayersDialog::keepScoreClicked);
    connect(scores, &QPushButton::clicked, this, &PlayersDialog::showScores);
    connect(round, &QPushButton::clicked, this, &PlayersDialog::newRound);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &PlayersDialog::confirm);

    m_playerOneField->setEditText(form.shown.one);
    m_playerTwoField->setEditText(form.shown.two);
    for (QComboBox *combo : {m_playerOneField, m_playerTwoField}) {
        // Typed keys reach the combo box, which hands them to its line edit
        // without passing that one's filters: watch both.
        combo->installEventFilter(this);
        combo->lineEdit()->installEventFilter(this);
    }

    // The size is settled before the dialog is centred, since a later change of size would leave
    // it off centre.
    adjustSize();
    centreForm(this, mainWindow, CentreOn::MainWindow);
    EnterPresses::install(this);
}

// The button starts as a child of the dialog; adding it to the actions grid moves it under that
// frame.
QPushButton *PlayersDialog::makeButton(const QString &caption, const char *objectName)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(objectName));
    // Enter belongs to the name fields' own rules, never to a default button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// Does nothing on success or after the first failure. If the names could not be read at opening, a
// failed save on OK is therefore not reported as well.
void PlayersDialog::reportPlayersFile(QWidget *parent, const FileResult &result, FileAction action)
{
    if (result.ok() || m_playersFileReported)
        return;
    // Set before the message goes up, so that a second report arriving meanwhile is already held
    // back.
    m_playersFileReported = true;
    tellFailure(m_services.prompts, parent, result, action);
}

// The game is told first, so the callback finds the new value in place. An empty callback is
// allowed, and is tested because calling an empty std::function throws.
void PlayersDialog::keepScoreClicked()
{
    m_game.setKeepScore(m_keepScoreBox->isChecked());
    if (m_keepScoreChanged)
        m_keepScoreChanged();
}

void PlayersDialog::confirm()
{
    const Game::NamesConfirmed confirmed =
        m_game.confirmPlayerNames({m_playerOneField->currentText(), m_playerTwoField->currentText()});
    // Zero means both names were accepted, 1 points to the first field and any other value to the
    // second. A refusal returns before the save report and the question.
    if (confirmed.refused != 0) {
        refuseName(confirmed.refused == 1 ? m_playerOneField : m_playerTwoField);
        return;
    }
    // A players file that cannot be written keeps the names for this run only.
    reportPlayersFile(this, confirmed.saved, FileAction::SavePlayers);

    // The question is put only if the game offers a new round, because && skips the prompt
    // otherwise.
    if (confirmed.offerNewRound
        && m_services.prompts.askYesNo(this,
                              tr("At least one of the names changed, Do you want to start a new round?"),
                              tr("New Round?"), Prompts::Icon::Critical)) {
        newRound();
    }
    // Reached after Yes, No or no question at all: the game already has the names, so No declines
    // just the new round.
    accept();
}

void PlayersDialog::refuseName(QComboBox *field)
{
    // The one refusal every field that stores text gives, naming the characters.
    m_services.prompts.message(this, refusedTextMessage(QStringLiteral("name"), trimBlanks(field->currentText()),
                                                        QStringLiteral("the players and score files")));
    field->setFocus(Qt::OtherFocusReason);
    // With the whole text selected, the next character typed replaces the refused name.
    field->lineEdit()->selectAll();
}

// Serves both the button and a Yes in confirm. It does not hand over names typed but not yet
// confirmed, and does not close the dialog itself.
void PlayersDialog::newRound()
{
    m_game.startNewRound();
}

void PlayersDialog::showScores()
{
    // It shows the names confirmed, not those typed since.
    const ScoreTable table = m_game.scoreTable();
    // This bypasses m_playersFileReported, so an earlier players file message does not hold back
    // one about the scores.
    tellFailure(m_services.prompts, this, table.read, FileAction::ShowScores);
    ScoresDialog scores(table, m_mainWindow, this);
    m_services.runModal(scores);
}

// Returning true swallows the key, and false lets the field handle it. With "Ann" in one field and
// the other blank, Enter in the first moves to the second; once that holds "Bob", Enter there
// confirms.
bool PlayersDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    QComboBox *self = nullptr;
    QComboBox *other = nullptr;
    if (watched == m_playerOneField || watched == m_playerOneField->lineEdit()) {
        self = m_playerOneField;
        other = m_playerTwoField;
    } else if (watched == m_playerTwoField || watched == m_playerTwoField->lineEdit()) {
        self = m_playerTwoField;
        other = m_playerOneField;
    } else {
        return QDialog::eventFilter(watched, event);
    }
    if (!isEnterKey(*static_cast<QKeyEvent *>(event)))
        return false;
    // Trimmed first, so a field holding nothing but blanks counts as empty.
    const bool selfFilled = !trimBlanks(self->currentText()).isEmpty();
    const bool otherFilled = !trimBlanks(other->currentText()).isEmpty();
    if (selfFilled && !otherFilled) {
        other->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (selfFilled && otherFilled) {
        confirm();
        return true;
    }
    // The field with the focus is blank: nothing is confirmed, and the key goes on to the field.
    return false;
}
