#pragma once

#include "platform/help_launcher.h"

#include <QString>

// Opens the game's help: the Windows help viewer on Windows, elsewhere our
// own help page in the desktop's browser. Never goes through a shell.
class ProcessHelpLauncher : public HelpLauncher
{
public:
    bool showIndex() override;
    void quit() override;

    // Copies the built-in help page into directory (created when missing) and
    // returns the file written, or an empty string when it could not be written.
    static QString writeHelpPage(const QString &directory);
    // Where showIndex() puts the page: a per-user cache folder.
    static QString helpDirectory();
};
