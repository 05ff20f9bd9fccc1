#pragma once

#include <QImage>

class QIODevice;
class QString;

// PCX pictures for the widgets: the decoded pixels as a QImage, a null image
// when the file cannot be read as PCX.
QImage readPcxImage(QIODevice &device);
QImage readPcxImage(const QString &fileName);

// Any picture file: one that starts like a PCX file through our decoder (Qt
// has no PCX reader), every other through Qt's image readers. A null image
// when the file cannot be read.
QImage readPicture(const QString &fileName);
