#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

#include <QIODevice>

// Fixed-length records numbered from 1 on any random-access device. A record
// that was never written reads as zero bytes; writing beyond the end extends
// the device, filling any gap with zero bytes. A trailing partial record is
// never counted.
//
// Every write goes to the device in one piece and is flushed at once, so a
// failure shows in the call that caused it. A failed write leaves the device
// as it was: the bytes it overwrote are written back and a device it had
// extended is cut back to its size from before (as far as the device lets
// itself be restored; on a full disk overwriting existing bytes still works).
class RecordFile
{
public:
    RecordFile(QIODevice &device, int recordLength);

    int recordLength() const { return m_recordLength; }
    qint64 recordCount() const;

    // Reads record n (from 1). False when the device cannot be read; a record
    // beyond the end is not an error and yields zero bytes, and so does the
    // missing part of a trailing partial record.
    bool read(qint64 n, QByteArray &record) const;

    // Reads the whole records from `first` to the last one into `bytes`
    // (its memory is reused), in chunks, so that memory grows with what was
    // read, never with what the device says its size is. A trailing partial
    // record is left out. False when the device cannot be read.
    bool readFrom(qint64 first, QByteArray &bytes) const;

    // The whole records from `first` on, handed to `take` in order, at most
    // ChunkBytes at a time: `records` holds `count` records, the first of
    // them record `number`. `take` returns false to stop early. Memory stays
    // one chunk whatever the device's size. False when the device cannot be
    // read; a trailing partial record is never handed over.
    static constexpr qint64 ChunkBytes = 64 * 1024;
    using ChunkFn = std::function<bool(const char *records, qint64 count, qint64 number)>;
    bool forEachChunk(qint64 first, const ChunkFn &take) const;

    // Writes record n (from 1); the bytes are cut or zero-padded to the length.
    bool write(qint64 n, const QByteArray &record);

    // Writes consecutive records from `first`, the bytes zero-padded to whole
    // records, all or nothing.
    bool writeRecords(qint64 first, const QByteArray &records);

private:
    bool flush();
    void restore(qint64 at, const QByteArray &previous, qint64 sizeBefore);

    QIODevice &m_device;
    int m_recordLength;
};

// True when a device is open with `mode`. A device in memory not open yet is
// opened so; a file never is: files are opened by the play folder, with its
// checks, and never here by their name.
bool ensureOpen(QIODevice &device, QIODevice::OpenMode mode = QIODevice::ReadWrite);
// The words for a file handed over that the play folder did not open.
QString notOpenedProblem();

// Little-endian signed 16-bit integers inside a record.
qint16 int16At(const QByteArray &record, int offset);
void putInt16(QByteArray &record, int offset, qint16 value);
