#pragma once

#include <QString>

// A tiny tmpfs mounted over a folder for as long as the object lives, to
// try writes on a real full or read-only disk. Needs root; `mounted()`
// tells whether the mount worked.
class TmpfsMount
{
public:
    TmpfsMount(const QString &folder, const QString &size);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool mounted() const { return m_mounted; }
    // Makes the mounted disk read-only; false when that fails.
    bool makeReadOnly();

private:
    QString m_folder;
    bool m_mounted = false;
};

// Writes blocks to the file at `path` until the disk takes no more; the bytes written.
qint64 fillDisk(const QString &path);
