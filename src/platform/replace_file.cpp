#include "platform/replace_file.h"

#include <QSaveFile>

bool replaceFileContents(const QString &path, const std::function<bool(QIODevice &)> &writeAll,
                         QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    if (!writeAll(file)) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                    : QStringLiteral("The new contents could not be written.");
        file.cancelWriting();
        return fail(reason);
    }
    // commit() would flush too, but it does not see a failure of that last
    // flush (Qt 6.4): bytes still buffered when the disk is full would be lost
    // and the cut-short file renamed over the original. So flush here first.
    if (!file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(reason);
    }
    // commit() checks every write made before and renames; on any failure it
    // removes the temporary file and leaves the original alone.
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool replaceFileContents(const QString &path, const QByteArray &contents, QString *error)
{
    return replaceFileContents(
        path, [&contents](QIODevice &file) { return file.write(contents) == contents.size(); }, error);
}
