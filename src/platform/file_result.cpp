/*
 * Turns the outcome of a file operation into a FileResult and a failed result into two lines for
 * the player. deviceResult() builds a result from a device's own error text, fileFailureMessage()
 * puts the action and file name before that problem, and passOver() sends it to the debug log
 * instead.
 */
#include "platform/file_result.h"

#include "platform/prompts.h"

#include <QDebug>
#include <QIODevice>

QString fileFailureMessage(const FileResult &result, FileAction action)
{
    // A result without a file name still gives a whole sentence, such as "The game could not read
    // a file."
    const QString name = result.file.isEmpty() ? QStringLiteral("a file") : result.file;
    QString first;
    switch (action) {
    case FileAction::Read:
        first = QStringLiteral("The game could not read %1.").arg(name);
        break;
    case FileAction::Write:
        first = QStringLiteral("The game could not write %1.").arg(name);
        break;
    case FileAction::Print:
        first = QStringLiteral("The game could not print to %1.").arg(name);
        break;
    case FileAction::Export:
        first = QStringLiteral("The list could not be written to %1.").arg(name);
        break;
    }
    return twoLines(first, result.ok() ? QStringLiteral("Nothing went wrong.") : result.problem);
}

bool passOver(const FileResult &result, QuietFailure policy)
{
    // The player is not told; a developer running from a terminal can still see it.
    if (!result.ok())
        qDebug().noquote() << "passed over (policy" << static_cast<int>(policy) << "):" << result.file << result.problem;
    return result.ok();
}

FileResult deviceResult(bool ok, const QString &file, const QIODevice &device)
{
    if (ok)
        return FileResult::success(file);
    const QString said = device.errorString();
    // QIODevice answers "Unknown error" when no error text was set, which tells a player nothing,
    // so a likely cause stands in.
    if (said.isEmpty() || said == QLatin1String("Unknown error"))
        return FileResult::failure(file, QStringLiteral("The disk may be full, or the file read-only or damaged."));
    return FileResult::failure(file, QStringLiteral("The system said: %1.").arg(said));
}
