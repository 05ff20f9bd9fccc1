#include "game/game_state.h"
#include "game/main_window.h"
#include "game/splash_window.h"
#include "platform/message_box_prompts.h"
#include "platform/process_help_launcher.h"
#include "platform/plugin_sound_player.h"
#include "platform/random_source.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quibbets"));

    GameState state;
    MessageBoxPrompts prompts;
    PluginSoundPlayer sound;  // the sound system starts at the first sound, not here
    ProcessHelpLauncher help;
    ClockSeededRandom random;

    SplashWindow splash;
    splash.show();
    MainWindow window(state, GameServices{prompts, sound, help, random, {}, {}});
    window.load([&splash] { splash.close(); });
    window.show();
    return app.exec();
}
