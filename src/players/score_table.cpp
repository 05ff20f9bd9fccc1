#include "players/score_table.h"

#include "platform/prompts.h"

QString scoreTableFailureMessage(const FileResult &read)
{
    // The table stays empty whatever went wrong: the file's name says which.
    const QString file = read.file.isEmpty() ? ScoreFileName : read.file;
    return twoLines(QStringLiteral("The score table \"%1\" could not be read.").arg(file),
                    QStringLiteral("No scores can be shown."));
}
