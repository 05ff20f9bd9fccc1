#pragma once

// Shared by the fuzz targets: a scratch directory on a memory file system as
// the current directory (the game's files live there), whole-file helpers and
// a check that stops the run with a message.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

namespace Fuzz {

// A fresh directory under /dev/shm (or the temporary directory), made once
// for the whole run; the working folder is left alone.
inline const QString &scratchDirectory()
{
    static const QString made = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        std::string path = (base + QStringLiteral("/quibbets-fuzz-XXXXXX")).toStdString();
        if (!mkdtemp(path.data())) {
            std::perror("scratch directory");
            std::abort();
        }
        return QString::fromStdString(path);
    }();
    return made;
}

inline void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

inline QByteArray readFile(const QString &name)
{
    QFile file(name);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

inline QByteArray bytesOf(const std::string &s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace Fuzz
