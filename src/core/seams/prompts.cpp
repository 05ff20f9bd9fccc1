#include "core/seams/prompts.h"

#include <QCoreApplication>

QString applicationTitle()
{
    //: The title of a message box given none; %1 is the version. Keep the game's name.
    return QCoreApplication::translate("Prompts", "Quibbets %1 (32 bit)").arg(QStringLiteral(QUIBBETS_VERSION));
}

bool tellFailure(Prompts &prompts, QWidget *parent, const FileResult &result, FileAction action)
{
    if (!result.ok())
        prompts.message(parent, fileFailureMessage(result, action));
    return result.ok();
}
