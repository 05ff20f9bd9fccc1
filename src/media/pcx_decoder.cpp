/*
 * Decodes a PCX picture into 32-bit pixels with alpha in the top byte. decodePcx() reads the
 * header, readHeader() checks it and picks a Kind, and decodeRandomAccess() does the rest; a
 * stream is taken into memory first, because the palette at the end is needed before the first
 * line. Bytes then pass from ChunkSource through LineDecoder into a line buffer, which is turned
 * into one row of pixels at a time. A failure at any step gives a fresh PcxPicture with only its
 * error set, never a partly decoded one.
 */
#include "media/pcx_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int HeaderSize = 128;
constexpr int TrailerSize = 1 + 256 * 3; // 0x0C, then 256 RGB triples
constexpr quint8 TrailerMarker = 0x0C;
constexpr int ChunkSize = 64 * 1024;

quint16 le16(const uchar *p)
{
    // Low byte first: 0x40, 0x01 gives 320.
    return static_cast<quint16>(p[0] | (p[1] << 8));
}

quint32 opaque(quint8 r, quint8 g, quint8 b)
{
    return 0xFF000000u | (quint32(r) << 16) | (quint32(g) << 8) | b;
}

// How a decoded line becomes pixels: Planar takes one bit from each plane, Packed4 has two pixels
// to a byte, Indexed8 looks each byte up in the trailer's palette, and Rgb has a run of bytes for
// each colour, with alpha as a fourth.
enum class Kind { Planar, Packed4, Indexed8, Rgb };

// The bytes of the picture data, read from the device in chunks and never
// beyond `end` (the palette trailer is not picture data).
class ChunkSource
{
public:
    ChunkSource(QIODevice &device, qint64 length) : m_device(device), m_left(length) {}

    // The next byte, or -1 when the data is used up or the device fails.
    int next()
    {
        if (m_pos == m_len && !refill())
            return -1;
        return static_cast<uchar>(m_buffer[m_pos++]);
    }

private:
    bool refill()
    {
        if (m_left <= 0)
            return false;
        // Sized once, at the first read; a small picture gets a buffer no larger than its data.
        if (m_buffer.isEmpty())
            m_buffer.resize(static_cast<qsizetype>(std::min<qint64>(ChunkSize, m_left)));
        // Capped by m_left, so the palette trailer is never taken for picture data.
        const qint64 got = m_device.read(m_buffer.data(), std::min<qint64>(m_buffer.size(), m_left));
        if (got <= 0)
            return false;
        m_left -= got;
        m_pos = 0;
        m_len = static_cast<int>(got);
        return true;
    }

    QIODevice &m_device;
    qint64 m_left;
    QByteArray m_buffer;
    int m_pos = 0;
    int m_len = 0;
};

// Run-length decoding as one stream across scan lines: some writers let a
// run carry over the end of a line. A run past the last line is refused.
class LineDecoder
{
public:
    LineDecoder(ChunkSource &source, bool encoded) : m_source(source), m_encoded(encoded) {}

    // Fills exactly `length` bytes or returns false. What is left of a run waits in m_runLeft for
    // the next call: with 4 bytes to go and a run of 10, 4 are written here and 6 begin the next
    // line.
    bool decode(uchar *out, qsizetype length)
    {
        uchar *const end = out + length;
        while (out < end) {
            if (m_runLeft > 0) {
                const int n = static_cast<int>(std::min<qsizetype>(m_runLeft, end - out));
                std::memset(out, m_runValue, static_cast<size_t>(n));
                out += n;
                m_runLeft -= n;
                continue;
            }
            const int c = m_source.next();
            if (c < 0)
                return false;
            // Two high bits set mark a run, with the count in the other six: C5 20 is five bytes
            // of 0x20. A count of 0 writes nothing and the loop reads on.
            if (m_encoded && (c & 0xC0) == 0xC0) {
                const int value = m_source.next();
                if (value < 0)
                    return false;
                m_runLeft = c & 0x3F;
                m_runValue = static_cast<uchar>(value);
            } else {
                *out++ = static_cast<uchar>(c);
            }
        }
        return true;
    }

    bool runPending() const { return m_runLeft > 0; }

private:
    ChunkSource &m_source;
    bool m_encoded;
    int m_runLeft = 0;
    uchar m_runValue = 0;
};

// Bit b of a byte moved to bit 4 * (7 - b) of a word: eight 1-bit pixels
// spread into eight 4-bit colour indices, the leftmost pixel highest.
constexpr std::array<quint32, 256> makeSpread()
{
    std::array<quint32, 256> table{};
    for (int v = 0; v < 256; ++v) {
        quint32 word = 0;
        for (int b = 0; b < 8; ++b) {
            // Bit b lands on bit 4 * b, so 0xC0, the two leftmost pixels, becomes 0x11000000.
            if (v & (1 << b))
                word |= quint32(1) << (4 * b);
        }
        table[static_cast<size_t>(v)] = word;
    }
    return table;
}
constexpr std::array<quint32, 256> Spread = makeSpread();

void planarRow(const uchar *line, int bytesPerLine, int planes, int width, const quint32 *palette, quint32 *row)
{
    const int fullBytes = width / 8;
    // Plane p supplies bit p of each colour index. With 0x80 in both of two planes the word is
    // 0x10000000 | 0x20000000, and the first pixel is colour 3. Four planes at most keep each
    // index within its own 4 bits.
    auto indices = [&](int i) {
        quint32 word = 0;
        for (int p = 0; p < planes; ++p)
            word |= Spread[line[p * bytesPerLine + i]] << p;
        return word;
    };
    for (int i = 0; i < fullBytes; ++i) {
        const quint32 word = indices(i);
        for (int k = 0; k < 8; ++k)
            *row++ = palette[(word >> (28 - 4 * k)) & 0xF];
    }
    // A width of 10 gives one full byte and 2 pixels from the next. That byte is there because
    // readHeader() refuses lines shorter than the width needs.
    if (const int rest = width % 8) {
        const quint32 word = indices(fullBytes);
        for (int k = 0; k < rest; ++k)
            *row++ = palette[(word >> (28 - 4 * k)) & 0xF];
    }
}

struct Header
{
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int planes = 0;
    int bytesPerLine = 0;
    bool encoded = true;
    Kind kind = Kind::Planar;
    std::array<quint32, 16> palette{};
};

// Needs all 128 header bytes in `h`. The later code relies on what is checked here: a supported
// Kind, sides within the limits and lines long enough for the width.
PcxError readHeader(const uchar *h, Header &header)
{
    if (!isPcxMagic(static_cast<char>(h[0])))
        return PcxError::NotPcx;
    if (h[2] > 1)
        return PcxError::Malformed;
    header.encoded = h[2] == 1;
    header.bitsPerPixel = h[3];
    header.planes = h[65];
    header.bytesPerLine = le16(h + 66);
    const int xMin = le16(h + 4), yMin = le16(h + 6), xMax = le16(h + 8), yMax = le16(h + 10);
    if (xMax < xMin || yMax < yMin || header.bytesPerLine == 0)
        return PcxError::Malformed;
    // Both corners belong to the picture: 0 to 319 is 320 wide.
    header.width = xMax - xMin + 1;
    header.height = yMax - yMin + 1;

    const int bpp = header.bitsPerPixel, planes = header.planes;
    if (bpp == 1 && planes >= 1 && planes <= 4)
        header.kind = Kind::Planar;
    else if (bpp == 4 && planes == 1)
        header.kind = Kind::Packed4;
    else if (bpp == 8 && planes == 1)
        header.kind = Kind::Indexed8;
    else if (bpp == 8 && (planes == 3 || planes == 4))
        header.kind = Kind::Rgb;
    else
        return PcxError::Unsupported;

    // The product is taken in 64 bits, and before anything is allocated from these sizes.
    if (header.width > PcxMaxSide || header.height > PcxMaxSide
        || qint64(header.width) * header.height > PcxMaxPixels)
        return PcxError::TooLarge;
    // Lines may be padded but not short. Per plane, 10 pixels of 1 bit need (10 + 7) / 8 = 2
    // bytes.
    if (header.bytesPerLine < (qint64(header.width) * bpp + 7) / 8)
        return PcxError::Malformed;

    for (int i = 0; i < 16; ++i)
        header.palette[static_cast<size_t>(i)] = opaque(h[16 + 3 * i], h[17 + 3 * i], h[18 + 3 * i]);
    // Two-colour files often leave the header palette blank: black and white then.
    if (header.kind == Kind::Planar && planes == 1 && header.palette[0] == header.palette[1]) {
        header.palette[0] = opaque(0, 0, 0);
        header.palette[1] = opaque(255, 255, 255);
    }
    return PcxError::None;
}

// The most bytes `length` bytes of run-length data can expand to (63 per pair).
qint64 mostDecoded(qint64 length, bool encoded)
{
    // An odd last byte cannot begin a pair, so it counts as one: 5 bytes give at most 2 * 63 + 1 =
    // 127.
    return encoded ? (length / 2) * 63 + length % 2 : length;
}

PcxPicture failure(PcxError error)
{
    PcxPicture picture;
    picture.error = error;
    return picture;
}

// Expects the device to stand at `dataStart`. Only an indexed picture moves it, to fetch the
// palette, and then seeks back.
PcxPicture decodeRandomAccess(QIODevice &device, const Header &header, qint64 dataStart)
{
    const qint64 fileEnd = device.size();
    qint64 dataEnd = fileEnd;
    std::array<quint32, 256> palette256{};
    if (header.kind == Kind::Indexed8) {
        if (fileEnd - TrailerSize < dataStart)
            return failure(PcxError::PaletteMissing);
        // The data now ends before the trailer, so palette bytes cannot be decoded as pixels.
        dataEnd = fileEnd - TrailerSize;
        uchar trailer[TrailerSize];
        if (!device.seek(dataEnd) || device.read(reinterpret_cast<char *>(trailer), TrailerSize) != TrailerSize)
            return failure(PcxError::Truncated);
        if (trailer[0] != TrailerMarker)
            return failure(PcxError::PaletteMissing);
        for (int i = 0; i < 256; ++i)
            palette256[static_cast<size_t>(i)] = opaque(trailer[1 + 3 * i], trailer[2 + 3 * i], trailer[3 + 3 * i]);
        if (!device.seek(dataStart))
            return failure(PcxError::Truncated);
    }

    const qint64 bpl = header.bytesPerLine;
    // One decoded line holds its planes one after another: with 100 bytes per line and 3 planes,
    // green starts at 100 and blue at 200.
    const qint64 lineBytes = bpl * header.planes;
    // Refuse a file too short to hold the picture before allocating for it.
    if (mostDecoded(dataEnd - dataStart, header.encoded) < lineBytes * header.height)
        return failure(PcxError::Truncated);

    PcxPicture picture;
    picture.width = header.width;
    picture.height = header.height;
    picture.hasAlpha = header.kind == Kind::Rgb && header.planes == 4;
    picture.pixels.resize(static_cast<size_t>(header.width) * static_cast<size_t>(header.height));
    QByteArray lineBuffer(static_cast<qsizetype>(lineBytes), Qt::Uninitialized);
    uchar *line = reinterpret_cast<uchar *>(lineBuffer.data());

    ChunkSource source(device, dataEnd - dataStart);
    LineDecoder decoder(source, header.encoded);
    const int width = header.width;
    for (int y = 0; y < header.height; ++y) {
        if (!decoder.decode(line, lineBytes))
            return failure(PcxError::Truncated);
        quint32 *row = picture.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        switch (header.kind) {
        case Kind::Planar:
            planarRow(line, header.bytesPerLine, header.planes, width, header.palette.data(), row);
            break;
        case Kind::Packed4:
            // The left pixel is in the high half of the byte: 0x5A gives colour 5, then colour 10.
            for (int x = 0; x < width; ++x)
                row[x] = header.palette[(line[x / 2] >> ((x & 1) ? 0 : 4)) & 0xF];
            break;
        case Kind::Indexed8:
            for (int x = 0; x < width; ++x)
                row[x] = palette256[line[x]];
            break;
        case Kind::Rgb: {
            const uchar *r = line, *g = line + bpl, *b = line + 2 * bpl;
            const uchar *a = header.planes == 4 ? line + 3 * bpl : nullptr;
            for (int x = 0; x < width; ++x) {
                row[x] = opaque(r[x], g[x], b[x]);
                if (a)
                    row[x] = (row[x] & 0x00FFFFFFu) | (quint32(a[x]) << 24);
            }
            break;
        }
        }
    }
    // Only an unfinished run is refused here; data bytes left unread after the last line are not
    // looked at.
    if (decoder.runPending())
        return failure(PcxError::Malformed);
    picture.error = PcxError::None;
    return picture;
}

} // namespace

PcxPicture decodePcx(QIODevice &device)
{
    uchar h[HeaderSize];
    const qint64 got = device.read(reinterpret_cast<char *>(h), HeaderSize);
    // The first byte decides: a short file that starts like a PCX is called truncated, anything
    // else not a PCX.
    if (got <= 0 || !isPcxMagic(static_cast<char>(h[0])))
        return failure(PcxError::NotPcx);
    if (got < HeaderSize)
        return failure(PcxError::Truncated);
    Header header;
    if (const PcxError error = readHeader(h, header); error != PcxError::None)
        return failure(error);

    if (!device.isSequential())
        return decodeRandomAccess(device, header, device.pos());

    // A stream: take in what the picture can need, and no more, then decode
    // from memory like a file. Anything beyond that cannot be a valid file.
    const qint64 dataBytes = qint64(header.bytesPerLine) * header.planes * header.height;
    // Run-length data is longest when each byte takes a pair of its own, hence twice the decoded
    // size, plus the trailer and one chunk to spare.
    const qint64 most = 2 * dataBytes + TrailerSize + ChunkSize;
    QByteArray rest = device.read(most);
    if (rest.size() == most && !device.atEnd())
        return failure(PcxError::Malformed);
    // With the header back in front, offsets are those of a file and the picture data starts at
    // 128.
    rest.prepend(reinterpret_cast<const char *>(h), HeaderSize);
    QBuffer buffer(&rest);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(HeaderSize);
    return decodeRandomAccess(buffer, header, HeaderSize);
}
