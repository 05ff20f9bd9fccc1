#include "platform/file_result.h"

#include "platform/prompts.h"

#include <QDebug>

QString fileFailureMessage(const FileResult &result, FileAction action)
{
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
