#include "ui/widgets/enter_presses.h"

#include <QKeyEvent>
#include <QPushButton>

bool isEnterKey(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

void EnterPresses::install(QWidget *dialog)
{
    new EnterPresses(dialog);
}

EnterPresses::EnterPresses(QWidget *dialog) : QObject(dialog)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        button->installEventFilter(this);
}

bool EnterPresses::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *button = qobject_cast<QPushButton *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!button || !isEnterKey(*key))
        return false;
    // With a modifier held, or on a button that presses itself on Enter
    // already (default or auto-default), the key goes on as before.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || button->autoDefault() || button->isDefault()
        || !button->isEnabled())
        return false;
    button->click();
    return true;
}
