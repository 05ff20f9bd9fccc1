#include "ui/widgets/panel3d_accessible.h"

#include "ui/widgets/panel3d.h"

Panel3DAccessible::Panel3DAccessible(Panel3D *panel)
    : QAccessibleWidget(panel, QAccessible::StaticText)
{
}

QAccessible::Role Panel3DAccessible::role() const
{
    return panel()->isPressable() ? QAccessible::Button : QAccessible::StaticText;
}

QAccessibleInterface *Panel3DAccessible::create(const QString &className, QObject *object)
{
    if (className == QLatin1String("Panel3D"))
        if (auto *panel = qobject_cast<Panel3D *>(object))
            return new Panel3DAccessible(panel);
    return nullptr;
}

Panel3D *Panel3DAccessible::panel() const
{
    return static_cast<Panel3D *>(widget());
}

QString Panel3DAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return panel()->accessibleName().isEmpty() ? panel()->accessibleText() : panel()->accessibleName();
    case QAccessible::Description:
        // Whether a letter was used, and how, is in the name the board gives it.
        return panel()->accessibleDescription();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State Panel3DAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // a dead letter button can no longer be pressed to any effect
    if (panel()->isPressable() && !panel()->isLiveLook())
        s.disabled = true;
    return s;
}

QStringList Panel3DAccessible::actionNames() const
{
    if (!panel()->isPressable())
        return QAccessibleWidget::actionNames();
    return QStringList{pressAction()};
}

void Panel3DAccessible::doAction(const QString &actionName)
{
    if (panel()->isPressable() && actionName == pressAction())
        panel()->click();
}

QStringList Panel3DAccessible::keyBindingsForAction(const QString &actionName) const
{
    // the letter buttons answer to their letter typed anywhere in the window
    if (panel()->isPressable() && actionName == pressAction() && panel()->caption().trimmed().size() == 1)
        return {panel()->caption().trimmed()};
    return {};
}
