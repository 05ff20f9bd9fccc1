#include "core/catalog/phrase_list_printout.h"

#include "core/files/fixed_text.h"

#include <QDir>
#include <QFileInfo>

namespace PhraseListPrintout {

QStringList lines(const QString &catalogPath, const QString &title, const QString &categoryName,
                  const QStringList &phrases)
{
    QString titleWithoutLeadingBlanks = title;
    while (titleWithoutLeadingBlanks.startsWith(u' '))
        titleWithoutLeadingBlanks.remove(0, 1);

    QStringList document;
    document.reserve(6 + phrases.size());
    document << QStringLiteral(" File Name: ") + catalogPath << QString()
             << QStringLiteral(" Catalog: ") + titleWithoutLeadingBlanks << QString()
             << QStringLiteral(" Category: ") + categoryName << QString();
    int number = 0;
    for (const QString &phrase : phrases)
        document << numberItem(++number) + phrase;
    return document;
}

QString numberItem(int number)
{
    return QLatin1Char(' ') + QString::number(number) + QLatin1Char(' ');
}

bool isExportCommand(const QString &text)
{
    return trimBlanks(text).toUpper() == QStringLiteral(">FILE");
}

QString pdfPath(const QString &catalogPath, int category)
{
    const QFileInfo catalog(catalogPath);
    return catalog.dir().filePath(catalog.completeBaseName() + QLatin1Char('-') + QString::number(category)
                                  + QStringLiteral(".pdf"));
}

} // namespace PhraseListPrintout
