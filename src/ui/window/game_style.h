#pragma once

#include <QProxyStyle>

// The game's widget style: the desktop's own, except that the arrows a menu
// bar or a toolbar shows when its entries overflow are read only when first
// drawn. Reading one means asking every image reader plugin whether it knows
// the file, at start, for an arrow that the game's fixed-width menu bar never
// shows.
class GameStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
