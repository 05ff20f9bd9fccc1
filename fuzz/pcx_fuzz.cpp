// A picture file of any bytes through the PCX decoder: either a clean
// refusal or a picture whose every pixel can be looked up.

#include "fuzz_support.h"

#include "core/media/pcx_decoder.h"

#include <QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    FUZZ_CHECK(buffer.open(QIODevice::ReadOnly));
    const PcxPicture picture = decodePcx(buffer);
    if (picture.isNull()) {
        FUZZ_CHECK(picture.indices.empty() && picture.pixels.empty());
        return 0;
    }
    FUZZ_CHECK(picture.width > 0 && picture.height > 0);
    FUZZ_CHECK(picture.width <= PcxMaxSide && picture.height <= PcxMaxSide);
    FUZZ_CHECK(qint64(picture.width) * picture.height <= PcxMaxPixels);
    const size_t w = static_cast<size_t>(picture.width);
    const size_t h = static_cast<size_t>(picture.height);
    if (picture.isIndexed()) {
        FUZZ_CHECK(picture.stride >= picture.width && picture.stride % 4 == 0);
        FUZZ_CHECK(picture.indices.size() >= static_cast<size_t>(picture.stride) * (h - 1) + w);
        for (size_t y = 0; y < h; ++y) {
            for (size_t x = 0; x < w; ++x)
                FUZZ_CHECK(picture.indices[y * static_cast<size_t>(picture.stride) + x] < picture.palette.size());
        }
    } else {
        FUZZ_CHECK(picture.pixels.size() == w * h);
    }
    // Touch every pixel, as a picture strip cut from it would.
    quint32 all = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            all ^= picture.pixel(x, y);
    }
    return static_cast<int>(all & 0);
}
