#include "app/main_window.h"
#include "game/game.h"
#include "app/splash_window.h"
#include "platform/game_folder.h"
#include "platform/message_box_prompts.h"
#include "platform/play_folder.h"
#include "platform/process_help_launcher.h"
#include "platform/plugin_printer.h"
#include "platform/plugin_sound_player.h"
#include "platform/random_source.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// The folder the game plays in: the working folder when started from a
// terminal (the one look at it the game takes), the per-user one (made and
// seeded first) from the desktop menu. The working folder is never changed:
// every file goes through the folder object.
GameFolder choosePlayFolder(Prompts &prompts)
{
    const QString current = QDir::currentPath();
    const QString folder = PlayFolder::choose(QCoreApplication::arguments(), current,
                                              qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
    if (folder == current)
        return GameFolder(current);
    const QString error = PlayFolder::prepare(folder, PlayFolder::sampleFolders(QCoreApplication::applicationDirPath()));
    const QFileInfo made(folder);
    if (made.isDir() && made.isExecutable()) {
        if (!error.isEmpty())
            prompts.message(nullptr, error);
        return GameFolder(folder);
    }
    prompts.message(nullptr, twoLines(error.isEmpty() ? QStringLiteral("The folder %1 could not be opened.")
                                                            .arg(QDir::toNativeSeparators(folder))
                                                      : error,
                                      QStringLiteral("The game keeps its files in %1 instead.")
                                          .arg(QDir::toNativeSeparators(current))));
    return GameFolder(current);
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quibbets"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quibbets.Quibbets"));

    MessageBoxPrompts prompts;
    GameFolder folder = choosePlayFolder(prompts);
    // What a replacement or a printout killed half way left behind.
    folder.cleanLeftovers();
    PluginSoundPlayer sound({}, folder.path());  // the sound system starts at the first sound, not here
    ProcessHelpLauncher help;
    ClockSeededRandom random;
    PluginPrinter printer;    // so does printing, at the first print

    Game game(folder, sound, random);

    SplashWindow splash;
    splash.show();
    MainWindow window(game, Services{prompts, sound, help, random, printer, {}, {}});
    window.load([&splash] { splash.close(); });
    window.show();
    return app.exec();
}
