/*
 * Reads and writes whole test files, refusing relative paths so that nothing depends on the
 * working folder.
 */
#include "temp_play_folder.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Marks the test as failed but does not end it; callers must act on the answer.
bool absolute(const QString &path)
{
    if (QDir::isAbsolutePath(path))
        return true;
    QTest::qFail(qPrintable(QStringLiteral("\"%1\" is not an absolute path").arg(path)), __FILE__, __LINE__);
    return false;
}

} // namespace

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // The path is checked first, so a relative one is never opened. A file that cannot be opened
    // reads as empty.
    if (!absolute(path) || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (absolute(path) && file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QString fixturePath(const QString &name)
{
    return QStringLiteral(QUIBBETS_TEST_DATA "/") + name;
}

QByteArray int16Bytes(std::initializer_list<qint16> values)
{
    QByteArray bytes;
    for (qint16 v : values) {
        bytes.append(char(v & 0xff));
        bytes.append(char((v >> 8) & 0xff));
    }
    return bytes;
}
