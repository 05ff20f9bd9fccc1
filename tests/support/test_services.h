#pragma once

#include "fake_printer.h"
#include "fake_prompts.h"
#include "fakes.h"
#include "ui/services/services.h"

#include <QDialog>
#include <QStringList>

#include <functional>

// Every outside service faked. Modal dialogs are not run: each is recorded by
// its object name and handed to `onModal`, which may act on it as a player would.
struct TestServices
{
    FakePrompts prompts;
    FakeSoundPlayer sound;
    FakeHelpLauncher help;
    ScriptedRandom random;
    FakePrinter printer;
    QStringList modals;
    std::function<void(QDialog &)> onModal;
    int endRequests = 0;
    Services services{prompts, sound, help, random, printer,
                      [this](QDialog &dialog) {
                          modals.append(dialog.objectName());
                          if (onModal)
                              onModal(dialog);
                      },
                      [this] { ++endRequests; }};

    TestServices() = default;
    TestServices(const TestServices &) = delete;
    TestServices &operator=(const TestServices &) = delete;
};
