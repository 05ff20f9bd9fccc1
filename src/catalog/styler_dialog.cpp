#include "catalog/styler_dialog.h"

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
    centreForm(this, m_mainWindow, 1);

    m_options[0]->setChecked(true);

    m_directory = QDir::currentPath();
    m_file1 = CatalogFile::listCatalogs(m_directory, m_state.catalogRecord);
    for (const CatalogFile::Listing &listing : m_file1) {
        // A file that cannot be read keeps its place, shown by its name.
        m_list2->addItem(listing.readable ? listing.title : listing.fileName);
    }

    if (m_state.catalogIndex >= 0 && m_state.catalogIndex < m_list2->count())
        m_list2->setCurrentRow(m_state.catalogIndex);

    if (m_state.categoryOption >= 1 && m_state.categoryOption <= CatalogFile::CategoryCount)
        m_options[m_state.categoryOption - 1]->setChecked(true);

    CatalogFile::Header header;
    if (CatalogFile::readHeader(m_state.catalogPath, m_state.catalogRecord, header)) {
        m_label1 = trimBlanks(header.title);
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

    m_list2 = new QListWidget;
    m_list2->setObjectName(QStringLiteral("List2"));
    m_list2->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both halves are wide enough for 25 characters and keep their width
    // whatever the captions of the catalog chosen, so the dialog never jumps.
    const QFontMetrics metrics(m_list2->font());
    const int halfWidth = metrics.horizontalAdvance(QString(CatalogFile::TextLength, QLatin1Char('n'))) + 56;

    m_frame1 = new QGroupBox(QStringLiteral("Catalog File"));
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setFixedWidth(halfWidth);
    auto *catalogLayout = new QVBoxLayout(m_frame1);
    catalogLayout->addWidget(m_list2);
    m_list2->setAccessibleName(m_frame1->title());

    m_frame2 = new QGroupBox(QStringLiteral("Categorie"));
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame2->setFixedWidth(halfWidth);
    auto *categoryLayout = new QVBoxLayout(m_frame2);
    for (int k = 0; k < CatalogFile::CategoryCount; ++k) {
        auto *option = new QRadioButton;
        option->setObjectName(QStringLiteral("Option%1").arg(k + 1));
        categoryLayout->addWidget(option);
        m_options[k] = option;
    }
    categoryLayout->addStretch();

    m_command2 = new QPushButton(QStringLiteral("&Cancel"));
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command1 = new QPushButton(QStringLiteral("&Ok"));
    m_command1->setObjectName(QStringLiteral("Command1"));
    // Enter deals the phrase: F2 then Enter starts a round.
    m_command1->setDefault(true);

    auto *frames = new QHBoxLayout;
    frames->addWidget(m_frame1);
    frames->addWidget(m_frame2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_command2);
    buttons->addStretch();
    buttons->addWidget(m_command1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_list2, &QListWidget::currentRowChanged, this, &StylerDialog::catalogSelected);
    // A click on the entry already selected chooses that catalog again, which
    // matters when the phrase list editor has pointed CatalogPath elsewhere.
    connect(m_list2, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { catalogSelected(m_list2->row(item)); });
    connect(m_command1, &QPushButton::clicked, this, [this] {
        pickPhrase();
        if (m_layOutPhrase)
            m_layOutPhrase();
    });
    connect(m_command2, &QPushButton::clicked, this, &QWidget::hide);
}

void StylerDialog::catalogSelected(int row)
{
    if (row < 0 || row >= static_cast<int>(m_file1.size()))
        return;
    const QString directory = trimBlanks(m_directory);
    const QString name = trimBlanks(m_file1[row].fileName);
    m_state.catalogPath = directory.endsWith(QLatin1Char('/')) ? directory + name
                                                               : directory + QLatin1Char('/') + name;
    CatalogFile::Header header;
    if (!CatalogFile::readHeader(m_state.catalogPath, m_state.catalogRecord, header))
        return;
    m_label1 = header.title;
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

void StylerDialog::pickPhrase()
{
    busyPointer();
    m_random.seedFromClock();
    m_list1.clear();

    const int option = checkedOption();
    if (option != 0) {
        m_state.categoryNumber = option;
        m_state.categoryCaption.store(m_options[option - 1]->text());
    }

    m_list1.readCategory(m_state.catalogPath, m_state.categoryNumber, m_state.catalogRecord);
    if (m_list1.count() == 0) {
        normalPointer();
        m_prompts.message(isVisible() ? static_cast<QWidget *>(this) : m_mainWindow,
                          twoLines(QStringLiteral("There are no entries in this list"),
                                   QStringLiteral("Please try another category")));
        return;
    }

    m_list1.draw(m_state, m_random);
    m_state.catalogTitle.store(m_label1);
    if (option != 0)
        m_state.categoryOption = option;
    m_state.catalogIndex = m_list2->currentRow();
    normalPointer();
    hide();
}
