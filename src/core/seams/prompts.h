#pragma once

#include "core/files/file_result.h"
#include "core/files/two_lines.h"
#include "core/files/version.h"

#include <QString>

class QWidget;

// Every message box the game shows, and the system beep. The real one wraps
// QMessageBox; tests use a fake that records messages and replays answers.
class Prompts
{
public:
    enum class Icon { None, Information, Warning, Critical, Question };

    virtual ~Prompts() = default;

    // A message with an OK button. An empty title gives the application title.
    virtual void message(QWidget *parent, const QString &text, const QString &title = {}) = 0;
    // A question with Yes and No buttons; true for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &text, const QString &title, Icon icon) = 0;
    virtual void beep() = 0;
};

// The title a message box carries when it is given none of its own, in
// English, and as the player reads it, in the game's language.
inline const QString ApplicationTitle = QStringLiteral("Quibbets " QUIBBETS_VERSION " (32 bit)");
QString applicationTitle();

// The one way a failure reaches the player: a failed result is shown once,
// in the words of fileFailureMessage, over `parent`. Returns ok().
bool tellFailure(Prompts &prompts, QWidget *parent, const FileResult &result, FileAction action);
