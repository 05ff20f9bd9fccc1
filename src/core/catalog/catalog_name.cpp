/*
 * Derives a catalog's file name from a title or from what was typed, and joins it to a directory.
 * Suggesting and checking share one character test and one extension, but a suggestion may run to
 * nine characters where the check stops at eight. No state is kept between calls.
 */
#include "core/catalog/catalog_name.h"

#include "core/files/fixed_text.h"
#include "core/seams/prompts.h"

#include <QCoreApplication>

namespace CatalogName {

namespace {

constexpr int SuggestedLength = 9;
constexpr int NameLength = 8;
const QString Extension = QStringLiteral(".CAT");

// Matches ASCII capitals only, so callers raise the case first.
bool isLetterOrDigit(QChar ch)
{
    return (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9');
}

} // namespace

QString suggestFileName(const QString &title)
{
    if (title.isEmpty())
        return QStringLiteral("*.CAT");
    QString name;
    for (QChar ch : title) {
        if (name.size() >= SuggestedLength)
            break;
        ch = ch.toUpper();
        if (isLetterOrDigit(ch))
            name.append(ch);
        else if (ch == u' ')
            name.append(u'_');
    }
    return name + Extension;
}

// Ends at the first dot after a name or at the eighth character, whichever comes first:
// "words.txt" is Corrected to WORDS.CAT, "words" is Invalid for want of a dot, and "phrases12.txt"
// is Accepted as PHRASES1.CAT, its extension never looked at.
FileNameCheck checkFileName(const QString &typed)
{
    const QString text = trimBlanks(typed).toUpper();
    QString name;
    for (QChar ch : text) {
        if (ch == u'.' && !name.isEmpty()) {
            const Verdict verdict = text.endsWith(QStringLiteral("CAT")) ? Verdict::Accepted : Verdict::Corrected;
            return {verdict, name + Extension};
        }
        if (!isLetterOrDigit(ch) && ch != u'_')
            return {};
        name.append(ch);
        if (name.size() == NameLength)
            return {Verdict::Accepted, name + Extension};
    }
    return {};
}

QString correctedMessage(const QString &fileName)
{
    return twoLines(QCoreApplication::translate("CatalogName", "Bad catalog file name"),
                    //: %1 is the catalog's file name, as "MY_WORDS.CAT".
                    QCoreApplication::translate("CatalogName", "This file will be called %1").arg(fileName));
}

QString joinPath(const QString &directory, const QString &fileName)
{
    const QString dir = trimBlanks(directory);
    const QString name = trimBlanks(fileName);
    // With an empty directory a separator would turn the bare name into a path from the root.
    if (dir.isEmpty() || dir.endsWith(u'/'))
        return dir + name;
    return dir + u'/' + name;
}

} // namespace CatalogName
