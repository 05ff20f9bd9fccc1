// The entry point of the print module, which the game loads at its first print.
#include "modules/qt_printer.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT Printer *quibbetsCreatePrinter()
{
    return new QtPrinter;
}
