#pragma once

#include "state/game_state.h"
#include "game/round_flow.h"
#include "platform/picture_strip.h"
#include "platform/services.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class BoardView;
class HelpLauncher;
class Panel3D;
class Prompts;
class QAction;
class QCheckBox;
class QDialog;
class QFrame;
class QLabel;
class QProgressBar;
class QRadioButton;
class RandomSource;
class SoundPlayer;
class ToolPicture;
class StylerDialog;
class NewWordDialog;
class YippeeDialog;
class SorryDialog;


// The game's main window: toolbar, quibbets, turn-time bar, phrase board,
// letter buttons, status line and menus, and the rounds played on them.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(GameState &state, Services services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The load steps, in order; a step that fails is skipped. `closeSplash`
    // runs as the last step.
    void load(const std::function<void()> &closeSplash = {});

    // Rounds.
    void layOutPhrase();
    void nextPhrase();
    void guessLetter(int i);
    void saveSetup();

    // Turn timer.
    void resetTurnBar();
    void refillTurnBar();
    void startTurnTimer();
    void stopTurnTimer();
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


protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolbar(QWidget *central);
    void buildBoard(QWidget *central);
    void buildStatusLine(QWidget *central);
    void buildMenus();
    void watchHover(QWidget *widget, const QString &text, int labelLeftTwips);
    void showHoverHelp(const QString &text, int left);

    void drawTurnBar();

    void onSoundBox(bool checked);
    void onTimerBox(bool checked);
    void onKeepScoreBox(bool checked);
    void onOnePlayerOption(bool checked);
    void onTwoPlayersOption(bool checked);
    void switchFromMenu(int &variable, QAction *mark, QCheckBox *box);
    void onSoundMenu();
    void onTimerMenu();
    void onKeepScoreMenu();
    void onTwoPlayersMenu();
    void keepScoreChangedElsewhere();

    void applyTimer(const RoundStep &step);
    void showPlayerCap();
    void showTurn();
    bool nextFromResult();
    void exitByMenu();
    void exitByToolbar();

    StylerDialog &styler();
    NewWordDialog &newWord();
    YippeeDialog &yippee();
    SorryDialog &sorry();

    GameState &m_state;
    Services m_services;
    RoundFlow m_flow;
    QTimer m_turnTimer;
    bool m_ending = false;

    PictureStrip m_builtInPictures;  // drawn into the game
    PictureStrip m_roundPictures;    // what each new phrase redraws the quibbets from
    PictureStrip m_chosenPictures;   // the player's stored picture file, shown at start-up

    QFrame *m_toolbarFrame = nullptr;
    QFrame *m_statusFrame = nullptr;
    QWidget *m_central = nullptr;
    QLabel *m_hoverHelp = nullptr;
    std::array<ToolPicture *, 9> m_toolPictures{};  // Image1 to Image8
    QRadioButton *m_onePlayerOption = nullptr;
    QRadioButton *m_twoPlayersOption = nullptr;
    QCheckBox *m_soundBox = nullptr;
    QCheckBox *m_timerBox = nullptr;
    QCheckBox *m_keepScoreBox = nullptr;
    BoardView *m_board = nullptr;
    QProgressBar *m_turnBar = nullptr;
    Panel3D *m_catalogCaption = nullptr;
    Panel3D *m_categoryCaption = nullptr;
    QLabel *m_playerCap = nullptr;

    QAction *m_zmHelp = nullptr;
    QAction *m_zmKeepScore = nullptr;
    QAction *m_zmTwoPlayers = nullptr;
    QAction *m_zmSoundOn = nullptr;
    QAction *m_zmTimerOn = nullptr;
    QAction *m_zmShowButs = nullptr;

    std::unique_ptr<StylerDialog> m_styler;
    std::unique_ptr<NewWordDialog> m_newWord;
    std::unique_ptr<YippeeDialog> m_yippee;
    std::unique_ptr<SorryDialog> m_sorry;
};
