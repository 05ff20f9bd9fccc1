#pragma once

// Starts the help viewer without waiting for it, and asks it to close.
class HelpLauncher
{
public:
    virtual ~HelpLauncher() = default;
    // False when no viewer could be started.
    virtual bool showIndex() = 0;
    virtual void quit() = 0;
};
