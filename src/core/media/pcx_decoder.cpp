#include "core/media/pcx_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

constexpr int HeaderSize = 128;
constexpr int TrailerSize = 1 + 256 * 3; // 0x0C, then 256 RGB triples
constexpr quint8 TrailerMarker = 0x0C;

quint16 le16(const uchar *p)
{
    return static_cast<quint16>(p[0] | (p[1] << 8));
}

quint32 opaque(quint8 r, quint8 g, quint8 b)
{
    return 0xFF000000u | (quint32(r) << 16) | (quint32(g) << 8) | b;
}

enum class Kind { Planar, Packed2, Packed4, Indexed8, Rgb };

// Run-length decoding as one stream across scan lines: some writers let a
// run carry over the end of a line. A run past the last line is refused.
// Lines are decoded into a buffer with LineSlack spare bytes at its end.
constexpr qsizetype LineSlack = 64;

// How many bytes each first byte stands for: a run's count, or 1.
constexpr std::array<quint8, 256> makeRunLength()
{
    std::array<quint8, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<size_t>(c)] = static_cast<quint8>(c >= 0xC0 ? c & 0x3F : 1);
    return table;
}
constexpr std::array<quint8, 256> RunLength = makeRunLength();

class LineDecoder
{
public:
    LineDecoder(const uchar *data, const uchar *end, bool encoded) : m_data(data), m_end(end), m_encoded(encoded) {}

    bool decode(uchar *out, qsizetype length)
    {
        if (!m_encoded) {
            if (m_end - m_data < length)
                return false;
            std::memcpy(out, m_data, static_cast<size_t>(length));
            m_data += length;
            return true;
        }
        uchar *const stop = out + length;
        // What is left of a run from the line before.
        const qsizetype carried = std::min<qsizetype>(m_runLeft, length);
        std::memset(out, m_runValue, static_cast<size_t>(carried));
        out += carried;
        m_runLeft -= static_cast<int>(carried);
        if (out == stop)
            return true;

        // One byte or one run each turn, without a branch on which it is:
        // the two are mixed at random in real files. Eight bytes of the value
        // are stored at once; the slack takes what goes past the line.
        const uchar *p = m_data;
        uchar value = m_runValue;
        while (out < stop && m_end - p >= 2) {
            const uchar c = p[0];
            const int run = (c + 0x40) >> 8; // 1 from 0xC0 on
            const qsizetype n = RunLength[c];
            value = p[run];
            p += 1 + run;
            const quint64 splat = value * 0x0101010101010101ull;
            std::memcpy(out, &splat, 8);
            if (n > 8)
                std::memset(out + 8, value, static_cast<size_t>(n - 8));
            out += n;
        }
        if (out < stop && p < m_end) {
            // The last byte of the data: a run marker would lack its value.
            if (*p >= 0xC0)
                return false;
            value = *p++;
            *out++ = value;
        }
        m_data = p;
        if (out < stop)
            return false;
        m_runLeft = static_cast<int>(out - stop);
        m_runValue = value;
        return true;
    }

    bool runPending() const { return m_runLeft > 0; }

private:
    const uchar *m_data;
    const uchar *m_end;
    bool m_encoded;
    int m_runLeft = 0;
    uchar m_runValue = 0;
};

// Bit 7 - j of a byte moved to bit 0 of byte j of a word: eight 1-bit
// pixels spread into eight bytes, the leftmost pixel first in memory.
constexpr std::array<quint64, 256> makeSpread()
{
    std::array<quint64, 256> table{};
    for (int v = 0; v < 256; ++v) {
        quint64 word = 0;
        for (int j = 0; j < 8; ++j) {
            if (v & (0x80 >> j))
                word |= quint64(1) << (8 * j);
        }
        table[static_cast<size_t>(v)] = word;
    }
    return table;
}
constexpr std::array<quint64, 256> Spread = makeSpread();

// Planes of 1 bit to one colour index a byte.
template<int Planes>
void planarRow(const uchar *line, int bytesPerLine, int width, uchar *out)
{
    const int fullBytes = width / 8;
    auto indices = [&](int i) {
        return [&]<int... P>(std::integer_sequence<int, P...>) {
            return qToLittleEndian(((Spread[line[P * bytesPerLine + i]] << P) | ...));
        }(std::make_integer_sequence<int, Planes>());
    };
    for (int i = 0; i < fullBytes; ++i) {
        const quint64 word = indices(i);
        std::memcpy(out + 8 * i, &word, 8);
    }
    if (const int rest = width % 8) {
        const quint64 word = indices(fullBytes);
        std::memcpy(out + 8 * fullBytes, &word, static_cast<size_t>(rest));
    }
}

void planarRow(const uchar *line, int bytesPerLine, int planes, int width, uchar *out)
{
    switch (planes) {
    case 1: planarRow<1>(line, bytesPerLine, width, out); break;
    case 2: planarRow<2>(line, bytesPerLine, width, out); break;
    case 3: planarRow<3>(line, bytesPerLine, width, out); break;
    default: planarRow<4>(line, bytesPerLine, width, out); break;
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
    header.width = xMax - xMin + 1;
    header.height = yMax - yMin + 1;

    const int bpp = header.bitsPerPixel, planes = header.planes;
    if (bpp == 1 && planes >= 1 && planes <= 4)
        header.kind = Kind::Planar;
    else if (bpp == 2 && planes == 1)
        header.kind = Kind::Packed2;
    else if (bpp == 4 && planes == 1)
        header.kind = Kind::Packed4;
    else if (bpp == 8 && planes == 1)
        header.kind = Kind::Indexed8;
    else if (bpp == 8 && (planes == 3 || planes == 4))
        header.kind = Kind::Rgb;
    else
        return PcxError::Unsupported;

    if (header.width > PcxMaxSide || header.height > PcxMaxSide
        || qint64(header.width) * header.height > PcxMaxPixels)
        return PcxError::TooLarge;
    if (header.bytesPerLine < (qint64(header.width) * bpp + 7) / 8)
        return PcxError::Malformed;

    for (int i = 0; i < 16; ++i)
        header.palette[static_cast<size_t>(i)] = opaque(h[16 + 3 * i], h[17 + 3 * i], h[18 + 3 * i]);
    // Two-colour files often leave the header palette blank: black and white then.
    if (header.kind == Kind::Planar && planes == 1 && header.palette[0] == header.palette[1]) {
        header.palette[0] = opaque(0, 0, 0);
        header.palette[1] = opaque(255, 255, 255);
    }
    // Four colours with a header palette of nothing but zeros: the colours
    // other readers (netpbm's pcxtoppm) show, so the picture looks the same.
    if (header.kind == Kind::Packed2 && std::all_of(h + 16, h + 16 + 48, [](uchar b) { return b == 0; })) {
        header.palette[1] = opaque(255, 255, 255);
        header.palette[2] = opaque(0, 170, 0);
        header.palette[3] = opaque(0, 170, 170);
    }
    return PcxError::None;
}

// The most bytes `length` bytes of run-length data can expand to (63 per pair).
qint64 mostDecoded(qint64 length, bool encoded)
{
    return encoded ? (length / 2) * 63 + length % 2 : length;
}

PcxPicture failure(PcxError error)
{
    PcxPicture picture;
    picture.error = error;
    return picture;
}

PcxPicture decodeRandomAccess(QIODevice &device, const Header &header, qint64 dataStart)
{
    PcxPicture picture;
    const qint64 fileEnd = device.size();
    qint64 dataEnd = fileEnd;
    if (header.kind == Kind::Indexed8) {
        if (fileEnd - TrailerSize < dataStart)
            return failure(PcxError::PaletteMissing);
        dataEnd = fileEnd - TrailerSize;
        uchar trailer[TrailerSize];
        if (!device.seek(dataEnd) || device.read(reinterpret_cast<char *>(trailer), TrailerSize) != TrailerSize)
            return failure(PcxError::Truncated);
        if (trailer[0] != TrailerMarker)
            return failure(PcxError::PaletteMissing);
        picture.palette.resize(256);
        for (int i = 0; i < 256; ++i)
            picture.palette[static_cast<size_t>(i)] = opaque(trailer[1 + 3 * i], trailer[2 + 3 * i], trailer[3 + 3 * i]);
        if (!device.seek(dataStart))
            return failure(PcxError::Truncated);
    } else if (header.kind != Kind::Rgb) {
        picture.palette.assign(header.palette.begin(), header.palette.end());
    }

    const qint64 bpl = header.bytesPerLine;
    const qint64 lineBytes = bpl * header.planes;
    const qint64 dataBytes = lineBytes * header.height;
    // Refuse a file too short to hold the picture before allocating for it.
    if (mostDecoded(dataEnd - dataStart, header.encoded) < dataBytes)
        return failure(PcxError::Truncated);
    // Every byte costs at most two in the file: more than that is never read.
    const qint64 toRead = std::min(dataEnd - dataStart, 2 * dataBytes + 2);
    QByteArray data(static_cast<qsizetype>(toRead), Qt::Uninitialized);
    for (qint64 done = 0; done < toRead;) {
        const qint64 got = device.read(data.data() + done, toRead - done);
        if (got <= 0)
            return failure(PcxError::Truncated);
        done += got;
    }

    const int width = header.width;
    const size_t height = static_cast<size_t>(header.height);
    picture.width = width;
    picture.height = header.height;
    picture.hasAlpha = header.kind == Kind::Rgb && header.planes == 4;
    if (header.kind == Kind::Rgb) {
        picture.stride = width * 4;
        picture.pixels.resize(static_cast<size_t>(width) * height);
    } else {
        picture.stride = (width + 3) & ~3;
        picture.indices.resize(static_cast<size_t>(picture.stride) * height);
    }
    QByteArray lineBuffer(static_cast<qsizetype>(lineBytes) + LineSlack, Qt::Uninitialized);
    uchar *line = reinterpret_cast<uchar *>(lineBuffer.data());
    const uchar *bytes = reinterpret_cast<const uchar *>(data.constData());
    LineDecoder decoder(bytes, bytes + data.size(), header.encoded);
    for (int y = 0; y < header.height; ++y) {
        if (!decoder.decode(line, lineBytes))
            return failure(PcxError::Truncated);
        const size_t rowIndex = static_cast<size_t>(y);
        switch (header.kind) {
        case Kind::Planar:
            planarRow(line, header.bytesPerLine, header.planes, width,
                      picture.indices.data() + rowIndex * static_cast<size_t>(picture.stride));
            break;
        case Kind::Packed2: {
            // Four pixels a byte, the leftmost in the top two bits.
            uchar *out = picture.indices.data() + rowIndex * static_cast<size_t>(picture.stride);
            for (int x = 0; x < width; ++x)
                out[x] = (line[x / 4] >> (6 - 2 * (x & 3))) & 0x3;
            break;
        }
        case Kind::Packed4: {
            uchar *out = picture.indices.data() + rowIndex * static_cast<size_t>(picture.stride);
            for (int x = 0; x < width; ++x)
                out[x] = (line[x / 2] >> ((x & 1) ? 0 : 4)) & 0xF;
            break;
        }
        case Kind::Indexed8:
            std::memcpy(picture.indices.data() + rowIndex * static_cast<size_t>(picture.stride), line,
                        static_cast<size_t>(width));
            break;
        case Kind::Rgb: {
            quint32 *row = picture.pixels.data() + rowIndex * static_cast<size_t>(width);
            const uchar *r = line, *g = line + bpl, *b = line + 2 * bpl;
            const uchar *a = picture.hasAlpha ? line + 3 * bpl : nullptr;
            for (int x = 0; x < width; ++x) {
                row[x] = opaque(r[x], g[x], b[x]);
                if (a)
                    row[x] = (row[x] & 0x00FFFFFFu) | (quint32(a[x]) << 24);
            }
            break;
        }
        }
    }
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
    // from memory like a file. Read in pieces, so that memory follows what
    // the stream really holds, not what its header claims.
    const qint64 dataBytes = qint64(header.bytesPerLine) * header.planes * header.height;
    const qint64 most = HeaderSize + 2 * dataBytes + 2 + TrailerSize;
    QByteArray whole(reinterpret_cast<const char *>(h), HeaderSize);
    char piece[16 * 1024];
    while (whole.size() < most) {
        const qint64 got = device.read(piece, std::min<qint64>(sizeof piece, most - whole.size()));
        if (got <= 0)
            break;
        whole.append(piece, static_cast<qsizetype>(got));
    }
    // Anything beyond that cannot be a valid file.
    if (whole.size() == most && device.bytesAvailable() > 0)
        return failure(PcxError::Malformed);
    QBuffer buffer(&whole);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(HeaderSize);
    return decodeRandomAccess(buffer, header, HeaderSize);
}
