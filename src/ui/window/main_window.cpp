#include "ui/window/main_window.h"

#include "ui/window/design_size.h"
#include "ui/window/frame_accessible.h"
#include "ui/window/main_key_filter.h"
#include "ui/window/main_window_names.h"
#include "ui/window/speech_announcer.h"
#include "ui/window/status_line.h"
#include "ui/window/tool_bar.h"
#include "ui/window/tool_picture.h"
#include "ui/window/turn_bar.h"
#include "ui/catalog/new_word_dialog.h"
#include "ui/catalog/styler_dialog.h"
#include "ui/window/board_view.h"
#include "core/game/game.h"
#include "ui/round/sorry_dialog.h"
#include "core/game/spoken_text.h"
#include "ui/round/yippee_dialog.h"
#include "ui/media/pcx_image.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/centre_form.h"
#include "core/seams/help_launcher.h"
#include "ui/widgets/packed_image.h"
#include "ui/widgets/panel3d.h"
#include "core/seams/prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

constexpr int ClientWidth = 631;   // 9465 twips
constexpr int ClientHeight = 428;  // 6420 twips
} // namespace

MainWindow::MainWindow(Game &game, Services services, QWidget *parent)
    : QMainWindow(parent), m_game(game), m_services(std::move(services)), m_menus(this)
{
    setObjectName(QLatin1String(MainWindowNames::Window));
    installFrameAccessible();
    // No close button: the game is left through its Exit commands only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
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
    // The window shows what the game says has changed.
    connect(&m_game, &Game::phraseLaidOut, this, &MainWindow::showNewPhrase);
    connect(&m_game, &Game::boardChanged, m_board, &BoardView::refresh);
    connect(&m_game, &Game::turnBarChanged, this, &MainWindow::drawTurnBar);
    connect(&m_game, &Game::settingsChanged, this, &MainWindow::showSettings);
    connect(&m_game, &Game::tickingChanged, this, [this](bool on) {
        if (!on)
            m_turnTimer.stop();
        else if (!m_turnTimer.isActive())
            m_turnTimer.start();
    });

    qApp->installEventFilter(new MainKeyFilter(
        this, [this](int letter) { guessLetter(letter); },
        [this]() -> QWidget * { return m_board; }));
}

MainWindow::~MainWindow() = default;

void MainWindow::buildBoard(QWidget *central)
{
    m_board = new BoardView(m_game, central);
    connect(m_board, &BoardView::letterClicked, this, &MainWindow::guessLetter);
    m_turnBar = new TurnBar(central);
}

void MainWindow::chainFocus()
{
    QList<QWidget *> chain = m_toolBar->focusChain();
    for (int i = 1; i <= LetterCount; ++i)
        chain.append(m_board->letterButton(i));
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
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
    // The client area below the menu bar keeps its size; the window is that and the bar.
    DesignSize::keep(this, QSize(ClientWidth, ClientHeight));
    m_loaded = false;
    centreForm(this, nullptr, CentreOn::Screen);
    m_toolBar->hideHoverHelp();
    m_turnTimer.stop();
    m_game.load();
    // The stored strip is the one every round draws its quibbets from; one
    // that cannot be read leaves the built-in pictures.
    m_roundPictures = m_builtInPictures;
    PictureStrip stored;
    const QString picture = m_game.roundPictures();
    if (!picture.isEmpty() && stored.setPicture(readPicture(m_game.folder().filePath(picture))))
        m_roundPictures = stored;
    m_board->setPictures(m_roundPictures);
    setWindowTitle(tr("QUIBBETS phrase game"));
    showSettings();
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
        saved = m_game.saveSetup();
    }
    tellFailure(saved, FileAction::Write);
}

void MainWindow::tellFailure(const FileResult &result, FileAction action)
{
    ::tellFailure(m_services.prompts, this, result, action);
}

void MainWindow::showSettings()
{
    // The boxes, options and marks show the settings; set here, they change nothing.
    const Settings &s = m_game.settings();
    const QSignalBlocker quiet[] = {QSignalBlocker(m_soundBox), QSignalBlocker(m_timerBox),
                                    QSignalBlocker(m_keepScoreBox), QSignalBlocker(m_onePlayerOption),
                                    QSignalBlocker(m_twoPlayersOption)};
    m_soundBox->setChecked(s.soundOn);
    m_menus.soundOn->setChecked(s.soundOn);
    m_timerBox->setChecked(s.timerOn);
    m_menus.timerOn->setChecked(s.timerOn);
    m_turnBar->setVisible(s.timerOn);
    m_keepScoreBox->setChecked(s.keepScore);
    m_menus.keepScore->setChecked(s.keepScore);
    (s.twoPlayers ? m_twoPlayersOption : m_onePlayerOption)->setChecked(true);
    m_menus.twoPlayers->setChecked(s.twoPlayers);
}

void MainWindow::chooseMode(bool twoPlayers)
{
    if (m_game.setTwoPlayers(twoPlayers) && m_loaded)
        showPlayers();
}

// ---- The round ----

void MainWindow::drawTurnBar()
{
    m_turnBar->showTimer(m_game.turnBar());
}

void MainWindow::turnTick()
{
    const RoundStep step = m_game.tick();
    if (step.timeWarning)
        m_speech->announce(SpokenText::timeWarning(RoundFlow::TimeWarningSeconds));
    if (step.event != RoundEvent::LostOnTime)
        return;
    m_speech->announce(SpokenText::timeUp());
    m_services.runModal(sorry());
    (void)m_game.resultSeen();
}

void MainWindow::layOutPhrase()
{
    m_game.layOutPhrase();
}

void MainWindow::showNewPhrase()
{
    m_board->setPictures(m_roundPictures);
    m_statusLine->setCatalog(m_game.state().catalogTitle.shown());
    m_statusLine->setCategory(m_game.state().categoryCaption.shown());
    // However the phrase came (Select Style, the entry, a result dialog), it is told.
    m_speech->announce(SpokenText::newPhrase(m_game.state()));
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
    if (m_game.afterPhraseDialog())
        m_statusLine->setPlayer(m_game.currentPlayerName());
}

void MainWindow::guessLetter(int i)
{
    RoundStep step;
    {
        BusyPointer busy;
        step = m_game.guess(i);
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
        (void)m_game.resultSeen();
    } else if (step.event == RoundEvent::Lost) {
        m_services.runModal(sorry());
        if (m_game.resultSeen())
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

void MainWindow::nextFromResult()
{
    Game::FollowUp followUp = m_game.nextFromResult([this](const QString &refusal) {
        m_services.prompts.message(this, refusal);
    });
    if (followUp == Game::FollowUp::AskForPhrase) {
        newWord().clearBoxes();
        m_services.runModal(newWord());
        followUp = m_game.afterEntry();
    }
    // Nothing to play: once the result dialog is gone, Select Style comes up.
    if (followUp == Game::FollowUp::NothingToPlay)
        QTimer::singleShot(0, this, &MainWindow::nextPhrase);
}
