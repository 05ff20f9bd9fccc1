#include "core/command/command_line.h"
#include "core/command/command_runner.h"
#include "core/command/folder_start.h"
#include "core/command/game_language.h"
#include "ui/window/game_style.h"
#include "ui/window/main_window.h"
#include "core/command/platform_plugin_check.h"
#include "core/game/game.h"
#include "ui/window/splash_window.h"
#include "core/files/game_folder.h"
#include "ui/services/message_box_prompts.h"
#include "core/files/play_folder.h"
#include "ui/services/process_help_launcher.h"
#include "ui/services/plugin_printer.h"
#include "ui/services/plugin_sound_player.h"
#include "core/seams/random_source.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QLocale>
#include <QTextStream>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Whether a server listens on the local socket `path` (a name starting with
// '@' is an abstract one, as X servers on Linux also offer).
bool answers(const QByteArray &path)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    if (path.startsWith('@'))
        address.sun_path[0] = '\0';
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(path.size()));
    int result = 0;
    do
        result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length);
    while (result != 0 && errno == EINTR);
    ::close(fd);
    return result == 0;
}

// Whether a display answers here, looked at before any QGuiApplication
// exists: Qt aborts the program when the one it is given cannot be opened.
// A platform or display named outright (QT_QPA_PLATFORM, -platform,
// -display) is left to Qt; a
// local X display or a Wayland one must have its socket; a display on
// another machine is taken on trust.
bool mayHaveDisplay(const QStringList &arguments)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || arguments.contains(QStringLiteral("-platform"))
        || arguments.contains(QStringLiteral("--platform")) || arguments.contains(QStringLiteral("-display")))
        return true;
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (!wayland.isEmpty()) {
        const QString socket = QDir::isAbsolutePath(wayland)
                                   ? wayland
                                   : QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(wayland);
        if (answers(QFile::encodeName(socket)))
            return true;
    }
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return false;
    const qsizetype colon = display.lastIndexOf(u':');
    const QString host = colon < 0 ? QString() : display.left(colon);
    if (colon < 0 || (!host.isEmpty() && host != u"unix"))
        return true;
    // ":N" or ":N.S": the socket of display N, or the abstract one of the
    // same name; a socket file left by a server that is gone answers no one.
    const QByteArray socket = "/tmp/.X11-unix/X" + display.mid(colon + 1).section(u'.', 0, 0).toLatin1();
    return answers(socket) || answers('@' + socket);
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
    const QStringList arguments = argumentsOf(argc, argv);
    // What the arguments ask for, and in which language. A translation can
    // be installed only in an application object, which comes later: every
    // text the command line says is made again once it is (its refusals
    // too), so that none is made in English first.
    CommandLine line = CommandLine::parse(arguments);
    // Qt's own options (-platform, -display, -style...) are known only once
    // the QApplication has taken them out; arguments refused before that get
    // a second look then, when there is a display to show a window on. With
    // none, the game says it needs a window rather than have Qt abort.
    const bool display = (line.needsWindow() || line.action() == CommandLine::Action::Error) && mayHaveDisplay(arguments);
    if (!display) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Quibbets"));
        GameLanguage language;
        language.install(languageOf(line));
        line = CommandLine::parse(arguments);
        return runCommand(line, program);
    }

    // A Wayland desktop without Qt's Wayland support: say what to install
    // rather than let Qt abort, in the player's language.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const auto noWindow = [&] {
        return PlatformPluginCheck::missingWaylandMessage(arguments, environment,
                                                          PlatformPluginCheck::pluginFolders(environment));
    };
    if (!noWindow().isEmpty()) {
        QCoreApplication app(argc, argv);
        GameLanguage language;
        language.install(languageOf(line));
        QTextStream(stderr) << noWindow() << Qt::endl;
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quibbets"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quibbets.quibbets"));
    QApplication::setStyle(new GameStyle);
    GameLanguage language;
    language.install(languageOf(line));
    if (line.action() == CommandLine::Action::Error)
        line = CommandLine::parse(QCoreApplication::arguments());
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
