#include "platform/control_box.h"

#include <QDialog>
#include <QEvent>
#include <QObject>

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
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void refuseDesktopClose(QDialog &dialog)
{
    dialog.installEventFilter(new DesktopCloseFilter(&dialog));
}
