#include "app/command_line.h"
#include "app/command_runner.h"
#include "app/folder_start.h"
#include "app/game_language.h"
#include "app/game_style.h"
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
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

namespace {
QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Qt's own options (-platform, -display, -style...) are known only once the
// QApplication has taken them out; arguments refused before that get a second
// look then, when there may be a window to show.
bool mayHaveDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
           || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// The language --language names, else the desktop's.
QString languageOf(const CommandLine &line)
{
    return GameLanguage::choose(line.language(), QLocale::system().uiLanguages());
}

int runCommand(const CommandLine &line, const QString &program)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    return CommandRunner(out, err, program, PlayFolder::sampleFolders(QCoreApplication::applicationDirPath()))
        .run(line);
}
} // namespace

int main(int argc, char *argv[])
{
    const QString program = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QStringLiteral("quibbets");
    CommandLine line = CommandLine::parse(argumentsOf(argc, argv));
    if (!line.needsWindow() && (line.action() != CommandLine::Action::Error || !mayHaveDisplay())) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Quibbets"));
        GameLanguage language;
        language.install(languageOf(line));
        return runCommand(line, program);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quibbets"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quibbets.quibbets"));
    QApplication::setStyle(new GameStyle);
    if (line.action() == CommandLine::Action::Error)
        line = CommandLine::parse(QCoreApplication::arguments());
    GameLanguage language;
    language.install(languageOf(line));
    if (!line.needsWindow())
        return runCommand(line, program);

    MessageBoxPrompts prompts;
    FolderStart start(PlayFolder::choose(PlayFolder::fromEnvironment(line.folder(), line.desktop())));
    const FolderStart::Outcome opened = start.open(PlayFolder::sampleFolders(QCoreApplication::applicationDirPath()));
    if (!start.message().isEmpty())
        prompts.message(nullptr, start.message());
    if (opened != FolderStart::Outcome::Ready)
        return 1;
    GameFolder folder = start.folder();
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
