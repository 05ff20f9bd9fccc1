/*
 * Turns record numbers into byte offsets on a device and moves whole records there, with helpers
 * for the integers inside them. Positions come from the record number at each call, so calls may
 * come in any order.
 */
#include "platform/record_file.h"

#include <QIODevice>
#include <QtEndian>

RecordFile::RecordFile(QIODevice &device, int recordLength)
    : m_device(device), m_recordLength(recordLength)
{
}

qint64 RecordFile::recordCount() const
{
    return m_device.size() / m_recordLength;
}

bool RecordFile::read(qint64 n, QByteArray &record) const
{
    // Zeroed first, so a partial record at the end keeps zeros behind the bytes read.
    record = QByteArray(m_recordLength, '\0');
    if (n < 1 || !m_device.isReadable())
        return false;
    // With 45-byte records, record 3 starts at byte 90.
    const qint64 at = (n - 1) * m_recordLength;
    if (at >= m_device.size())
        return true;
    if (!m_device.seek(at))
        return false;
    const qint64 got = m_device.read(record.data(), m_recordLength);
    if (got < 0)
        return false;
    return true;
}

bool RecordFile::write(qint64 n, const QByteArray &record)
{
    if (n < 1 || !m_device.isWritable())
        return false;
    QByteArray bytes = record.left(m_recordLength);
    if (bytes.size() < m_recordLength)
        bytes.append(QByteArray(m_recordLength - bytes.size(), '\0'));
    const qint64 at = (n - 1) * m_recordLength;
    const qint64 size = m_device.size();
    if (at > size) {
        // Fill the gap ourselves: what a seek past the end leaves is unspecified.
        if (!m_device.seek(size))
            return false;
        // Writing 45-byte record 4 into a 50-byte file first puts 85 zeros at bytes 50 to 134.
        const QByteArray gap(at - size, '\0');
        if (m_device.write(gap) != gap.size())
            return false;
    }
    if (!m_device.seek(at))
        return false;
    return m_device.write(bytes) == bytes.size();
}

bool openRecordFile(QFile &file, const QString &name)
{
    file.setFileName(name);
    if (file.open(QIODevice::ReadWrite))
        return true;
    // A file opened this way can be read, but write() returns false on it.
    return file.open(QIODevice::ReadOnly);
}

qint16 int16At(const QByteArray &record, int offset)
{
    // The offset isn't checked: two bytes must lie within the record from there.
    return qFromLittleEndian<qint16>(record.constData() + offset);
}

void putInt16(QByteArray &record, int offset, qint16 value)
{
    qToLittleEndian<qint16>(value, record.data() + offset);
}
