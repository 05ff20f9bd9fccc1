#include "app/main_window.h"

#include "app/main_menus.h"
#include "app/status_line.h"
#include "app/tool_bar.h"
#include "app/tool_picture.h"
#include "catalog/new_word_dialog.h"
#include "catalog/styler_dialog.h"
#include "game/board_view.h"
#include "game/phrase_board.h"
#include "game/round_flow.h"
#include "game/settings_files.h"
#include "game/sorry_dialog.h"
#include "game/yippee_dialog.h"
#include "media/pcx_image.h"
#include "platform/busy_pointer.h"
#include "platform/centre_form.h"
#include "platform/help_launcher.h"
#include "platform/packed_image.h"
#include "platform/prompts.h"
#include "platform/sound_player.h"
#include "platform/twips.h"
#include "players/score_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>

namespace {

constexpr int ClientWidth = 631;   // 9465 twips
constexpr int ClientHeight = 428;  // 6420 twips
} // namespace

MainWindow::MainWindow(GameState &state, Services services, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_services(std::move(services)),
      m_flow(state, m_services.sound,
             [](GameState &game, const QString &name, int standing) { return recordWin(game, name, standing); }),
      m_menus(this)
{
    setObjectName(QStringLiteral("Quibbets"));
    // No close button: the game is left through its Exit commands only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(packedImage(QStringLiteral("icons/quibbets")))));
    if (!m_services.runModal)
        m_services.runModal = runDialogModally;
    if (!m_services.endProgram)
        m_services.endProgram = [] { QCoreApplication::exit(0); };

    // Our own quibbets, drawn twice as fine for a high-density screen.
    m_builtInPictures = PictureStrip(packedImage(QStringLiteral("pictures/quibbets"), devicePixelRatioF()));

    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("ClientArea"));
    m_central->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(m_central);

    m_toolBar = new ToolBar(m_central);
    m_onePlayerOption = m_toolBar->onePlayerOption();
    m_twoPlayersOption = m_toolBar->twoPlayersOption();
    m_keepScoreBox = m_toolBar->keepScoreBox();
    m_soundBox = m_toolBar->soundBox();
    m_timerBox = m_toolBar->timerBox();
    wireToolbar();
    buildBoard(m_central);
    m_statusLine = new StatusLine(m_central);
    wireMenus();

    m_turnTimer.setObjectName(QStringLiteral("Timer1"));
    m_turnTimer.setInterval(1000);
    connect(&m_turnTimer, &QTimer::timeout, this, &MainWindow::turnTick);

    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::wireToolbar()
{
    using Tool = ToolBar::Tool;
    connect(m_toolBar->tool(Tool::NextPhrase), &ToolPicture::clicked, this, &MainWindow::nextPhrase);
    connect(m_toolBar->tool(Tool::SetupTimer), &ToolPicture::clicked, this, &MainWindow::showTimerSetup);
    connect(m_toolBar->tool(Tool::Players), &ToolPicture::clicked, this, &MainWindow::showPlayers);
    connect(m_toolBar->tool(Tool::SaveSetup), &ToolPicture::clicked, this, &MainWindow::saveSetup);
    connect(m_toolBar->tool(Tool::ExitGame), &ToolPicture::clicked, this, &MainWindow::exitByToolbar);
    connect(m_toolBar->tool(Tool::ChangeSounds), &ToolPicture::clicked, this, &MainWindow::showSoundSetup);
    connect(m_toolBar->tool(Tool::NewPictures), &ToolPicture::clicked, this, &MainWindow::showPictureSetup);
    connect(m_toolBar->tool(Tool::EditLists), &ToolPicture::clicked, this, &MainWindow::showWordLists);
    // Neither option is selected until the load restores the mode.
    connect(m_onePlayerOption, &QRadioButton::toggled, this, &MainWindow::onOnePlayerOption);
    connect(m_twoPlayersOption, &QRadioButton::toggled, this, &MainWindow::onTwoPlayersOption);
    connect(m_soundBox, &QCheckBox::toggled, this, &MainWindow::onSoundBox);
    connect(m_timerBox, &QCheckBox::toggled, this, &MainWindow::onTimerBox);
    connect(m_keepScoreBox, &QCheckBox::toggled, this, &MainWindow::onKeepScoreBox);
}

void MainWindow::buildBoard(QWidget *central)
{
    m_board = new BoardView(m_state, central);
    connect(m_board, &BoardView::letterClicked, this, &MainWindow::guessLetter);

    m_turnBar = new QProgressBar(central);
    m_turnBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_turnBar->setGeometry(twipRect(210, 3330, 9075, 225));
    m_turnBar->setTextVisible(false);
    m_turnBar->setMinimum(0);
    // The bar shows no text, so a screen reader gets the seconds left by name.
    m_turnBar->setAccessibleName(QStringLiteral("Time left"));
    connect(m_turnBar, &QProgressBar::valueChanged, m_turnBar, [bar = m_turnBar](int seconds) {
        bar->setAccessibleName(QStringLiteral("Time left: %1 seconds").arg(seconds));
    });
}

void MainWindow::wireMenus()
{
    const MainMenus &m = m_menus;
    connect(m.nextPhrase, &QAction::triggered, this, &MainWindow::nextPhrase);
    connect(m.players, &QAction::triggered, this, &MainWindow::showPlayers);
    connect(m.scores, &QAction::triggered, this, &MainWindow::showScores);
    connect(m.exit, &QAction::triggered, this, &MainWindow::exitByMenu);
    connect(m.changeSounds, &QAction::triggered, this, &MainWindow::showSoundSetup);
    connect(m.changePictures, &QAction::triggered, this, &MainWindow::showPictureSetup);
    connect(m.setupTimer, &QAction::triggered, this, &MainWindow::showTimerSetup);
    connect(m.wordLists, &QAction::triggered, this, &MainWindow::showWordLists);
    connect(m.keepScore, &QAction::triggered, this, &MainWindow::onKeepScoreMenu);
    connect(m.twoPlayers, &QAction::triggered, this, &MainWindow::onTwoPlayersMenu);
    connect(m.soundOn, &QAction::triggered, this, &MainWindow::onSoundMenu);
    connect(m.timerOn, &QAction::triggered, this, &MainWindow::onTimerMenu);
    connect(m.saveSetup, &QAction::triggered, this, &MainWindow::saveSetup);
    // The toolbar is always shown: the entry keeps its mark and does nothing.
    connect(m.showButtons, &QAction::triggered, m.showButtons, [m] { m.showButtons->setChecked(true); });
    connect(m.helpIndex, &QAction::triggered, this, &MainWindow::showHelpIndex);
    connect(m.about, &QAction::triggered, this, &MainWindow::showAbout);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // Letters typed anywhere in the main window are guesses, before the
        // control with the focus sees them.
        auto *widget = qobject_cast<QWidget *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        if (widget && widget->window() == this && !QApplication::activeModalWidget()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            const QString text = key->text();
            if (text.size() == 1) {
                const char16_t c = text.at(0).unicode();
                if (c >= u'A' && c <= u'Z') {
                    guessLetter(c - u'A' + 1);
                    return true;
                }
                if (c >= u'a' && c <= u'z') {
                    guessLetter(c - u'a' + 1);
                    return true;
                }
            }
        }
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A close request from outside is refused; only the Exit commands end the game.
    if (m_ending)
        event->accept();
    else
        event->ignore();
}

// ---- Load and settings ----

void MainWindow::load(const std::function<void()> &closeSplash)
{
    // The client area below the menu bar is fixed; the window is that and the bar.
    const QSize design(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    setFixedSize(design);
    m_state.designWidth = design.width() * 15;
    m_state.designHeight = design.height() * 15;
    m_state.loadDone = false;
    centreForm(this, nullptr, CentreOn::Screen);
    m_toolBar->hideHoverHelp();
    SettingsFiles::completeConfigFile(m_state);
    stopTurnTimer();
    m_roundPictures = m_builtInPictures;
    m_board->setPictures(m_roundPictures);
    SettingsFiles::readConfigSettings(m_state);
    const QString picture = SettingsFiles::readSoundSettings(m_state);
    if (!picture.isEmpty() && m_chosenPictures.setPicture(readPicture(picture)))
        m_board->setPictures(m_chosenPictures);
    SettingsFiles::applyTimerDefaults(m_state);
    m_state.showButtons = m_state.showButtons == 1 ? 0 : 1;
    setWindowTitle(QStringLiteral("QUIBBETS phrase game"));
    SettingsFiles::readConfigModes(m_state);

    m_turnBar->setVisible(m_state.timerOn == 1);
    if (m_state.timerOn == 1 || m_state.timerOn == 0)
        m_menus.timerOn->setChecked(m_state.timerOn == 1);
    if (m_state.twoPlayers == 1)
        m_twoPlayersOption->setChecked(true);
    else if (m_state.twoPlayers == 0)
        m_onePlayerOption->setChecked(true);

    m_menus.keepScore->setChecked(m_state.keepScore != 0);
    m_keepScoreBox->setChecked(m_state.keepScore == 1);
    m_timerBox->setChecked(m_state.timerOn == 1);
    m_menus.timerOn->setChecked(m_state.timerOn != 0);
    m_soundBox->setChecked(m_state.soundOn == 1);
    m_menus.soundOn->setChecked(m_state.soundOn != 0);
    m_state.loadDone = true;
    PhraseBoard::deadenLetters(m_state);
    m_board->refresh();
    if (closeSplash)
        closeSplash();
}

void MainWindow::saveSetup()
{
    busyPointer();
    m_state.twoPlayers = m_twoPlayersOption->isChecked() ? 1 : 0;
    if (!m_soundBox->isChecked())
        m_state.soundOn = 0;
    if (!m_timerBox->isChecked())
        m_state.timerOn = 0;
    const bool saved = SettingsFiles::saveSetup(m_state);
    normalPointer();
    if (!saved)
        m_services.prompts.message(this, twoLines(QStringLiteral("The setup could not be saved."),
                                                  QStringLiteral("Check that the game's folder can be written to.")));
}

void MainWindow::exitByMenu()
{
    m_ending = true;
    m_services.endProgram();
}

void MainWindow::exitByToolbar()
{
    busyPointer();
    m_services.help.quit();
    normalPointer();
    m_ending = true;
    m_services.endProgram();
}

// ---- Mirrors of the settings ----

void MainWindow::onSoundBox(bool checked)
{
    m_state.soundOn = checked ? 1 : 0;
    m_menus.soundOn->setChecked(m_state.soundOn != 0);
}

void MainWindow::switchFromMenu(int &variable, QAction *mark, QCheckBox *box)
{
    // From 1 to 0 or from 0 to 1; the check box's own click does the rest.
    if (variable == 1) {
        mark->setChecked(false);
        box->setChecked(false);
        variable = 0;
    } else if (variable == 0) {
        mark->setChecked(true);
        box->setChecked(true);
        variable = 1;
    } else {
        mark->setChecked(variable != 0);
    }
}

void MainWindow::onSoundMenu()
{
    switchFromMenu(m_state.soundOn, m_menus.soundOn, m_soundBox);
}

void MainWindow::onKeepScoreBox(bool checked)
{
    m_state.keepScore = checked ? 1 : 0;
    m_menus.keepScore->setChecked(m_state.keepScore != 0);
}

void MainWindow::onKeepScoreMenu()
{
    switchFromMenu(m_state.keepScore, m_menus.keepScore, m_keepScoreBox);
}

void MainWindow::keepScoreChangedElsewhere()
{
    m_keepScoreBox->setChecked(m_state.keepScore == 1);
    m_menus.keepScore->setChecked(m_state.keepScore == 1);
}

void MainWindow::onTimerBox(bool checked)
{
    m_state.timerOn = checked ? 1 : 0;
    resetTurnBar();
    m_turnBar->setVisible(checked);
    m_menus.timerOn->setChecked(m_state.timerOn != 0);
}

void MainWindow::onTimerMenu()
{
    switchFromMenu(m_state.timerOn, m_menus.timerOn, m_timerBox);
    refillTurnBar();
    m_turnBar->setVisible(m_state.timerOn == 1);
}

void MainWindow::onOnePlayerOption(bool checked)
{
    if (!checked)
        return;
    m_state.twoPlayers = 0;
    m_menus.twoPlayers->setChecked(false);
    if (m_state.keepScore == 1 && m_state.loadDone && trimBlanks(m_state.playerOneName).isEmpty())
        showPlayers();
}

void MainWindow::onTwoPlayersOption(bool checked)
{
    if (!checked)
        return;
    m_state.twoPlayers = 1;
    m_menus.twoPlayers->setChecked(true);
    if (m_state.keepScore == 1 && m_state.loadDone && trimBlanks(m_state.playerTwoName).isEmpty())
        showPlayers();
}

void MainWindow::onTwoPlayersMenu()
{
    m_menus.twoPlayers->setChecked(m_state.twoPlayers != 0);
    if (m_state.twoPlayers != 0)
        m_onePlayerOption->setChecked(true);
    else
        m_twoPlayersOption->setChecked(true);
}

// ---- Turn timer ----

void MainWindow::drawTurnBar()
{
    m_turnBar->setMaximum(m_flow.bar().maximum());
    m_turnBar->setValue(m_flow.bar().value());
}

void MainWindow::resetTurnBar()
{
    m_flow.bar().resetTurnBar(m_state.timerSeconds);
    drawTurnBar();
}

void MainWindow::refillTurnBar()
{
    m_flow.bar().refillTurnBar(m_state.timerSeconds);
    drawTurnBar();
}

void MainWindow::startTurnTimer()
{
    if (!m_turnTimer.isActive())
        m_turnTimer.start();
}

void MainWindow::stopTurnTimer()
{
    m_turnTimer.stop();
}

void MainWindow::turnTick()
{
    const RoundStep step = m_flow.tick();
    drawTurnBar();
    if (step.event != RoundEvent::LostOnTime)
        return;
    normalPointer();
    applyTimer(step);
    m_services.runModal(sorry());
}

void MainWindow::applyTimer(const RoundStep &step)
{
    if (step.timer == TimerChange::Runs)
        startTurnTimer();
    else if (step.timer == TimerChange::Stops)
        stopTurnTimer();
}

// ---- The board ----

void MainWindow::layOutPhrase()
{
    // A phrase that was never set is never laid out: it would make a round
    // that cannot be won. The board stays as it was.
    if (m_state.currentPhrase.holdsNothing())
        return;
    stopTurnTimer();
    resetTurnBar();
    PhraseBoard::layOutPhrase(m_state);
    m_board->setPictures(m_roundPictures);
    m_statusLine->setCatalog(m_state.catalogTitle.shown());
    m_statusLine->setCategory(m_state.categoryCaption.shown());
}

void MainWindow::showPlayerCap()
{
    m_statusLine->setPlayer(m_state.currentPlayerName());
}

void MainWindow::nextPhrase()
{
    if (m_state.twoPlayers == 1) {
        while (m_state.keepScore == 1 && (nameMissing(m_state.playerOneName) || nameMissing(m_state.playerTwoName)))
            showPlayers();
        normalPointer();
        m_services.runModal(newWord());
    } else {
        while (m_state.keepScore == 1 && nameMissing(m_state.playerOneName))
            showPlayers();
        normalPointer();
        m_services.runModal(styler());
    }
    if (m_state.currentPhrase.holdsNothing())
        return;
    layOutPhrase();
    showPlayerCap();
}

// ---- Guessing ----

void MainWindow::guessLetter(int i)
{
    busyPointer();
    const RoundStep step = m_flow.guess(i);
    if (step.event == RoundEvent::Refused) {
        normalPointer();
        m_services.prompts.message(this, step.refusal);
        return;
    }
    applyTimer(step);
    m_board->refresh();
    if (step.event == RoundEvent::AlreadyTried) {
        normalPointer();
        return;
    }
    if (step.barRefilled)
        drawTurnBar();
    normalPointer();
    if (step.event == RoundEvent::Won) {
        showTurn();
        m_services.runModal(yippee());
    } else if (step.event == RoundEvent::Lost) {
        m_services.runModal(sorry());
        m_flow.endTurn();
        showTurn();
    }
    normalPointer();
}

void MainWindow::showTurn()
{
    // Two players take turns; a lone player stays player one on the status line.
    if (m_state.twoPlayers == 1)
        showPlayerCap();
    else
        m_statusLine->setPlayer(m_state.playerOneName);
}

// ---- After a round ----

bool MainWindow::nextFromResult()
{
    bool drawn = false;
    if (m_state.twoPlayers == 1) {
        newWord().clearBoxes();
        normalPointer();
        m_services.runModal(newWord());
        drawn = !m_state.currentPhrase.holdsNothing();
    } else {
        // An empty category lays out the previous phrase again, when there is one.
        styler().pickPhrase();
        drawn = !m_state.currentPhrase.holdsNothing();
        if (drawn)
            layOutPhrase();
    }
    if (!drawn) {
        // No phrase to play: the result dialog closes, the board is cleared
        // and Select Style comes up (once the result dialog is gone), so the
        // player can choose another catalog or category instead of being
        // held by a dialog that can draw nothing.
        stopTurnTimer();
        PhraseBoard::clearBoard(m_state);
        m_board->refresh();
        QTimer::singleShot(0, this, &MainWindow::nextPhrase);
    }
    return true;
}
