#include "platform/process_help_launcher.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
constexpr char HelpResource[] = ":/help/index.html";
constexpr char HelpFileName[] = "quibbets-help.html";
} // namespace

QString ProcessHelpLauncher::helpDirectory()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return QDir(base).filePath(QStringLiteral("help"));
}

QString ProcessHelpLauncher::writeHelpPage(const QString &directory)
{
    QFile page{QLatin1String(HelpResource)};
    if (!page.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = page.readAll();
    if (!QDir().mkpath(directory))
        return {};
    const QString path = QDir(directory).filePath(QLatin1String(HelpFileName));
    // Written whole and then swapped in, so a browser never sees half a page.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        return {};
    return path;
}

bool ProcessHelpLauncher::showIndex()
{
#ifdef Q_OS_WIN
    return QProcess::startDetached(QStringLiteral("winhelp.exe"), {QStringLiteral("quibbets.hlp")});
#else
    const QString path = writeHelpPage(helpDirectory());
    if (path.isEmpty())
        return false;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
#endif
}

void ProcessHelpLauncher::quit()
{
#ifdef Q_OS_WIN
    // Asks the help viewer to close; when it is not open, nothing happens.
    WinHelpW(GetActiveWindow(), L"", HELP_QUIT, 0);
#else
    // Off Windows the page opens in the user's own browser, which is not ours
    // to close: nothing to do.
#endif
}
