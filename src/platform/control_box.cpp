#include "platform/control_box.h"

#include "platform/window_manager_hints.h"

#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWindow>

namespace {

class DesktopCloseFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A close the game asks for itself is not spontaneous and goes through.
        if (event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        // A minimise from the desktop is undone at once: the dialog comes
        // back, so the game it keeps waiting is never left without it.
        if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
            auto *dialog = static_cast<QDialog *>(watched);
            if (dialog->isMinimized()) {
                QMetaObject::invokeMethod(
                    dialog,
                    [dialog] {
                        if (!dialog->isVisible() || !dialog->isMinimized())
                            return;  // closed by the game meanwhile, or back already
                        dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
                        dialog->show();
                        dialog->raise();
                        dialog->activateWindow();
                    },
                    Qt::QueuedConnection);
            }
        }
        // The native window exists by now and is not mapped yet: the window
        // manager reads the hints as it takes the window in. They are written
        // at every show, as Qt writes its own again when the flags change.
        if (event->type() == QEvent::Show) {
            auto *dialog = static_cast<QDialog *>(watched);
            if (QWindow *window = dialog->windowHandle()) {
                const bool frameless = dialog->windowFlags().testFlag(Qt::FramelessWindowHint);
                WindowManagerHints::offerMoveOnly(*window, frameless ? WindowFrame::None : WindowFrame::TitleBarOnly);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void refuseDesktopClose(QDialog &dialog)
{
    dialog.installEventFilter(new DesktopCloseFilter(&dialog));
}
