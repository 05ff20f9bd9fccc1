/*
 * Builds the main window's menus once and leaves pointers to their entries for the window to
 * connect. Two menu bars take part: the window's own, with Game and Options, and a second one for
 * Help set into its right corner. MainKeyFilter finds a menu by the letter after '&' in its
 * caption, so the captions also decide which keys open what.
 */
#include "ui/window/main_menus.h"

#include "ui/window/game_style.h"
#include "ui/window/main_window_names.h"
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

namespace Names = MainWindowNames;

// Returns the action it was given, so an entry can be created, named and stored in one expression.
QAction *named(QAction *action, const char *name)
{
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Alt pressed and released alone leads into the main menu bar only; a second
// bar answering it too would take the keyboard away from the first.
class NoAltKeyNavigation : public GameStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        // Zero keeps the help bar out of Alt navigation. Alt, then H still opens Help: the main
        // bar has no H menu, so MainKeyFilter looks in the corner bar.
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
            return 0;
        return GameStyle::styleHint(hint, option, widget, returned);
    }
};

QAction *checkable(QMenu *menu, const QString &caption, const char *name)
{
    QAction *action = named(menu->addAction(caption), name);
    action->setCheckable(true);
    // Only a starting mark, set before anything is connected; MainWindow::showSettings() later
    // sets the sound, timer, score and player marks from the settings.
    action->setChecked(true);
    return action;
}

} // namespace

// The action pointers have no default value, so each one must be assigned here.
MainMenus::MainMenus(QMainWindow *window)
{
    QMenuBar *bar = window->menuBar();
    // Menu letters must stay distinct, in translations too: MainKeyFilter takes the first visible
    // match, main bar before corner.
    QMenu *game = bar->addMenu(tr("&Game"));
    game->setObjectName(QLatin1String(Names::GameMenu));
    nextPhrase = named(game->addAction(tr("&Next Phrase")), Names::NextPhraseEntry);
    nextPhrase->setShortcut(QKeySequence(Qt::Key_F2));
    players = named(game->addAction(tr("&Players")), Names::PlayersEntry);
    scores = named(game->addAction(tr("&Scores")), Names::ScoresEntry);
    game->addSeparator();
    exit = named(game->addAction(tr("E&xit")), Names::ExitEntry);
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu *options = bar->addMenu(tr("&Options"));
    options->setObjectName(QLatin1String(Names::OptionsMenu));
    changeSounds = named(options->addAction(tr("Change &Sounds")), Names::ChangeSoundsEntry);
    changePictures = named(options->addAction(tr("Change &Pictures")), Names::ChangePicturesEntry);
    setupTimer = named(options->addAction(tr("Setup &Timer")), Names::SetupTimerEntry);
    wordLists = named(options->addAction(tr("&Word Lists")), Names::WordListsEntry);
    importWordList = named(options->addAction(tr("&Import Word List...")), Names::ImportWordListEntry);
    options->addSeparator();
    keepScore = checkable(options, tr("&Keep Score"), Names::KeepScoreEntry);
    twoPlayers = checkable(options, tr("2 Players"), Names::TwoPlayersEntry);
    soundOn = checkable(options, tr("Sound On"), Names::SoundOnEntry);
    soundOn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    timerOn = checkable(options, tr("Timer On"), Names::TimerOnEntry);
    timerOn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    options->addSeparator();
    saveSetup = named(options->addAction(tr("Save Setup")), Names::SaveSetupEntry);
    showButtons = checkable(options, tr("Show &Buttons"), Names::ShowButtonsEntry);

    // The Help menu stands at the right end of the menu bar.
    auto *helpBar = new QMenuBar(bar);
    auto *helpBarStyle = new NoAltKeyNavigation;
    // QWidget::setStyle() does not take ownership, so the parent is what deletes the style along
    // with the help bar.
    helpBarStyle->setParent(helpBar);
    helpBar->setStyle(helpBarStyle);
    QMenu *help = helpBar->addMenu(tr("&Help"));
    help->setObjectName(QLatin1String(Names::HelpMenu));
    helpIndex = named(help->addAction(tr("&Index")), Names::HelpIndexEntry);
    helpIndex->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    about = named(help->addAction(tr("&About Quibbets...")), Names::AboutEntry);
    // MainKeyFilter asks for the widget in exactly this corner; placed elsewhere, Help would no
    // longer open by Alt, then H.
    bar->setCornerWidget(helpBar, Qt::TopRightCorner);
    // Shortcuts of the corner menu work from anywhere in the window.
    window->addActions(help->actions());

    readBoard = new QAction(tr("Read the board"), window);
    readBoard->setObjectName(QLatin1String(Names::ReadBoardKey));
    readBoard->setShortcut(QKeySequence(Qt::Key_F3));
    readBoard->setStatusTip(tr("F3 reads the board aloud"));
    readStanding = new QAction(tr("Quibbets and time left"), window);
    readStanding->setObjectName(QLatin1String(Names::ReadStandingKey));
    readStanding->setShortcut(QKeySequence(Qt::Key_F4));
    readStanding->setStatusTip(tr("F4 tells the quibbets and the seconds left"));
    // With no menu to hold them, these actions get working shortcuts only by being added to the
    // window.
    window->addActions({readBoard, readStanding});
}
