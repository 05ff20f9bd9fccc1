#include "catalog/styler_dialog.h"

#include "catalog/catalog_name.h"
#include "state/game_state.h"
#include "platform/busy_pointer.h"
#include "platform/centre_form.h"
#include "platform/fixed_text.h"
#include "platform/prompts.h"
#include "platform/random_source.h"

#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

StylerDialog::StylerDialog(GameState &state, Prompts &prompts, RandomSource &random,
                           std::function<void()> layOutPhrase, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_state(state), m_prompts(prompts), m_random(random),
      m_layOutPhrase(std::move(layOutPhrase)), m_mainWindow(mainWindow)
{
    busyPointer();
    buildControls();
    adjustSize();
    centreForm(this, m_mainWindow, CentreOn::MainWindow);

    m_options[0]->setChecked(true);

    m_directory = QDir::currentPath();
    m_catalogs = CatalogFile::listCatalogs(m_directory, m_state.catalogRecord);
    for (const CatalogFile::Listing &listing : m_catalogs) {
        // A file that cannot be read keeps its place, shown by its name.
        m_catalogList->addItem(listing.readable ? listing.title : listing.fileName);
    }

    if (m_state.catalogIndex >= 0 && m_state.catalogIndex < m_catalogList->count())
        m_catalogList->setCurrentRow(m_state.catalogIndex);

    if (m_state.categoryOption >= 1 && m_state.categoryOption <= CatalogFile::CategoryCount)
        m_options[m_state.categoryOption - 1]->setChecked(true);

    CatalogFile::Header header;
    if (CatalogFile::readHeader(m_state.catalogPath, m_state.catalogRecord, header)) {
        m_catalogTitle = trimBlanks(header.title);
        for (int k = 0; k < CatalogFile::CategoryCount; ++k)
            m_options[k]->setText(trimBlanks(header.names[k]));
    }
    normalPointer();
}

void StylerDialog::buildControls()
{
    setObjectName(QStringLiteral("Styler"));
    setWindowTitle(QStringLiteral("Select Style"));
    setModal(true);

    m_catalogList = new QListWidget;
    m_catalogList->setObjectName(QStringLiteral("List2"));
    m_catalogList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both halves are wide enough for 25 characters and keep their width
    // whatever the captions of the catalog chosen, so the dialog never jumps.
    const QFontMetrics metrics(m_catalogList->font());
    const int halfWidth = metrics.horizontalAdvance(QString(CatalogFile::TextLength, QLatin1Char('n'))) + 56;

    m_catalogFrame = new QGroupBox(QStringLiteral("Catalog File"));
    m_catalogFrame->setObjectName(QStringLiteral("Frame1"));
    m_catalogFrame->setFixedWidth(halfWidth);
    auto *catalogLayout = new QVBoxLayout(m_catalogFrame);
    catalogLayout->addWidget(m_catalogList);
    m_catalogList->setAccessibleName(m_catalogFrame->title());

    m_categoryFrame = new QGroupBox(QStringLiteral("Categorie"));
    m_categoryFrame->setObjectName(QStringLiteral("Frame2"));
    m_categoryFrame->setFixedWidth(halfWidth);
    auto *categoryLayout = new QVBoxLayout(m_categoryFrame);
    for (int k = 0; k < CatalogFile::CategoryCount; ++k) {
        auto *option = new QRadioButton;
        option->setObjectName(QStringLiteral("Option%1").arg(k + 1));
        categoryLayout->addWidget(option);
        m_options[k] = option;
    }
    categoryLayout->addStretch();

    m_cancelButton = new QPushButton(QStringLiteral("&Cancel"));
    m_cancelButton->setObjectName(QStringLiteral("Command2"));
    m_okButton = new QPushButton(QStringLiteral("&Ok"));
    m_okButton->setObjectName(QStringLiteral("Command1"));
    // Enter deals the phrase: F2 then Enter starts a round.
    m_okButton->setDefault(true);

    auto *frames = new QHBoxLayout;
    frames->addWidget(m_catalogFrame);
    frames->addWidget(m_categoryFrame);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();
    buttons->addWidget(m_okButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_catalogList, &QListWidget::currentRowChanged, this, &StylerDialog::catalogSelected);
    // A click on the entry already selected chooses that catalog again, which
    // matters when the phrase list editor has pointed CatalogPath elsewhere.
    connect(m_catalogList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { catalogSelected(m_catalogList->row(item)); });
    connect(m_okButton, &QPushButton::clicked, this, [this] {
        pickPhrase();
        if (m_layOutPhrase)
            m_layOutPhrase();
    });
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::hide);
}

void StylerDialog::catalogSelected(int row)
{
    if (row < 0 || row >= static_cast<int>(m_catalogs.size()))
        return;
    m_state.catalogPath = CatalogName::joinPath(m_directory, m_catalogs[row].fileName);
    CatalogFile::Header header;
    if (!CatalogFile::readHeader(m_state.catalogPath, m_state.catalogRecord, header))
        return;
    m_catalogTitle = header.title;
    for (int k = 0; k < CatalogFile::CategoryCount; ++k)
        m_options[k]->setText(header.names[k]);
}

int StylerDialog::checkedOption() const
{
    for (int k = 0; k < CatalogFile::CategoryCount; ++k) {
        if (m_options[k]->isChecked())
            return k + 1;
    }
    return 0;
}

bool StylerDialog::pickPhrase()
{
    busyPointer();
    m_random.seedFromClock();
    m_picker.clear();

    const int option = checkedOption();
    if (option != 0) {
        m_state.categoryNumber = option;
        m_state.categoryCaption.store(m_options[option - 1]->text());
    }

    m_picker.readCategory(m_state.catalogPath, m_state.categoryNumber, m_state.catalogRecord);
    if (m_picker.count() == 0) {
        normalPointer();
        m_prompts.message(isVisible() ? static_cast<QWidget *>(this) : m_mainWindow,
                          twoLines(QStringLiteral("There are no entries in this list"),
                                   QStringLiteral("Please try another category")));
        return false;
    }

    m_picker.draw(m_state, m_random);
    m_state.catalogTitle.store(m_catalogTitle);
    if (option != 0)
        m_state.categoryOption = option;
    m_state.catalogIndex = m_catalogList->currentRow();
    normalPointer();
    hide();
    return true;
}
