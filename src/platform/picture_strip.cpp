/*
 * Cuts one picture into a grid of equally sized cells. A load has to succeed, or a picture be
 * given at construction, before cells come out as more than null pixmaps.
 */
#include "platform/picture_strip.h"

#include "media/pcx_image.h"
#include "media/pcx_decoder.h"

#include <QFile>
#include <QImageReader>

PictureStrip::PictureStrip(const QImage &picture) : m_picture(picture) {}

bool PictureStrip::load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Qt has no PCX reader: our own decoder reads files that start like one.
    char first = 0;
    QImage picture;
    // Peeking leaves the byte unread, so the decoder still sees the file from its start.
    if (file.peek(&first, 1) == 1 && isPcxMagic(first)) {
        picture = readPcxImage(file);
    } else {
        file.close();
        QImageReader reader(fileName);
        picture = reader.read();
    }
    if (picture.isNull() || picture.width() < Columns || picture.height() < Rows)
        return false;
    // Assigned only after the checks, so a failed load keeps the earlier picture.
    m_picture = picture;
    return true;
}

QSize PictureStrip::cellSize() const
{
    return {m_picture.width() / Columns, m_picture.height() / Rows};
}

QPixmap PictureStrip::cell(int k) const
{
    if (m_picture.isNull() || k < 0 || k >= Rows * Columns)
        return {};
    const QSize size = cellSize();
    // Cells count from 0 along each row.
    const QRect area((k % Columns) * size.width(), (k / Columns) * size.height(), size.width(), size.height());
    return QPixmap::fromImage(m_picture.copy(area));
}
