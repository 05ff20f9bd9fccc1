#pragma once

#include "core/files/file_result.h"
#include "ui/widgets/picture_strip.h"
#include "ui/services/services.h"
#include "ui/window/main_menus.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class BoardView;
class Game;
class HelpLauncher;
class Prompts;
class QAction;
class QCheckBox;
class QRadioButton;
class SpeechAnnouncer;
class StatusLine;
class ToolBar;
class TurnBar;
class StylerDialog;
class NewWordDialog;
class YippeeDialog;
class SorryDialog;


// The game's main window: toolbar, quibbets, turn-time bar, phrase board,
// letter buttons, status line and menus. A view of the game: it shows what
// the game signals and passes the player's intents to it.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(Game &game, Services services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The load steps, in order; a step that fails is skipped. `closeSplash`
    // runs as the last step.
    void load(const std::function<void()> &closeSplash = {});
    // The load has run: from now on choosing a mode may ask for names.
    bool loaded() const { return m_loaded; }

    // Rounds: intents passed to the game.
    void layOutPhrase();
    void nextPhrase();
    void guessLetter(int i);
    void saveSetup();

    // The turn timer's one-second tick, which runs while the game says so.
    void turnTick();
    bool turnTimerRunning() const { return m_turnTimer.isActive(); }

    // Dialogs.
    void showPlayers();
    void showScores();
    void showTimerSetup();
    void showSoundSetup();
    void showPictureSetup();
    void showWordLists();
    void showAbout();
    void showHelpIndex();

    // For a player who cannot see the board: F3 reads it, F4 tells the
    // quibbets and the seconds left.
    void readBoard();
    void readStanding();


protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void wireToolbar();
    void buildBoard(QWidget *central);
    void wireMenus();

    void drawTurnBar();
    // Tab goes through the toolbar, left to right, then the letters.
    void chainFocus();

    // The boxes, options and menu marks show the settings.
    void showSettings();
    void chooseMode(bool twoPlayers);
    void showNewPhrase();
    void showTurn();
    // A result dialog's button: the next phrase, as the game says.
    void nextFromResult();
    // Tells the player once that a file let the game down; play goes on.
    void tellFailure(const FileResult &result, FileAction action);
    void exitByMenu();
    void exitByToolbar();

    StylerDialog &styler();
    NewWordDialog &newWord();
    YippeeDialog &yippee();
    SorryDialog &sorry();

    Game &m_game;
    Services m_services;
    MainMenus m_menus;
    QTimer m_turnTimer;
    bool m_loaded = false;  // choosing a mode during the load asks for no names
    bool m_ending = false;

    PictureStrip m_builtInPictures;  // drawn into the game
    PictureStrip m_roundPictures;    // the pictures of the game's round strip, as read

    QWidget *m_central = nullptr;
    ToolBar *m_toolBar = nullptr;
    StatusLine *m_statusLine = nullptr;
    QRadioButton *m_onePlayerOption = nullptr;
    QRadioButton *m_twoPlayersOption = nullptr;
    QCheckBox *m_soundBox = nullptr;
    QCheckBox *m_timerBox = nullptr;
    QCheckBox *m_keepScoreBox = nullptr;
    BoardView *m_board = nullptr;
    TurnBar *m_turnBar = nullptr;
    SpeechAnnouncer *m_speech = nullptr;

    std::unique_ptr<StylerDialog> m_styler;
    std::unique_ptr<NewWordDialog> m_newWord;
    std::unique_ptr<YippeeDialog> m_yippee;
    std::unique_ptr<SorryDialog> m_sorry;
};
