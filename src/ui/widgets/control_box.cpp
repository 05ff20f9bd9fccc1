#include "ui/widgets/control_box.h"

#include "ui/widgets/window_manager_hints.h"

#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWindow>

namespace {

class DesktopCloseFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A close is refused however it arrives: an X11 window manager's
        // close (spontaneous), Wayland's, which Qt hands on as a plain
        // QWindow::close(), a taskbar's, a stray QWidget::close(). The
        // dialog's own buttons and keys end it through done() or hide(), and
        // Qt keeps the close event done() makes to itself.
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        // A minimise from the desktop is undone at once: the dialog comes
        // back, so the game it keeps waiting is never left without it.
        if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
            auto *dialog = static_cast<QDialog *>(watched);
            if (dialog->isMinimized())
                bringBack(dialog);
        }
        // The native window exists by now and is not mapped yet: the window
        // manager reads the hints as it takes the window in. They are written
        // at every show, as Qt writes its own again when the flags change.
        if (event->type() == QEvent::Show) {
            auto *dialog = static_cast<QDialog *>(watched);
            if (QWindow *window = dialog->windowHandle()) {
                const bool frameless = dialog->windowFlags().testFlag(Qt::FramelessWindowHint);
                WindowManagerHints::offerMoveOnly(*window, frameless ? WindowFrame::None : WindowFrame::TitleBarOnly);
                watchWindowStates(dialog, window);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Qt's own title bar (Wayland without the compositor's: weston, GNOME)
    // draws a minimise and a maximise button whatever the flags say, and
    // sets the state on the window, below the dialog: the dialog hears
    // nothing of it, nor does Wayland tell of a minimise. The window's own
    // signal says it; a state the game set itself is the dialog's too and
    // is left alone.
    void watchWindowStates(QDialog *dialog, QWindow *window)
    {
        if (m_window == window)
            return;
        m_window = window;
        connect(window, &QWindow::windowStateChanged, this, [dialog](Qt::WindowState state) {
            if (state == Qt::WindowNoState || dialog->windowState().testFlag(state))
                return;
            bringBack(dialog);
        });
    }

    // Back to the state the dialog has, in front and active: on Wayland the
    // activation asks the compositor to show a window it minimised.
    static void bringBack(QDialog *dialog)
    {
        QMetaObject::invokeMethod(
            dialog,
            [dialog] {
                if (!dialog->isVisible())
                    return;  // closed by the game meanwhile
                const Qt::WindowStates wanted = dialog->windowState() & ~(Qt::WindowMinimized | Qt::WindowActive);
                dialog->setWindowState(wanted);
                if (QWindow *window = dialog->windowHandle(); window && window->windowStates() != wanted)
                    window->setWindowStates(wanted);
                dialog->show();
                dialog->raise();
                dialog->activateWindow();
            },
            Qt::QueuedConnection);
    }

    QPointer<QWindow> m_window;
};

} // namespace

void refuseDesktopClose(QDialog &dialog)
{
    dialog.installEventFilter(new DesktopCloseFilter(&dialog));
}
