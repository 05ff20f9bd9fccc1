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
    // commit() flushes, checks every write made and renames; on any failure
    // it removes the temporary file and leaves the original alone.
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool replaceFileContents(const QString &path, const QByteArray &contents, QString *error)
{
    return replaceFileContents(
        path, [&contents](QIODevice &file) { return file.write(contents) == contents.size(); }, error);
}
