#pragma once

#include "core/files/file_result.h"

#include <QString>
#include <QStringList>

// Prints a document of plain text lines, one line per printed line.
class Printer
{
public:
    virtual ~Printer() = default;
    // Sends the lines to the default printer at once, without a dialog.
    // False when no printer can be used or the job cannot start.
    virtual bool printLines(const QStringList &lines) = 0;
    // Writes the same document as a PDF file at `path`, replacing a file of
    // that name only once the new one is complete. On any failure the result
    // says what went wrong, and an existing file is left as it was.
    virtual FileResult savePdf(const QStringList &lines, const QString &path) = 0;
};
