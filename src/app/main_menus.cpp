/*
 * Builds the window's menus and hands back pointers to their entries, so the window can connect
 * them afterwards; nothing is connected here. Entries are created by their menu, pass through one
 * helper for the object name, and through a second one when they carry a check mark. Help lives in
 * a menu bar of its own in the corner of the first, so its entries are also added to the window
 * itself.
 */
#include "app/main_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Returns the action it was given, so an entry can be created, named and stored in one expression.
QAction *named(QAction *action, const char *name)
{
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The mark starts on before anything is connected, so no handler hears of it; the window's load
// sets the real values. Qt flips the mark of a checkable action before it emits triggered, so a
// handler must work from the setting and then put the mark right.
QAction *checkable(QMenu *menu, const char *caption, const char *name)
{
    QAction *action = named(menu->addAction(QString::fromLatin1(caption)), name);
    action->setCheckable(true);
    action->setChecked(true);
    return action;
}

} // namespace

MainMenus::MainMenus(QMainWindow *window)
{
    QMenuBar *bar = window->menuBar();
    QMenu *game = bar->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("ZMGame"));
    nextPhrase = named(game->addAction(QStringLiteral("&Next Phrase")), "ZMNew");
    nextPhrase->setShortcut(QKeySequence(Qt::Key_F2));
    players = named(game->addAction(QStringLiteral("&Players")), "ZMPlayers");
    scores = named(game->addAction(QStringLiteral("&Scores")), "ZMScores");
    game->addSeparator();
    exit = named(game->addAction(QStringLiteral("E&xit")), "ZMExit");
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu *options = bar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("ZMOptions"));
    changeSounds = named(options->addAction(QStringLiteral("Change &Sounds")), "ZMSetupSound");
    changePictures = named(options->addAction(QStringLiteral("Change &Pictures")), "ZMCHangePic");
    setupTimer = named(options->addAction(QStringLiteral("Setup &Timer")), "ZMSetupTimer");
    wordLists = named(options->addAction(QStringLiteral("&Word Lists")), "ZMAdd");
    options->addSeparator();
    keepScore = checkable(options, "&Keep Score", "ZMKeepScore");
    twoPlayers = checkable(options, "2 Players", "ZMTwoPLayers");
    soundOn = checkable(options, "Sound On", "ZMSoundOn");
    soundOn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    timerOn = checkable(options, "Timer On", "ZMTimerOn");
    timerOn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    options->addSeparator();
    saveSetup = named(options->addAction(QStringLiteral("Save Setup")), "ZMSaveSetup");
    showButtons = checkable(options, "Show &Buttons", "ZMShowButs");

    // The Help menu stands at the right end of the menu bar.
    auto *helpBar = new QMenuBar(bar);
    QMenu *help = helpBar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("ZMHelp"));
    helpIndex = named(help->addAction(QStringLiteral("&Index")), "ZMInst");
    helpIndex->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    about = named(help->addAction(QStringLiteral("&About Quibbets...")), "ZMAbout");
    bar->setCornerWidget(helpBar, Qt::TopRightCorner);
    // Shortcuts of the corner menu work from anywhere in the window.
    window->addActions(help->actions());
}
