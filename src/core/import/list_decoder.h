#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

class QIODevice;

// Reads a text list a bounded chunk at a time as characters: UTF-8 when the
// whole file is valid UTF-8 (a byte-order mark is dropped); otherwise line by
// line, each line UTF-8 where it is valid UTF-8 and Latin-1 where it is not,
// as older lists written on Windows often are, so that a list put together
// from both never turns its UTF-8 lines into nonsense. Choosing takes one
// pass over the file first. A file that starts with a UTF-16 byte-order mark
// (a Windows editor's "Unicode") is read as UTF-16; one whose bytes show
// UTF-16 without the mark (every other byte nought) is not read at all.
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
    // After prepare(): the file looks like UTF-16 text without its mark.
    bool utf16WithoutMark() const { return m_utf16WithoutMark; }
    // What to tell the player of such a file.
    static QString utf16WithoutMarkProblem();
    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }

    static constexpr qint64 ChunkBytes = 64 * 1024;

private:
    QIODevice &m_device;
    QStringDecoder m_decoder;
    bool m_byLine = false;        // lines of UTF-8 and lines of Latin-1
    QByteArray m_partLine;        // by line: the bytes of a line not yet ended
    bool m_utf16WithoutMark = false;
    bool m_failed = false;
    qint64 m_done = 0;
    qint64 m_total = 0;
};
