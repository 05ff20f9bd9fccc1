#pragma once

#include "core/catalog/catalog_editor.h"
#include "core/files/file_result.h"

#include <QCoreApplication>
#include <QString>

class Game;
class GameFolder;
class Printer;

// The phrase list editor of one opening, without its window: the catalogs
// and the category shown (a CatalogEditor), the phrase chosen for Update and
// Delete, and the rules of its opening, its printout and its export. What
// the player chooses in it, the game keeps for the next draw (CatalogPath and
// CategoryNumber, through Game). Game::openPhraseEditor makes one.
class PhraseEditor
{
    Q_DECLARE_TR_FUNCTIONS(PhraseEditor)

public:
    PhraseEditor(Game &game, const GameFolder &folder);

    // What the window shows: the catalogs, the category and its phrases.
    const CatalogEditor &catalogs() const { return m_catalogs; }
    bool hasCatalog() const { return m_catalogs.hasCatalog(); }

    // The catalog list, as the window opens or after "&Catalogs": catalog
    // CatalogIndex on category CategoryOption; when that index is past the
    // list (catalogs were removed since), the last catalog, left unmarked.
    struct Listing
    {
        int markedRow = -1;  // the row to mark in the list, -1 for none
        FileResult shown;    // reading the catalog and its category
        FileResult stored;   // keeping the category in the settings file (opening only)
    };
    // The opening: until a catalog is chosen none is (the folder alone); then
    // the list as above, and the category shown is kept in the settings file
    // when it is one of the first three (or none), as the game always has.
    Listing open();
    Listing listAgain();

    // A catalog the player picks shows its first category.
    FileResult chooseCatalog(int row) { return openCatalog(row, 0); }
    // Whether category `position` (from 0) can be shown: a catalog is open
    // and the position is one of the six.
    bool canShowCategory(int position) const;
    // Shows category `position` (from 0) of the open catalog, sorted, and
    // chooses it for the next draw.
    FileResult chooseCategory(int position);

    // The phrase chosen in the list, trimmed: what Update and Delete act on.
    // Empty (nothing chosen) for a position past the list.
    QString choosePhrase(int position);
    QString heldPhrase() const { return m_held; }
    // The list position of the phrase chosen, from 1; 0 for none.
    int chosenPhrase() const { return m_chosenPhrase; }

    // The text the player typed as a phrase cannot be kept: the message
    // that says which characters to leave out; empty when it can.
    static QString phraseRefusal(const QString &typed) { return CatalogEditor::phraseRefusal(typed); }
    // Add appends the text as typed; Update gives the chosen phrase the text;
    // Delete drops every copy of the chosen phrase (CatalogEditor). The
    // category written to, 1 when none was shown, is the one chosen after.
    FileResult add(const QString &typed);
    FileResult update(const QString &typed);
    FileResult remove();

    // "&Print List" with the text entry's `typed`: the export command
    // ">FILE" appends the list to "Tempered.TXT", anything else prints it;
    // when no printer takes it, it is saved as a PDF beside the catalog.
    // Either way the category is shown again. An empty list does nothing.
    struct Printout
    {
        bool done = false;    // false for an empty list: nothing happened
        FileResult failure;   // a failed export, to tell as `action`
        FileAction action = FileAction::Export;
        QString notice;       // what the player is told of the PDF, empty when printed
        FileResult shown;     // the category read again
    };
    Printout printList(const QString &typed, Printer &printer);

private:
    Listing listCatalogs();
    FileResult openCatalog(int row, int categoryPosition);
    FileResult afterChange(const FileResult &result);

    Game &m_game;
    CatalogEditor m_catalogs;
    QString m_held;
    int m_chosenPhrase = 0;
};
