#pragma once

#include <functional>

class HelpLauncher;
class Printer;
class Prompts;
class QDialog;
class RandomSource;
class SoundPlayer;

// What the windows need from outside the game: message boxes, sound, the
// printer, the help viewer, the random generator, a way to show a dialog
// modally and a way to end the program. main() hands in the real ones, tests
// hand in fakes. Every dialog that opens another dialog, plays a sound or
// prints receives this and shows dialogs only through `runModal`.
struct Services
{
    Prompts &prompts;
    SoundPlayer &sound;
    HelpLauncher &help;
    RandomSource &random;
    Printer &printer;
    std::function<void(QDialog &)> runModal;  // shows the dialog and returns when it is closed
    std::function<void()> endProgram;          // leaves the event loop
};

// The runModal the game uses: the dialog comes up above the window that
// opened it and runs its own event loop until closed.
void runDialogModally(QDialog &dialog);
