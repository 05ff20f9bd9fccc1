#include "core/catalog/phrase_list_printout.h"

#include "core/files/fixed_text.h"

#include <QCoreApplication>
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
    // Each heading stands one blank in from the margin.
    //: A heading of the printed phrase list; %1 is the catalog's whole path.
    document << QLatin1Char(' ') + QCoreApplication::translate("PhraseListPrintout", "File Name: %1").arg(catalogPath)
             << QString()
             //: A heading of the printed phrase list; %1 is the catalog's title.
             << QLatin1Char(' ') + QCoreApplication::translate("PhraseListPrintout", "Catalog: %1").arg(titleWithoutLeadingBlanks)
             << QString()
             //: A heading of the printed phrase list; %1 is the category's name.
             << QLatin1Char(' ') + QCoreApplication::translate("PhraseListPrintout", "Category: %1").arg(categoryName)
             << QString();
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
