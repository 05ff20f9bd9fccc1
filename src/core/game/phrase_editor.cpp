/*
 * Drives the editing of phrase catalogs and keeps the Game's chosen catalog and category in step
 * with what the CatalogEditor shows. Opening or listing leads through openCatalog to
 * chooseCategory, and each of these steps drops the chosen phrase. choosePhrase must come before
 * update or remove, since both act on the held text. Every change then passes through afterChange,
 * which settles the category and the held phrase.
 */
#include "core/game/phrase_editor.h"

#include "core/catalog/phrase_list_printout.h"
#include "core/game/game.h"
#include "core/files/fixed_text.h"
#include "core/seams/printer.h"
#include "core/seams/prompts.h"

#include <QDir>

PhraseEditor::PhraseEditor(Game &game, const GameFolder &folder) : m_game(game), m_catalogs(folder) {}

PhraseEditor::Listing PhraseEditor::open()
{
    // Clears the choice before listing, so that when there are no catalogs the game is left with
    // none chosen.
    m_game.chooseCatalogFile(QString());
    Listing listing = listCatalogs();
    // Read after listCatalogs, because showing a category there may have changed the number.
    const int shown = m_game.categoryNumber();
    if (shown >= 0 && shown <= 3)
        listing.stored = m_game.storeCategory(shown);
    return listing;
}

PhraseEditor::Listing PhraseEditor::listAgain()
{
    return listCatalogs();
}

PhraseEditor::Listing PhraseEditor::listCatalogs()
{
    Listing listing;
    m_catalogs.listCatalogs();
    m_held.clear();
    m_chosenPhrase = 0;
    const int count = m_catalogs.catalogCount();
    // Nothing to edit: nothing is shown and no button writes anywhere.
    if (count == 0)
        return listing;
    const Game::EditorPlace place = m_game.editorPlace();
    const bool marked = place.catalogRow >= 0 && place.catalogRow < count;
    // A row outside the list falls back to the last one: with 3 catalogs and a kept row of 5, row
    // 2 is opened and markedRow stays -1.
    const int row = marked ? place.catalogRow : count - 1;
    if (marked)
        listing.markedRow = row;
    // categoryOption counts from 1 and positions from 0; an option of 0 becomes -1, which opens
    // the catalog without showing a category.
    listing.shown = openCatalog(row, place.categoryOption - 1);
    return listing;
}

FileResult PhraseEditor::openCatalog(int row, int categoryPosition)
{
    if (row < 0 || row >= m_catalogs.catalogCount())
        return FileResult::success();
    // The game is given the file name before the catalog is read, so a catalog that fails to open
    // is still the one chosen.
    m_game.chooseCatalogFile(m_catalogs.catalogFileName(row));
    m_held.clear();
    m_chosenPhrase = 0;
    const FileResult opened = m_catalogs.openCatalog(row);
    if (!opened)
        return opened;
    // Has to follow the opening, since canShowCategory also asks whether there is a catalog. A
    // position it refuses is no failure: the result still carries the opened file.
    if (!canShowCategory(categoryPosition))
        return FileResult::success(opened.file);
    return chooseCategory(categoryPosition);
}

bool PhraseEditor::canShowCategory(int position) const
{
    return m_catalogs.hasCatalog() && position >= 0 && position < CatalogFile::CategoryCount;
}

FileResult PhraseEditor::chooseCategory(int position)
{
    if (!canShowCategory(position))
        return FileResult::success();
    // The game counts categories from 1, the catalog editor's positions from 0.
    m_game.chooseCategoryNumber(position + 1);
    m_held.clear();
    m_chosenPhrase = 0;
    return m_catalogs.showCategory(position);
}

QString PhraseEditor::choosePhrase(int position)
{
    // A position outside the list returns early and leaves an earlier choice held.
    if (position < 0 || position >= m_catalogs.phraseCount())
        return {};
    m_held = trimBlanks(m_catalogs.phrase(position));
    m_chosenPhrase = position + 1;
    return m_held;
}

FileResult PhraseEditor::add(const QString &typed)
{
    return afterChange(m_catalogs.add(typed));
}

FileResult PhraseEditor::update(const QString &typed)
{
    if (!hasCatalog())
        return FileResult::success();
    return afterChange(m_catalogs.update(m_held, typed));
}

FileResult PhraseEditor::remove()
{
    if (!hasCatalog())
        return FileResult::success();
    return afterChange(m_catalogs.remove(m_held));
}

FileResult PhraseEditor::afterChange(const FileResult &result)
{
    // A write goes to category 1 when none was shown: that one is chosen now.
    m_game.chooseCategoryNumber(m_catalogs.categoryNumber());
    // Only a successful write drops the held phrase. After a failure it stays, so Update or Delete
    // can be tried again on the same phrase.
    if (result) {
        m_held.clear();
        m_chosenPhrase = 0;
    }
    return result;
}

PhraseEditor::Printout PhraseEditor::printList(const QString &typed, Printer &printer)
{
    Printout printout;
    // Leaves before the category is chosen again, so an empty list changes nothing in the game.
    if (m_catalogs.phraseCount() == 0)
        return printout;
    printout.done = true;
    if (PhraseListPrintout::isExportCommand(typed)) {
        printout.failure = m_catalogs.exportList();
        printout.action = FileAction::Export;
    } else {
        const QStringList document = m_catalogs.printout();
        // The PDF is only the fallback for a printer that refuses the lines. Its result goes into
        // failure even when the save succeeds, so failure has to be tested and not taken as an
        // error by its presence.
        if (!printer.printLines(document)) {
            const QString pdf = PhraseListPrintout::pdfPath(m_catalogs.catalogPath(), m_catalogs.categoryNumber());
            FileResult saved = printer.savePdf(document, pdf);
            const QString shownPath = QDir::toNativeSeparators(pdf);
            // The player is told where the list went, or why it went nowhere, by its whole path.
            saved.file = shownPath;
            if (saved.ok())
                //: %1 is the whole path of the PDF file.
                printout.notice = twoLines(tr("No printer could take the list."), tr("It was saved as %1").arg(shownPath));
            printout.failure = saved;
            printout.action = FileAction::SavePrintout;
        }
    }
    // The category is shown again, as after any choice of it.
    printout.shown = chooseCategory(m_catalogs.categoryNumber() - 1);
    return printout;
}
