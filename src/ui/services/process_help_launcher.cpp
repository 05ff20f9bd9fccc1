#include "ui/services/process_help_launcher.h"

#include "ui/widgets/help_window.h"
#include "core/files/game_folder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace {
constexpr char HelpFileName[] = "quibbets-help.html";
// A viewer that fails within this time could not show the page; one that ends
// later was shown and closed again.
constexpr int GiveUpMs = 20000;
} // namespace

ProcessHelpLauncher::ProcessHelpLauncher(QString viewer, QString language)
    : m_viewer(std::move(viewer)), m_language(std::move(language))
{
}

ProcessHelpLauncher::~ProcessHelpLauncher()
{
    // Deleting a QProcess kills its program, and the page the player is
    // reading should outlive the game: viewers still running are let go.
    for (QProcess *process : m_running)
        process->disconnect();
}

QString ProcessHelpLauncher::helpDirectory()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("help"));
}

QString ProcessHelpLauncher::writeHelpPage(const QString &directory, const QString &language)
{
    QFile page{HelpWindow::pagePath(language.isEmpty() ? HelpWindow::spokenLanguage() : language)};
    if (!page.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = page.readAll();
    if (!QDir().mkpath(directory))
        return {};
    const QString path = QDir(directory).filePath(QLatin1String(HelpFileName));
    // Written whole and then swapped in, so a browser never sees half a page.
    if (!GameFolder(directory).replace(QLatin1String(HelpFileName), FileKind::Printout, text))
        return {};
    return path;
}

bool ProcessHelpLauncher::showIndex()
{
    const QString path = writeHelpPage(helpDirectory(), language());
    if (path.isEmpty()) {
        showOwnWindow();
        return true;
    }
    auto *process = new QProcess;
    process->setProgram(m_viewer);
    process->setArguments({path});
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted(5000)) {
        delete process;
        showOwnWindow();
        return true;
    }
    m_running.push_back(process);
    const QDeadlineTimer giveUp(GiveUpMs);
    QObject::connect(process, &QProcess::finished, process,
                     [this, process, giveUp](int exitCode, QProcess::ExitStatus status) {
                         m_running.erase(std::remove(m_running.begin(), m_running.end(), process), m_running.end());
                         process->deleteLater();
                         // xdg-open says so when it finds nothing to open the page with
                         if ((status != QProcess::NormalExit || exitCode != 0) && !giveUp.hasExpired())
                             showOwnWindow();
                     });
    return true;
}

QString ProcessHelpLauncher::language() const
{
    return m_language.isEmpty() ? HelpWindow::spokenLanguage() : m_language;
}

void ProcessHelpLauncher::showOwnWindow()
{
    if (!m_window)
        m_window = std::make_unique<HelpWindow>(language());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void ProcessHelpLauncher::quit()
{
    // A browser the page opened in is the user's own and not ours to close;
    // our own help window is.
    if (m_window)
        m_window->close();
}
