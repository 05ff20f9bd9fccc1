#pragma once

// The accelerators a window's keys reach, for the checks that each language
// gives every control of a window or menu a letter of its own.

#include <QAbstractButton>
#include <QAction>
#include <QChar>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

// The letter after a single '&' in a caption, upper case; none without one.
inline QChar mnemonicOf(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) == u'&') {
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return {};
}

// The captions of a menu's entries.
inline QStringList captionsOf(const QList<QAction *> &actions)
{
    QStringList captions;
    for (const QAction *action : actions)
        if (!action->isSeparator())
            captions.append(action->text());
    return captions;
}

// What a window's keys reach by their accelerators: its buttons, options,
// check boxes and frames, and the labels that name a field.
inline QStringList captionsOf(const QWidget &window)
{
    QStringList captions;
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        captions.append(button->text());
    for (const QGroupBox *frame : window.findChildren<QGroupBox *>())
        captions.append(frame->title());
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->buddy())
            captions.append(label->text());
    return captions;
}

// Every accelerator among `captions` is an unaccented letter A to Z (the one
// the keys open it by) and stands once; `where` names the window or menu.
inline void verifyUniqueAccelerators(const QStringList &captions, const QString &where)
{
    QHash<QChar, QString> taken;
    for (const QString &caption : captions) {
        const QChar letter = mnemonicOf(caption);
        if (letter.isNull())
            continue;
        QVERIFY2(letter >= u'A' && letter <= u'Z', qPrintable(where + QStringLiteral(": ") + caption));
        QVERIFY2(!taken.contains(letter),
                 qPrintable(where + QStringLiteral(": ") + caption + QStringLiteral(" and ") + taken.value(letter)));
        taken.insert(letter, caption);
    }
}

inline void verifyUniqueAccelerators(const QWidget &window)
{
    verifyUniqueAccelerators(captionsOf(window), window.objectName());
}
