#pragma once

#include "catalog/catalog_file.h"

#include <QByteArray>
#include <QString>

#include <array>

class QFile;
class QIODevice;
struct CatalogRecord;

// The phrase list editor's changes to a catalog, and the text export of a
// phrase list. Phrases are matched by their text trimmed of blanks, case
// counting. Each write either completes or leaves every byte that was there
// before as it was; a failure comes back with a reason a player can read.
namespace PhraseListFile {

// The name of the plain-text export, in the catalog directory.
inline const QString ExportFileName = QStringLiteral("Tempered.TXT");

// On a device open for reading and writing: one phrase of category c
// behind the last whole record. False when the record could not be written.
bool appendPhrase(QIODevice &catalog, CatalogRecord &buffer, int category, const QString &text);

// On a device open for reading and writing: the first phrase of category c
// in file order whose trimmed text is `held` trimmed takes `text`; its code
// stays. The record number changed, 0 when none matched, -1 on failure.
qint64 updatePhrase(QIODevice &catalog, CatalogRecord &buffer, int category, const QString &held,
                    const QString &text);

// Every whole record of `catalog` into `kept` except the phrases of category
// c whose trimmed text is `held` trimmed, keeping their order. The number of
// records left out, -1 when the catalog cannot be read.
qint64 withoutPhrase(QIODevice &catalog, int category, const QString &held, QByteArray &kept);

// Appends each 25-character text and CR LF.
bool exportPhrases(QIODevice &out, const QStringList &phrases);

// The seven header records: title, then the six names, trimmed of blanks
// and cut or padded to 25 characters.
QByteArray headerBytes(CatalogRecord &buffer, const QString &title,
                       const std::array<QString, CatalogFile::CategoryCount> &names);

// The same operations on files by path, or on a file not yet opened. On
// failure `reason` says what went wrong and the file is as it was before.
bool appendPhraseToFile(const QString &path, CatalogRecord &buffer, int category, const QString &text,
                        QString &reason);
bool appendPhraseToFile(QFile &file, CatalogRecord &buffer, int category, const QString &text, QString &reason);
qint64 updatePhraseInFile(const QString &path, CatalogRecord &buffer, int category, const QString &held,
                          const QString &text, QString &reason);
qint64 updatePhraseInFile(QFile &file, CatalogRecord &buffer, int category, const QString &held,
                          const QString &text, QString &reason);
// The catalog is written whole to a temporary file beside it, which then
// takes its place in one step; the original is never deleted first.
qint64 deletePhraseFromFile(const QString &path, int category, const QString &held, QString &reason);
// Creates the catalog, or rewrites the header of an existing one keeping
// every later byte, through the same one-step replacement.
bool writeHeaderToFile(const QString &path, CatalogRecord &buffer, const QString &title,
                       const std::array<QString, CatalogFile::CategoryCount> &names, QString &reason);
// Appends to the export file, all of the lines or none; never truncates it.
bool exportPhrasesToFile(const QString &path, const QStringList &phrases, QString &reason);
bool exportPhrasesToFile(QFile &file, const QStringList &phrases, QString &reason);

} // namespace PhraseListFile
