#include "ui/services/services.h"

#include <QDialog>
#include <QTimer>

void runDialogModally(QDialog &dialog)
{
    // A dialog shown again (some are kept for the run) comes up on top of the
    // one that opened it, window manager or not.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.raise();
        dialog.activateWindow();
    });
    dialog.exec();
}
