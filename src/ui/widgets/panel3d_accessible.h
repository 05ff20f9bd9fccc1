#pragma once

#include <QAccessibleWidget>

class Panel3D;

// What assistive tools see of a Panel3D: a pressable panel is a button with a
// press action, any other a piece of text; the name is the panel's
// accessibleText(), and a long caption cut on screen is whole here.
class Panel3DAccessible : public QAccessibleWidget
{
public:
    explicit Panel3DAccessible(Panel3D *panel);

    // The factory Panel3D installs.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    Panel3D *panel() const;
};
