/*
 * Turns picture files into QImages. A path is opened once, through GameFolder's checks, and the
 * open file is then handed on, to the PCX decoder or, in readPicture, to QImageReader when its
 * first byte is not PCX's. Decoded PCX pixels move into the QImage without a copy.
 */
#include "ui/media/pcx_image.h"

#include "core/media/pcx_decoder.h"
#include "core/files/game_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QIODevice>
#include <QList>
#include <QString>

#include <vector>

namespace {

// An image over the decoded bytes, which it takes over instead of copying.
template<typename T>
QImage adopt(std::vector<T> &&bytes, const PcxPicture &picture, QImage::Format format)
{
    // QImage does not own a buffer handed to it, so the vector moves to the heap to outlive this
    // call, and the cleanup function deletes it once no image shares the pixels.
    auto *owned = new std::vector<T>(std::move(bytes));
    return QImage(reinterpret_cast<uchar *>(owned->data()), picture.width, picture.height, picture.stride, format,
                  [](void *info) { delete static_cast<std::vector<T> *>(info); }, owned);
}

} // namespace

QImage readPcxImage(QIODevice &device)
{
    PcxPicture picture = decodePcx(device);
    if (picture.isNull())
        return {};
    if (picture.isIndexed()) {
        // Only the indices are moved out, so the size and the palette can still be read from
        // picture.
        QImage image = adopt(std::move(picture.indices), picture, QImage::Format_Indexed8);
        image.setColorTable(QList<QRgb>(picture.palette.begin(), picture.palette.end()));
        return image;
    }
    return adopt(std::move(picture.pixels), picture,
                 picture.hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage readPcxImage(const QString &path)
{
    QFile file;
    if (!passOver(GameFolder::openOutsideForReading(path, FileKind::Picture, file), QuietFailure::PictureFile))
        return {};
    return readPcxImage(file);
}

FileResult readPicture(const QString &path, QImage &image)
{
    // Cleared first, so a refused open cannot leave the caller an earlier picture.
    image = QImage();
    QFile file;
    const FileResult opened = GameFolder::openOutsideForReading(path, FileKind::Picture, file);
    if (!opened)
        return opened;
    char first = 0;
    // peek leaves the byte unread, so either reader starts at offset 0. An empty file yields no
    // byte and goes to QImageReader.
    if (file.peek(&first, 1) == 1 && isPcxMagic(first)) {
        image = readPcxImage(file);
    } else {
        // The file already checked and open, never opened again by name.
        QImageReader reader(&file);
        image = reader.read();
    }
    if (image.isNull())
        return FileResult::failure(opened.file, QCoreApplication::translate("PcxImage", "It is not a picture the game can read."),
                                   FileFault::Contents);
    return opened;
}

QImage readPicture(const QString &path)
{
    QImage image;
    passOver(readPicture(path, image), QuietFailure::PictureFile);
    return image;
}
