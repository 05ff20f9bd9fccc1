#include "ui/catalog/styler_dialog.h"

#include "ui/catalog/styler_dialog_names.h"
#include "core/game/game.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/centre_form.h"
#include "ui/widgets/control_box.h"
#include "core/files/file_result.h"
#include "ui/widgets/list_choice.h"
#include "core/seams/prompts.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

StylerDialog::StylerDialog(Game &game, Prompts &prompts, QWidget *mainWindow)
    : QDialog(mainWindow, TitleBarOnly), m_game(game), m_prompts(prompts), m_mainWindow(mainWindow)
{
    refuseDesktopClose(*this);
    const BusyPointer busy;
    buildControls();
    adjustSize();
    centreForm(this, m_mainWindow, CentreOn::MainWindow);

    const Game::StyleChoice choice = m_game.openStyleChoice();
    for (int row = 0; row < m_game.catalogCount(); ++row)
        m_catalogList->addItem(m_game.catalogShown(row));
    if (choice.catalogRow >= 0)
        m_catalogList->setCurrentRow(choice.catalogRow);
    m_categoryOptions[choice.option - 1]->setChecked(true);
    // An unreadable catalog leaves the captions empty; the pick says why.
    if (m_game.readChosenCaptions())
        showCaptions();

    // The game keeps what the dialog shows, for the draws of the result dialogs.
    connect(m_catalogList, &QListWidget::currentRowChanged, this, [this](int row) { m_game.showCatalogRow(row); });
    for (int k = 0; k < CatalogFile::CategoryCount; ++k)
        connect(m_categoryOptions[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                m_game.chooseCategory(k + 1);
        });
}

void StylerDialog::buildControls()
{
    using namespace StylerNames;
    setObjectName(QString::fromLatin1(Dialog));
    setWindowTitle(tr("Select Style"));
    setModal(true);

    m_catalogList = new QListWidget;
    m_catalogList->setObjectName(QString::fromLatin1(CatalogList));
    m_catalogList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both halves are wide enough for 25 characters and keep their width
    // whatever the captions of the catalog chosen, so the dialog never jumps.
    const QFontMetrics metrics(m_catalogList->font());
    const int halfWidth = metrics.horizontalAdvance(QString(CatalogFile::TextLength, QLatin1Char('n'))) + 56;

    m_catalogFrame = new QGroupBox(tr("Catalog File"));
    m_catalogFrame->setObjectName(QString::fromLatin1(CatalogFrame));
    m_catalogFrame->setFixedWidth(halfWidth);
    auto *catalogLayout = new QVBoxLayout(m_catalogFrame);
    catalogLayout->addWidget(m_catalogList);
    m_catalogList->setAccessibleName(m_catalogFrame->title());

    //: The frame of the six categories; the English spelling is the game's own.
    m_categoryFrame = new QGroupBox(tr("Categorie"));
    m_categoryFrame->setObjectName(QString::fromLatin1(CategoryFrame));
    m_categoryFrame->setFixedWidth(halfWidth);
    auto *categoryLayout = new QVBoxLayout(m_categoryFrame);
    for (int k = 0; k < CatalogFile::CategoryCount; ++k) {
        auto *option = new QRadioButton;
        option->setObjectName(QString::fromLatin1(OptionPrefix) + QString::number(k + 1));
        categoryLayout->addWidget(option);
        m_categoryOptions[k] = option;
    }
    categoryLayout->addStretch();

    m_cancelButton = new QPushButton(tr("&Cancel"));
    m_cancelButton->setObjectName(QString::fromLatin1(CancelButton));
    m_okButton = new QPushButton(tr("&Ok"));
    m_okButton->setObjectName(QString::fromLatin1(OkButton));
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

    // Only a choice selects a catalog: the focus coming into the list does
    // not. A click on the entry already selected chooses that catalog again,
    // which matters when the phrase list editor has pointed CatalogPath elsewhere.
    // Enter in the list deals the phrase, as from anywhere in the dialog.
    new ListChoice(m_catalogList, [this](int row) { catalogSelected(row); }, ListChoice::Enter::PassesOn);
    connect(m_okButton, &QPushButton::clicked, this, &StylerDialog::pickPhrase);
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::hide);
}

void StylerDialog::listCatalogsAgain()
{
    // Only the rows move: the catalog chosen and its captions stay as they are.
    const QSignalBlocker quiet(m_catalogList);
    m_catalogList->clear();
    const int chosen = m_game.listCatalogsAgain();
    for (int row = 0; row < m_game.catalogCount(); ++row)
        m_catalogList->addItem(m_game.catalogShown(row));
    if (chosen >= 0)
        m_catalogList->setCurrentRow(chosen);
}

void StylerDialog::catalogSelected(int row)
{
    // A catalog that cannot be read keeps the captions shown; the pick says why.
    if (m_game.chooseCatalog(row))
        showCaptions();
}

void StylerDialog::showCaptions()
{
    for (int k = 0; k < CatalogFile::CategoryCount; ++k)
        m_categoryOptions[k]->setText(m_game.categoryCaption(k + 1));
}

bool StylerDialog::pickPhrase()
{
    Game::Draw draw;
    {
        const BusyPointer busy;
        draw = m_game.drawFromChoice();
    }
    if (draw.outcome == Game::DrawOutcome::Drawn) {
        hide();
        return true;
    }
    QWidget *over = isVisible() ? static_cast<QWidget *>(this) : m_mainWindow;
    m_prompts.message(over, Game::drawMessage(draw));
    // The phrase on the board, if any, starts again.
    m_game.layOutPhrase();
    return false;
}
