// Which command runs what: the toolbar's pictures and switches and the
// menus, each wired to the window's intent.

#include "ui/window/main_window.h"

#include "ui/window/main_menus.h"
#include "ui/window/speech_announcer.h"
#include "ui/window/tool_bar.h"
#include "ui/window/tool_picture.h"
#include "ui/catalog/styler_dialog.h"
#include "core/game/game.h"
#include "core/game/spoken_text.h"
#include "ui/import/import_word_list_flow.h"
#include "ui/widgets/busy_pointer.h"
#include "core/seams/help_launcher.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>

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
    connect(m_onePlayerOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseMode(false);
    });
    connect(m_twoPlayersOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseMode(true);
    });
    connect(m_soundBox, &QCheckBox::toggled, &m_game, &Game::setSoundOn);
    connect(m_timerBox, &QCheckBox::toggled, &m_game, &Game::setTimerOn);
    connect(m_keepScoreBox, &QCheckBox::toggled, &m_game, &Game::setKeepScore);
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
    // A menu entry turns its setting over; the marks and boxes follow the game.
    connect(m.keepScore, &QAction::triggered, this, [this] { m_game.setKeepScore(!m_game.settings().keepScore); });
    connect(m.twoPlayers, &QAction::triggered, this, [this] { chooseMode(!m_game.settings().twoPlayers); });
    connect(m.soundOn, &QAction::triggered, this, [this] {
        m_game.setSoundOn(!m_game.settings().soundOn);
        //: The switch Ctrl+S turns, spoken as it turns: "Sound on", "Sound off"
        m_speech->announce(SpokenText::switched(tr("Sound"), m_game.settings().soundOn));
    });
    connect(m.timerOn, &QAction::triggered, this, [this] {
        m_game.setTimerOn(!m_game.settings().timerOn);
        //: The switch Ctrl+T turns, spoken as it turns: "Timer on", "Timer off"
        m_speech->announce(SpokenText::switched(tr("Timer"), m_game.settings().timerOn));
    });
    connect(m.saveSetup, &QAction::triggered, this, &MainWindow::saveSetup);
    // The toolbar is always shown: the entry keeps its mark and does nothing.
    connect(m.showButtons, &QAction::triggered, m.showButtons, [m] { m.showButtons->setChecked(true); });
    connect(m.helpIndex, &QAction::triggered, this, &MainWindow::showHelpIndex);
    connect(m.about, &QAction::triggered, this, &MainWindow::showAbout);
    connect(m.readBoard, &QAction::triggered, this, &MainWindow::readBoard);
    connect(m.readStanding, &QAction::triggered, this, &MainWindow::readStanding);
}

void MainWindow::readBoard()
{
    m_speech->announce(SpokenText::board(m_game.state()));
}

void MainWindow::readStanding()
{
    m_speech->announce(SpokenText::standing(m_game.state(), m_game.secondsLeft()));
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
