#include "ui/window/status_line.h"

#include "ui/window/main_window_names.h"
#include "core/files/fixed_text.h"
#include "ui/widgets/panel3d.h"
#include "ui/widgets/twips.h"

#include <QLabel>

#include <algorithm>
#include <numeric>

namespace {

// The line's boxes start where the first frame did and end where the last
// one did, with the same gaps between them.
constexpr int FirstLeft = 120;
constexpr int LastRight = 6240 + 2895;
constexpr int Gap = 3180 - (120 + 2865);
constexpr int BoxTop = 120;
constexpr int BoxHeight = 435;
// Inside a box: the label, a small gap, the value, a margin on either side.
constexpr int Margin = 3;
constexpr int LabelGap = 3;

// Widths for boxes that need `needs`, out of `room`: when all fit, each gets
// what it needs and the room left over is shared evenly; when not, a box that
// needs less than an even share keeps what it needs and the others share the
// rest evenly.
std::array<int, 3> share(const std::array<int, 3> &needs, int room)
{
    std::array<int, 3> widths{};
    const int total = std::accumulate(needs.begin(), needs.end(), 0);
    if (total <= room) {
        const int spare = room - total;
        for (size_t i = 0; i < widths.size(); ++i)
            widths[i] = needs[i] + spare / 3 + (static_cast<int>(i) < spare % 3 ? 1 : 0);
        return widths;
    }
    std::array<bool, 3> settled{};
    int left = room;
    int open = 3;
    bool changed = true;
    while (changed && open > 0) {
        changed = false;
        for (size_t i = 0; i < needs.size(); ++i) {
            if (!settled[i] && needs[i] <= left / open) {
                settled[i] = true;
                widths[i] = needs[i];
                left -= needs[i];
                --open;
                changed = true;
            }
        }
    }
    int given = 0;
    for (size_t i = 0; i < needs.size(); ++i) {
        if (settled[i])
            continue;
        widths[i] = left / open + (given < left % open ? 1 : 0);
        ++given;
    }
    return widths;
}

} // namespace

StatusLine::StatusLine(QWidget *clientArea) : QFrame(clientArea)
{
    setObjectName(QLatin1String(MainWindowNames::StatusLine));
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setGeometry(twipRect(90, 5700, 9225, 645));

    struct Part
    {
        const char *frame;
        QString label;
        QString spoken;  // what a screen reader hears of the value, %1 standing for it
    };
    const Part parts[] = {{MainWindowNames::CatalogFrame, tr("Catalog:"), tr("Catalog: %1")},
                          {MainWindowNames::PlayerFrame, tr("Player:"), QString()},
                          {MainWindowNames::CategoryFrame, tr("Category:"), tr("Category: %1")}};
    // Smaller than the dialogs' font, so the values fit the line.
    QFont statusFont = font();
    statusFont.setPixelSize(11);
    for (size_t p = 0; p < m_boxes.size(); ++p) {
        Box &box = m_boxes[p];
        box.frame = new QFrame(this);
        box.frame->setFont(statusFont);
        box.frame->setObjectName(QString::fromLatin1(parts[p].frame));
        box.frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        box.label = new QLabel(parts[p].label, box.frame);
        box.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (p == 1) {
            m_player = new QLabel(box.frame);
            m_player->setObjectName(QLatin1String(MainWindowNames::PlayerCaption));
            box.value = m_player;
        } else {
            auto *panel = new Panel3D(box.frame);
            panel->setBevels(Panel3D::Inset, Panel3D::None);
            panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            panel->setObjectName(QLatin1String(p == 0 ? MainWindowNames::CatalogPanel : MainWindowNames::CategoryPanel));
            panel->setElideLongCaption(true);
            panel->setAccessibleNameFormat(parts[p].spoken);
            (p == 0 ? m_catalog : m_category) = panel;
            box.value = panel;
        }
    }
    shareWidth();
}

int StatusLine::neededWidth(const Box &box) const
{
    const int label = box.label->fontMetrics().horizontalAdvance(box.label->text());
    int value = 0;
    if (box.value == m_player)
        value = m_player->fontMetrics().horizontalAdvance(trimTrailingBlanks(m_playerName)) + 2;
    else
        value = static_cast<const Panel3D *>(box.value)->widthForCaption();
    return Margin + label + LabelGap + value + Margin + 2 * box.frame->frameWidth();
}

void StatusLine::shareWidth()
{
    const int left = px(FirstLeft);
    const int gap = px(Gap);
    const int room = px(LastRight) - left - 2 * gap;
    std::array<int, 3> needs{};
    for (size_t p = 0; p < m_boxes.size(); ++p)
        needs[p] = neededWidth(m_boxes[p]);
    const std::array<int, 3> widths = share(needs, room);
    int x = left;
    for (size_t p = 0; p < m_boxes.size(); ++p) {
        const Box &box = m_boxes[p];
        box.frame->setGeometry(x, px(BoxTop), widths[p], px(BoxHeight));
        const int inner = box.frame->frameWidth();
        const int labelWidth = box.label->fontMetrics().horizontalAdvance(box.label->text());
        box.label->setGeometry(inner + Margin, inner, labelWidth, box.frame->height() - 2 * inner);
        const int valueLeft = inner + Margin + labelWidth + LabelGap;
        box.value->setGeometry(valueLeft, 4, std::max(0, widths[p] - valueLeft - Margin - inner),
                               box.frame->height() - 8);
        x += widths[p] + gap;
    }
    showPlayer();
}

void StatusLine::setCatalog(const QString &title)
{
    m_catalog->setCaption(QLatin1Char(' ') + title);
    shareWidth();
}

void StatusLine::setPlayer(const QString &name)
{
    m_playerName = name;
    shareWidth();
}

void StatusLine::showPlayer()
{
    // A name too long for its place is cut, and whole in its tooltip.
    const QString whole = m_playerName.trimmed();
    const QString shown =
        m_player->fontMetrics().elidedText(trimTrailingBlanks(m_playerName), Qt::ElideRight, m_player->width());
    const bool cut = shown != trimTrailingBlanks(m_playerName);
    m_player->setText(cut ? shown : m_playerName);
    m_player->setToolTip(cut ? whole : QString());
    m_player->setAccessibleName(tr("Player: %1").arg(whole));
}

void StatusLine::setCategory(const QString &caption)
{
    m_category->setCaption(QLatin1Char(' ') + caption);
    shareWidth();
}
