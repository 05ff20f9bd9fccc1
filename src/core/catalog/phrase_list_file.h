#pragma once

#include "core/files/file_result.h"

#include <QString>
#include <QStringList>

class GameFolder;
class QFile;
class QIODevice;

// The phrase list editor's changes to a catalog beyond adding a phrase
// (CatalogFile::appendPhrase), and the text export of a phrase list. Phrases
// are matched by their text trimmed of blanks, case counting. Each change
// either completes or leaves every byte that was there before as it was; a
// failure comes back with a reason a player can read.
namespace PhraseListFile {

// The name of the plain-text export, in the play folder.
inline const QString ExportFileName = QStringLiteral("Tempered.TXT");

// On a catalog the play folder opened for reading and writing (one not open
// is refused, never opened here by its name): the first phrase of category c in file order whose
// trimmed text is `held` trimmed takes `text`; its code stays. `changed` is
// the record number changed, 0 when none matched.
FileResult updatePhrase(QFile &catalog, int category, const QString &held, const QString &text,
                        qint64 &changed);
FileResult updatePhrase(const GameFolder &folder, const QString &name, int category, const QString &held,
                        const QString &text, qint64 &changed);

// Every whole record of `catalog` into `kept` except the phrases of category
// c whose trimmed text is `held` trimmed, keeping their order, streamed a
// chunk at a time. `dropped` is the number of records left out.
FileResult withoutPhrase(QIODevice &catalog, int category, const QString &held, QIODevice &kept,
                         qint64 &dropped);
// The catalog without those records, written whole to a temporary file
// beside it, which then takes its place in one step; the original is never
// deleted first. When nothing matches, the catalog is not touched.
FileResult deletePhrase(const GameFolder &folder, const QString &name, int category, const QString &held,
                        qint64 &dropped);

// The export's lines: each 25-character text and CR LF.
QByteArray exportLines(const QStringList &phrases);
// Adds the lines behind what "Tempered.TXT" held, all of them or none even
// when the game is stopped half way: the old contents and the new lines are
// written to a replacement that takes the file's place in one step. What was
// there is never cut.
FileResult exportPhrases(const GameFolder &folder, const QStringList &phrases);

} // namespace PhraseListFile
