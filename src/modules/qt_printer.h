#pragma once

#include "core/files/file_result.h"
#include "core/seams/printer.h"

#include <QByteArray>
#include <QCoreApplication>

class QPagedPaintDevice;

// The Printer over Qt PrintSupport: the system's default printer (CUPS on
// Linux), or a PDF file. Lives in the print module (print_module.cpp).
class QtPrinter : public Printer
{
    Q_DECLARE_TR_FUNCTIONS(QtPrinter)

public:
    bool printLines(const QStringList &lines) override;
    // The PDF is made whole in memory (a list's printout is a few pages),
    // written through the play folder's whole-file replacement, and counted
    // saved only when the file on the disk holds all of it, its end mark last.
    FileResult savePdf(const QStringList &lines, const QString &path) override;
    // The same, with what went wrong.
    static FileResult writePdfFile(const QStringList &lines, const QString &path);

    // Paints the lines top to bottom, starting a new page when one is full.
    // False when painting cannot begin on the device.
    static bool paintLines(QPagedPaintDevice &device, const QStringList &lines);
    // The lines as a complete PDF document; empty when it cannot be made.
    static QByteArray pdfDocument(const QStringList &lines);
    // A PDF file ends with its end-of-file mark, perhaps followed by a line end.
    static bool endsLikePdf(const QByteArray &tail);
};
