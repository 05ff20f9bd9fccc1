#pragma once

#include <QString>
#include <QStringList>

// What one run of the built game printed and how it ended.
struct HeadlessRun
{
    int exitCode = -1;  // -1 when the program crashed or had to be killed
    QString out;
    QString err;
};

// Runs `program` with `arguments` as a player runs it from a terminal without
// a display: no display variables, no play folder from the environment, and
// `home` as its home and working folder. A run that hangs is killed after 20 s.
HeadlessRun runHeadless(const QString &program, const QStringList &arguments, const QString &home);
