#include "ui/window/frame_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

namespace {

QAccessibleInterface *createFrameAccessible(const QString &className, QObject *object)
{
    // Asked for each class of an object from the most derived up: a widget
    // built on QFrame that Qt has no interface of its own for (a QLabel has
    // one) reaches "QFrame" here.
    if (className != QLatin1String("QFrame"))
        return nullptr;
    auto *frame = qobject_cast<QFrame *>(object);
    return frame ? new QAccessibleWidget(frame, QAccessible::Pane) : nullptr;
}

} // namespace

void installFrameAccessible()
{
    static const bool installed = (QAccessible::installFactory(&createFrameAccessible), true);
    Q_UNUSED(installed);
}
