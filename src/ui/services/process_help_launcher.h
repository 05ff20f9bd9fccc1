#pragma once

#include "core/seams/help_launcher.h"

#include <QString>

#include <memory>
#include <vector>

class HelpWindow;
class QProcess;

// Opens the game's help: the Windows help viewer on Windows, elsewhere our
// own help page in the desktop's viewer (xdg-open). When that viewer cannot be
// started, or gives up at once, the page opens in a help window of our own.
// The page is the one written in the language the game speaks, English when
// it has none in that language. Never goes through a shell.
class ProcessHelpLauncher : public HelpLauncher
{
public:
    // `language` is the help page's ("de", "fr", ...); when empty, the
    // language the game speaks when the help is asked for.
    explicit ProcessHelpLauncher(QString viewer = QStringLiteral("xdg-open"), QString language = QString());
    ~ProcessHelpLauncher() override;
    ProcessHelpLauncher(const ProcessHelpLauncher &) = delete;
    ProcessHelpLauncher &operator=(const ProcessHelpLauncher &) = delete;

    bool showIndex() override;
    void quit() override;

    // Our own help window, once it has been needed; null before.
    HelpWindow *ownWindow() const { return m_window.get(); }
    // Viewers started and not finished yet.
    int runningViewers() const { return static_cast<int>(m_running.size()); }

    // Copies the built-in help page of `language` (when empty, of the language
    // the game speaks) into directory (created when missing) and returns the
    // file written, or an empty string when it could not be written.
    static QString writeHelpPage(const QString &directory, const QString &language = QString());
    // Where showIndex() puts the page: a per-user cache folder.
    static QString helpDirectory();

private:
    void showOwnWindow();
    QString language() const;

    QString m_viewer;
    QString m_language;
    std::unique_ptr<HelpWindow> m_window;
    std::vector<QProcess *> m_running;
};
