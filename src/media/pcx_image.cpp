/*
 * Turns a decoded PCX picture into a QImage that owns its pixels; the file name version opens the
 * file and passes it to the device version.
 */
#include "media/pcx_image.h"

#include "media/pcx_decoder.h"

#include <QFile>
#include <QIODevice>
#include <QString>

#include <vector>

QImage readPcxImage(QIODevice &device)
{
    PcxPicture picture = decodePcx(device);
    if (picture.isNull())
        return {};
    // The image takes the decoded pixels over instead of copying them.
    auto *pixels = new std::vector<quint32>(std::move(picture.pixels));
    // The vector lives on the heap because the image outlasts this call; Qt runs the lambda once
    // the last image sharing the pixels is gone. Rows have no padding: a width of 94 gives 376
    // bytes per line.
    return QImage(reinterpret_cast<uchar *>(pixels->data()), picture.width, picture.height,
                  qsizetype(picture.width) * 4, picture.hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
                  [](void *info) { delete static_cast<std::vector<quint32> *>(info); }, pixels);
}

QImage readPcxImage(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readPcxImage(file);
}
