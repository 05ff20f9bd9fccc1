/*
 * Answers prompts without opening a window, logging messages and questions in one list in the
 * order they came.
 */
#include "fake_prompts.h"

void FakePrompts::message(QWidget *, const QString &text, const QString &title)
{
    // Recorded before the callback runs, so onMessage finds this message last in the list.
    shown.append({text, title.isEmpty() ? applicationTitle() : title, Icon::None, false});
    if (onMessage)
        onMessage();
}

bool FakePrompts::askYesNo(QWidget *, const QString &text, const QString &title, Icon icon)
{
    shown.append({text, title, icon, true});
    return answers.isEmpty() ? false : answers.takeFirst();
}

QStringList FakePrompts::texts() const
{
    QStringList list;
    for (const Shown &s : shown)
        list.append(s.text);
    return list;
}
