/*
 * Runs the window in which a catalog and category are chosen and a phrase is drawn. The
 * constructor builds the controls, lists the catalogs and restores the choice held in the game
 * state. Choosing a row stores its path in that state and refreshes the captions, and pickPhrase()
 * hands state, checked category and row to the shared StyleDraw, then turns the outcome into a
 * hidden dialog or a message. List rows and StyleDraw's rows share one numbering, so the list must
 * be refilled whenever the catalogs are listed again.
 */
#include "catalog/styler_dialog.h"

#include "catalog/styler_dialog_names.h"
#include "state/game_state.h"
#include "platform/busy_pointer.h"
#include "platform/centre_form.h"
#include "platform/control_box.h"
#include "platform/file_result.h"
#include "platform/list_choice.h"
#include "platform/prompts.h"
#include "platform/random_source.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// State, draw, prompts and random source are held by reference, so they must outlive the dialog.
StylerDialog::StylerDialog(GameState &state, StyleDraw &draw, Prompts &prompts, RandomSource &random,
                           std::function<void()> layOutPhrase, QWidget *mainWindow)
    : QDialog(mainWindow, TitleBarOnly),
      m_state(state), m_prompts(prompts), m_random(random),
      m_layOutPhrase(std::move(layOutPhrase)), m_mainWindow(mainWindow),
      m_draw(draw)
{
    refuseDesktopClose(*this);
    // Lives to the end of the constructor, so it also covers listing the catalogs and reading the
    // captions.
    const BusyPointer busy;
    buildControls();
    // Size before centring, which depends on it. The captions are still empty here, but the
    // fixed-width halves keep them from widening the dialog later.
    adjustSize();
    centreForm(this, m_mainWindow, CentreOn::MainWindow);

    // Fallback for a stored option outside 1 to 6. The radio buttons share a parent and so exclude
    // each other: checking the stored one below unchecks this one.
    m_categoryOptions[0]->setChecked(true);

    m_draw.listCatalogs();
    for (int row = 0; row < m_draw.catalogCount(); ++row)
        m_catalogList->addItem(m_draw.catalogShown(row));

    // A stored index past the end of the list, or a negative one, selects nothing here.
    if (m_state.catalogIndex >= 0 && m_state.catalogIndex < m_catalogList->count())
        m_catalogList->setCurrentRow(m_state.catalogIndex);

    if (m_state.categoryOption >= 1 && m_state.categoryOption <= CatalogFile::CategoryCount)
        m_categoryOptions[m_state.categoryOption - 1]->setChecked(true);

    // An unreadable catalog leaves the captions empty; the pick says why.
    if (m_draw.readCaptions(m_state.catalogPath, StyleDraw::Captions::Trimmed))
        showCaptions();
}

void StylerDialog::buildControls()
{
    using namespace StylerNames;
    setObjectName(QString::fromLatin1(Dialog));
    setWindowTitle(QStringLiteral("Select Style"));
    setModal(true);

    m_catalogList = new QListWidget;
    m_catalogList->setObjectName(QString::fromLatin1(CatalogList));
    m_catalogList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both halves are wide enough for 25 characters and keep their width
    // whatever the captions of the catalog chosen, so the dialog never jumps.
    const QFontMetrics metrics(m_catalogList->font());
    const int halfWidth = metrics.horizontalAdvance(QString(CatalogFile::TextLength, QLatin1Char('n'))) + 56;

    m_catalogFrame = new QGroupBox(QStringLiteral("Catalog File"));
    m_catalogFrame->setObjectName(QString::fromLatin1(CatalogFrame));
    m_catalogFrame->setFixedWidth(halfWidth);
    auto *catalogLayout = new QVBoxLayout(m_catalogFrame);
    catalogLayout->addWidget(m_catalogList);
    m_catalogList->setAccessibleName(m_catalogFrame->title());

    m_categoryFrame = new QGroupBox(QStringLiteral("Categorie"));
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

    m_cancelButton = new QPushButton(QStringLiteral("&Cancel"));
    m_cancelButton->setObjectName(QString::fromLatin1(CancelButton));
    m_okButton = new QPushButton(QStringLiteral("&Ok"));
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
    // The layout now dictates the dialog's size, so the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Only a choice selects a catalog: the focus coming into the list does
    // not. A click on the entry already selected chooses that catalog again,
    // which matters when the phrase list editor has pointed CatalogPath elsewhere.
    // Enter in the list deals the phrase, as from anywhere in the dialog.
    new ListChoice(m_catalogList, [this](int row) { catalogSelected(row); }, ListChoice::Enter::PassesOn);
    // The callback runs after pickPhrase() has returned, whatever the result, so after a
    // successful draw it finds the dialog already hidden. It may be an empty function.
    connect(m_okButton, &QPushButton::clicked, this, [this] {
        pickPhrase();
        if (m_layOutPhrase)
            m_layOutPhrase();
    });
    // Cancel rolls nothing back: a catalog path already stored by catalogSelected() stays in the
    // state.
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::hide);
}

void StylerDialog::listCatalogsAgain()
{
    // Both paths are taken before the relisting, because row numbers lose their meaning with it.
    // If a new catalog lands ahead of the chosen row 2, the path is found again at row 3.
    const QString chosen = m_draw.catalogPath(m_catalogList->currentRow());
    const QString lastDrawn = m_draw.catalogPath(m_state.catalogIndex);
    // Only the rows move: the catalog chosen and its captions stay as they are.
    const QSignalBlocker quiet(m_catalogList);
    m_catalogList->clear();
    m_draw.listCatalogs();
    for (int row = 0; row < m_draw.catalogCount(); ++row) {
        m_catalogList->addItem(m_draw.catalogShown(row));
        if (!chosen.isEmpty() && m_draw.catalogPath(row) == chosen)
            m_catalogList->setCurrentRow(row);
        if (!lastDrawn.isEmpty() && m_draw.catalogPath(row) == lastDrawn)
            m_state.catalogIndex = row;
    }
}

void StylerDialog::catalogSelected(int row)
{
    // Qt reports row -1 when a list has no current item.
    if (row < 0 || row >= m_draw.catalogCount())
        return;
    // Stored before the captions are read, so even an unreadable catalog becomes the one chosen.
    // The stored row index is left alone here.
    m_state.catalogPath = m_draw.catalogPath(row);
    // A catalog that cannot be read keeps the captions shown; the pick says why.
    if (m_draw.readCaptions(m_state.catalogPath, StyleDraw::Captions::AsStored))
        showCaptions();
}

void StylerDialog::showCaptions()
{
    // Captions count from 1, buttons from 0: caption 1 goes to button 0.
    for (int k = 0; k < CatalogFile::CategoryCount; ++k)
        m_categoryOptions[k]->setText(m_draw.caption(k + 1));
}

int StylerDialog::checkedOption() const
{
    for (int k = 0; k < CatalogFile::CategoryCount; ++k) {
        if (m_categoryOptions[k]->isChecked())
            return k + 1;
    }
    // Categories count from 1, which leaves 0 free to mean that none is checked.
    return 0;
}

bool StylerDialog::pickPhrase()
{
    StyleDraw::Pick pick;
    {
        // The inner block ends the busy pointer's life before a message can open and wait for the
        // player.
        const BusyPointer busy;
        pick = m_draw.pick(m_state, m_random, checkedOption(), m_catalogList->currentRow());
    }
    // A hidden dialog cannot carry a message, so a pick made without showing it reports over the
    // main window.
    QWidget *over = isVisible() ? static_cast<QWidget *>(this) : m_mainWindow;
    // Only a drawn phrase hides the dialog; after the other outcomes an open one stays for another
    // choice.
    switch (pick.outcome) {
    case StyleDraw::Outcome::Drawn:
        hide();
        return true;
    case StyleDraw::Outcome::Empty:
        m_prompts.message(over, twoLines(QStringLiteral("There are no entries in this list"),
                                         QStringLiteral("Please try another category")));
        return false;
    case StyleDraw::Outcome::Unreadable:
        tellFailure(m_prompts, over, pick.result, FileAction::Read);
        return false;
    }
    return false;
}
