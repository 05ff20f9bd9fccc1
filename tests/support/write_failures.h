#pragma once

#include "failing_device.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Checks a writer against every way its file can fail under it. The file at
// the absolute `path` is set to `original` before each run.
// A first run without failure must succeed and gives the new contents; then
// the writer runs again failing on open, at each byte it writes (a fault that
// persists and one that clears at once) and on a disk that cannot grow (also
// a real one: a file size limit half a record above the original, the file
// opened as the writer asks). After
// every failed run the file must hold, record by record, either the original
// record or the new one, never a mixture and never zeros over old records,
// and the writer must have reported the failure. The writer is handed the
// device open for reading and writing, unbuffered, as the play folder opens
// a file, or closed when the open failed; it may take it as a QIODevice or
// as a QFile.
void checkWriteFailures(const QString &path, const QByteArray &original, int recordLength,
                        const std::function<bool(FailingDevice &)> &write);

// Checks a writer that replaces the file at the absolute `path` as a whole. The file is set
// to `original` (left absent when it is empty) and the writer runs once in a
// read-only directory, once on a read-only file and then with its writes
// failing at several points (a file size limit). Each run must fail with a
// reason, leave the file byte for byte as it was and leave nothing else in
// the directory. `write` returns false on failure, with its reason.
void checkReplaceFailures(const QString &path, const QByteArray &original,
                          const std::function<bool(QString &reason)> &write);
