/*
 * Moves the whole process into a temporary folder and back, and reads and writes whole files
 * there.
 */
#include "temp_cwd.h"

#include <QDir>
#include <QFile>

TempCwd::TempCwd() : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

// This body runs before m_dir is destroyed, so the process has left the folder by the time it is
// removed.
TempCwd::~TempCwd()
{
    QDir::setCurrent(m_previous);
}

QByteArray readBytes(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QString fixturePath(const QString &name)
{
    return QStringLiteral(QUIBBETS_TEST_DATA "/") + name;
}

QByteArray int16Bytes(std::initializer_list<qint16> values)
{
    // Low byte first: 258 becomes 02 01.
    QByteArray bytes;
    for (qint16 v : values) {
        bytes.append(char(v & 0xff));
        bytes.append(char((v >> 8) & 0xff));
    }
    return bytes;
}
