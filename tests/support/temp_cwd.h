#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>

// Makes a fresh temporary directory the current directory for the lifetime of
// the object, since the game keeps its files in the current directory.
class TempCwd
{
public:
    TempCwd();
    ~TempCwd();
    TempCwd(const TempCwd &) = delete;
    TempCwd &operator=(const TempCwd &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Whole-file helpers for byte-exact checks.
QByteArray readBytes(const QString &name);
void writeBytes(const QString &name, const QByteArray &bytes);
// 16-bit little-endian integers, as the record files hold them.
QByteArray int16Bytes(std::initializer_list<qint16> values);
// A fixture file from tests/data.
QString fixturePath(const QString &name);
