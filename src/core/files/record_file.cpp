/*
 * Keeps fixed-length records, numbered from 1, in a QIODevice: record n starts at byte (n - 1) *
 * record length. Single reads treat whatever lies past the end as zeros, while chunked reads hand
 * out only whole records that are there. Both kinds of write end in writeRecords, which flushes,
 * saves the bytes it will overwrite, writes, and calls restore on failure. Reads and writes share
 * the device's position, so each seeks first.
 */
#include "core/files/record_file.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>

// The device is held by reference and must outlive this object. The record length must be above
// zero, since sizes are divided by it.
RecordFile::RecordFile(QIODevice &device, int recordLength)
    : m_device(device), m_recordLength(recordLength)
{
}

qint64 RecordFile::recordCount() const
{
    // A trailing partial record is not counted: 250 bytes at length 100 give 2, though read(3)
    // still returns the last 50 bytes padded with zeros.
    return m_device.size() / m_recordLength;
}

bool RecordFile::read(qint64 n, QByteArray &record) const
{
    record = QByteArray(m_recordLength, '\0');
    if (n < 1 || !m_device.isReadable())
        return false;
    const qint64 at = (n - 1) * m_recordLength;
    // Success with a blank record, so true does not tell that the record exists.
    if (at >= m_device.size())
        return true;
    if (!m_device.seek(at))
        return false;
    qint64 got = 0;
    while (got < m_recordLength) {
        const qint64 part = m_device.read(record.data() + got, m_recordLength - got);
        if (part < 0)
            return false;
        if (part == 0)
            break;  // a trailing partial record: the rest stays zero
        got += part;
    }
    return true;
}

bool RecordFile::readFrom(qint64 first, QByteArray &bytes) const
{
    bytes.resize(0);
    const bool ok = forEachChunk(first, [this, &bytes](const char *records, qint64 count, qint64) {
        bytes.append(records, count * m_recordLength);
        return true;
    });
    // A failure part way drops the chunks already gathered, so the caller never gets a cut list.
    if (!ok)
        bytes.resize(0);
    return ok;
}

// `take` may stop the walk by returning false, which still counts as success; false from here
// means a bad start or a failed read. The bytes it is given are overwritten by the next read, so
// it must copy what it keeps.
bool RecordFile::forEachChunk(qint64 first, const ChunkFn &take) const
{
    if (first < 1 || !m_device.isReadable())
        return false;
    if (!m_device.seek((first - 1) * m_recordLength))
        return m_device.size() <= (first - 1) * m_recordLength;
    // Whole records per chunk, at least one.
    const qint64 perChunk = std::max<qint64>(1, ChunkBytes / m_recordLength);
    QByteArray chunk(perChunk * m_recordLength, Qt::Uninitialized);
    qint64 number = first;
    qint64 held = 0;  // bytes of a partial record carried to the next read
    for (;;) {
        const qint64 part = m_device.read(chunk.data() + held, chunk.size() - held);
        if (part < 0)
            return false;
        held += part;
        const qint64 whole = held / m_recordLength;
        // Short reads gather until the buffer is full or the data ends. With length 100, a
        // 300-byte buffer and 450 bytes, `take` gets 3 records from number 1, then 1 record from
        // number 4; the last 50 bytes are dropped.
        if (part == 0 || held == chunk.size()) {
            if (whole > 0 && !take(chunk.constData(), whole, number))
                return true;
            number += whole;
            const qint64 rest = held - whole * m_recordLength;
            std::memmove(chunk.data(), chunk.constData() + whole * m_recordLength, static_cast<size_t>(rest));
            held = rest;
        }
        if (part == 0)
            return true;  // the end; a trailing partial record stays unread
    }
}

bool RecordFile::write(qint64 n, const QByteArray &record)
{
    // Cutting a long record keeps it from spilling into the next one; a short one is padded below.
    return writeRecords(n, record.left(m_recordLength));
}

bool RecordFile::writeRecords(qint64 first, const QByteArray &records)
{
    if (first < 1 || !m_device.isWritable())
        return false;
    // Rounds up to whole records: 250 bytes at length 100 become 3 records with 50 zeros added.
    // Empty input writes one blank record.
    const qint64 whole = std::max<qint64>(1, (records.size() + m_recordLength - 1) / m_recordLength);
    QByteArray bytes = records;
    bytes.append(QByteArray(whole * m_recordLength - records.size(), '\0'));

    // The size before this write, taken while the device is known to be in
    // step with the disk: nothing below writes before the gap it measures.
    if (!flush())
        return false;
    const qint64 sizeBefore = m_device.size();
    const qint64 at = (first - 1) * m_recordLength;
    qint64 from = at;
    if (at > sizeBefore) {
        // Fill the gap ourselves, in the same write as the records: what a
        // seek past the end leaves is unspecified.
        bytes.prepend(QByteArray(at - sizeBefore, '\0'));
        // With length 100, 150 bytes on disk and first = 4, the write starts at 150 with 150
        // zeros, completing record 2 and blanking record 3.
        from = sizeBefore;
    }

    // What this write overwrites, to put back should it fail half way.
    QByteArray previous;
    // Only bytes that already exist need saving: writing 100 bytes at 200 into a 250-byte file
    // saves 50. An append or a filled gap gives 0, so it needs no readable device.
    const qint64 overlap = std::min<qint64>(from + bytes.size(), sizeBefore) - from;
    if (overlap > 0) {
        if (!m_device.isReadable() || !m_device.seek(from))
            return false;
        previous = m_device.read(overlap);
        if (previous.size() != overlap)
            return false;
    }

    if (!m_device.seek(from)) {
        restore(from, {}, sizeBefore);
        return false;
    }
    // The flush is part of the write, because buffered bytes can still fail on their way to the
    // disk.
    if (m_device.write(bytes) != bytes.size() || !flush()) {
        restore(from, previous, sizeBefore);
        return false;
    }
    return true;
}

bool RecordFile::flush()
{
    auto *file = qobject_cast<QFileDevice *>(&m_device);
    if (!file)
        return true;
    if (!file->flush())
        return false;
    // An error still recorded on the file counts as failure even when the flush itself succeeds.
    return file->error() == QFileDevice::NoError;
}

// Puts the old bytes back, then cuts off what the write added; only file devices can be cut. The
// error is cleared first so the repair can run, and again at the end so that it does not make the
// next write's opening flush fail.
void RecordFile::restore(qint64 at, const QByteArray &previous, qint64 sizeBefore)
{
    auto *file = qobject_cast<QFileDevice *>(&m_device);
    if (file)
        file->unsetError();
    if (!previous.isEmpty() && m_device.seek(at))
        m_device.write(previous);
    flush();
    if (file && file->size() > sizeBefore)
        file->resize(sizeBefore);
    if (file)
        file->unsetError();
}

bool ensureOpen(QIODevice &device, QIODevice::OpenMode mode)
{
    if (device.isOpen())
        return (device.openMode() & mode) == mode;
    // A closed file is refused here, since GameFolder does the opening with its checks; other
    // devices, such as a memory buffer, are opened on the spot.
    if (qobject_cast<QFileDevice *>(&device))
        return false;
    return device.open(mode);
}

QString notOpenedProblem()
{
    return QCoreApplication::translate("RecordFile",
                                       "The game did not open it through its folder, so it leaves it alone.");
}

// Both bytes, offset and offset + 1, must lie inside the record. The low byte comes first on every
// platform: 02 01 reads as 258.
qint16 int16At(const QByteArray &record, int offset)
{
    return qFromLittleEndian<qint16>(record.constData() + offset);
}

void putInt16(QByteArray &record, int offset, qint16 value)
{
    qToLittleEndian<qint16>(value, record.data() + offset);
}
