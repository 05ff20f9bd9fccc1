#pragma once

#include "core/seams/prompts.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <QString>

// Records every message and question; answers questions from a script
// (No when the script has run out).
class FakePrompts : public Prompts
{
public:
    struct Shown
    {
        QString text;
        QString title;
        Icon icon = Icon::None;
        bool question = false;
    };

    void message(QWidget *parent, const QString &text, const QString &title = {}) override;
    bool askYesNo(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    void beep() override { ++beeps; }

    QStringList texts() const;
    void clear() { shown.clear(); beeps = 0; }

    QList<Shown> shown;
    QList<bool> answers;
    int beeps = 0;
    // Runs while a message is "open", so a test can look at the state then.
    std::function<void()> onMessage;
};
