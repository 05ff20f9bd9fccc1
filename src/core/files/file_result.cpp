/*
 * Turns the outcome of file work into words for the player: a first line that says what failed,
 * and a second with the reason or the consequence. Reasons are made by undoneWriteProblem() and
 * deviceResult(), which fall back on the FullDisk texts when the device names no cause. A reason
 * stored in a FileResult is then joined to its first line by fileFailureMessage(), or goes to the
 * debug output through passOver().
 */
#include "core/files/file_result.h"

#include "core/files/two_lines.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileDevice>
#include <QIODevice>

// Actions that break out of the switch share the ending, where result.problem becomes the second
// line. Those that return at once put the consequence for the player there instead, so their
// result.problem is not shown.
QString fileFailureMessage(const FileResult &result, FileAction action)
{
    const QString name = result.file.isEmpty()
                             //: Stands for the file's name in a failure's first line when the name is not known.
                             ? QCoreApplication::translate("FileResult", "a file")
                             : result.file;
    QString first;
    // There is no default: an action without a case here would leave `first` empty.
    switch (action) {
    case FileAction::Read:
        first = QCoreApplication::translate("FileResult", "The game could not read %1.").arg(name);
        break;
    case FileAction::Write:
        first = QCoreApplication::translate("FileResult", "The game could not write %1.").arg(name);
        break;
    case FileAction::Print:
        first = QCoreApplication::translate("FileResult", "The game could not print to %1.").arg(name);
        break;
    case FileAction::Export:
        first = QCoreApplication::translate("FileResult", "The list could not be written to %1.").arg(name);
        break;
    case FileAction::ShowScores:
        return twoLines(
            QCoreApplication::translate("FileResult", "The score table \"%1\" could not be read.").arg(name),
            QCoreApplication::translate("FileResult", "No scores can be shown."));
    case FileAction::ListPlayers:
        return twoLines(QCoreApplication::translate("FileResult",
                                                    "The names of earlier players in \"%1\" could not be read.")
                            .arg(name),
                        QCoreApplication::translate("FileResult", "Names typed now are kept for this game only."));
    case FileAction::SavePlayers:
        return twoLines(
            QCoreApplication::translate("FileResult", "The names could not be saved in \"%1\".").arg(name),
            QCoreApplication::translate("FileResult", "Names typed now are kept for this game only."));
    case FileAction::ChoosePicture:
        return twoLines(QCoreApplication::translate("FileResult", "\"%1\" cannot be read as a picture.").arg(name),
                        QCoreApplication::translate("FileResult", "The pictures stay as they are."));
    case FileAction::SavePrintout:
        first = QCoreApplication::translate("FileResult",
                                            "No printer could take the list, and it could not be saved as %1.")
                    .arg(name);
        break;
    }
    return twoLines(first,
                    result.ok() ? QCoreApplication::translate("FileResult", "Nothing went wrong.") : result.problem);
}

namespace FullDisk {

// Promises that the old content still stands, so it fits only a write that is undone when it
// fails.
QString changeNotKept()
{
    return QCoreApplication::translate("FileResult",
                                       "Writing to it failed; the disk may be full. Nothing of the change was kept.");
}

// Names causes for reading and for writing alike, because deviceResult() is not told which of the
// two failed.
QString deviceGaveNoReason()
{
    return QCoreApplication::translate("FileResult", "The disk may be full, or the file read-only or damaged.");
}

QString writeRefused()
{
    return QCoreApplication::translate("FileResult", "The disk refused the write; it may be full.");
}

// Unlike changeNotKept(), this is for a file that stays behind with part of its content missing.
QString savedIncomplete()
{
    return QCoreApplication::translate("FileResult", "The saved file is not complete: the disk may be full.");
}

} // namespace FullDisk

// The policy does not alter the outcome: it is only logged, as its number, and the caller gets
// result.ok() back either way.
bool passOver(const FileResult &result, QuietFailure policy)
{
    // The player is not told; a developer running from a terminal can still see it.
    if (!result.ok())
        qDebug().noquote() << "passed over (policy" << static_cast<int>(policy) << "):" << result.file << result.problem;
    return result.ok();
}

// Reads the error the file holds at this moment, so call it before another operation on the same
// file can change that. NoError here means that the write failed without the device recording why.
QString undoneWriteProblem(const QFileDevice &file)
{
    if (file.error() == QFileDevice::NoError)
        return FullDisk::changeNotKept();
    return QCoreApplication::translate("FileResult", "Writing to it failed: %1. Nothing of the change was kept.")
        .arg(file.errorString());
}

// The caller's `ok` alone decides; the device's error text is looked at only after a failure, so
// an old text cannot spoil a success.
FileResult deviceResult(bool ok, const QString &file, const QIODevice &device)
{
    if (ok)
        return FileResult::success(file);
    const QString said = device.errorString();
    // Qt's own words for "no reason", in English or in the language spoken
    // (Qt's translation, so not one of the game's texts).
    static const char *const QtsNoReason = "Unknown error";
    // Without the translated comparison, a player using another language would be told that the
    // system said "Unknown error" in that language, instead of getting the likely causes.
    if (said.isEmpty() || said == QLatin1String(QtsNoReason)
        || said == QCoreApplication::translate("QIODevice", QtsNoReason))
        return FileResult::failure(file, FullDisk::deviceGaveNoReason());
    return FileResult::failure(file, QCoreApplication::translate("FileResult", "The system said: %1.").arg(said));
}
