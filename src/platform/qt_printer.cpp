#include "platform/qt_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cstdio>

bool QtPrinter::paintLines(QPagedPaintDevice &device, const QStringList &lines)
{
    QPainter painter;
    // begin() is false when there is no printer behind the device.
    if (!painter.begin(&device))
        return false;
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(11);
    painter.setFont(font);
    const QFontMetrics metrics(painter.font(), &device);
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = device.height();
    int y = metrics.ascent();
    for (const QString &line : lines) {
        if (y > pageHeight) {
            device.newPage();
            y = metrics.ascent();
        }
        painter.drawText(0, y, line);
        y += lineHeight;
    }
    return painter.end();
}

bool QtPrinter::printLines(const QStringList &lines)
{
    if (QPrinterInfo::defaultPrinter().isNull())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setDocName(QStringLiteral("Quibbets phrase list"));
    return paintLines(printer, lines);
}

bool QtPrinter::savePdf(const QStringList &lines, const QString &path)
{
    // QPrinter writes straight to its file: paint into a temporary file beside
    // the target and rename it over the old one only when it is complete.
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absoluteDir().filePath(QStringLiteral("print-XXXXXX.pdf")));
    if (!temporary.open())
        return false;
    temporary.close();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(temporary.fileName());
    if (!paintLines(printer, lines))
        return false;
    if (QFileInfo(temporary.fileName()).size() == 0)
        return false;
    // rename() refuses to overwrite; on POSIX std::rename replaces in one step.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    temporary.setAutoRemove(false);
    return true;
}
