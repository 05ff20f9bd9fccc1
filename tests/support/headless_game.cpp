/*
 * Runs the built program in a separate process with a controlled environment and collects its
 * output.
 */
#include "headless_game.h"

#include <QProcess>
#include <QProcessEnvironment>

HeadlessRun runHeadless(const QString &program, const QStringList &arguments, const QString &home)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These would otherwise be inherited from whoever runs the tests and change the outcome from
    // one machine to another.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QUIBBETS_PLAY_DIR", "XDG_DATA_HOME"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("HOME"), home);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home);
    process.start(program, arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        // Waits for the killed process to end, so that its exit status is known below and yields
        // -1.
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}
