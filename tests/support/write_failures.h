#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Checks a writer against every way its file can fail under it. The file
// `name` (in the current directory) is set to `original` before each run.
// A first run without failure must succeed and gives the new contents; then
// the writer runs again failing on open, at each byte it writes (a fault that
// persists and one that clears at once) and on a disk that cannot grow. After
// every failed run the file must hold, record by record, either the original
// record or the new one, never a mixture and never zeros over old records,
// and the writer must have reported the failure.
void checkWriteFailures(const QString &name, const QByteArray &original, int recordLength,
                        const std::function<bool(QIODevice &)> &write);
