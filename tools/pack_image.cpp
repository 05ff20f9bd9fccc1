// Packs a picture as raw pixels for the game's start-up pictures:
//   pack_image input.png output.qimg
// The output is "QIMG", the width and height as 32-bit little-endian
// numbers, then the rows of 32-bit premultiplied ARGB pixels.
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pack_image input.png output.qimg\n");
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        std::fprintf(stderr, "pack_image: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray bytes("QIMG");
    char number[4];
    qToLittleEndian<quint32>(quint32(image.width()), number);
    bytes.append(number, 4);
    qToLittleEndian<quint32>(quint32(image.height()), number);
    bytes.append(number, 4);
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "pack_image: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
