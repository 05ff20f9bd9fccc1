/*
 * Asks where the phrases go and checks the answer before it closes. Each entry of the catalog box
 * carries its file name as item data, empty for the new catalog, and catalog(), newCatalog(),
 * title() and the checks in accept() all go by that data, not by the text shown. A change of
 * catalog refills the category box and switches the title field on or off. The caller reads the
 * choice from the getters once the dialog has been accepted.
 */
#include "ui/import/import_target_dialog.h"

#include "core/catalog/catalog_codec.h"
#include "core/catalog/catalog_file.h"
#include "ui/import/import_names.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/seams/prompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ImportTargetDialog::ImportTargetDialog(const GameFolder &folder, const QString &listName,
                                       const QString &suggestedTitle, bool plainList, Prompts &prompts,
                                       QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_folder(folder)
    , m_prompts(prompts)
{
    setObjectName(QString::fromLatin1(ImportNames::TargetDialog));
    setWindowTitle(tr("Import Word List"));
    setModal(true);

    //: %1 is the word list's file name.
    auto *intro = new QLabel(tr("Import the phrases of %1 into:").arg(listName));
    m_catalogs = new QComboBox;
    m_catalogs->setObjectName(QString::fromLatin1(ImportNames::CatalogChoice));
    // This entry comes first, so it is the one selected when the dialog opens.
    m_catalogs->addItem(tr("A new catalog"), QString());
    for (const CatalogFile::Listing &listing : CatalogFile::listCatalogs(folder)) {
        const QString title = trimStored(listing.title);
        // A catalog whose trimmed title is empty is listed by its file name alone; otherwise the
        // file name follows in brackets, which tells apart catalogs with the same title.
        m_catalogs->addItem(title.isEmpty() ? listing.fileName
                                            : QStringLiteral("%1 (%2)").arg(title, listing.fileName),
                            listing.fileName);
    }
    m_title = new QLineEdit(suggestedTitle.left(CatalogCodec::TextLength));
    m_title->setObjectName(QString::fromLatin1(ImportNames::TitleEntry));
    m_title->setMaxLength(CatalogCodec::TextLength);
    m_categories = new QComboBox;
    m_categories->setObjectName(QString::fromLatin1(ImportNames::CategoryChoice));

    auto *form = new QFormLayout;
    form->addRow(tr("&Catalog:"), m_catalogs);
    form->addRow(tr("&Title of the new catalog:"), m_title);
    form->addRow(tr("C&ategory:"), m_categories);
    // Hides the label together with the box. The box is filled all the same, so category() still
    // gives a valid number.
    form->setRowVisible(m_categories, plainList);
    m_catalogs->setAccessibleName(tr("Catalog"));
    m_title->setAccessibleName(tr("Title of the new catalog"));
    m_categories->setAccessibleName(tr("Category"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &ImportTargetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ImportTargetDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Connected only now, because adding the first catalog changes the current index and would
    // call catalogChosen() before m_title and m_categories exist. The call that follows makes the
    // first fill.
    connect(m_catalogs, &QComboBox::currentIndexChanged, this, &ImportTargetDialog::catalogChosen);
    catalogChosen();
}

void ImportTargetDialog::catalogChosen()
{
    // A new catalog's categories have no names yet; an existing one's show them.
    const int kept = m_categories->currentIndex();
    // Clearing drops the current index, which is why it was saved first.
    m_categories->clear();
    CatalogCodec::Header header;
    // The header is read only for an existing catalog. If reading fails, the categories are listed
    // by number, as for a new one.
    const bool existing = !newCatalog() && CatalogFile::readHeader(m_folder, catalog(), header).ok();
    for (int k = 1; k <= CatalogCodec::CategoryCount; ++k) {
        const QString name = existing ? trimStored(header.names[size_t(k - 1)]) : QString();
        //: A category's number and its name, in the list of categories.
        const QString numbered = tr("%1: %2");
        // Category 3 shows as "3: Animals" when it has that name and as "Category 3" when it has
        // none. The number goes in before the name, so a percent sign in the name is not taken for
        // a place to fill.
        m_categories->addItem(name.isEmpty() ? tr("Category %1").arg(k) : numbered.arg(k).arg(name));
    }
    // The position chosen survives a change of catalog, as the list has the same length each time.
    // Only on the first fill is there nothing to keep, and the first category is taken.
    m_categories->setCurrentIndex(kept < 0 ? 0 : kept);
    m_title->setEnabled(newCatalog());
}

QString ImportTargetDialog::catalog() const
{
    return m_catalogs->currentData().toString();
}

QString ImportTargetDialog::title() const
{
    return newCatalog() ? m_title->text().trimmed() : QString();
}

int ImportTargetDialog::category() const
{
    return m_categories->currentIndex() + 1;
}

void ImportTargetDialog::accept()
{
    if (newCatalog()) {
        // Trimmed just as title() does it, so the text checked here is the text the caller gets;
        // blanks alone count as no title.
        const QString typed = m_title->text().trimmed();
        if (typed.isEmpty()) {
            m_prompts.message(this, tr("Please give the new catalog a title."));
            m_title->setFocus();
            return;
        }
        if (!fitsLatin1(typed)) {
            m_prompts.message(this, refusedTextMessage(QStringLiteral("catalog name"), typed,
                                                       QStringLiteral("a catalog")));
            m_title->setFocus();
            return;
        }
    }
    // Only this call closes the dialog as accepted; the returns above leave it open with the focus
    // in the title field.
    QDialog::accept();
}
