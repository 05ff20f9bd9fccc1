#pragma once

#include "platform/file_result.h"

#include <QImage>

class QIODevice;
class QString;

// PCX pictures for the widgets: the decoded pixels as a QImage, a null image
// when the file cannot be read as PCX. Files are opened through the play
// folder's checks (GameFolder::openOutsideForReading): a FIFO, a device or a
// file past the picture limit is refused without waiting or reading it.
QImage readPcxImage(QIODevice &device);
QImage readPcxImage(const QString &path);

// Any picture file, by full path: one that starts like a PCX file through our
// decoder (Qt has no PCX reader), every other through Qt's image readers. A
// null image when the file cannot be read; `result`, when given, says why it
// could not be opened or read.
QImage readPicture(const QString &path, FileResult *result = nullptr);
