#pragma once

class QAction;
class QMainWindow;

// The main window's menu bar: Game, Options and, at the right end, Help.
// Building it sets captions, shortcuts and marks; the window connects the
// entries.
struct MainMenus
{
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
};
