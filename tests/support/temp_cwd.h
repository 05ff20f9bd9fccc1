#pragma once

#include "platform/game_folder.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>

// A fresh temporary play folder for the lifetime of the object. The game
// itself never looks at the working folder; the folder is also made the
// working folder so that a test can name its files briefly.
class TempCwd
{
public:
    TempCwd();
    ~TempCwd();
    TempCwd(const TempCwd &) = delete;
    TempCwd &operator=(const TempCwd &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // The play folder over the directory.
    GameFolder folder() const { return GameFolder(m_dir.path()); }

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
