#pragma once

#include "ui/widgets/panel3d.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QMetaObject>
#include <QMetaType>
#include <QString>
#include <QTest>
#include <QWidget>

// The tables that hold a form's controls to the names the game must have:
// each row a literal object name, the kind of control it must be (a class's
// staticMetaObject, which subclasses satisfy) and the words it carries.
using ControlKind = const QMetaObject *;
Q_DECLARE_METATYPE(ControlKind)

inline void addNamedControlColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ControlKind>("kind");
    QTest::addColumn<QString>("caption");
}

// The words a control carries: a window's title, a frame's title, the text
// of a button, option, check box or label, a 3-D panel's caption. A control
// that shows no words of its own (a picture, a field, a list, a slider)
// carries the name a screen reader gives it, which tells it from its twin.
inline QString controlCaption(const QWidget &control)
{
    QString shown;
    if (control.isWindow())
        shown = control.windowTitle();
    else if (const auto *frame = qobject_cast<const QGroupBox *>(&control))
        shown = frame->title();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(&control))
        shown = button->text();
    else if (const auto *panel = qobject_cast<const Panel3D *>(&control))
        shown = panel->caption();
    else if (const auto *label = qobject_cast<const QLabel *>(&control))
        shown = label->text();
    return shown.isEmpty() && !control.isWindow() ? control.accessibleName() : shown;
}

// The controls of `form` named `name`, the form itself included when it
// bears the name.
inline QList<QWidget *> namedControls(QWidget &form, const QString &name)
{
    QList<QWidget *> found = form.findChildren<QWidget *>(name);
    if (form.objectName() == name)
        found.prepend(&form);
    return found;
}

// One control of `form` bears `name`, is of `kind` and carries `caption`.
// A failed check returns from here only: a test that goes on afterwards
// asks QTest::currentTestFailed() first.
inline void verifyNamedControl(QWidget &form, const QString &name, ControlKind kind, const QString &caption)
{
    const QList<QWidget *> found = namedControls(form, name);
    QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("%1 controls named %2").arg(found.size()).arg(name)));
    QVERIFY2(kind->cast(found.first()),
             qPrintable(QStringLiteral("%1 is a %2").arg(name, QString::fromLatin1(found.first()->metaObject()->className()))));
    QCOMPARE(controlCaption(*found.first()), caption);
}
