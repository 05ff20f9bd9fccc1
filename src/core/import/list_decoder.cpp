#include "core/import/list_decoder.h"

#include <QCoreApplication>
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
    void take(unsigned char byte)
    {
        if (m_pending == 0) {
            if (byte < 0x80)
                return;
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

bool validUtf8(const char *data, qint64 length)
{
    Utf8Check check;
    return check.feed(data, length) && check.valid();
}

// One line's bytes as characters: UTF-8 when they are, Latin-1 otherwise.
QString decodeLine(const char *data, qint64 length)
{
    return validUtf8(data, length) ? QString::fromUtf8(data, length) : QString::fromLatin1(data, length);
}

// Text of UTF-16 without its mark: among the first bytes, nearly every
// other one is nought (the high half of a Latin letter), the rest are not.
bool looksLikeUtf16(const QByteArray &start)
{
    const qsizetype pairs = start.size() / 2;
    if (pairs < 2)
        return false;
    qsizetype evenNoughts = 0;
    qsizetype oddNoughts = 0;
    for (qsizetype i = 0; i + 1 < start.size(); i += 2) {
        evenNoughts += start[i] == '\0';
        oddNoughts += start[i + 1] == '\0';
    }
    const auto most = [pairs](qsizetype count) { return count * 4 >= pairs * 3; };
    const auto few = [pairs](qsizetype count) { return count * 4 < pairs; };
    return (most(evenNoughts) && few(oddNoughts)) || (most(oddNoughts) && few(evenNoughts));
}

} // namespace

QString ListDecoder::utf16WithoutMarkProblem()
{
    return QCoreApplication::translate("ListDecoder",
                                       "It looks like UTF-16 text without a byte-order mark, which the game cannot "
                                       "read. Save it as UTF-8 and import it again.");
}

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
        m_byLine = false;
        m_decoder = QStringDecoder(start == "\xFF\xFE" ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        return true;
    }
    m_utf16WithoutMark = looksLikeUtf16(m_device.peek(256));
    Utf8Check check;
    QByteArray buffer(ChunkBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 got = m_device.read(buffer.data(), buffer.size());
        if (got < 0) {
            m_failed = true;
            return false;
        }
        if (got == 0 || !check.feed(buffer.constData(), got))
            break;
    }
    m_byLine = !check.valid();
    m_partLine.clear();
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
    if (got == 0) {
        if (!m_byLine || m_partLine.isEmpty())
            return false;
        // The last line, without its line end.
        chunk = decodeLine(m_partLine.constData(), m_partLine.size());
        m_partLine.clear();
        return true;
    }
    bytes.truncate(got);
    m_done += got;
    if (!m_byLine) {
        // The decoders drop a byte-order mark at the start of the file themselves.
        chunk = m_decoder(bytes);
        return true;
    }
    // Whole lines are decoded, each as what it is; the part of a line still
    // going on waits for the rest of it (a line is no longer than the list).
    chunk.clear();
    qsizetype start = 0;
    if (m_done == got && bytes.startsWith("\xEF\xBB\xBF"))
        start = 3;
    for (qsizetype end = bytes.indexOf('\n', start); end >= 0; end = bytes.indexOf('\n', start)) {
        if (m_partLine.isEmpty()) {
            chunk += decodeLine(bytes.constData() + start, end + 1 - start);
        } else {
            m_partLine.append(bytes.constData() + start, end + 1 - start);
            chunk += decodeLine(m_partLine.constData(), m_partLine.size());
            m_partLine.clear();
        }
        start = end + 1;
    }
    m_partLine.append(bytes.constData() + start, bytes.size() - start);
    return true;
}
