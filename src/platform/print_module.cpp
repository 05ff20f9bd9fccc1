// The entry point of the print module, which the game loads at its first print.
#include "platform/qt_printer.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT Printer *quibbetsCreatePrinter()
{
    return new QtPrinter;
}
