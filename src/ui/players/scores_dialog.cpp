/*
 * Lays out a ScoreTable as two framed grids of labels and fills them once, in the constructor. The
 * labels are made empty and get their text at the end, so a missing count or a short table leaves
 * blank boxes without changing the grid. Size and position are settled last, once the texts are
 * in.
 */
#include "ui/players/scores_dialog.h"

#include "ui/widgets/centre_form.h"
#include "ui/widgets/control_box.h"
#include "core/files/fixed_text.h"
#include "core/players/score_table.h"
#include "ui/players/scores_dialog_names.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// No count gives an empty text, while a count of zero shows as "0", so the two stay distinct.
QString countText(const std::optional<int> &count)
{
    return count ? QString::number(*count) : QString();
}

QLabel *makeLabel(const char *objectName, Qt::Alignment alignment, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Player names end up in these labels. Plain text shows a name such as "<b>Al</b>" as typed,
    // where the default format could take it for markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A sunken box for a value, so an empty one still reads as a place for it.
QLabel *makeValue(const char *objectName, Qt::Alignment alignment, QWidget *parent)
{
    QLabel *label = makeLabel(objectName, alignment, parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMargin(2);
    return label;
}

} // namespace

// The table is read during construction only and no reference to it is kept, so it need not
// outlive this call.
ScoresDialog::ScoresDialog(const ScoreTable &table, QWidget *mainWindow, QWidget *parent)
    : QDialog(parent, TitleBarOnly)
{
    refuseDesktopClose(*this);
    namespace Names = ScoresDialogNames;
    setObjectName(QLatin1String(Names::Dialog));
    setWindowTitle(tr("Scores"));

    // Multiplied before dividing, because this is integer arithmetic: an advance of 301 pixels
    // gives 602 / 3 = 200.
    const int nameWidth = fontMetrics().horizontalAdvance(QString(PhraseLength, u'M')) * 2 / 3;

    auto *round = new QGroupBox(tr("This round:"), this);
    auto *roundGrid = new QGridLayout(round);
    roundGrid->addWidget(new QLabel(tr("Player:"), round), 0, 0);
    const QString wonCaption = tr("Games Won:");
    auto *wonHeading = new QLabel(wonCaption, round);
    wonHeading->setAlignment(Qt::AlignCenter);
    roundGrid->addWidget(wonHeading, 0, 1);
    m_playerOneName = makeValue(Names::PlayerOneName, Qt::AlignLeft, round);
    m_playerOneWon = makeValue(Names::PlayerOneWon, Qt::AlignHCenter, round);
    m_playerTwoName = makeValue(Names::PlayerTwoName, Qt::AlignLeft, round);
    m_playerTwoWon = makeValue(Names::PlayerTwoWon, Qt::AlignHCenter, round);
    // A grid column is as wide as its widest need, so a minimum on one label serves both names.
    // The top table below does the same with its first row.
    m_playerOneName->setMinimumWidth(nameWidth);
    roundGrid->addWidget(m_playerOneName, 1, 0);
    roundGrid->addWidget(m_playerOneWon, 1, 1);
    roundGrid->addWidget(m_playerTwoName, 2, 0);
    roundGrid->addWidget(m_playerTwoWon, 2, 1);
    roundGrid->setColumnStretch(0, 1);

    auto *top = new QGroupBox(tr("Top number of games won:"), this);
    auto *topGrid = new QGridLayout(top);
    // The bound matches the size of the three label arrays in the header; change them together.
    for (int r = 0; r < 5; ++r) {
        const auto i = static_cast<size_t>(r);
        // Control arrays: every element carries the array's name and its index.
        m_rowNumbers[i] = makeLabel(Names::RowNumber, Qt::AlignRight, top);
        // The number shown counts from 1 but the "index" property from 0: the last row reads 5 and
        // carries index 4.
        m_rowNumbers[i]->setText(QString::number(r + 1));
        m_topNames[i] = makeValue(Names::TopName, Qt::AlignLeft, top);
        m_topCounts[i] = makeValue(Names::TopCount, Qt::AlignHCenter, top);
        for (QLabel *label : {m_rowNumbers[i], m_topNames[i], m_topCounts[i]})
            label->setProperty("index", r);
        topGrid->addWidget(m_rowNumbers[i], r, 0);
        topGrid->addWidget(m_topNames[i], r, 1);
        topGrid->addWidget(m_topCounts[i], r, 2);
    }
    m_topNames[0]->setMinimumWidth(nameWidth);
    topGrid->setColumnStretch(1, 1);
    // The count columns of both frames share one width.
    const int countWidth = fontMetrics().horizontalAdvance(wonCaption) + 12;
    roundGrid->setColumnMinimumWidth(1, countWidth);
    topGrid->setColumnMinimumWidth(2, countWidth);

    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QLatin1String(Names::Ok));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(round);
    layout->addWidget(top);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_playerOneName->setText(table.playerOneName);
    m_playerTwoName->setText(table.playerTwoName);
    m_playerOneWon->setText(countText(table.playerOneWins));
    m_playerTwoWon->setText(countText(table.playerTwoWins));
    // Stops at the shorter of the two: three entries leave the last two rows numbered but blank,
    // and entries beyond the fifth are not shown.
    for (size_t r = 0; r < table.top.size() && r < m_topNames.size(); ++r) {
        m_topNames[r]->setText(table.top[r].name);
        m_topCounts[r]->setText(QString::number(table.top[r].gamesWon));
    }

    // Done after the texts are set, so that a long name counts towards the size being centred.
    adjustSize();
    centreForm(this, mainWindow, CentreOn::MainWindow);
}
