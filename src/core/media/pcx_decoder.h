#pragma once

#include <QtGlobal>

#include <vector>

class QIODevice;

enum class PcxError {
    None,
    NotPcx,         // no PCX header
    Unsupported,    // a PCX kind we do not read (e.g. 2 bits in 3 planes)
    Malformed,      // header fields that contradict each other, a run past the picture's end
    TooLarge,       // more pixels than a picture of the game can sensibly have
    Truncated,      // the file ends before the picture does
    PaletteMissing, // 256 colours without the palette at the end of the file
};

// A decoded PCX picture, width x height pixels row by row from the top.
// Pictures of up to 256 colours keep one byte a pixel, an index into
// `palette`, rows `stride` bytes apart (a multiple of 4); 24 and 32-bit
// pictures keep one 0xAARRGGBB a pixel in `pixels`, rows `width` apart.
// Colours are fully opaque unless the file carries an alpha plane.
struct PcxPicture
{
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<quint8> indices;
    std::vector<quint32> palette;
    std::vector<quint32> pixels;
    bool hasAlpha = false; // a fourth plane of 8 bits
    PcxError error = PcxError::NotPcx;

    bool isNull() const { return error != PcxError::None; }
    bool isIndexed() const { return !indices.empty(); }
    quint32 pixel(int x, int y) const
    {
        const size_t row = static_cast<size_t>(y);
        const size_t column = static_cast<size_t>(x);
        return isIndexed() ? palette[indices[row * static_cast<size_t>(stride) + column]]
                           : pixels[row * static_cast<size_t>(width) + column];
    }
};

// The largest picture we agree to decode; a strip of the game is a few
// hundred pixels each way.
constexpr int PcxMaxSide = 8192;
constexpr qint64 PcxMaxPixels = qint64(4096) * 4096;

// True when the first byte read from a file is the PCX maker byte.
constexpr bool isPcxMagic(char firstByte) { return static_cast<quint8>(firstByte) == 0x0A; }

// Reads a PCX picture from the device's current position to its end: 1 bit
// in 1 to 4 planes (2 or 16 colours from the header), 2 or 4 bits packed in
// one plane (4 or 16 colours from the header), 8 bits
// with the 256-colour palette at the end of the file, and 3 or 4 planes of
// 8 bits (RGB, RGBA); run-length encoded or plain. Any failure returns an
// empty picture with the reason, without allocating more than the header's
// sizes, capped as above, allow.
PcxPicture decodePcx(QIODevice &device);
