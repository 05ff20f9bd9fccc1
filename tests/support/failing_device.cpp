#include "failing_device.h"

#include <algorithm>

FailingDevice::FailingDevice(const QString &name) : QFile(name) {}

void FailingDevice::failAtByte(qint64 n, After after)
{
    m_failAt = n;
    m_after = after;
}

bool FailingDevice::open(OpenMode mode)
{
    if (m_failOpen) {
        setErrorString(QStringLiteral("open refused"));
        return false;
    }
    if (m_keepBuffer)
        return QFile::open(mode);
    return QFile::open(mode | QIODevice::Unbuffered);
}

qint64 FailingDevice::writeData(const char *data, qint64 length)
{
    if (m_keepBuffer)
        return QFile::writeData(data, length);
    if (m_failed && m_after == After::KeepFailing)
        return -1;
    qint64 allowed = length;
    bool fails = false;
    bool faultStruck = false;
    if (!m_failed && m_failAt >= 0 && m_written + length > m_failAt) {
        // A passing fault is a short write; a lasting one fails the call
        // whole, as nothing short of a journal could undo a half-overwritten
        // record that can no longer be written.
        allowed = m_after == After::Recover ? m_failAt - m_written : 0;
        fails = true;
        faultStruck = true;
    }
    if (m_capacity >= 0) {
        // Overwriting bytes the file already holds takes no room.
        const qint64 fits = std::max<qint64>(0, std::max(m_capacity, size()) - pos());
        if (allowed > fits) {
            allowed = fits;
            fails = true;
        }
    }
    qint64 done = 0;
    if (allowed > 0) {
        done = QFile::writeData(data, allowed);
        if (done < 0)
            return done;
    }
    m_written += done;
    if (fails) {
        // A full disk is no lasting fault: bytes the file holds can still be
        // written over.
        if (faultStruck)
            m_failed = true;
        return done > 0 ? done : -1;
    }
    return done;
}
