#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// The process's peak memory, for tests that check a reader's memory follows
// its work and not the file's size (Linux /proc).
namespace PeakMemory {

// The peak since the last reset, in kilobytes; -1 when it cannot be read.
inline qint64 kilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Starts counting the peak afresh from what the process holds now.
inline bool reset()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace PeakMemory
