/*
 * Forwards print and PDF requests to a printer object that a library makes on first use. Both go
 * through printer(), which tries the load once and keeps the outcome.
 */
#include "ui/services/plugin_printer.h"

#include "ui/services/game_module.h"

#include <QFileInfo>

PluginPrinter::PluginPrinter(QString modulePath) : m_modulePath(std::move(modulePath)) {}

PluginPrinter::~PluginPrinter() = default;

Printer *PluginPrinter::printer()
{
    // A failed load counts as tried too, so later requests get null at once and the warning is
    // logged once.
    if (m_tried)
        return m_printer.get();
    m_tried = true;
    if (m_modulePath.isEmpty())
        m_modulePath = gameModulePath(QStringLiteral("quibbets_print"));
    m_library.setFileName(m_modulePath);
    using Create = Printer *(*)();
    // resolve() loads the library first, and gives null when that fails.
    const auto create = reinterpret_cast<Create>(m_library.resolve("quibbetsCreatePrinter"));
    if (create)
        m_printer.reset(create());
    else
        qWarning("Printing is off: %s", qPrintable(m_library.errorString()));
    return m_printer.get();
}

bool PluginPrinter::printLines(const QStringList &lines)
{
    Printer *real = printer();
    return real && real->printLines(lines);
}

FileResult PluginPrinter::savePdf(const QStringList &lines, const QString &path)
{
    if (Printer *real = printer())
        return real->savePdf(lines, path);
    return FileResult::failure(QFileInfo(path).fileName(),
                               tr("The game's printing module could not be loaded."));
}
