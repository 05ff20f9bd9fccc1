#pragma once

#include <QString>

// The names of catalog files: the name the new-catalog dialog suggests from a
// title, the check of a typed file name, and the full path of a catalog.
namespace CatalogName {

// The name offered while a title is typed: its letters and digits in capitals
// and its blanks as underscores, at most nine of them, then ".CAT". An empty
// title offers "*.CAT".
QString suggestFileName(const QString &title);

enum class Verdict {
    Accepted,   // the name stands as typed (in capitals, cut to eight characters)
    Corrected,  // the extension was not "CAT"; the player is told the name used
    Invalid,    // no catalog can be made of it
};

struct FileNameCheck
{
    Verdict verdict = Verdict::Invalid;
    QString fileName;  // name part and ".CAT"; empty when invalid
};

// Checks a typed file name: one to eight letters, digits or underscores,
// then a "." or nothing more once eight are reached.
FileNameCheck checkFileName(const QString &typed);

// The message shown when the extension was corrected.
QString correctedMessage(const QString &fileName);

// A catalog's full path: the directory and the file name, each trimmed of
// blanks, joined by one separator.
QString joinPath(const QString &directory, const QString &fileName);

} // namespace CatalogName
