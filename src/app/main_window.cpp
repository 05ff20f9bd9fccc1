#include "app/main_window.h"

#include "app/frame_accessible.h"
#include "app/main_key_filter.h"
#include "app/main_menus.h"
#include "app/main_window_names.h"
#include "app/speech_announcer.h"
#include "app/status_line.h"
#include "app/tool_bar.h"
#include "app/tool_picture.h"
#include "catalog/new_word_dialog.h"
#include "catalog/styler_dialog.h"
#include "game/board_view.h"
#include "game/game.h"
#include "game/sorry_dialog.h"
#include "game/spoken_text.h"
#include "game/yippee_dialog.h"
#include "import/import_word_list_flow.h"
#include "media/pcx_image.h"
#include "platform/busy_pointer.h"
#include "platform/centre_form.h"
#include "platform/help_launcher.h"
#include "platform/packed_image.h"
#include "platform/panel3d.h"
#include "platform/prompts.h"
#include "platform/sound_player.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>

namespace {

constexpr int ClientWidth = 631;   // 9465 twips
constexpr int ClientHeight = 428;  // 6420 twips
constexpr int TimeWarningSeconds = 10;  // spoken once, as the bar passes it
} // namespace

MainWindow::MainWindow(Game &game, Services services, QWidget *parent)
    : QMainWindow(parent), m_game(game), m_services(std::move(services)), m_menus(this)
{
    setObjectName(QLatin1String(MainWindowNames::Window));
    installFrameAccessible();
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
    m_central->setObjectName(QLatin1String(MainWindowNames::ClientArea));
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
    m_speech = new SpeechAnnouncer(m_central);
    wireMenus();
    chainFocus();

    m_turnTimer.setObjectName(QLatin1String(MainWindowNames::TurnTimer));
    m_turnTimer.setInterval(1000);
    connect(&m_turnTimer, &QTimer::timeout, this, &MainWindow::turnTick);

    qApp->installEventFilter(new MainKeyFilter(
        this, [this](int letter) { guessLetter(letter); },
        [this]() -> QWidget * { return m_toolBar->tool(ToolBar::Tool::NextPhrase); }));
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
    m_board = new BoardView(m_game.state(), central);
    connect(m_board, &BoardView::letterClicked, this, &MainWindow::guessLetter);

    m_turnBar = new QProgressBar(central);
    m_turnBar->setObjectName(QLatin1String(MainWindowNames::TurnBar));
    m_turnBar->setGeometry(twipRect(210, 3330, 9075, 225));
    m_turnBar->setTextVisible(false);
    m_turnBar->setMinimum(0);
    // The bar shows no text, so a screen reader gets the seconds left by name.
    m_turnBar->setAccessibleName(QStringLiteral("Time left"));
    m_turnBar->setToolTip(QStringLiteral("F4 tells the quibbets and the seconds left"));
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
    connect(m.importWordList, &QAction::triggered, this, [this] {
        // Select Style, once made, lists its catalogs only when told: a new
        // catalog from a word list is there for the next draw.
        if (ImportWordListFlow(m_game.folder(), m_services, this).run() && m_styler)
            m_styler->listCatalogsAgain();
    });
    connect(m.keepScore, &QAction::triggered, this, &MainWindow::onKeepScoreMenu);
    connect(m.twoPlayers, &QAction::triggered, this, &MainWindow::onTwoPlayersMenu);
    connect(m.soundOn, &QAction::triggered, this, &MainWindow::onSoundMenu);
    connect(m.timerOn, &QAction::triggered, this, &MainWindow::onTimerMenu);
    connect(m.saveSetup, &QAction::triggered, this, &MainWindow::saveSetup);
    // The toolbar is always shown: the entry keeps its mark and does nothing.
    connect(m.showButtons, &QAction::triggered, m.showButtons, [m] { m.showButtons->setChecked(true); });
    connect(m.helpIndex, &QAction::triggered, this, &MainWindow::showHelpIndex);
    connect(m.about, &QAction::triggered, this, &MainWindow::showAbout);
    connect(m.readBoard, &QAction::triggered, this, &MainWindow::readBoard);
    connect(m.readStanding, &QAction::triggered, this, &MainWindow::readStanding);
}

void MainWindow::chainFocus()
{
    QList<QWidget *> chain = m_toolBar->focusChain();
    for (int i = 1; i <= LetterCount; ++i)
        chain.append(m_board->letterButton(i));
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

void MainWindow::readBoard()
{
    m_speech->announce(SpokenText::board(m_game.state()));
}

void MainWindow::readStanding()
{
    // The one-second tick runs from the first guess on, timer on or off; the
    // seconds count only while the timer is on.
    std::optional<int> seconds;
    if (m_game.settings().timerOn && turnTimerRunning())
        seconds = m_game.turnBar().value();
    m_speech->announce(SpokenText::standing(m_game.state(), seconds));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The window has no Close of its own, but a desktop may still ask it to
    // close (its close button, Alt+F4, a logout): that request runs the Exit
    // command's steps, so the game never ignores it and never ends any other way.
    if (!m_ending)
        exitByMenu();
    event->accept();
}

// ---- Load and settings ----

void MainWindow::load(const std::function<void()> &closeSplash)
{
    // The client area below the menu bar is fixed; the window is that and the bar.
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    m_loaded = false;
    centreForm(this, nullptr, CentreOn::Screen);
    m_toolBar->hideHoverHelp();
    stopTurnTimer();
    m_game.load();
    m_roundPictures = m_builtInPictures;
    m_board->setPictures(m_roundPictures);
    // A strip that cannot be read leaves the built-in pictures on the quibbets.
    const QString picture = m_game.startupPicture();
    if (!picture.isEmpty() && m_chosenPictures.setPicture(readPicture(m_game.folder().filePath(picture))))
        m_board->setPictures(m_chosenPictures);
    setWindowTitle(QStringLiteral("QUIBBETS phrase game"));

    // The controls mirror the settings; their handlers run as they change.
    const Settings &settings = m_game.settings();
    m_turnBar->setVisible(settings.timerOn);
    m_menus.timerOn->setChecked(settings.timerOn);
    if (settings.twoPlayers)
        m_twoPlayersOption->setChecked(true);
    else
        m_onePlayerOption->setChecked(true);
    m_menus.keepScore->setChecked(settings.keepScore);
    m_keepScoreBox->setChecked(settings.keepScore);
    m_timerBox->setChecked(settings.timerOn);
    m_soundBox->setChecked(settings.soundOn);
    m_menus.soundOn->setChecked(settings.soundOn);
    m_loaded = true;
    m_board->refresh();
    if (closeSplash)
        closeSplash();
}

void MainWindow::saveSetup()
{
    FileResult saved;
    {
        BusyPointer busy;
        m_game.setTwoPlayers(m_twoPlayersOption->isChecked());
        if (!m_soundBox->isChecked())
            m_game.setSoundOn(false);
        if (!m_timerBox->isChecked())
            m_game.setTimerOn(false);
        saved = m_game.saveSetup();
    }
    tellFailure(saved, FileAction::Write);
}

void MainWindow::tellFailure(const FileResult &result, FileAction action)
{
    ::tellFailure(m_services.prompts, this, result, action);
}

void MainWindow::exitByMenu()
{
    m_ending = true;
    m_services.endProgram();
}

void MainWindow::exitByToolbar()
{
    {
        BusyPointer busy;
        m_services.help.quit();
    }
    m_ending = true;
    m_services.endProgram();
}

// ---- Mirrors of the settings ----

void MainWindow::onSoundBox(bool checked)
{
    m_game.setSoundOn(checked);
    m_menus.soundOn->setChecked(checked);
}

void MainWindow::switchFromMenu(bool on, QAction *mark, QCheckBox *box)
{
    // The check box's own handler sets the setting.
    mark->setChecked(!on);
    box->setChecked(!on);
}

void MainWindow::onSoundMenu()
{
    switchFromMenu(m_game.settings().soundOn, m_menus.soundOn, m_soundBox);
    m_speech->announce(SpokenText::switched(QStringLiteral("Sound"), m_game.settings().soundOn));
}

void MainWindow::onKeepScoreBox(bool checked)
{
    m_game.setKeepScore(checked);
    m_menus.keepScore->setChecked(checked);
}

void MainWindow::onKeepScoreMenu()
{
    switchFromMenu(m_game.settings().keepScore, m_menus.keepScore, m_keepScoreBox);
}

void MainWindow::keepScoreChangedElsewhere()
{
    m_keepScoreBox->setChecked(m_game.settings().keepScore);
    m_menus.keepScore->setChecked(m_game.settings().keepScore);
}

void MainWindow::onTimerBox(bool checked)
{
    m_game.setTimerOn(checked);
    resetTurnBar();
    m_turnBar->setVisible(checked);
    m_menus.timerOn->setChecked(checked);
}

void MainWindow::onTimerMenu()
{
    switchFromMenu(m_game.settings().timerOn, m_menus.timerOn, m_timerBox);
    m_speech->announce(SpokenText::switched(QStringLiteral("Timer"), m_game.settings().timerOn));
    refillTurnBar();
    m_turnBar->setVisible(m_game.settings().timerOn);
}

void MainWindow::onOnePlayerOption(bool checked)
{
    if (!checked)
        return;
    m_menus.twoPlayers->setChecked(false);
    if (m_game.setTwoPlayers(false) && m_loaded)
        showPlayers();
}

void MainWindow::onTwoPlayersOption(bool checked)
{
    if (!checked)
        return;
    m_menus.twoPlayers->setChecked(true);
    if (m_game.setTwoPlayers(true) && m_loaded)
        showPlayers();
}

void MainWindow::onTwoPlayersMenu()
{
    const bool two = m_game.settings().twoPlayers;
    m_menus.twoPlayers->setChecked(two);
    if (two)
        m_onePlayerOption->setChecked(true);
    else
        m_twoPlayersOption->setChecked(true);
}

// ---- Turn timer ----

void MainWindow::drawTurnBar()
{
    m_turnBar->setMaximum(m_game.turnBar().maximum());
    m_turnBar->setValue(m_game.turnBar().value());
}

void MainWindow::resetTurnBar()
{
    m_game.resetTurnBar();
    drawTurnBar();
}

void MainWindow::refillTurnBar()
{
    m_game.refillTurnBar();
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
    const RoundStep step = m_game.tick();
    drawTurnBar();
    if (step.event != RoundEvent::LostOnTime) {
        if (m_game.settings().timerOn && m_game.turnBar().value() == TimeWarningSeconds)
            m_speech->announce(SpokenText::timeWarning(TimeWarningSeconds));
        return;
    }
    m_speech->announce(SpokenText::timeUp());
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
    // A phrase that was never set is never laid out: the board stays as it was.
    if (m_game.state().currentPhrase.holdsNothing())
        return;
    stopTurnTimer();
    m_game.layOutPhrase();
    drawTurnBar();
    m_board->setPictures(m_roundPictures);
    m_statusLine->setCatalog(m_game.state().catalogTitle.shown());
    m_statusLine->setCategory(m_game.state().categoryCaption.shown());
    m_speech->announce(SpokenText::newPhrase(m_game.state()));
}

void MainWindow::showPlayerCap()
{
    m_statusLine->setPlayer(m_game.currentPlayerName());
}

void MainWindow::nextPhrase()
{
    // While scores are kept, no phrase comes before the names it needs.
    while (m_game.namesMissing())
        showPlayers();
    if (m_game.settings().twoPlayers)
        m_services.runModal(newWord());
    else
        m_services.runModal(styler());
    if (m_game.state().currentPhrase.holdsNothing())
        return;
    layOutPhrase();
    showPlayerCap();
}

// ---- Guessing ----

void MainWindow::guessLetter(int i)
{
    RoundStep step;
    {
        BusyPointer busy;
        step = m_game.guess(i);
        if (step.event != RoundEvent::Refused) {
            applyTimer(step);
            m_board->refresh();
            if (step.barRefilled)
                drawTurnBar();
        }
    }
    if (step.event == RoundEvent::Refused) {
        m_services.prompts.message(this, step.refusal);
        return;
    }
    m_speech->announce(SpokenText::guess(i, step, m_game.state()));
    if (step.event == RoundEvent::Won) {
        // The round is won all the same; the player learns why the score
        // table will not show it before the result comes up.
        tellFailure(step.scoreResult, FileAction::Write);
        showTurn();
        // The dialog's name says "You win!" as it comes up, and this the phrase.
        yippee().setSpokenText(SpokenText::phraseFound(m_game.state()));
        m_services.runModal(yippee());
    } else if (step.event == RoundEvent::Lost) {
        m_services.runModal(sorry());
        m_game.endTurn();
        showTurn();
    }
}

void MainWindow::showTurn()
{
    m_statusLine->setPlayer(m_game.turnCaption());
    // When two take turns, whose turn it is now is said as the line shows it.
    if (m_game.settings().twoPlayers)
        m_speech->announce(SpokenText::player(m_game.turnCaption()));
}

// ---- After a round ----

bool MainWindow::nextFromResult()
{
    bool drawn = false;
    if (m_game.settings().twoPlayers) {
        newWord().clearBoxes();
        m_services.runModal(newWord());
        drawn = !m_game.state().currentPhrase.holdsNothing();
    } else {
        // An empty category lays out the previous phrase again, when there is one.
        styler().pickPhrase();
        drawn = !m_game.state().currentPhrase.holdsNothing();
        if (drawn)
            layOutPhrase();
    }
    if (!drawn) {
        // No phrase to play: the result dialog closes, the board is cleared
        // and Select Style comes up (once the result dialog is gone), so the
        // player can choose another catalog or category instead of being
        // held by a dialog that can draw nothing.
        stopTurnTimer();
        m_game.clearBoard();
        m_board->refresh();
        QTimer::singleShot(0, this, &MainWindow::nextPhrase);
    }
    return true;
}
