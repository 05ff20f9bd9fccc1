#pragma once

#include <QString>
#include <QStringList>

// The printed phrase list: a header naming the catalog file, the catalog and
// the category, then one numbered line per phrase in the list's order.
namespace PhraseListPrintout {

QStringList lines(const QString &catalogPath, const QString &title, const QString &categoryName,
                  const QStringList &phrases);

// A number as a printed item: a blank for the sign, the digits, a blank.
QString numberItem(int number);

// True when the text entry holds the export command ">FILE", in any case
// and with blanks around it.
bool isExportCommand(const QString &text);

// Where the list goes when no printer can take it: beside the catalog, named
// after the catalog file and the category ("WORLD-3.pdf").
QString pdfPath(const QString &catalogPath, int category);

} // namespace PhraseListPrintout
