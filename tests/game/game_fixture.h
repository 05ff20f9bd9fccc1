#pragma once

#include "fake_prompts.h"
#include "fakes.h"
#include "game/game_state.h"
#include "game/main_window.h"
#include "temp_cwd.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

// A main window in a fresh temporary directory, with every outside service
// faked. Modal dialogs are not run: each is recorded by its object name and
// handed to `onModal`, which may act on it as a player would.
struct GameFixture
{
    TempCwd cwd;
    GameState state;
    FakePrompts prompts;
    FakeSoundPlayer sound;
    FakeHelpLauncher help;
    ScriptedRandom random;
    QStringList modals;
    std::function<void(QDialog &)> onModal;
    int endRequests = 0;
    std::unique_ptr<MainWindow> window;

    void create()
    {
        window = std::make_unique<MainWindow>(
            state, GameServices{prompts, sound, help, random,
                                [this](QDialog &dialog) {
                                    modals.append(dialog.objectName());
                                    if (onModal)
                                        onModal(dialog);
                                },
                                [this] { ++endRequests; }});
    }

    void start()
    {
        create();
        window->load();
    }

    template <typename T>
    T *find(const QString &name) const
    {
        return window->findChild<T *>(name);
    }
};
