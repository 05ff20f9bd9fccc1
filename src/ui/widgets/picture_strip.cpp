/*
 * Keeps one whole picture and cuts a cell from it at each request, so a new picture shows in the
 * next cell asked for.
 */
#include "ui/widgets/picture_strip.h"

PictureStrip::PictureStrip(const QImage &picture) : m_picture(picture) {}

bool PictureStrip::setPicture(const QImage &picture)
{
    if (picture.isNull() || picture.width() < Columns || picture.height() < Rows)
        return false;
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
    // In a 100 by 50 picture, cell 4 starts at (33, 25).
    const QRect area((k % Columns) * size.width(), (k / Columns) * size.height(), size.width(), size.height());
    return QPixmap::fromImage(m_picture.copy(area));
}
