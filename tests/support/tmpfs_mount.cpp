#include "tmpfs_mount.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // A test that stopped half way may still stand on the disk.
    if (QDir::currentPath().startsWith(m_folder))
        QDir::setCurrent(QFileInfo(m_folder).path());
    QProcess::execute(QStringLiteral("umount"), {m_folder});
}

bool TmpfsMount::makeReadOnly()
{
    return m_mounted && QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", m_folder}) == 0;
}

qint64 fillDisk(const QString &name)
{
    QFile filler(name);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 0;
    const QByteArray block(1024, 'f');
    qint64 total = 0;
    for (qint64 n; (n = filler.write(block)) > 0;)
        total += n;
    return total;
}
