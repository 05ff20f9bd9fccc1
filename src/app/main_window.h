/*
 * Declares the window through which the game is played: guesses, menu entries and timer ticks come
 * in here, change the game, and are then drawn on the controls. The game state is only referred
 * to, the dialogs are owned through unique pointers, and the widgets belong to their Qt parents.
 * Each setting with both a menu mark and a toolbar control is kept in step by handlers that set
 * the other one.
 */
#pragma once

#include "state/game_state.h"
#include "game/turn_timer.h"
#include "platform/picture_strip.h"
#include "platform/services.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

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
    // The state is kept by reference and must outlive the window. Empty runModal and endProgram
    // services are replaced by defaults in the constructor.
    MainWindow(GameState &state, Services services, QWidget *parent = nullptr);
    // Defined in the source file, where the dialog classes are complete; unique pointers to the
    // forward-declared types could not be destroyed from here.
    ~MainWindow() override;

    // The load steps, in order; a step that fails is skipped. `closeSplash`
    // runs as the last step.
    void load(const std::function<void()> &closeSplash = {});

    // Rounds.
    void layOutPhrase();
    // Brings up the players dialog until no needed name is missing, then the new word dialog for
    // two players or the style dialog for one. If there is still no phrase after that, the board
    // is left alone.
    void nextPhrase();
    // Takes the letter's number, from 1 to 26. A refused guess only shows a message: timer and
    // board stay as they are.
    void guessLetter(int i);
    void saveSetup();

    // Turn timer.
    void resetTurnBar();
    void refillTurnBar();
    // Does nothing while the timer runs, because starting a QTimer again would begin its current
    // second anew.
    void startTurnTimer();
    void stopTurnTimer();
    // When time runs out, the timer change is applied before the result dialog opens, not after it
    // closes.
    void turnTick();
    bool turnTimerRunning() const { return m_timer1.isActive(); }
    const TurnTimer &turnBar() const { return m_turnBar; }

    // Dialogs.
    void showPlayers();
    void showScores();
    void showTimerSetup();
    void showSoundSetup();
    void showPictureSetup();
    void showAbout();
    void showHelpIndex();

    // The quibbet pictures in use and the strips behind them.
    const PictureStrip &currentStrip() const { return m_picClip1; }
    const PictureStrip &builtInStrip() const { return m_holdPicture; }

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

    void setQuibbetsFrom(const PictureStrip &strip);
    void drawBoard();
    void drawLetter(int i);
    void drawTurnBar();

    void onCheck1(bool checked);
    void onCheck2(bool checked);
    void onCheck3(bool checked);
    void onOption1(bool checked);
    void onOption2(bool checked);
    void switchFromMenu(int &variable, QAction *mark, QCheckBox *box);
    void onSoundMenu();
    void onTimerMenu();
    void onKeepScoreMenu();
    // Puts the mark back to the mode in force, then selects the other option button, whose handler
    // changes the mode.
    void onTwoPlayersMenu();
    void keepScoreChangedElsewhere();

    void roundWon();
    void roundLost();
    void playSoundFile(const QString &name);
    void showPlayerCap();
    void turnOver();
    // Returns true even when no phrase was drawn; the next attempt is then queued on the event
    // loop.
    bool nextFromResult();
    void exitByMenu();
    // Unlike the menu's exit, this one quits the help before ending the program.
    void exitByToolbar();

    StylerDialog &styler();
    NewWordDialog &newWord();
    YippeeDialog &yippee();
    SorryDialog &sorry();

    GameState &m_state;
    Services m_services;
    TurnTimer m_turnBar;
    QTimer m_timer1;
    // Set before the program is told to end, so a close event arriving meanwhile does not run the
    // exit steps again.
    bool m_ending = false;

    PictureStrip m_holdPicture;
    PictureStrip m_picClip1;
    PictureStrip m_picClip2;

    QFrame *m_frame2 = nullptr;
    QFrame *m_frame6 = nullptr;
    QWidget *m_central = nullptr;
    QLabel *m_hoverHelp = nullptr;
    // One slot more than there are pictures, so the number in the name is the index.
    std::array<ToolPicture *, 9> m_image{};  // Image1 to Image8
    QRadioButton *m_option1 = nullptr;
    QRadioButton *m_option2 = nullptr;
    QCheckBox *m_check1 = nullptr;
    QCheckBox *m_check2 = nullptr;
    QCheckBox *m_check3 = nullptr;
    std::array<QLabel *, QuibbetCount> m_quibPic{};
    QProgressBar *m_progressBar1 = nullptr;
    std::array<Panel3D *, BoardSize> m_phrLet{};
    std::array<Panel3D *, LetterCount + 1> m_letBut{};  // 1 to 26
    Panel3D *m_panel3D1 = nullptr;
    Panel3D *m_panel3D5 = nullptr;
    QLabel *m_playerCap = nullptr;
    QLabel *m_boardHint = nullptr;

    void setPlayerCap(const QString &name);

    QAction *m_zmHelp = nullptr;
    QAction *m_zmKeepScore = nullptr;
    QAction *m_zmTwoPlayers = nullptr;
    QAction *m_zmSoundOn = nullptr;
    QAction *m_zmTimerOn = nullptr;
    QAction *m_zmShowButs = nullptr;

    // May still be null: code that only wants to update an existing dialog tests the pointer
    // first.
    std::unique_ptr<StylerDialog> m_styler;
    std::unique_ptr<NewWordDialog> m_newWord;
    std::unique_ptr<YippeeDialog> m_yippee;
    std::unique_ptr<SorryDialog> m_sorry;
};
