#pragma once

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
    // that name only once the new one is complete. False on any failure; an
    // existing file is then left as it was.
    virtual bool savePdf(const QStringList &lines, const QString &path) = 0;
};
