#pragma once

#include "core/files/game_folder.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>

// A fresh temporary play folder for the lifetime of the object. The working
// folder is left alone: a test names the folder's files through filePath or
// the folder object, so a file the game opens by a relative name is not
// found and the test fails.
class TempPlayFolder
{
public:
    TempPlayFolder() = default;
    TempPlayFolder(const TempPlayFolder &) = delete;
    TempPlayFolder &operator=(const TempPlayFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // The play folder over the directory.
    GameFolder folder() const { return GameFolder(m_dir.path()); }

private:
    QTemporaryDir m_dir;
};

// Whole-file helpers for byte-exact checks, by absolute path only: a relative
// one fails the test rather than reach the working folder.
QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// 16-bit little-endian integers, as the record files hold them.
QByteArray int16Bytes(std::initializer_list<qint16> values);
// A fixture file from tests/data.
QString fixturePath(const QString &name);
