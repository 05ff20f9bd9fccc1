#pragma once

#include "core/catalog/catalog_file.h"
#include "core/catalog/phrase_picker.h"
#include "core/files/file_result.h"

#include <QString>

#include <array>
#include <vector>

class GameFolder;
class RandomSource;
struct GameState;

// Select Style without its window: the catalogs of the play folder, read
// once, the title and category captions of the catalog chosen, and the pick
// that draws a phrase of the chosen category and records the choice.
class StyleDraw
{
public:
    explicit StyleDraw(const GameFolder &folder);

    // The catalogs of the folder in file-name order, each shown by its title
    // as stored, or by its file name when it cannot be read.
    void listCatalogs();
    int catalogCount() const { return static_cast<int>(m_catalogs.size()); }
    QString catalogShown(int row) const;
    // The full path of catalog `row`: the folder and the file name, each
    // trimmed, joined by one separator.
    QString catalogPath(int row) const;

    // Takes the title and the six category names of the catalog at `path`
    // as the captions: trimmed of blanks when the dialog is made, as stored
    // when a catalog is chosen. On a failure the captions stay as they were.
    enum class Captions { Trimmed, AsStored };
    FileResult readCaptions(const QString &path, Captions form);
    QString title() const { return m_title; }
    // The caption of option k, from 1 to 6.
    QString caption(int option) const;

    enum class Outcome {
        Drawn,       // CurrentPhrase holds the phrase drawn
        Empty,       // the category holds no phrase: "There are no entries in this list"
        Unreadable,  // the catalog could not be read: the file's message
    };
    struct Pick
    {
        Outcome outcome = Outcome::Empty;
        FileResult result;
    };
    // Draws a phrase of category `option` (1 to 6) from the catalog at
    // CatalogPath, which the editor may have pointed elsewhere, avoiding
    // phrases already played in this run. CategoryNumber and CategoryCaption
    // are set first, from the captions; once a phrase is drawn, CatalogTitle,
    // CategoryOption and CatalogIndex (`catalogRow`) are set as well.
    Pick pick(GameState &state, RandomSource &random, int option, int catalogRow);

    // The phrases read by the last pick, in file order.
    const PhrasePicker &candidates() const { return m_picker; }

private:
    // The file name of a catalog of the play folder named by its whole path;
    // empty for any other path.
    QString nameInFolder(const QString &catalogPath) const;

    const GameFolder &m_folder;
    std::vector<CatalogFile::Listing> m_catalogs;
    QString m_title;
    std::array<QString, CatalogFile::CategoryCount> m_captions;
    PhrasePicker m_picker;
};
