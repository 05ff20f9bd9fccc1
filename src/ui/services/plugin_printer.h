#pragma once

#include "core/seams/printer.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>

#include <memory>

// Prints through the print module, which it loads at the first print or PDF:
// Qt PrintSupport and the printing system's libraries stay off the start-up
// path. Without the module nothing can be printed or saved as PDF, and each
// request says so by failing.
class PluginPrinter : public Printer
{
    Q_DECLARE_TR_FUNCTIONS(PluginPrinter)

public:
    // The module's path without its suffix; by default "quibbets_print"
    // beside the executable.
    explicit PluginPrinter(QString modulePath = {});
    ~PluginPrinter() override;

    bool printLines(const QStringList &lines) override;
    FileResult savePdf(const QStringList &lines, const QString &path) override;

    bool loaded() const { return m_printer != nullptr; }

private:
    Printer *printer();

    QString m_modulePath;
    QLibrary m_library;
    std::unique_ptr<Printer> m_printer;
    bool m_tried = false;
};
