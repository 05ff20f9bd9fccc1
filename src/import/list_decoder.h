#pragma once

#include <QString>
#include <QStringDecoder>

class QIODevice;

// Reads a text list a bounded chunk at a time as characters: UTF-8 when the
// whole file is valid UTF-8 (a byte-order mark is dropped), Latin-1 when it
// is not, as older lists written on Windows often are. Choosing takes one
// pass over the file first. A file that starts with a UTF-16 byte-order mark
// (a Windows editor's "Unicode") is read as UTF-16.
class ListDecoder
{
public:
    explicit ListDecoder(QIODevice &device);

    // Looks through the file to choose the encoding and goes back to its
    // start; false when the file cannot be read.
    bool prepare();

    // The next chunk of characters; false at the end or on a read failure.
    bool next(QString &chunk);
    bool failed() const { return m_failed; }
    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }

    static constexpr qint64 ChunkBytes = 64 * 1024;

private:
    QIODevice &m_device;
    QStringDecoder m_decoder;
    bool m_latin1 = false;
    bool m_failed = false;
    qint64 m_done = 0;
    qint64 m_total = 0;
};
