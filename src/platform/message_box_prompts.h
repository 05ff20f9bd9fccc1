/*
 * Implements Prompts with modal boxes, so message() and askYesNo() return only once the player has
 * answered.
 */
#pragma once

#include "platform/prompts.h"

// Prompts shown as real message boxes.
class MessageBoxPrompts : public Prompts
{
public:
    void message(QWidget *parent, const QString &text, const QString &title = {}) override;
    bool askYesNo(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    void beep() override;
};
