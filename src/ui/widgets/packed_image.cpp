/*
 * Looks a picture up by resource name, taking the raw pixels when they pass every check and the
 * PNG otherwise. With a ratio, the @2x PNG comes first and the plain lookup is the fallback.
 */
#include "ui/widgets/packed_image.h"

#include <QResource>
#include <QtEndian>

QImage packedImage(const QString &name)
{
    // Read in place: the packed pictures are stored uncompressed.
    const QResource packed(QStringLiteral(":/packed/") + name + QStringLiteral(".qimg"));
    if (packed.isValid()) {
        const QByteArray bytes = packed.uncompressedData();
        constexpr int HeaderSize = 12;
        if (bytes.size() >= HeaderSize && bytes.startsWith("QIMG")) {
            const auto width = qFromLittleEndian<quint32>(bytes.constData() + 4);
            const auto height = qFromLittleEndian<quint32>(bytes.constData() + 8);
            // The exact size match keeps each row copied below inside the data: 2 by 3 pixels need
            // 12 + 24 = 36 bytes.
            if (width > 0 && height > 0 && width <= 4096 && height <= 4096
                && bytes.size() == HeaderSize + qsizetype(width) * height * 4) {
                QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
                for (int y = 0; y < int(height); ++y)
                    memcpy(image.scanLine(y), bytes.constData() + HeaderSize + qsizetype(y) * width * 4, width * 4);
                return image;
            }
        }
    }
    return QImage(QStringLiteral(":/") + name + QStringLiteral(".png"));
}

QImage packedImage(const QString &name, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        QImage fine(QStringLiteral(":/") + name + QStringLiteral("@2x.png"));
        if (!fine.isNull()) {
            // Ratios of 1.25 and 3 alike get this drawing marked 2.0, so it is laid out at half
            // its pixel size.
            fine.setDevicePixelRatio(2.0);
            return fine;
        }
    }
    return packedImage(name);
}
