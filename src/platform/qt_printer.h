#pragma once

#include "platform/printer.h"

class QPagedPaintDevice;

// The Printer over Qt PrintSupport: the system's default printer (CUPS on
// Linux), or a PDF file.
class QtPrinter : public Printer
{
public:
    bool printLines(const QStringList &lines) override;
    bool savePdf(const QStringList &lines, const QString &path) override;

    // Paints the lines top to bottom, starting a new page when one is full.
    // False when painting cannot begin on the device.
    static bool paintLines(QPagedPaintDevice &device, const QStringList &lines);
};
