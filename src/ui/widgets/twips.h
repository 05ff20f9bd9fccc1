#pragma once

#include "ui/widgets/centre_form.h"

#include <QPoint>
#include <QRect>

// The game's windows are laid out in twips, 15 to a pixel.
inline int px(int twips)
{
    return roundHalfEven(twips / 15.0);
}

inline QPoint pxPoint(QPoint twips)
{
    return {px(twips.x()), px(twips.y())};
}

inline QRect twipRect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}
