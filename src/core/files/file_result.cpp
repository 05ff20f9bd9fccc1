#include "core/files/file_result.h"

#include "core/files/two_lines.h"

#include <QDebug>
#include <QFileDevice>
#include <QIODevice>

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
    case FileAction::ShowScores:
        return twoLines(QStringLiteral("The score table \"%1\" could not be read.").arg(name),
                        QStringLiteral("No scores can be shown."));
    case FileAction::ListPlayers:
        return twoLines(QStringLiteral("The names of earlier players in \"%1\" could not be read.").arg(name),
                        QStringLiteral("Names typed now are kept for this game only."));
    case FileAction::SavePlayers:
        return twoLines(QStringLiteral("The names could not be saved in \"%1\".").arg(name),
                        QStringLiteral("Names typed now are kept for this game only."));
    case FileAction::ChoosePicture:
        return twoLines(QStringLiteral("\"%1\" cannot be read as a picture.").arg(name),
                        QStringLiteral("The pictures stay as they are."));
    case FileAction::SavePrintout:
        first = QStringLiteral("No printer could take the list, and it could not be saved as %1.").arg(name);
        break;
    }
    return twoLines(first, result.ok() ? QStringLiteral("Nothing went wrong.") : result.problem);
}

namespace FullDisk {

QString changeNotKept()
{
    return QStringLiteral("Writing to it failed; the disk may be full. Nothing of the change was kept.");
}

QString deviceGaveNoReason()
{
    return QStringLiteral("The disk may be full, or the file read-only or damaged.");
}

QString writeRefused()
{
    return QStringLiteral("The disk refused the write; it may be full.");
}

QString savedIncomplete()
{
    return QStringLiteral("The saved file is not complete: the disk may be full.");
}

} // namespace FullDisk

bool passOver(const FileResult &result, QuietFailure policy)
{
    // The player is not told; a developer running from a terminal can still see it.
    if (!result.ok())
        qDebug().noquote() << "passed over (policy" << static_cast<int>(policy) << "):" << result.file << result.problem;
    return result.ok();
}

QString undoneWriteProblem(const QFileDevice &file)
{
    if (file.error() == QFileDevice::NoError)
        return FullDisk::changeNotKept();
    return QStringLiteral("Writing to it failed: %1. Nothing of the change was kept.").arg(file.errorString());
}

FileResult deviceResult(bool ok, const QString &file, const QIODevice &device)
{
    if (ok)
        return FileResult::success(file);
    const QString said = device.errorString();
    if (said.isEmpty() || said == QLatin1String("Unknown error"))
        return FileResult::failure(file, FullDisk::deviceGaveNoReason());
    return FileResult::failure(file, QStringLiteral("The system said: %1.").arg(said));
}
