#pragma once

// A window as the player meets it: the commands of its menus, a caption as
// it is read aloud or named in the help, the pointer moved over a control.

#include <QAction>
#include <QApplication>
#include <QChar>
#include <QList>
#include <QMenu>
#include <QMouseEvent>
#include <QPointF>
#include <QString>
#include <QWidget>

// A caption as the player reads it: no accelerator mark, no dots.
inline QString readCaption(QString caption)
{
    caption.remove(QLatin1Char('&'));
    while (caption.endsWith(QLatin1Char('.')) || caption.endsWith(QChar(0x2026)))
        caption.chop(1);
    return caption.simplified();
}

// Every command of the window's menus, once each (no separators, no submenus).
inline QList<QAction *> menuCommands(const QWidget &window)
{
    QList<QAction *> commands;
    for (const QMenu *menu : window.findChildren<QMenu *>()) {
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && !action->menu() && !action->text().isEmpty() && !commands.contains(action))
                commands.append(action);
        }
    }
    return commands;
}

// The pointer comes over `widget`, as it does before a hover text shows.
inline void moveOver(QWidget *widget)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}
