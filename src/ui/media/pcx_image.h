#pragma once

#include "core/files/file_result.h"

#include <QImage>

class QIODevice;
class QString;

// PCX pictures for the widgets: the decoded pixels as a QImage, a null image
// when the file cannot be read as PCX. Files are opened through the play
// folder's checks (GameFolder::openOutsideForReading): a FIFO, a device or a
// file past the picture limit is refused without waiting or reading it.
QImage readPcxImage(QIODevice &device);
QImage readPcxImage(const QString &path);

// Any picture file, by full path, into `image`: one that starts like a PCX
// file through our decoder (Qt has no PCX reader), every other through Qt's
// image readers. A null image when the file cannot be read as a picture; the
// result says why (the folder's checks refused it, or it is no picture).
FileResult readPicture(const QString &path, QImage &image);
// The same for a picture passed over when it cannot be read (the strip the
// game starts with): a null image then.
QImage readPicture(const QString &path);
