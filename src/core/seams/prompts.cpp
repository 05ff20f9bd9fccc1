#include "core/seams/prompts.h"

bool tellFailure(Prompts &prompts, QWidget *parent, const FileResult &result, FileAction action)
{
    if (!result.ok())
        prompts.message(parent, fileFailureMessage(result, action));
    return result.ok();
}
