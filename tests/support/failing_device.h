#pragma once

#include <QFile>

// A real file that fails when told to: on open, at a given byte of writing,
// or when it would grow past a capacity (a full disk). Unbuffered unless
// told otherwise, so every write reaches the file, and the file as the game
// would find it next time can be read back by name.
class FailingDevice : public QFile
{
    Q_OBJECT

public:
    enum class After { KeepFailing, Recover };

    explicit FailingDevice(const QString &name);

    void failOnOpen() { m_failOpen = true; }
    // The write that reaches byte n (counted from 0 over every byte written
    // since the device was made) fails. A fault that clears writes the bytes
    // before n first (a short write) and lets later writes through; a lasting
    // fault writes nothing of that call nor of any later one.
    void failAtByte(qint64 n, After after = After::KeepFailing);
    // The file cannot grow past `bytes`: a write writes what fits and fails.
    void setCapacity(qint64 bytes) { m_capacity = bytes; }
    // Opens buffered when the writer asks for it, to see what a buffer does
    // with bytes the disk refused (the faults above then do not apply).
    void keepBuffer() { m_keepBuffer = true; }

    qint64 bytesWritten() const { return m_written; }
    bool failed() const { return m_failed; }

    bool open(OpenMode mode) override;

protected:
    qint64 writeData(const char *data, qint64 length) override;

private:
    bool m_failOpen = false;
    bool m_keepBuffer = false;
    qint64 m_failAt = -1;
    After m_after = After::KeepFailing;
    qint64 m_capacity = -1;
    qint64 m_written = 0;
    bool m_failed = false;
};
