#pragma once

#include <QString>

class GameFolder;
class QTextStream;

// The import and export commands, run without a window: each takes the
// play folder and the command's options as typed, writes what it has to
// say to `out` and its failures to `err`, and gives the exit code: 0 done,
// 1 a file could not be read or written, 2 the options are wrong.
namespace WordListCommand {

struct ImportOptions
{
    QString list;      // --import FILE
    QString catalog;   // --catalog NAME.CAT
    QString category;  // --category N, for plain lists (1 when not given)
    QString title;     // --title TEXT, for a new catalog
};

struct ExportOptions
{
    QString catalog;   // --export NAME.CAT
    QString format;    // --format text|csv (text when not given)
    QString category;  // --category N: only that category (all when not given)
};

// Checks an import's options before anything is made or written: the
// catalog's name, the category, the title, and that the list can be read.
// Returns the exit code when they are refused (2 options, 1 the list), -1
// when the import may go ahead.
int checkImport(const GameFolder &folder, const ImportOptions &options, QTextStream &err);

// Prints a line for each phrase passed over, then
// "Imported N phrases into NAME.CAT, skipped K.".
int runImport(const GameFolder &folder, const ImportOptions &options, QTextStream &out, QTextStream &err);

// Writes the catalog's phrases in file order: one a line, or as CSV with a
// "category,phrase" header and the category's name on every row.
int runExport(const GameFolder &folder, const ExportOptions &options, QTextStream &out, QTextStream &err);

// A field of a CSV row, quoted (RFC 4180) when it holds a comma, a quote,
// a line break or outer blanks.
QString csvField(const QString &text);

} // namespace WordListCommand
