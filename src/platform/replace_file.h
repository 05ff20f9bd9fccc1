#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Replaces a whole file in one step: `writeAll` writes the new contents into
// a temporary file beside it, which is then renamed over the original. Until
// that rename the original stays as it was; it is never deleted first. False,
// with the reason in `error` when given, when `writeAll` returns false, a
// write fails or the rename fails; no temporary file is left behind then.
bool replaceFileContents(const QString &path, const std::function<bool(QIODevice &)> &writeAll,
                         QString *error = nullptr);
// The same with the new contents at hand; they may be empty.
bool replaceFileContents(const QString &path, const QByteArray &contents, QString *error = nullptr);
