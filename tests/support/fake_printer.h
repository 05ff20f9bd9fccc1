/*
 * Stands in for a printer in tests, keeping the lines in memory and touching neither a device nor
 * the disk.
 */
#pragma once

#include "core/seams/printer.h"

#include <QList>

// Records each document; `printerReady` decides whether printing starts.
class FakePrinter : public Printer
{
public:
    bool printLines(const QStringList &lines) override
    {
        if (!printerReady)
            return false;
        printed.append(lines);
        return true;
    }
    FileResult savePdf(const QStringList &lines, const QString &path) override
    {
        // A refused save is not recorded, so savedPdfs holds successes only, just as printed does
        // for printLines.
        if (!pdfWritable)
            return FileResult::failure(path, QStringLiteral("The disk is full."));
        savedPdfs.append({path, lines});
        return FileResult::success(path);
    }

    bool printerReady = true;
    bool pdfWritable = true;
    QList<QStringList> printed;
    QList<QPair<QString, QStringList>> savedPdfs;
};
