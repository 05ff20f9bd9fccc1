/*
 * Runs a modal editor over the catalogs of one folder, with CatalogEditor doing the file work and
 * holding the phrases on show. Choosing a catalog leads through chooseCatalog to selectCategory,
 * which has the editor read the phrases and then refreshes the list. Choosing a phrase puts it
 * into the text entry and into m_heldText, and Update and Delete work from there. Add, Update and
 * Delete all end in afterChange, which either reports the failure or shows the new list. GameState
 * is written along the way, so the path and category chosen outlast the dialog.
 */
#include "catalog/phrase_editor_dialog.h"

#include "catalog/catalog_name.h"
#include "catalog/new_catalog_dialog.h"
#include "catalog/phrase_editor_dialog_names.h"
#include "catalog/phrase_list_model.h"
#include "catalog/phrase_list_printout.h"
#include "catalog/phrase_rule.h"
#include "platform/busy_pointer.h"
#include "platform/centre_form.h"
#include "platform/control_box.h"
#include "platform/file_result.h"
#include "platform/fixed_text.h"
#include "platform/game_folder.h"
#include "platform/list_choice.h"
#include "platform/printer.h"
#include "platform/prompts.h"
#include "platform/services.h"
#include "state/game_state.h"

#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QPushButton *makeButton(const QString &caption, const char *name)
{
    // Made without a parent; the button gets one when the layout holding it is installed in the
    // dialog.
    auto *button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog, Enter presses an auto-default button. With this off, Enter in the text entry
    // does not set off Add or Delete.
    button->setAutoDefault(false);
    return button;
}

} // namespace

PhraseEditorDialog::PhraseEditorDialog(GameState &state, const GameFolder &folder, Services &services,
                                       std::function<FileResult(int)> storeCategory, QWidget *mainWindow)
    : QDialog(mainWindow, TitleBarOnly),
      m_state(state), m_folder(folder), m_services(services), m_storeCategory(std::move(storeCategory)),
      m_editor(folder)
{
    refuseDesktopClose(*this);
    const BusyPointer busy;
    buildControls();
    // The size has to be settled before centring, which works from it.
    adjustSize();
    centreForm(this, mainWindow, CentreOn::MainWindow);

    // Until a catalog is chosen the path names the directory alone.
    m_state.catalogPath = m_editor.catalogPath();
    loadCatalogList();
    // loadCatalogList returns early when there are no catalogs and then leaves the buttons alone,
    // so they are switched off here as well.
    setEditing(false);

    // The category shown is kept in the settings file when it is one of the
    // first three (or none), as the game always has; when it cannot be, the
    // player is told once and the editor goes on.
    if (m_state.categoryNumber >= 0 && m_state.categoryNumber <= 3 && m_storeCategory) {
        // Comes after the catalog list is loaded, because selectCategory may just have set the
        // number that is to be stored.
        const FileResult stored = m_storeCategory(m_state.categoryNumber);
        if (!stored.ok())
            report(stored, FileAction::Write);
    }
}

// Builds the widgets first, installs the layouts, which take over the widgets as children of the
// dialog, and connects the signals last, so that nothing done while building reaches a handler.
void PhraseEditorDialog::buildControls()
{
    using namespace PhraseEditorNames;
    setObjectName(QString::fromLatin1(Dialog));
    setWindowTitle(QStringLiteral("Add / Edit"));
    setModal(true);

    const QFontMetrics metrics(font());
    // Room for 25 letters of average width and a margin: with an "n" of 7 pixels, 25 * 7 + 40 =
    // 215.
    const int listWidth = metrics.horizontalAdvance(QString(CatalogFile::TextLength, u'n')) + 40;

    // The settings the three lists share. It takes the common base class, so the item lists and
    // the phrase view both fit.
    auto shape = [listWidth](QAbstractItemView *list, const char *name, const QString &accessibleName) {
        list->setObjectName(QString::fromLatin1(name));
        list->setAccessibleName(accessibleName);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setMinimumWidth(listWidth);
    };

    m_catalogList = new QListWidget;
    shape(m_catalogList, CatalogList, QStringLiteral("Catalogs"));
    m_catalogList->setUniformItemSizes(true);
    auto *catalogFrame = new QGroupBox(QStringLiteral("Catalogs"));
    (new QVBoxLayout(catalogFrame))->addWidget(m_catalogList);

    m_categoryList = new QListWidget;
    shape(m_categoryList, CategoryList, QStringLiteral("Categories"));
    m_categoryList->setUniformItemSizes(true);
    auto *categoryFrame = new QGroupBox(QStringLiteral("Categories"));
    (new QVBoxLayout(categoryFrame))->addWidget(m_categoryList);

    // The phrases are shown straight from the editor's sorted bytes: a list
    // of items would cost an item and a string per phrase at every refill.
    m_phraseList = new QListView;
    shape(m_phraseList, PhraseList, QStringLiteral("List of Phrases"));
    m_phraseList->setUniformItemSizes(true);
    m_phraseList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The model reads from m_editor, so after each change in the editor it needs the refresh that
    // showPhrases gives it.
    m_phraseModel = new PhraseListModel(m_editor, this);
    m_phraseList->setModel(m_phraseModel);
    m_phraseFrame = new QGroupBox(QStringLiteral("List of Phrases"));
    m_phraseFrame->setObjectName(QString::fromLatin1(PhraseFrame));
    (new QVBoxLayout(m_phraseFrame))->addWidget(m_phraseList);

    m_textEntry = new QLineEdit;
    m_textEntry->setObjectName(QString::fromLatin1(TextEntry));
    m_textEntry->setAccessibleName(QStringLiteral("Text Entry"));
    auto *textFrame = new QGroupBox(QStringLiteral("Text Entry"));
    (new QVBoxLayout(textFrame))->addWidget(m_textEntry);

    m_addButton = makeButton(QStringLiteral("&Add"), AddButton);
    m_updateButton = makeButton(QStringLiteral("&Update"), UpdateButton);
    m_deleteButton = makeButton(QStringLiteral("&Delete"), DeleteButton);
    m_printButton = makeButton(QStringLiteral("&Print List"), PrintButton);
    m_catalogsButton = makeButton(QStringLiteral("&Catalogs"), CatalogsButton);
    m_exitButton = makeButton(QStringLiteral("E&xit"), ExitButton);

    auto *columns = new QGridLayout;
    columns->addWidget(catalogFrame, 0, 0);
    columns->addWidget(categoryFrame, 1, 0);
    columns->addWidget(m_phraseFrame, 0, 1);
    columns->addWidget(textFrame, 1, 1, Qt::AlignTop);
    // Spare height goes to the upper row, with the catalogs and phrases; the lower row keeps what
    // it needs.
    columns->setRowStretch(0, 1);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button :
         {m_addButton, m_updateButton, m_deleteButton, m_printButton, m_catalogsButton, m_exitButton}) {
        // Equal stretch makes the six buttons share the width evenly, in the order of the list
        // above.
        buttons->addWidget(button, 1);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    // Room for the six names whatever the catalog; the list is empty while built.
    const int rowHeight = QFontMetrics(m_categoryList->font()).lineSpacing() + 2;
    // With a line spacing of 15 and a frame of 1 pixel, a row takes 17 and the list 17 * 6 + 2 + 4
    // = 108 pixels.
    m_categoryList->setFixedHeight(rowHeight * CatalogFile::CategoryCount + 2 * m_categoryList->frameWidth() + 4);
    m_phraseList->setMinimumHeight(m_categoryList->height() + 120);
    // Ties the dialog to the size its layout asks for; the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The lists react to the player's choice only, never to the focus passing
    // through them; the program fills them with their signals blocked.
    new ListChoice(m_catalogList, [this](int row) { catalogClicked(row); });
    new ListChoice(m_categoryList, [this](int row) { categoryClicked(row); });
    new ListChoice(m_phraseList, [this](int row) { phraseChosen(row); });
    // Fires for setText and clear too, not only for typing, so code that fills the entry also
    // passes through textChanged.
    connect(m_textEntry, &QLineEdit::textChanged, this, &PhraseEditorDialog::textChanged);
    connect(m_addButton, &QPushButton::clicked, this, &PhraseEditorDialog::addPhrase);
    connect(m_updateButton, &QPushButton::clicked, this, &PhraseEditorDialog::updatePhrase);
    connect(m_deleteButton, &QPushButton::clicked, this, &PhraseEditorDialog::deletePhrase);
    connect(m_printButton, &QPushButton::clicked, this, &PhraseEditorDialog::printList);
    connect(m_catalogsButton, &QPushButton::clicked, this, &PhraseEditorDialog::openCatalogs);
    connect(m_exitButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Lists the catalogs afresh and opens the one the game state points to. Used at opening and again
// after the catalogs dialog, so it must cope with an index or option that no longer fits.
void PhraseEditorDialog::loadCatalogList()
{
    const BusyPointer busy;
    {
        const QSignalBlocker catalogs(m_catalogList);
        const QSignalBlocker categories(m_categoryList);
        m_catalogList->clear();
        m_categoryList->clear();
        m_editor.listCatalogs();
        for (int row = 0; row < m_editor.catalogCount(); ++row)
            m_catalogList->addItem(m_editor.catalogShown(row));
    }
    const int count = m_editor.catalogCount();
    if (count == 0) {
        // Nothing to edit: the lists stay empty and no button writes anywhere.
        showPhrases();
        // showPhrases has just put a count into the title; this must come after it to show the
        // plain name instead.
        m_phraseFrame->setTitle(QStringLiteral("List of Phrases"));
        return;
    }
    // Options count from 1 and positions from 0. Option 0 means none chosen yet and becomes the
    // first category; option 3 leads to position 2.
    if (m_state.categoryOption == 0)
        m_state.categoryOption = 1;
    // The catalog at CatalogIndex, or the last one listed, left unmarked,
    // when catalogs were removed since that index was set.
    const bool indexValid = m_state.catalogIndex >= 0 && m_state.catalogIndex < count;
    // With three catalogs left and an index of 5, row 2 is opened.
    const int row = indexValid ? m_state.catalogIndex : count - 1;
    if (indexValid) {
        const QSignalBlocker catalogs(m_catalogList);
        // chooseCatalog does not move the mark in the catalog list, so it is set here.
        m_catalogList->setCurrentRow(row);
    }
    chooseCatalog(row, m_state.categoryOption - 1);
}

// Opens a catalog and shows one of its categories. The category list is refilled before a failure
// is reported, so the player never sees the names of the previous catalog beside the message. A
// position outside 0 to 5 opens the catalog without choosing a category.
void PhraseEditorDialog::chooseCatalog(int row, int categoryPosition)
{
    if (row < 0 || row >= m_editor.catalogCount())
        return;
    // Set before the catalog is opened, so the path names the chosen file even when reading it
    // fails.
    m_state.catalogPath = CatalogName::joinPath(m_folder.path(), m_editor.catalogFileName(row));
    const FileResult opened = m_editor.openCatalog(row);
    m_textEntry->clear();
    setEditing(false);
    {
        const QSignalBlocker categories(m_categoryList);
        m_categoryList->clear();
        // After a failed open the editor may hold no catalog, and the list then stays empty.
        if (m_editor.hasCatalog()) {
            for (const QString &name : m_editor.categoryNames())
                m_categoryList->addItem(name);
        }
    }
    if (!opened.ok()) {
        // A catalog that cannot be read shows no phrases, and says why.
        showPhrases();
        report(opened, FileAction::Read);
        return;
    }
    if (categoryPosition >= 0 && categoryPosition < CatalogFile::CategoryCount) {
        // The row is marked silently and the category selected by a direct call, so the phrases
        // are read once and not a second time through the list's signal.
        const QSignalBlocker categories(m_categoryList);
        m_categoryList->setCurrentRow(categoryPosition);
        selectCategory(categoryPosition);
    } else {
        showPhrases();
    }
}

// Leaves m_state.catalogIndex alone: a later loadCatalogList goes by that index, not by the row
// clicked here.
void PhraseEditorDialog::catalogClicked(int row)
{
    const BusyPointer busy;
    // A catalog the player picks always shows its first category.
    chooseCatalog(row, 0);
}

void PhraseEditorDialog::categoryClicked(int row)
{
    // The list has no rows while no catalog is open, so this also covers that case.
    if (row < 0 || row >= m_categoryList->count())
        return;
    const BusyPointer busy;
    selectCategory(row);
}

// Does not mark the row in the category list; callers that need the mark set it themselves.
// Position 0 becomes category number 1, up to position 5 for number 6.
void PhraseEditorDialog::selectCategory(int position)
{
    if (!m_editor.hasCatalog() || position < 0 || position >= CatalogFile::CategoryCount)
        return;
    m_textEntry->clear();
    m_state.categoryNumber = position + 1;
    const FileResult shown = m_editor.showCategory(position);
    // Refreshed before the result is looked at, so after a failed read the list already matches
    // the editor when the message appears.
    showPhrases();
    // Add is left out because textChanged switches it according to the content of the entry.
    m_updateButton->setEnabled(false);
    m_deleteButton->setEnabled(false);
    if (!shown.ok())
        report(shown, FileAction::Read);
}

void PhraseEditorDialog::showPhrases()
{
    // Refilling selects nothing, so no phrase is chosen by it.
    const QSignalBlocker selection(m_phraseList->selectionModel());
    m_phraseModel->refresh();
    // Takes the count from the editor, so it belongs after the editor has been changed.
    updateCountCaption();
}

void PhraseEditorDialog::phraseChosen(int row)
{
    if (row < 0 || row >= m_editor.phraseCount())
        return;
    // Phrases are stored with blanks up to 25 characters; the player edits the text without them.
    m_textEntry->setText(trimBlanks(m_editor.phrase(row)));
    m_textEntry->setSelection(0, static_cast<int>(m_textEntry->text().size()));
    // Remembers the phrase apart from the entry, which the player goes on to edit. After choosing
    // RED SKY and typing BLUE SKY, Update still finds the record by RED SKY.
    m_heldText = trimBlanks(m_textEntry->text());
    // Must follow setText: textChanged sets Add by itself, and this call has the last word on the
    // three buttons.
    setEditing(true);
    m_textEntry->setFocus();
}

void PhraseEditorDialog::textChanged(const QString &text)
{
    // One blank is enough to enable Add; whether the text is acceptable is decided by refuseText
    // when the button is pressed.
    m_addButton->setEnabled(!text.isEmpty());
    if (!PhraseRule::overLimit(text))
        return;
    const QString kept = PhraseRule::enforce(m_services.prompts, this, text);
    // Calls textChanged again with the shortened text. That inner call ends at the limit check,
    // provided enforce returned a text within the limit.
    m_textEntry->setText(kept);
    // All 25 selected: the next key typed replaces them.
    m_textEntry->setSelection(0, static_cast<int>(kept.size()));
}

// True means the text was refused and the caller must stop. The player has been told why by then,
// and the text stays in the entry, selected for correction.
bool PhraseEditorDialog::refuseText()
{
    const QString refusal = CatalogEditor::phraseRefusal(m_textEntry->text());
    if (refusal.isEmpty())
        return false;
    m_services.prompts.message(this, refusal);
    m_textEntry->setFocus();
    m_textEntry->selectAll();
    return true;
}

void PhraseEditorDialog::addPhrase()
{
    // Only Add explains that there is no catalog, as typing enables it even then; Update and
    // Delete just return.
    if (!m_editor.hasCatalog()) {
        m_services.prompts.message(this, QStringLiteral("There is no catalog to add to."));
        return;
    }
    if (refuseText())
        return;
    afterChange(m_editor.add(m_textEntry->text()));
}

void PhraseEditorDialog::updatePhrase()
{
    if (!m_editor.hasCatalog() || refuseText())
        return;
    afterChange(m_editor.update(m_heldText, m_textEntry->text()));
}

// Acts on the phrase chosen, not on what the entry says now: editing the text before pressing
// Delete does not change which phrase goes.
void PhraseEditorDialog::deletePhrase()
{
    if (!m_editor.hasCatalog())
        return;
    FileResult result;
    {
        // The block ends before afterChange, so the busy pointer is gone by the time a message may
        // appear.
        const BusyPointer busy;
        result = m_editor.remove(m_heldText);
    }
    afterChange(result);
}

// The common end of adding, updating and deleting.
void PhraseEditorDialog::afterChange(const FileResult &result)
{
    // Taken over from the editor before the result is checked, so the state follows the editor
    // after a failure too.
    m_state.categoryNumber = m_editor.categoryNumber();
    if (!result.ok()) {
        // Nothing in the file changed; the text stays to try again.
        report(result, FileAction::Write);
        return;
    }
    showPhrases();
    m_textEntry->clear();
    m_textEntry->setFocus();
    // m_heldText keeps the old phrase, but Update and Delete stay off until phraseChosen sets a
    // new one.
    setEditing(false);
}

// Prints or exports the phrases on show. The text entry doubles as a command line: if it holds the
// export command, the list goes to a file instead of the printer. When no printer takes the list,
// it is saved as a PDF whose path is derived from the catalog and category.
void PhraseEditorDialog::printList()
{
    if (m_editor.phraseCount() == 0)
        return;
    {
        const BusyPointer busy;
        if (PhraseListPrintout::isExportCommand(m_textEntry->text())) {
            const FileResult exported = m_editor.exportList();
            if (!exported.ok())
                report(exported, FileAction::Export);
        } else {
            const QStringList document = m_editor.printout();
            if (!m_services.printer.printLines(document)) {
                const QString pdf = PhraseListPrintout::pdfPath(m_state.catalogPath, m_state.categoryNumber);
                FileResult saved = m_services.printer.savePdf(document, pdf);
                const QString shownPath = QDir::toNativeSeparators(pdf);
                // The player is told where the list went, or why it went nowhere, by its whole path.
                saved.file = shownPath;
                // tellFailure answers true when there was no failure to tell, and only then is the
                // saved path announced.
                if (tellFailure(m_services.prompts, this, saved, FileAction::SavePrintout))
                    m_services.prompts.message(this, twoLines(QStringLiteral("No printer could take the list."),
                                                              QStringLiteral("It was saved as %1").arg(shownPath)));
            }
        }
    }
    const BusyPointer busy;
    // Reads the category again and empties the entry, which also clears away an export command.
    // The editor counts categories from 1, the list from 0.
    selectCategory(m_editor.categoryNumber() - 1);
}

// The inner block destroys the dialog before the list is loaded again. The dialog is given
// m_state, so the catalog index and option are read afresh afterwards.
void PhraseEditorDialog::openCatalogs()
{
    {
        NewCatalogDialog dialog(m_state, m_folder, m_services.prompts, parentWidget(), this);
        m_services.runModal(dialog);
    }
    const BusyPointer busy;
    loadCatalogList();
}

// Switches the three buttons together; afterwards textChanged may still move Add on its own as the
// player types.
void PhraseEditorDialog::setEditing(bool enabled)
{
    m_addButton->setEnabled(enabled);
    m_updateButton->setEnabled(enabled);
    m_deleteButton->setEnabled(enabled);
}

void PhraseEditorDialog::updateCountCaption()
{
    const QString caption = QStringLiteral("List contains %1 phrases").arg(m_editor.phraseCount());
    m_phraseFrame->setTitle(caption);
    // Repeated on the list itself, so that a screen reader has the count there and not only in the
    // frame's title.
    m_phraseList->setAccessibleDescription(caption);
}

void PhraseEditorDialog::report(const FileResult &result, FileAction action)
{
    tellFailure(m_services.prompts, this, result, action);
}
