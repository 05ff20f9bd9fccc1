#pragma once

#include <QCoreApplication>

class QAction;
class QMainWindow;

// The main window's menu bar: Game, Options and, at the right end, Help.
// Building it sets captions, shortcuts and marks; the window connects the
// entries. The reading keys F3 and F4 belong to the window, outside the menus.
struct MainMenus
{
    Q_DECLARE_TR_FUNCTIONS(MainMenus)

public:
    explicit MainMenus(QMainWindow *window);

    QAction *nextPhrase;
    QAction *players;
    QAction *scores;
    QAction *exit;

    QAction *changeSounds;
    QAction *changePictures;
    QAction *setupTimer;
    QAction *wordLists;
    QAction *importWordList;
    QAction *keepScore;
    QAction *twoPlayers;
    QAction *soundOn;
    QAction *timerOn;
    QAction *saveSetup;
    QAction *showButtons;

    QAction *helpIndex;
    QAction *about;

    // Keys of the window that stand in no menu: F3 reads the board, F4 the
    // quibbets and seconds left.
    QAction *readBoard;
    QAction *readStanding;
};
