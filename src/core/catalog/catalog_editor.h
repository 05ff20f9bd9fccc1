#pragma once

#include "core/catalog/catalog_file.h"
#include "core/files/file_result.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class GameFolder;

// The phrase list editor's work on the catalogs of the play folder, without
// a window: which catalog and category are open, their phrases in the order
// the editor shows them, and Add, Update, Delete, the printout and the export
// to "Tempered.TXT". Phrases are matched by their text trimmed of blanks,
// case counting. Every operation answers with the file's result; on a failure
// the file is as it was and the phrases shown stay as they were.
class CatalogEditor
{
    Q_DECLARE_TR_FUNCTIONS(CatalogEditor)

public:
    explicit CatalogEditor(const GameFolder &folder);

    // Reads the catalog list again: every catalog of the folder in file-name
    // order, each shown by its title as stored, or by its file name when it
    // cannot be read. Nothing is open afterwards.
    void listCatalogs();
    int catalogCount() const { return static_cast<int>(m_catalogs.size()); }
    QString catalogShown(int row) const;
    QString catalogFileName(int row) const;

    // Opens catalog `row`: its title and six category names. No category is
    // shown until showCategory().
    FileResult openCatalog(int row);
    bool hasCatalog() const { return m_openRow >= 0; }
    int openRow() const { return m_openRow; }
    QString openFileName() const;
    // The open catalog's full path, or the folder's own path and a separator
    // while none is open.
    QString catalogPath() const;
    QString title() const { return m_title; }  // trimmed of blanks
    const std::array<QString, CatalogFile::CategoryCount> &categoryNames() const { return m_names; }

    // Reads category `position` (from 0) of the open catalog and sorts it.
    FileResult showCategory(int position);
    // The category shown, 1 to 6; 0 while none is.
    int categoryNumber() const { return m_category; }
    QString categoryName() const;

    // The phrases of the category shown, 25 characters each as stored, in
    // ascending order without regard to case; equal ones keep file order.
    int phraseCount() const { return static_cast<int>(m_sorted.size() / CatalogFile::TextLength); }
    QString phrase(int position) const;
    const char *phraseBytes(int position) const;
    QStringList phrases() const;

    // A phrase as the player typed it can be kept when it holds no character
    // beyond one byte; otherwise the message that says which to leave out.
    static QString phraseRefusal(const QString &text);

    // Add appends the text as typed, padded to 25 characters, to the category
    // shown; Update gives the first phrase of that category whose trimmed
    // text is `held` the new text, keeping its place; Delete drops every
    // phrase of that category whose trimmed text is `held`. Each then reads
    // the category again, so the list shows the file as it now is.
    FileResult add(const QString &text);
    FileResult update(const QString &held, const QString &text);
    FileResult remove(const QString &held);

    // The printed list: a header naming the catalog file, the title and the
    // category, then the phrases numbered in the order shown.
    QStringList printout() const;
    // Appends the phrases in the order shown to "Tempered.TXT".
    FileResult exportList() const;

    // Add, Update and Delete write to category 1 when none is chosen yet.
    static int writableCategory(int category) { return category == 0 ? 1 : category; }

private:
    FileResult readShownCategory();

    const GameFolder &m_folder;
    std::vector<CatalogFile::Listing> m_catalogs;
    int m_openRow = -1;
    QString m_title;
    std::array<QString, CatalogFile::CategoryCount> m_names;
    int m_category = 0;
    QByteArray m_sorted;  // the phrases shown, 25 bytes each, one after the other
};
