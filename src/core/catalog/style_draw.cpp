#include "core/catalog/style_draw.h"

#include "core/catalog/catalog_name.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/state/game_state.h"
#include "core/state/records.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

StyleDraw::StyleDraw(const GameFolder &folder) : m_folder(folder) {}

void StyleDraw::listCatalogs()
{
    m_catalogs = CatalogFile::listCatalogs(m_folder);
}

QString StyleDraw::catalogShown(int row) const
{
    if (row < 0 || row >= catalogCount())
        return {};
    // A file that cannot be read keeps its place, shown by its name.
    const CatalogFile::Listing &listing = m_catalogs[static_cast<size_t>(row)];
    return listing.readable ? listing.title : listing.fileName;
}

QString StyleDraw::catalogPath(int row) const
{
    if (row < 0 || row >= catalogCount())
        return {};
    return CatalogName::joinPath(m_folder.path(), m_catalogs[static_cast<size_t>(row)].fileName);
}

QString StyleDraw::nameInFolder(const QString &catalogPath) const
{
    // CatalogPath names the catalog by its whole path, as the player sees it;
    // the catalog itself is read by its name, through the play folder. The
    // path is taken apart as text: nothing here looks at the disk.
    const QFileInfo path(catalogPath);
    if (catalogPath.isEmpty() || QDir::cleanPath(path.path()) != QDir::cleanPath(m_folder.path()))
        return {};
    return path.fileName();
}

FileResult StyleDraw::readCaptions(const QString &path, Captions form)
{
    const QString name = nameInFolder(path);
    if (name.isEmpty())
        return FileResult::failure(QFileInfo(path).fileName(),
                                   QCoreApplication::translate("StyleDraw", "It is not a catalog of the play folder."),
                                   FileFault::BadName);
    CatalogFile::Header header;
    const FileResult read = CatalogFile::readHeader(m_folder, name, header);
    if (!read)
        return read;
    const bool trimmed = form == Captions::Trimmed;
    m_title = trimmed ? trimBlanks(header.title) : header.title;
    for (size_t k = 0; k < m_captions.size(); ++k)
        m_captions[k] = trimmed ? trimBlanks(header.names[k]) : header.names[k];
    return read;
}

QString StyleDraw::caption(int option) const
{
    if (option < 1 || option > CatalogFile::CategoryCount)
        return {};
    return m_captions[static_cast<size_t>(option - 1)];
}

StyleDraw::Pick StyleDraw::pick(GameState &state, RandomSource &random, int option, int catalogRow)
{
    m_picker.clear();
    if (option >= 1 && option <= CatalogFile::CategoryCount) {
        state.categoryNumber = option;
        state.categoryCaption.store(caption(option));
    }
    // With no catalog chosen at all there is nothing to read, and so no entry.
    const QString name = nameInFolder(state.catalogPath);
    if (name.isEmpty())
        return {Outcome::Empty, FileResult::success()};
    const FileResult read = m_picker.readCategory(m_folder, name, state.categoryNumber);
    if (!read)
        return {Outcome::Unreadable, read};
    if (m_picker.count() == 0)
        return {Outcome::Empty, FileResult::success()};
    // The draw seeds the generator from the clock itself, once per pick.
    m_picker.draw(state, random);
    state.catalogTitle.store(m_title);
    if (option >= 1 && option <= CatalogFile::CategoryCount)
        state.categoryOption = option;
    state.catalogIndex = catalogRow;
    return {Outcome::Drawn, FileResult::success()};
}
