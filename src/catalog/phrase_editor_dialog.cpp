#include "catalog/phrase_editor_dialog.h"

#include "catalog/catalog_name.h"
#include "catalog/new_catalog_dialog.h"
#include "catalog/phrase_list_file.h"
#include "catalog/phrase_list_printout.h"
#include "catalog/phrase_rule.h"
#include "platform/busy_pointer.h"
#include "platform/centre_form.h"
#include "platform/fixed_text.h"
#include "platform/printer.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "state/game_state.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Latin-1 bytes folded to small letters, for sorting without regard to case.
const std::array<char, 256> &foldTable()
{
    static const std::array<char, 256> table = [] {
        std::array<char, 256> folded{};
        for (int b = 0; b < 256; ++b) {
            const char16_t lower = QChar(static_cast<char16_t>(b)).toLower().unicode();
            folded[static_cast<size_t>(b)] = static_cast<char>(lower < 256 ? lower : b);
        }
        return folded;
    }();
    return table;
}

// The phrases in ascending order ignoring case; equal ones keep file order.
// Sorting once beats a sorted list box inserting one by one.
QStringList sortedPhrases(const CatalogFile::StoredTexts &phrases)
{
    constexpr int Length = CatalogFile::TextLength;
    const int count = phrases.size();
    const std::array<char, 256> &fold = foldTable();
    QByteArray keys(qsizetype(count) * Length, Qt::Uninitialized);
    char *key = keys.data();
    for (int i = 0; i < count; ++i) {
        const char *text = phrases.data(i);
        for (int c = 0; c < Length; ++c)
            *key++ = fold[static_cast<unsigned char>(text[c])];
    }
    // The first eight folded bytes as one number settle most comparisons;
    // the rest of the key, then the file position, settle the others.
    struct Entry
    {
        quint64 prefix;
        int index;
    };
    std::vector<Entry> order(static_cast<size_t>(count));
    const char *keyData = keys.constData();
    for (int i = 0; i < count; ++i)
        order[static_cast<size_t>(i)] = {qFromBigEndian<quint64>(keyData + qsizetype(i) * Length), i};
    std::sort(order.begin(), order.end(), [keyData](const Entry &a, const Entry &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        const int rest = std::memcmp(keyData + qsizetype(a.index) * Length + 8,
                                     keyData + qsizetype(b.index) * Length + 8, Length - 8);
        return rest != 0 ? rest < 0 : a.index < b.index;
    });
    QStringList sorted;
    sorted.reserve(count);
    for (const Entry &entry : order)
        sorted.append(QString::fromLatin1(phrases.data(entry.index), Length));
    return sorted;
}

QPushButton *makeButton(const QString &caption, const char *name)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

PhraseEditorDialog::PhraseEditorDialog(GameState &state, Services &services,
                                       std::function<void(int)> storeCategoryNumber, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_state(state), m_services(services), m_storeCategoryNumber(std::move(storeCategoryNumber)),
      m_directory(QDir::currentPath())
{
    busyPointer();
    buildControls();
    adjustSize();
    centreForm(this, mainWindow, CentreOn::MainWindow);

    // Until a catalog is chosen the path names the directory alone.
    m_state.catalogPath = CatalogName::joinPath(m_directory, QString());
    loadCatalogList();
    setEditing(false);

    // The category shown is kept in the settings file when it is one of the
    // first three (or none), as the game always has.
    if (m_state.categoryNumber >= 0 && m_state.categoryNumber <= 3 && m_storeCategoryNumber)
        m_storeCategoryNumber(m_state.categoryNumber);
    normalPointer();
}

void PhraseEditorDialog::buildControls()
{
    setObjectName(QStringLiteral("New_Word"));
    setWindowTitle(QStringLiteral("Add / Edit"));
    setModal(true);

    const QFontMetrics metrics(font());
    const int listWidth = metrics.horizontalAdvance(QString(CatalogFile::TextLength, u'n')) + 40;

    auto makeList = [listWidth](const char *name, const QString &accessibleName) {
        auto *list = new QListWidget;
        list->setObjectName(QString::fromLatin1(name));
        list->setAccessibleName(accessibleName);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
        list->setMinimumWidth(listWidth);
        return list;
    };

    m_catalogList = makeList("List2", QStringLiteral("Catalogs"));
    auto *catalogFrame = new QGroupBox(QStringLiteral("Catalogs"));
    (new QVBoxLayout(catalogFrame))->addWidget(m_catalogList);

    m_categoryList = makeList("List3", QStringLiteral("Categories"));
    auto *categoryFrame = new QGroupBox(QStringLiteral("Categories"));
    (new QVBoxLayout(categoryFrame))->addWidget(m_categoryList);

    m_phraseList = makeList("List1", QStringLiteral("List of Phrases"));
    m_phraseFrame = new QGroupBox(QStringLiteral("List of Phrases"));
    m_phraseFrame->setObjectName(QStringLiteral("Frame4"));
    (new QVBoxLayout(m_phraseFrame))->addWidget(m_phraseList);

    m_textEntry = new QLineEdit;
    m_textEntry->setObjectName(QStringLiteral("Text1"));
    m_textEntry->setAccessibleName(QStringLiteral("Text Entry"));
    auto *textFrame = new QGroupBox(QStringLiteral("Text Entry"));
    (new QVBoxLayout(textFrame))->addWidget(m_textEntry);

    m_addButton = makeButton(QStringLiteral("&Add"), "Command1");
    m_updateButton = makeButton(QStringLiteral("&Update"), "Command3");
    m_deleteButton = makeButton(QStringLiteral("&Delete"), "Command4");
    m_printButton = makeButton(QStringLiteral("&Print List"), "Command6");
    m_catalogsButton = makeButton(QStringLiteral("&Catalogs"), "Command7");
    m_exitButton = makeButton(QStringLiteral("E&xit"), "Command2");

    auto *columns = new QGridLayout;
    columns->addWidget(catalogFrame, 0, 0);
    columns->addWidget(categoryFrame, 1, 0);
    columns->addWidget(m_phraseFrame, 0, 1);
    columns->addWidget(textFrame, 1, 1, Qt::AlignTop);
    columns->setRowStretch(0, 1);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button :
         {m_addButton, m_updateButton, m_deleteButton, m_printButton, m_catalogsButton, m_exitButton}) {
        buttons->addWidget(button, 1);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    // Room for the six names whatever the catalog; the list is empty while built.
    const int rowHeight = QFontMetrics(m_categoryList->font()).lineSpacing() + 2;
    m_categoryList->setFixedHeight(rowHeight * CatalogFile::CategoryCount + 2 * m_categoryList->frameWidth() + 4);
    m_phraseList->setMinimumHeight(m_categoryList->height() + 120);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The lists react to the player's choice only; the program fills them
    // with their signals blocked.
    connect(m_catalogList, &QListWidget::currentRowChanged, this, &PhraseEditorDialog::catalogClicked);
    connect(m_catalogList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { catalogClicked(m_catalogList->row(item)); });
    connect(m_categoryList, &QListWidget::currentRowChanged, this, &PhraseEditorDialog::categoryClicked);
    connect(m_categoryList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { categoryClicked(m_categoryList->row(item)); });
    connect(m_phraseList, &QListWidget::currentRowChanged, this, &PhraseEditorDialog::phraseChosen);
    connect(m_phraseList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { phraseChosen(m_phraseList->row(item)); });
    connect(m_textEntry, &QLineEdit::textChanged, this, &PhraseEditorDialog::textChanged);
    connect(m_addButton, &QPushButton::clicked, this, &PhraseEditorDialog::addPhrase);
    connect(m_updateButton, &QPushButton::clicked, this, &PhraseEditorDialog::updatePhrase);
    connect(m_deleteButton, &QPushButton::clicked, this, &PhraseEditorDialog::deletePhrase);
    connect(m_printButton, &QPushButton::clicked, this, &PhraseEditorDialog::printList);
    connect(m_catalogsButton, &QPushButton::clicked, this, &PhraseEditorDialog::openCatalogs);
    connect(m_exitButton, &QPushButton::clicked, this, &QDialog::accept);
}

void PhraseEditorDialog::loadCatalogList()
{
    busyPointer();
    {
        const QSignalBlocker catalogs(m_catalogList);
        const QSignalBlocker categories(m_categoryList);
        m_catalogList->clear();
        m_categoryList->clear();
        m_catalogFiles = CatalogFile::listCatalogs(m_directory, m_state.catalogRecord);
        for (const CatalogFile::Listing &listing : m_catalogFiles)
            m_catalogList->addItem(listing.readable ? listing.title : listing.fileName);
    }
    const int count = static_cast<int>(m_catalogFiles.size());
    if (count == 0) {
        // Nothing to edit: the lists stay empty and no button writes anywhere.
        m_catalogLoaded = false;
        m_categoryNames.clear();
        m_categoryPosition = -1;
        m_phrases.clear();
        const QSignalBlocker phrases(m_phraseList);
        m_phraseList->clear();
        m_phraseFrame->setTitle(QStringLiteral("List of Phrases"));
        normalPointer();
        return;
    }
    if (m_state.categoryOption == 0)
        m_state.categoryOption = 1;
    // The catalog at CatalogIndex, or the last one listed, left unmarked,
    // when catalogs were removed since that index was set.
    const bool indexValid = m_state.catalogIndex >= 0 && m_state.catalogIndex < count;
    const int row = indexValid ? m_state.catalogIndex : count - 1;
    if (indexValid) {
        const QSignalBlocker catalogs(m_catalogList);
        m_catalogList->setCurrentRow(row);
    }
    chooseFile(row, m_state.categoryOption - 1);
    normalPointer();
}

void PhraseEditorDialog::chooseFile(int row, int categoryPosition)
{
    if (row < 0 || row >= static_cast<int>(m_catalogFiles.size()))
        return;
    m_state.catalogPath = CatalogName::joinPath(m_directory, m_catalogFiles[static_cast<size_t>(row)].fileName);
    CatalogFile::Header header;
    m_catalogLoaded = CatalogFile::readHeader(m_state.catalogPath, m_state.catalogRecord, header);
    m_textEntry->clear();
    setEditing(false);
    {
        const QSignalBlocker categories(m_categoryList);
        m_categoryList->clear();
        m_categoryNames.clear();
        m_categoryPosition = -1;
        if (m_catalogLoaded) {
            m_catalogTitle = trimBlanks(header.title);
            for (const QString &name : header.names)
                m_categoryNames.append(name);
            m_categoryList->addItems(m_categoryNames);
        }
    }
    if (categoryPosition >= 0 && categoryPosition < m_categoryNames.size()) {
        const QSignalBlocker categories(m_categoryList);
        m_categoryList->setCurrentRow(categoryPosition);
        selectCategory(categoryPosition);
    } else {
        // A catalog that cannot be read shows no phrases.
        m_phrases.clear();
        const QSignalBlocker phrases(m_phraseList);
        m_phraseList->clear();
        updateCountCaption();
    }
}

void PhraseEditorDialog::catalogClicked(int row)
{
    busyPointer();
    // A catalog the player picks always shows its first category.
    chooseFile(row, 0);
    normalPointer();
}

void PhraseEditorDialog::categoryClicked(int row)
{
    if (row < 0 || row >= m_categoryNames.size())
        return;
    busyPointer();
    selectCategory(row);
    normalPointer();
}

void PhraseEditorDialog::selectCategory(int position)
{
    if (position < 0 || position >= m_categoryNames.size())
        return;
    m_textEntry->clear();
    m_categoryPosition = position;
    m_state.categoryNumber = position + 1;

    const QSignalBlocker blocker(m_phraseList);
    m_phraseList->setUpdatesEnabled(false);
    m_phraseList->clear();
    if (CatalogFile::readCategory(m_state.catalogPath, m_state.categoryNumber, 1, m_state.catalogRecord, m_phrases)) {
        if (m_phrases.file.size() >= CatalogFile::RecordLength)
            m_catalogTitle = trimBlanks(QString::fromLatin1(m_phrases.file.constData() + 2, CatalogFile::TextLength));
        m_phraseList->addItems(sortedPhrases(m_phrases));
    }
    m_phraseList->setUpdatesEnabled(true);
    m_updateButton->setEnabled(false);
    m_deleteButton->setEnabled(false);
    updateCountCaption();
}

void PhraseEditorDialog::phraseChosen(int row)
{
    if (row < 0 || row >= m_phraseList->count())
        return;
    m_textEntry->setText(trimBlanks(m_phraseList->item(row)->text()));
    m_textEntry->setSelection(0, static_cast<int>(m_textEntry->text().size()));
    m_heldText = trimBlanks(m_textEntry->text());
    m_state.editListIndex = row + 1;
    setEditing(true);
    m_textEntry->setFocus();
}

void PhraseEditorDialog::textChanged(const QString &text)
{
    m_addButton->setEnabled(!text.isEmpty());
    if (!PhraseRule::overLimit(text))
        return;
    const QString kept = PhraseRule::enforce(m_services.prompts, this, text);
    m_textEntry->setText(kept);
    // All 25 selected: the next key typed replaces them.
    m_textEntry->setSelection(0, static_cast<int>(kept.size()));
}

void PhraseEditorDialog::addPhrase()
{
    if (!m_catalogLoaded) {
        m_services.prompts.message(this, QStringLiteral("There is no catalog to add to."));
        return;
    }
    if (m_state.categoryNumber == 0)
        m_state.categoryNumber = 1;
    QString reason;
    if (!PhraseListFile::appendPhraseToFile(m_state.catalogPath, m_state.catalogRecord, m_state.categoryNumber,
                                            m_textEntry->text(), reason)) {
        reportFailure(QStringLiteral("The phrase could not be added"), reason);
        return;
    }
    afterChange();
}

void PhraseEditorDialog::updatePhrase()
{
    if (!m_catalogLoaded)
        return;
    if (m_state.categoryNumber == 0)
        m_state.categoryNumber = 1;
    QString reason;
    if (PhraseListFile::updatePhraseInFile(m_state.catalogPath, m_state.catalogRecord, m_state.categoryNumber,
                                           m_heldText, m_textEntry->text(), reason)
        < 0) {
        reportFailure(QStringLiteral("The phrase could not be changed"), reason);
        return;
    }
    afterChange();
}

void PhraseEditorDialog::deletePhrase()
{
    if (!m_catalogLoaded)
        return;
    if (m_state.categoryNumber == 0)
        m_state.categoryNumber = 1;
    QString reason;
    busyPointer();
    const qint64 dropped =
        PhraseListFile::deletePhraseFromFile(m_state.catalogPath, m_state.categoryNumber, m_heldText, reason);
    normalPointer();
    if (dropped < 0) {
        reportFailure(QStringLiteral("The phrase could not be deleted"), reason);
        return;
    }
    // The list is read again: when the phrase stood in the category more
    // than once, every copy has gone from the file.
    afterChange();
}

void PhraseEditorDialog::afterChange()
{
    selectCategory(m_categoryPosition);
    m_textEntry->clear();
    m_textEntry->setFocus();
    setEditing(false);
    updateCountCaption();
}

void PhraseEditorDialog::printList()
{
    if (m_phraseList->count() == 0)
        return;
    busyPointer();
    QStringList phrases;
    phrases.reserve(m_phraseList->count());
    for (int i = 0; i < m_phraseList->count(); ++i)
        phrases.append(m_phraseList->item(i)->text());

    if (PhraseListPrintout::isExportCommand(m_textEntry->text())) {
        QString reason;
        const QString path = QDir(m_directory).filePath(PhraseListFile::ExportFileName);
        if (!PhraseListFile::exportPhrasesToFile(path, phrases, reason)) {
            normalPointer();
            m_services.prompts.message(
                this, twoLines(QStringLiteral("The list could not be written to %1.").arg(QDir::toNativeSeparators(path)),
                               reason));
        }
    } else {
        const QString categoryName =
            m_categoryPosition >= 0 ? m_categoryNames.at(m_categoryPosition) : QString();
        const QStringList document =
            PhraseListPrintout::lines(m_state.catalogPath, m_catalogTitle, categoryName, phrases);
        if (!m_services.printer.printLines(document)) {
            const QString pdf = PhraseListPrintout::pdfPath(m_state.catalogPath, m_state.categoryNumber);
            const bool saved = m_services.printer.savePdf(document, pdf);
            normalPointer();
            m_services.prompts.message(
                this, saved ? twoLines(QStringLiteral("No printer could take the list."),
                                       QStringLiteral("It was saved as %1").arg(QDir::toNativeSeparators(pdf)))
                            : twoLines(QStringLiteral("No printer could take the list,"),
                                       QStringLiteral("and it could not be saved as %1").arg(QDir::toNativeSeparators(pdf))));
        }
    }
    busyPointer();
    selectCategory(m_categoryPosition);
    normalPointer();
}

void PhraseEditorDialog::openCatalogs()
{
    normalPointer();
    {
        NewCatalogDialog dialog(m_state, m_services.prompts, parentWidget(), this);
        m_services.runModal(dialog);
    }
    busyPointer();
    loadCatalogList();
    normalPointer();
}

void PhraseEditorDialog::setEditing(bool enabled)
{
    m_addButton->setEnabled(enabled);
    m_updateButton->setEnabled(enabled);
    m_deleteButton->setEnabled(enabled);
}

void PhraseEditorDialog::updateCountCaption()
{
    const QString caption = QStringLiteral("List contains %1 phrases").arg(m_phraseList->count());
    m_phraseFrame->setTitle(caption);
    m_phraseList->setAccessibleDescription(caption);
}

void PhraseEditorDialog::reportFailure(const QString &what, const QString &reason)
{
    normalPointer();
    const QString catalog = QFileInfo(m_state.catalogPath).fileName();
    m_services.prompts.message(
        this, twoLines(QStringLiteral("%1 (catalog %2).").arg(what, catalog),
                       QStringLiteral("Nothing in the file was changed: %1").arg(reason)));
}
