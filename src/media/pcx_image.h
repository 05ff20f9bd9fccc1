#pragma once

#include <QImage>

class QIODevice;
class QString;

// PCX pictures for the widgets: the decoded pixels as a QImage, a null image
// when the file cannot be read as PCX.
QImage readPcxImage(QIODevice &device);
QImage readPcxImage(const QString &fileName);
