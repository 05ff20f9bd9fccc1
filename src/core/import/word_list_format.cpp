/*
 * Judges a list by its last suffix alone, whatever its case; the file is not opened to find out.
 */
#include "core/import/word_list_format.h"

#include <QFileInfo>

WordListFormat wordListFormatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return WordListFormat::Csv;
    if (suffix == QLatin1String("kvtml") || suffix == QLatin1String("xml"))
        return WordListFormat::Kvtml;
    return WordListFormat::Text;
}
