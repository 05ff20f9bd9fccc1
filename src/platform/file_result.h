#pragma once

#include <QString>

// What became of one read or write of one file. Every reader and writer of the
// game answers with one of these; `fileFailureMessage` turns a failure into the
// words the player sees, so every failure reads the same way.
struct FileResult
{
    QString file;     // the file's name as the player knows it ("HighScor.Dat", "FOOD.CAT")
    QString problem;  // what went wrong, in words a player can act on; empty on success

    bool ok() const { return problem.isEmpty(); }
    explicit operator bool() const { return ok(); }

    static FileResult success(const QString &file = {}) { return {file, {}}; }
    static FileResult failure(const QString &file, const QString &problem) { return {file, problem}; }
};

// What the player was doing when a file failed; it opens the message.
enum class FileAction { Read, Write, Print, Export };

// The message for a failed result: which file, what the game was doing, what
// went wrong, and what the player can do about it, as two lines.
QString fileFailureMessage(const FileResult &result, FileAction action);

// Failures the game passes over without a word, on purpose. Each is named here
// so that the choice is made in one place and can be looked up.
enum class QuietFailure {
    StartupSettings,  // a settings file unreadable at start: the defaults are played
    CatalogListing,   // an unreadable catalog still listed, without its title
};
// Marks a failure as passed over on purpose under `policy`; returns ok().
bool passOver(const FileResult &result, QuietFailure policy);
