/*
 * Drives the system's own mount and umount programs, so that writes can meet a real disk; their
 * exit codes are the only sign of success.
 */
#include "tmpfs_mount.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>

TmpfsMount::TmpfsMount(const QString &folder, const QString &size) : m_folder(QDir(folder).absolutePath())
{
    m_mounted = QProcess::execute(QStringLiteral("mount"),
                                  {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", m_folder}) == 0;
}

TmpfsMount::~TmpfsMount()
{
    if (!m_mounted)
        return;
    QProcess::execute(QStringLiteral("umount"), {m_folder});
}

bool TmpfsMount::makeReadOnly()
{
    return m_mounted && QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", m_folder}) == 0;
}

qint64 fillDisk(const QString &path)
{
    QFile filler(path);
    // Unbuffered, so that a full disk shows in the result of write() itself, not at a later flush.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 0;
    const QByteArray block(1024, 'f');
    qint64 total = 0;
    for (qint64 n; (n = filler.write(block)) > 0;)
        total += n;
    return total;
}
