#include "core/catalog/catalog_editor.h"

#include "core/catalog/catalog_name.h"
#include "core/catalog/phrase_list_file.h"
#include "core/catalog/phrase_list_printout.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/state/records.h"

#include <algorithm>

namespace {

constexpr int Length = CatalogFile::TextLength;

// The phrases in ascending order without regard to case, by the game's one
// case-blind rule; equal ones keep file order. Each phrase gets a key of its
// folded characters, four to a 64-bit word, so that comparing the words in
// turn orders the phrases as their folded characters order; the first word
// settles most comparisons. Sorting once beats a sorted list inserting one
// by one.
QByteArray sortedPhrases(const CatalogFile::StoredTexts &phrases)
{
    constexpr int KeyWords = (Length + 3) / 4;
    const int count = phrases.size();
    std::vector<quint64> keys(static_cast<size_t>(count) * KeyWords, 0);
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto *text = reinterpret_cast<const unsigned char *>(phrases.data(i));
        quint64 *key = keys.data() + static_cast<size_t>(i) * KeyWords;
        for (int c = 0; c < Length; ++c)
            key[c / 4] |= quint64(foldedLatin1(text[c])) << (48 - 16 * (c % 4));
        order[static_cast<size_t>(i)] = i;
    }
    const quint64 *keyData = keys.data();
    std::sort(order.begin(), order.end(), [keyData](int a, int b) {
        const quint64 *x = keyData + static_cast<size_t>(a) * KeyWords;
        const quint64 *y = keyData + static_cast<size_t>(b) * KeyWords;
        for (int w = 0; w < KeyWords; ++w) {
            if (x[w] != y[w])
                return x[w] < y[w];
        }
        return a < b;
    });
    QByteArray sorted(qsizetype(count) * Length, Qt::Uninitialized);
    char *out = sorted.data();
    for (const int index : order) {
        std::copy_n(phrases.data(index), Length, out);
        out += Length;
    }
    return sorted;
}
} // namespace

CatalogEditor::CatalogEditor(const GameFolder &folder) : m_folder(folder) {}

void CatalogEditor::listCatalogs()
{
    m_catalogs = CatalogFile::listCatalogs(m_folder);
    m_openRow = -1;
    m_title.clear();
    m_names = {};
    m_category = 0;
    m_sorted.clear();
}

QString CatalogEditor::catalogShown(int row) const
{
    if (row < 0 || row >= catalogCount())
        return {};
    // A catalog that cannot be read keeps its place, shown by its file name.
    const CatalogFile::Listing &listing = m_catalogs[static_cast<size_t>(row)];
    return listing.readable ? listing.title : listing.fileName;
}

QString CatalogEditor::catalogFileName(int row) const
{
    if (row < 0 || row >= catalogCount())
        return {};
    return m_catalogs[static_cast<size_t>(row)].fileName;
}

QString CatalogEditor::openFileName() const
{
    return catalogFileName(m_openRow);
}

QString CatalogEditor::catalogPath() const
{
    return CatalogName::joinPath(m_folder.path(), openFileName());
}

FileResult CatalogEditor::openCatalog(int row)
{
    m_openRow = -1;
    m_title.clear();
    m_names = {};
    m_category = 0;
    m_sorted.clear();
    if (row < 0 || row >= catalogCount())
        return FileResult::success();
    const QString name = catalogFileName(row);
    CatalogFile::Header header;
    const FileResult read = CatalogFile::readHeader(m_folder, name, header);
    if (!read)
        return read;
    m_openRow = row;
    m_title = trimBlanks(header.title);
    m_names = header.names;
    return FileResult::success(name);
}

QString CatalogEditor::categoryName() const
{
    return m_category == 0 ? QString() : m_names[static_cast<size_t>(m_category - 1)];
}

FileResult CatalogEditor::showCategory(int position)
{
    if (!hasCatalog() || position < 0 || position >= CatalogFile::CategoryCount)
        return FileResult::success();
    m_category = position + 1;
    return readShownCategory();
}

FileResult CatalogEditor::readShownCategory()
{
    CatalogFile::StoredTexts phrases;
    // The editor reads every record from the first: header records never
    // carry a phrase code, so a well-formed file gives what the draw gives.
    const FileResult read = CatalogFile::readCategory(m_folder, openFileName(), m_category, 1, phrases);
    if (!read) {
        m_sorted.clear();
        return read;
    }
    m_sorted = sortedPhrases(phrases);
    return FileResult::success(openFileName());
}

QString CatalogEditor::phrase(int position) const
{
    if (position < 0 || position >= phraseCount())
        return {};
    return QString::fromLatin1(phraseBytes(position), Length);
}

const char *CatalogEditor::phraseBytes(int position) const
{
    return m_sorted.constData() + qsizetype(position) * Length;
}

QStringList CatalogEditor::phrases() const
{
    QStringList all;
    all.reserve(phraseCount());
    for (int i = 0; i < phraseCount(); ++i)
        all.append(phrase(i));
    return all;
}

QString CatalogEditor::phraseRefusal(const QString &text)
{
    if (fitsLatin1(text))
        return {};
    return refusedTextMessage(QStringLiteral("phrase"), text, QStringLiteral("a catalog"));
}

FileResult CatalogEditor::add(const QString &text)
{
    if (!hasCatalog())
        return FileResult::failure(QString(), tr("There is no catalog to add to."));
    m_category = writableCategory(m_category);
    const FileResult added = CatalogFile::appendPhrase(m_folder, openFileName(), m_category, text);
    if (!added)
        return added;
    return readShownCategory();
}

FileResult CatalogEditor::update(const QString &held, const QString &text)
{
    if (!hasCatalog())
        return FileResult::success();
    m_category = writableCategory(m_category);
    qint64 changed = 0;
    const FileResult updated = PhraseListFile::updatePhrase(m_folder, openFileName(), m_category, held, text, changed);
    if (!updated)
        return updated;
    return readShownCategory();
}

FileResult CatalogEditor::remove(const QString &held)
{
    if (!hasCatalog())
        return FileResult::success();
    m_category = writableCategory(m_category);
    qint64 dropped = 0;
    const FileResult deleted = PhraseListFile::deletePhrase(m_folder, openFileName(), m_category, held, dropped);
    if (!deleted)
        return deleted;
    // Read again: when the phrase stood in the category more than once,
    // every copy has gone from the file.
    return readShownCategory();
}

QStringList CatalogEditor::printout() const
{
    return PhraseListPrintout::lines(catalogPath(), m_title, categoryName(), phrases());
}

FileResult CatalogEditor::exportList() const
{
    return PhraseListFile::exportPhrases(m_folder, phrases());
}
