#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

class QIODevice;

// Fixed-length records numbered from 1 on any random-access device. A record
// that was never written reads as zero bytes; writing beyond the end extends
// the device, filling any gap with zero bytes. A trailing partial record is
// never counted.
class RecordFile
{
public:
    RecordFile(QIODevice &device, int recordLength);

    int recordLength() const { return m_recordLength; }
    qint64 recordCount() const;

    // Reads record n (from 1). False when the device cannot be read; a record
    // beyond the end is not an error and yields zero bytes.
    bool read(qint64 n, QByteArray &record) const;
    // Writes record n (from 1); the bytes are cut or zero-padded to the length.
    bool write(qint64 n, const QByteArray &record);

private:
    QIODevice &m_device;
    int m_recordLength;
};

// Opens a file by name for reading and writing, creating it empty when it
// does not exist, as every record file of the game is opened.
bool openRecordFile(QFile &file, const QString &name);

// Little-endian signed 16-bit integers inside a record.
qint16 int16At(const QByteArray &record, int offset);
void putInt16(QByteArray &record, int offset, qint16 value);
