/*
 * Sets and clears Qt's stacked override cursor: busyPointer() adds none over another,
 * normalPointer() empties the stack.
 */
#include "ui/widgets/busy_pointer.h"

#include <QApplication>
#include <QCursor>

void busyPointer()
{
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void normalPointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
