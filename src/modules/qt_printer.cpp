#include "modules/qt_printer.h"

#include "core/files/game_folder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// The end of the file is read back to see that the last bytes reached it.
constexpr qint64 TailLength = 64;

// The file `name` is `pdf`, as far as its size and its end tell.
bool fileHolds(const GameFolder &folder, const QString &name, const QByteArray &pdf)
{
    QFile file;
    if (!folder.openForReading(name, FileKind::Printout, file) || file.size() != pdf.size())
        return false;
    const qint64 tail = qMin(TailLength, file.size());
    if (!file.seek(file.size() - tail))
        return false;
    const QByteArray end = file.read(tail);
    return end == pdf.right(tail) && QtPrinter::endsLikePdf(end);
}

} // namespace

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
    //: The printout's name, as the printer's queue shows it.
    printer.setDocName(tr("Quibbets phrase list"));
    return paintLines(printer, lines);
}

bool QtPrinter::endsLikePdf(const QByteArray &tail)
{
    QByteArray end = tail;
    while (end.endsWith('\n') || end.endsWith('\r'))
        end.chop(1);
    return end.endsWith("%%EOF");
}

QByteArray QtPrinter::pdfDocument(const QStringList &lines)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        //: The printout's name, as the printer's queue shows it.
        writer.setTitle(tr("Quibbets phrase list"));
        if (!paintLines(writer, lines))
            return {};
    }
    const QByteArray pdf = buffer.data();
    return pdf.startsWith("%PDF-") && endsLikePdf(pdf.right(TailLength)) ? pdf : QByteArray();
}

FileResult QtPrinter::savePdf(const QStringList &lines, const QString &path)
{
    return writePdfFile(lines, path);
}

FileResult QtPrinter::writePdfFile(const QStringList &lines, const QString &path)
{
    const QFileInfo target(path);
    const GameFolder folder(target.absolutePath());
    const QString name = target.fileName();
    const QByteArray pdf = pdfDocument(lines);
    if (pdf.isEmpty())
        return FileResult::failure(name, tr("The list could not be laid out as a PDF document."));
    // The older file stays until the new one is complete; a failed write, a
    // full disk or a refused rename leave it and no temporary file behind.
    const FileResult written = folder.replace(name, FileKind::Printout, pdf);
    if (!written)
        return written;
    if (fileHolds(folder, name, pdf))
        return written;
    // Renamed into place yet not all there: a file no reader opens is not
    // left under the list's name.
    passOver(folder.remove(name), QuietFailure::IncompleteFileLeft);
    return FileResult::failure(name, FullDisk::savedIncomplete());
}
