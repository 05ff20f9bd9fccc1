#pragma once

#include "core/seams/prompts.h"

#include <QCoreApplication>

class QFont;
class QMessageBox;
class QString;

// Prompts shown as real message boxes.
class MessageBoxPrompts : public Prompts
{
    Q_DECLARE_TR_FUNCTIONS(MessageBoxPrompts)

public:
    // The width a box needs for a window manager's title bar to show `title`
    // whole beside its buttons; a short message would leave it cut.
    static int widthForTitle(const QString &title, const QFont &font);
    // Widens `box`, once its text and buttons are set, to that width.
    static void fitTitle(QMessageBox &box);

    void message(QWidget *parent, const QString &text, const QString &title = {}) override;
    bool askYesNo(QWidget *parent, const QString &text, const QString &title, Icon icon) override;
    void beep() override;
};
