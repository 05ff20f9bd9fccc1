#pragma once

#include "core/import/phrase_intake.h"
#include "core/files/file_result.h"

#include <QList>
#include <QString>

#include <functional>

class GameFolder;
class QFile;

// Brings a word list (plain text, CSV or KVTML, see wordListFormatOf) into
// a catalog of the play folder: an existing one gains the phrases it lacks,
// a missing one is made as "Set up new file" makes one (the title, six
// category names, "Category 2" and on for those the list does not give).
// The catalog is replaced in one step when everything is read and checked,
// or not at all: a list that cannot be read, a cancel, or a failed write
// leaves it as it was.
class WordListImport
{
public:
    struct Request
    {
        QString listPath;   // the list, anywhere on the disk
        QString catalog;    // a bare catalog name of the folder ("ANIMALS.CAT")
        int category = 1;   // where a list without categories goes, 1 to 6
        QString title;      // a new catalog's title; empty takes the list's own
    };

    using Skipped = PhraseIntake::Skipped;
    using SkipNotice = PhraseIntake::SkipNotice;
    // How far the import has come, 0 to 1000; false cancels it.
    using Progress = std::function<bool(int permille)>;

    struct Report
    {
        FileResult result;                   // the first failure, or success
        FileAction action = FileAction::Read;  // what failed: reading the list or writing the catalog
        bool cancelled = false;
        bool created = false;                // a new catalog was made
        QString catalog;
        QString title;                       // a new catalog's title
        int imported = 0;
        qint64 skipped = 0;
        // Every phrase refused was beyond one byte (a list in another script):
        // the result says so once rather than the details line by line.
        bool otherScript = false;
        QList<Skipped> details;              // the first PhraseIntake::MostDetails of those skipped
    };

    static Report run(const GameFolder &folder, const Request &request, const Progress &progress = {},
                      const SkipNotice &notice = {});

    // "Imported N phrases into NAME.CAT, skipped K."
    static QString summary(const Report &report);
    // One line for a skipped phrase: Line 12, "the phrase": why.
    static QString describe(const Skipped &skipped);
    // The title a new catalog takes when none is given: the list's own when
    // a catalog can keep it, otherwise the list file's name without its
    // extension, otherwise "Word List".
    static QString defaultTitle(const QString &listPath, const QString &listTitle);

    // The name of a new catalog for `title`: the one "Set up new file"
    // suggests, or "WORDLIST.CAT" when the title gives none, with its last
    // characters turned into a number when the folder holds that name already.
    static QString newCatalogName(const GameFolder &folder, const QString &title);
    // A KVTML list's own title, read from its start; empty for other lists
    // and for a file that cannot be read.
    static QString peekTitle(const QString &listPath);

    // Opens a list for reading, as the import does: a regular file, never
    // waited on, no larger than ListLimit (told with that limit).
    static FileResult openList(const QString &path, QFile &file);

    // The largest list the game reads.
    static constexpr qint64 ListLimit = qint64(16) * 1024 * 1024;
};
