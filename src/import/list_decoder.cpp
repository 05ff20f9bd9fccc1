/*
 * Decodes a text list in chunks once its encoding is chosen. prepare() has to run first: it looks
 * for a UTF-16 mark, otherwise sends the bytes through Utf8Check and settles on UTF-8 or Latin-1.
 * next() then reads on from the start, and m_decoder keeps its state between calls, so a character
 * split by a chunk boundary still comes out whole.
 */
#include "import/list_decoder.h"

#include <QIODevice>

namespace {

// Checks bytes for well-formed UTF-8 as they come: no overlong forms, no
// surrogates, nothing past U+10FFFF, and no character cut off at the end.
class Utf8Check
{
public:
    bool feed(const char *data, qint64 length)
    {
        for (qint64 i = 0; i < length && m_ok; ++i) {
            const auto byte = static_cast<unsigned char>(data[i]);
            if (byte >= 0x80 || m_pending != 0)
                take(byte);
        }
        return m_ok;
    }
    bool valid() const { return m_ok && m_pending == 0; }

private:
    // Carries a sequence across feed() calls. For E2 82 AC, start() stores 2 pending and the value
    // 0x02; the next bytes make it 0x82, then 0x20AC.
    void take(unsigned char byte)
    {
        if (m_pending == 0) {
            if (byte < 0x80)
                return;
            // C0 and C1 could begin only overlong forms, so two-byte leads start at C2.
            if (byte >= 0xC2 && byte <= 0xDF) {
                start(1, byte & 0x1F, 0x80);
            } else if (byte >= 0xE0 && byte <= 0xEF) {
                start(2, byte & 0x0F, 0x800);
            } else if (byte >= 0xF0 && byte <= 0xF4) {
                start(3, byte & 0x07, 0x10000);
            } else {
                m_ok = false;
            }
            return;
        }
        if ((byte & 0xC0) != 0x80) {
            m_ok = false;
            return;
        }
        m_value = (m_value << 6) | (byte & 0x3F);
        // Range checks wait for the last byte: E0 80 80 gives 0, below the least 0x800, and ED A0
        // 80 gives the surrogate 0xD800.
        if (--m_pending == 0)
            m_ok = m_value >= m_least && m_value <= 0x10FFFF && (m_value < 0xD800 || m_value > 0xDFFF);
    }
    void start(int pending, char32_t value, char32_t least)
    {
        m_pending = pending;
        m_value = value;
        m_least = least;
    }

    bool m_ok = true;
    int m_pending = 0;
    char32_t m_value = 0;
    char32_t m_least = 0;
};

} // namespace

ListDecoder::ListDecoder(QIODevice &device)
    : m_device(device)
{
}

bool ListDecoder::prepare()
{
    m_total = m_device.size();
    m_done = 0;
    const QByteArray start = m_device.peek(2);
    if (start == "\xFF\xFE" || start == "\xFE\xFF") {
        m_latin1 = false;
        m_decoder = QStringDecoder(start == "\xFF\xFE" ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return true;
    }
    Utf8Check check;
    QByteArray buffer(ChunkBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 got = m_device.read(buffer.data(), buffer.size());
        if (got < 0) {
            m_failed = true;
            return false;
        }
        // Stops at the first bad byte, since one is enough to rule out UTF-8.
        if (got == 0 || !check.feed(buffer.constData(), got))
            break;
    }
    m_latin1 = !check.valid();
    m_decoder = QStringDecoder(QStringDecoder::Utf8);
    if (!m_device.seek(0)) {
        m_failed = true;
        return false;
    }
    return true;
}

bool ListDecoder::next(QString &chunk)
{
    QByteArray bytes(ChunkBytes, Qt::Uninitialized);
    const qint64 got = m_device.read(bytes.data(), bytes.size());
    if (got < 0) {
        m_failed = true;
        return false;
    }
    if (got == 0)
        return false;
    // The buffer is uninitialized past what was read.
    bytes.truncate(got);
    m_done += got;
    // The decoders drop a byte-order mark at the start of the file themselves.
    chunk = m_latin1 ? QString::fromLatin1(bytes) : m_decoder(bytes);
    return true;
}
