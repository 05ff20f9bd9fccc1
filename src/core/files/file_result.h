#pragma once

#include <QString>

// What kind of failure a result carries, for callers that treat some of them
// apart (a missing file read as empty, say). The words are in `problem`.
enum class FileFault { None, BadName, Missing, NotRegular, TooBig, OutsideFolder, Io, Contents };

// What became of one read or write of one file. Every reader and writer of the
// game answers with one of these; `fileFailureMessage` turns a failure into the
// words the player sees, so every failure reads the same way. A result is
// never dropped: it is told (tellFailure, core/seams/prompts.h) or passed over under a named policy
// (passOver).
struct [[nodiscard]] FileResult
{
    QString file;     // the file's name as the player knows it ("HighScor.Dat", "FOOD.CAT")
    QString problem;  // what went wrong, in words a player can act on; empty on success
    FileFault fault = FileFault::None;

    bool ok() const { return problem.isEmpty(); }
    explicit operator bool() const { return ok(); }
    bool missing() const { return fault == FileFault::Missing; }

    static FileResult success(const QString &file = {}) { return {file, {}, FileFault::None}; }
    static FileResult failure(const QString &file, const QString &problem, FileFault fault = FileFault::Io)
    {
        return {file, problem, fault};
    }
};

// What the player was doing when a file failed; it opens the message.
// The last ones tell what the failure costs the player instead of its cause.
enum class FileAction {
    Read,
    Write,
    Print,
    Export,
    ShowScores,     // the Scores dialog's table: no scores are shown
    ListPlayers,    // the Players dialog's earlier names: names are kept for this game
    SavePlayers,    // the Players dialog's OK: names are kept for this game
    ChoosePicture,  // Picture Setup's file: the pictures stay as they are
    SavePrintout,   // the PDF saved when no printer took a list
};

// The message for a failed result: which file, what the game was doing, what
// went wrong, and what the player can do about it, as two lines.
QString fileFailureMessage(const FileResult &result, FileAction action);

// The one way a failure reaches the player is tellFailure (core/seams/prompts.h).

// The words for a write the disk refused without saying why. Every one the
// game shows is here, so a full disk reads the same wherever it happens.
namespace FullDisk {
// A write in place that failed and was undone.
QString changeNotKept();
// A write whose device gave no reason.
QString deviceGaveNoReason();
// A settings file write that failed.
QString writeRefused();
// A replacement that reached its place cut short.
QString savedIncomplete();
} // namespace FullDisk

// Failures the game passes over without a word, on purpose. Each is named here
// so that the choice is made in one place and can be looked up.
enum class QuietFailure {
    StartupSettings,  // a settings file unreadable at start: the defaults are played
    CatalogListing,   // an unreadable catalog still listed, without its title
    SoundFile,        // a sound file refused or unreadable: the built-in sound plays instead
    PictureFile,      // a picture strip file refused or unreadable: the built-in strip stays
    Leftovers,        // a leftover of a killed replacement that could not be removed
    EmptyFileLeft,    // an empty file made for a write that did not happen (a refused first
                      // write, a catalog the player chose not to make) that could not be removed
    IncompleteFileLeft,  // a file renamed into place cut short that could not be removed again
                         // (the player is told it is not complete)
};
// Marks a failure as passed over on purpose under `policy`; returns ok().
bool passOver(const FileResult &result, QuietFailure policy);

class QFileDevice;
// Why a write in place failed and was undone: the file's own words, or, when
// a record write put the file back and cleared them, a full disk.
QString undoneWriteProblem(const QFileDevice &file);

class QIODevice;
// The result of work done on an open device of `file`: success when `ok`,
// otherwise the device's own words for what went wrong.
FileResult deviceResult(bool ok, const QString &file, const QIODevice &device);
