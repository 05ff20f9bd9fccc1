#pragma once

#include <QImage>
#include <QPixmap>

// A picture cut into 2 rows by 3 columns of equal cells, numbered 0 to 5 row
// by row from the top left. Cells are whole pixels: width / 3 by height / 2,
// any remainder on the right and bottom edges is left out.
class PictureStrip
{
public:
    PictureStrip() = default;
    explicit PictureStrip(const QImage &picture);

    // Takes the picture when it holds at least one pixel for every cell;
    // false (and the strip unchanged) for a null or smaller one.
    bool setPicture(const QImage &picture);
    bool isNull() const { return m_picture.isNull(); }
    const QImage &picture() const { return m_picture; }
    QSize cellSize() const;
    QPixmap cell(int k) const;

    static constexpr int Rows = 2;
    static constexpr int Columns = 3;

private:
    QImage m_picture;
};
