/*
 * Wires a game, its faked services and its main window together for one test. The references are
 * shortcuts into the game's state and the fakes, so a change made through them is seen by the game
 * at once. The window stays null until create() or start().
 */
#pragma once

#include "ui/window/main_window.h"
#include "game_probe.h"
#include "core/game/game.h"
#include "core/files/game_folder.h"
#include "core/state/game_state.h"
#include "temp_play_folder.h"
#include "test_services.h"
#include "window_reading.h"

#include <QDialog>
#include <QSet>
#include <QString>

#include <memory>

// A main window over a game played in a fresh temporary directory, with
// every outside service faked (see TestServices).
struct GameFixture
{
    // Declaration order matters: each member is built from those above it, and the window,
    // declared last, is destroyed before the game it uses.
    TempPlayFolder cwd;
    GameFolder folder{cwd.path()};
    TestServices fakes;
    Game game{folder, fakes.sound, fakes.random};
    GameState &state = GameProbe::state(game);
    Settings &settings = state.settings;
    FakePrompts &prompts = fakes.prompts;
    FakeSoundPlayer &sound = fakes.sound;
    FakeHelpLauncher &help = fakes.help;
    ScriptedRandom &random = fakes.random;
    FakePrinter &printer = fakes.printer;
    QStringList &modals = fakes.modals;
    std::function<void(QDialog &)> &onModal = fakes.onModal;
    int &endRequests = fakes.endRequests;
    std::unique_ptr<MainWindow> window;

    void create() { window = std::make_unique<MainWindow>(game, fakes.services); }

    void start()
    {
        create();
        window->load();
    }

    // The titles of the windows the menus' commands open, each command run once.
    QSet<QString> menuWindowTitles()
    {
        QSet<QString> titles;
        // Dialogs without a title are left out.
        onModal = [&titles](QDialog &dialog) {
            if (!dialog.windowTitle().isEmpty())
                titles.insert(dialog.windowTitle());
        };
        for (QAction *action : menuCommands(*window))
            action->trigger();
        // The handler refers to the local set, so it must be gone before this function returns.
        onModal = nullptr;
        return titles;
    }

    // Needs the window to exist; gives null when no child has this type and name.
    template <typename T>
    T *find(const QString &name) const
    {
        return window->findChild<T *>(name);
    }
};
