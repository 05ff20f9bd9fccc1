/*
 * Shows the game's messages and questions as modal QMessageBox windows. Both kinds first bring
 * back the normal pointer, then pass their text through shown() and wait in exec() for the player.
 */
#include "platform/message_box_prompts.h"

#include "platform/busy_pointer.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QString shown(const QString &text)
{
    // A carriage return on its own would not break the line here.
    QString t = text;
    // Swapped one for one: "A", 13, "B" becomes "A", 10, "B" and shows as two lines.
    t.replace(QChar(13), QChar(10));
    return t;
}

QMessageBox::Icon boxIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Information: return QMessageBox::Information;
    case Prompts::Icon::Warning: return QMessageBox::Warning;
    case Prompts::Icon::Critical: return QMessageBox::Critical;
    case Prompts::Icon::Question: return QMessageBox::Question;
    case Prompts::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void MessageBoxPrompts::message(QWidget *parent, const QString &text, const QString &title)
{
    normalPointer();
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? ApplicationTitle : title, shown(text),
                    QMessageBox::Ok, parent);
    box.exec();
}

bool MessageBoxPrompts::askYesNo(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    // Without this, a question asked during a long action would appear under the hourglass.
    normalPointer();
    QMessageBox box(boxIcon(icon), title.isEmpty() ? ApplicationTitle : title, shown(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Escape counts as No here, so only an explicit Yes gives true.
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxPrompts::beep()
{
    QApplication::beep();
}
