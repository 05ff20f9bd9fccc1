#pragma once

#include "fake_prompts.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

// Every window, dialog and menu the game can show, opened offscreen one
// after the other over a small play folder, with every outside service
// faked: the main window before and during a round, each menu, Select
// Style, the result dialogs, the two-player entry, Players, Scores, the
// timer, Sound Setup, Choose Pictures, the phrase list editor and "Set up
// new file" from it, About, the import's dialogs, the help window and the
// splash. Each is shown as a modal run would show it, looked at, and closed.
//
// A look records every text a player reads or a screen reader says (where
// it stands and what it says), the accelerators used twice in one window
// or menu, and the texts cut by their control; the walk also keeps the
// messages the game showed on the way.
class WindowWalk
{
public:
    // One text as shown: "Select Style" / "QPushButton Command1" / "text".
    struct Text
    {
        QString window;
        QString where;
        QString what;
        QString text;

        QString key() const { return window + u'|' + where + u'|' + what; }
        QString describe() const;
    };

    // Walks every window in the language installed now.
    void run();

    QList<Text> texts;
    QStringList clashes;   // "window: Alt+S by '&Sound' (QCheckBox Check1) and '&Save' (...)"
    QStringList cutTexts;  // "window: QLabel Label1 '...' needs 120 px, has 85"
    QList<FakePrompts::Shown> messages;
    // What the play folder and the lists hold, which no translation changes:
    // catalog titles, category names, phrases, file names, paths.
    QSet<QString> data;

    // Looks at one window (public for the check of the check).
    void look(const QString &name, QWidget &window);
    void lookAtMenus(const QString &name, QWidget &window);

private:
    void collect(const QString &name, QWidget &window);
    void checkAccelerators(const QString &name, QWidget &window);
    void checkFit(const QString &name, QWidget &window);
};
