#pragma once

#include <QImage>
#include <QString>

// The pictures the main window shows at start-up, packed by the build as raw
// pixels (tools/pack_image.cpp), so that showing them needs no image decoder
// and no look-up of image plugins. `name` is the picture's resource path
// without its suffix, such as "icons/players"; a picture that was not packed
// is read from its PNG.
QImage packedImage(const QString &name);

// The same picture for a screen of the given device pixel ratio: above 1, its
// twice-as-fine drawing ("name@2x", read from its PNG) with a device pixel
// ratio of 2, when there is one; otherwise packedImage(name).
QImage packedImage(const QString &name, qreal devicePixelRatio);
