/*
 * Shows the catalogs, the categories of one catalog and the phrases of one category, and passes
 * each edit on to the phrase editor. The editor holds the catalog, category and phrases; the
 * dialog sends it a choice or a change and then redraws from its state. showListing fills the
 * catalog list and goes on to showCatalog, which fills the categories and then calls showPhrases.
 * Refills block the list signals, so that they do not pass for choices by the player. Failures
 * come back as results and are told after the lists have been brought up to date.
 */
#include "ui/catalog/phrase_editor_dialog.h"

#include "ui/catalog/new_catalog_dialog.h"
#include "ui/catalog/phrase_editor_dialog_names.h"
#include "core/catalog/phrase_list_model.h"
#include "core/catalog/phrase_rule.h"
#include "core/game/game.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/centre_form.h"
#include "ui/widgets/control_box.h"
#include "ui/widgets/enter_presses.h"
#include "core/files/file_result.h"
#include "ui/widgets/list_choice.h"
#include "core/seams/prompts.h"
#include "ui/services/services.h"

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

// Auto-default is off so that Enter in the text entry does not pick one of the buttons.
QPushButton *makeButton(const QString &caption, const char *name)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

PhraseEditorDialog::PhraseEditorDialog(Game &game, Services &services, QWidget *mainWindow)
    : QDialog(mainWindow, TitleBarOnly),
      m_game(game), m_services(services), m_editor(game.openPhraseEditor())
{
    refuseDesktopClose(*this);
    const BusyPointer busy;
    // The controls must exist before open() is followed by showListing, which fills them. The
    // editor in turn is obtained in the initialiser list, because building the phrase model needs
    // its catalogs.
    buildControls();
    EnterPresses::install(this);
    adjustSize();
    centreForm(this, mainWindow, CentreOn::MainWindow);

    const PhraseEditor::Listing opened = m_editor.open();
    showListing(opened);
    // showCatalog does this as well, but showListing returns before reaching it when there are no
    // catalogs.
    setEditing(false);
    // A category that cannot be kept in the settings file is told once; the
    // editor goes on.
    if (!opened.stored.ok())
        report(opened.stored, FileAction::Write);
}

void PhraseEditorDialog::buildControls()
{
    using namespace PhraseEditorNames;
    setObjectName(QString::fromLatin1(Dialog));
    setWindowTitle(tr("Add / Edit"));
    setModal(true);

    const QFontMetrics metrics(font());
    const int listWidth = metrics.horizontalAdvance(QString(CatalogFile::TextLength, u'n')) + 40;

    auto shape = [listWidth](QAbstractItemView *list, const char *name, const QString &accessibleName) {
        list->setObjectName(QString::fromLatin1(name));
        list->setAccessibleName(accessibleName);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setMinimumWidth(listWidth);
    };

    m_catalogList = new QListWidget;
    shape(m_catalogList, CatalogList, tr("Catalogs"));
    m_catalogList->setUniformItemSizes(true);
    auto *catalogFrame = new QGroupBox(tr("Catalogs"));
    (new QVBoxLayout(catalogFrame))->addWidget(m_catalogList);

    m_categoryList = new QListWidget;
    shape(m_categoryList, CategoryList, tr("Categories"));
    m_categoryList->setUniformItemSizes(true);
    auto *categoryFrame = new QGroupBox(tr("Categories"));
    (new QVBoxLayout(categoryFrame))->addWidget(m_categoryList);

    // The phrases are shown straight from the editor's sorted bytes: a list
    // of items would cost an item and a string per phrase at every refill.
    m_phraseList = new QListView;
    shape(m_phraseList, PhraseList, tr("List of Phrases"));
    m_phraseList->setUniformItemSizes(true);
    m_phraseList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The model works on the same catalogs object that the handlers change through the editor, so
    // a refresh is enough to show a change.
    m_phraseModel = new PhraseListModel(m_editor.catalogs(), this);
    // Setting the model also gives the view its selection model, the object whose signals
    // showPhrases blocks.
    m_phraseList->setModel(m_phraseModel);
    m_phraseFrame = new QGroupBox(tr("List of Phrases"));
    m_phraseFrame->setObjectName(QString::fromLatin1(PhraseFrame));
    (new QVBoxLayout(m_phraseFrame))->addWidget(m_phraseList);

    m_textEntry = new QLineEdit;
    m_textEntry->setObjectName(QString::fromLatin1(TextEntry));
    m_textEntry->setAccessibleName(tr("Text Entry"));
    auto *textFrame = new QGroupBox(tr("Text Entry"));
    (new QVBoxLayout(textFrame))->addWidget(m_textEntry);

    m_addButton = makeButton(tr("&Add"), AddButton);
    m_updateButton = makeButton(tr("&Update"), UpdateButton);
    m_deleteButton = makeButton(tr("&Delete"), DeleteButton);
    m_printButton = makeButton(tr("&Print List"), PrintButton);
    m_catalogsButton = makeButton(tr("&Catalogs"), CatalogsButton);
    m_exitButton = makeButton(tr("E&xit"), ExitButton);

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
    // With a line spacing of 15 and a frame width of 1, a row takes 17 and the list 17 * 6 + 2 + 4
    // = 108 pixels. The phrase list next gets at least 228.
    m_categoryList->setFixedHeight(rowHeight * CatalogFile::CategoryCount + 2 * m_categoryList->frameWidth() + 4);
    m_phraseList->setMinimumHeight(m_categoryList->height() + 120);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The lists react to the player's choice only, never to the focus passing
    // through them; the program fills them with their signals blocked.
    new ListChoice(m_catalogList, [this](int row) { catalogClicked(row); });
    new ListChoice(m_categoryList, [this](int row) { categoryClicked(row); });
    new ListChoice(m_phraseList, [this](int row) { phraseChosen(row); });
    connect(m_textEntry, &QLineEdit::textChanged, this, &PhraseEditorDialog::textChanged);
    connect(m_addButton, &QPushButton::clicked, this, &PhraseEditorDialog::addPhrase);
    connect(m_updateButton, &QPushButton::clicked, this, &PhraseEditorDialog::updatePhrase);
    connect(m_deleteButton, &QPushButton::clicked, this, &PhraseEditorDialog::deletePhrase);
    connect(m_printButton, &QPushButton::clicked, this, &PhraseEditorDialog::printList);
    connect(m_catalogsButton, &QPushButton::clicked, this, &PhraseEditorDialog::openCatalogs);
    connect(m_exitButton, &QPushButton::clicked, this, &QDialog::accept);
}

void PhraseEditorDialog::showListing(const PhraseEditor::Listing &listing)
{
    const CatalogEditor &catalogs = m_editor.catalogs();
    {
        const QSignalBlocker catalogList(m_catalogList);
        m_catalogList->clear();
        for (int row = 0; row < catalogs.catalogCount(); ++row)
            m_catalogList->addItem(catalogs.catalogShown(row));
        // A negative row means that no catalog is to be marked.
        if (listing.markedRow >= 0)
            m_catalogList->setCurrentRow(listing.markedRow);
    }
    if (catalogs.catalogCount() == 0) {
        // Nothing to edit: the lists stay empty and no button writes anywhere.
        const QSignalBlocker categories(m_categoryList);
        m_categoryList->clear();
        showPhrases();
        m_phraseFrame->setTitle(tr("List of Phrases"));
        return;
    }
    showCatalog(listing.shown);
}

// The editor has already opened the catalog, or failed to; this draws what it now holds and
// reports the result passed in.
void PhraseEditorDialog::showCatalog(const FileResult &opened)
{
    const CatalogEditor &catalogs = m_editor.catalogs();
    m_textEntry->clear();
    // Clearing the entry turns "&Add" off through textChanged, but an entry that was already empty
    // sends no signal. This sets the buttons in either case.
    setEditing(false);
    {
        const QSignalBlocker categories(m_categoryList);
        m_categoryList->clear();
        if (catalogs.hasCatalog()) {
            for (const QString &name : catalogs.categoryNames())
                m_categoryList->addItem(name);
        }
        // Categories count from 1 and rows from 0, so category 3 marks row 2. With 0 there is no
        // category and no row is marked.
        if (catalogs.categoryNumber() > 0)
            m_categoryList->setCurrentRow(catalogs.categoryNumber() - 1);
    }
    showPhrases();
    m_updateButton->setEnabled(false);
    m_deleteButton->setEnabled(false);
    // A catalog or category that cannot be read shows no phrases, and says why.
    if (!opened.ok())
        report(opened, FileAction::Read);
}

void PhraseEditorDialog::catalogClicked(int row)
{
    if (row < 0 || row >= m_editor.catalogs().catalogCount())
        return;
    const BusyPointer busy;
    // A catalog the player picks always shows its first category.
    showCatalog(m_editor.chooseCatalog(row));
}

void PhraseEditorDialog::categoryClicked(int row)
{
    if (row < 0 || row >= m_categoryList->count())
        return;
    const BusyPointer busy;
    selectCategory(row);
}

void PhraseEditorDialog::selectCategory(int position)
{
    // A category that cannot be shown leaves the text, the phrases and the buttons as they were.
    if (!m_editor.canShowCategory(position))
        return;
    m_textEntry->clear();
    const FileResult shown = m_editor.chooseCategory(position);
    showPhrases();
    // "&Add" is left out because clearing a filled text entry has already turned it off through
    // textChanged.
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
    updateCountCaption();
}

void PhraseEditorDialog::phraseChosen(int row)
{
    if (row < 0 || row >= m_editor.catalogs().phraseCount())
        return;
    // Runs textChanged at once, which may shorten the text. The selection below therefore takes
    // its length from the box and not from the editor's phrase.
    m_textEntry->setText(m_editor.choosePhrase(row));
    m_textEntry->setSelection(0, static_cast<int>(m_textEntry->text().size()));
    // textChanged looks after "&Add" alone; "&Update" and "&Delete" come on here, now that there
    // is a phrase for them to act on.
    setEditing(true);
    m_textEntry->setFocus();
}

void PhraseEditorDialog::textChanged(const QString &text)
{
    m_addButton->setEnabled(!text.isEmpty());
    if (!PhraseRule::overLimit(text))
        return;
    const QString kept = PhraseRule::enforce(m_services.prompts, this, text);
    // This calls textChanged again with the shortened text, which is within the limit, so the
    // inner call returns early. The selection is made afterwards because setText drops any
    // selection.
    m_textEntry->setText(kept);
    // All 25 selected: the next key typed replaces them.
    m_textEntry->setSelection(0, static_cast<int>(kept.size()));
}

// Returns true when the text was refused and the player has been told, so the caller must stop.
// The text is left selected, ready to be typed over.
bool PhraseEditorDialog::refuseText()
{
    const QString refusal = PhraseEditor::phraseRefusal(m_textEntry->text());
    if (refusal.isEmpty())
        return false;
    m_services.prompts.message(this, refusal);
    m_textEntry->setFocus();
    m_textEntry->selectAll();
    return true;
}

void PhraseEditorDialog::addPhrase()
{
    // Any typed text enables "&Add", even with no catalog open, so this case gets a message, where
    // update and delete just return.
    if (!m_editor.hasCatalog()) {
        m_services.prompts.message(this, tr("There is no catalog to add to."));
        return;
    }
    if (refuseText())
        return;
    afterChange(m_editor.add(m_textEntry->text()));
}

void PhraseEditorDialog::updatePhrase()
{
    // The catalog is tested first, so without one no refusal of the text is shown.
    if (!m_editor.hasCatalog() || refuseText())
        return;
    afterChange(m_editor.update(m_textEntry->text()));
}

void PhraseEditorDialog::deletePhrase()
{
    if (!m_editor.hasCatalog())
        return;
    FileResult result;
    {
        // The inner scope ends the busy pointer before afterChange, which may put up a message and
        // wait for the player.
        const BusyPointer busy;
        result = m_editor.remove();
    }
    afterChange(result);
}

void PhraseEditorDialog::afterChange(const FileResult &result)
{
    if (!result.ok()) {
        // Nothing in the file changed; the text stays to try again.
        report(result, FileAction::Write);
        return;
    }
    // After a successful change the list and its count are redrawn first. The entry is then
    // emptied for the next phrase, and the buttons go off because no phrase is chosen any more.
    showPhrases();
    m_textEntry->clear();
    m_textEntry->setFocus();
    setEditing(false);
}

void PhraseEditorDialog::printList()
{
    PhraseEditor::Printout printout;
    {
        const BusyPointer busy;
        // The typed text goes along with the printer; the result says whether anything was done,
        // what failed and in which kind of action.
        printout = m_editor.printList(m_textEntry->text(), m_services.printer);
    }
    // An empty list prints nothing and leaves the text entry as it is.
    if (!printout.done)
        return;
    // A failure takes the place of the notice, so at most one of the two is told.
    if (!printout.failure.ok())
        report(printout.failure, printout.action);
    else if (!printout.notice.isEmpty())
        m_services.prompts.message(this, printout.notice);
    m_textEntry->clear();
    showPhrases();
    m_updateButton->setEnabled(false);
    m_deleteButton->setEnabled(false);
    // Showing the phrases again has a result of its own, so this message can follow one about the
    // printing.
    if (!printout.shown.ok())
        report(printout.shown, FileAction::Read);
}

void PhraseEditorDialog::openCatalogs()
{
    {
        // The new dialog is centred on the main window but belongs to this one. The scope destroys
        // it before the catalogs are listed again.
        NewCatalogDialog dialog(m_game, m_services.prompts, parentWidget(), this);
        m_services.runModal(dialog);
    }
    const BusyPointer busy;
    // Listed again even after Cancel, since a file picked in that dialog becomes the game's
    // catalog at once, without waiting for "&OK".
    showListing(m_editor.listAgain());
}

void PhraseEditorDialog::setEditing(bool enabled)
{
    // The print, catalogs and exit buttons are not touched here, so they stay usable with no
    // phrase chosen.
    m_addButton->setEnabled(enabled);
    m_updateButton->setEnabled(enabled);
    m_deleteButton->setEnabled(enabled);
}

void PhraseEditorDialog::updateCountCaption()
{
    // The count keeps "phrases" for a single phrase in English too.
    const QString caption = tr("List contains %n phrases", nullptr, m_editor.catalogs().phraseCount());
    // With 12 phrases the frame reads "List contains 12 phrases". The list gets the same words as
    // its description, so a screen reader can give the count too.
    m_phraseFrame->setTitle(caption);
    m_phraseList->setAccessibleDescription(caption);
}

void PhraseEditorDialog::report(const FileResult &result, FileAction action)
{
    // Messages about files go through here with this dialog as their parent; the action tells a
    // failed read from a failed write.
    tellFailure(m_services.prompts, this, result, action);
}
