/*
 * Lays out three framed fields side by side, each a fixed label with a value next to it, and lets
 * the window replace the values later. The two outer values are panels that shorten long captions
 * themselves; the middle one is a plain label, so its text is shortened here.
 */
#include "app/status_line.h"

#include "app/main_window_names.h"
#include "platform/panel3d.h"
#include "platform/twips.h"

#include <QLabel>

StatusLine::StatusLine(QWidget *clientArea) : QFrame(clientArea)
{
    setObjectName(QLatin1String(MainWindowNames::StatusLine));
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setGeometry(twipRect(90, 5700, 9225, 645));

    // Left and width are twips, measured inside the status line. At 15 twips to the pixel, as in
    // the window's client size, 120 and 2865 give a frame 8 pixels from the left and 191 wide.
    struct Part
    {
        const char *frame;
        int left;
        int width;
        const char *label;
    };
    // The loop picks the kind of value and the member to fill by position, so the order of these
    // rows matters.
    const Part parts[] = {{MainWindowNames::CatalogFrame, 120, 2865, "Catalog:"},
                          {MainWindowNames::PlayerFrame, 3180, 2865, "Player:"},
                          {MainWindowNames::CategoryFrame, 6240, 2895, "Category:"}};
    // Smaller than the dialogs' font, so the values fit the fixed frames.
    QFont statusFont = font();
    statusFont.setPixelSize(11);
    for (int p = 0; p < 3; ++p) {
        auto *frame = new QFrame(this);
        frame->setFont(statusFont);
        frame->setObjectName(QString::fromLatin1(parts[p].frame));
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setGeometry(twipRect(parts[p].left, 120, parts[p].width, 435));
        auto *label = new QLabel(QString::fromLatin1(parts[p].label), frame);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(3, 3, 60, frame->height() - 6);
        QWidget *value = nullptr;
        if (p == 1) {
            m_player = new QLabel(frame);
            m_player->setObjectName(QLatin1String(MainWindowNames::PlayerCaption));
            value = m_player;
        } else {
            auto *panel = new Panel3D(frame);
            panel->setBevels(Panel3D::Inset, Panel3D::None);
            panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            panel->setObjectName(QLatin1String(p == 0 ? MainWindowNames::CatalogPanel : MainWindowNames::CategoryPanel));
            panel->setElideLongCaption(true);
            panel->setAccessibleNameFormat(QString::fromLatin1(parts[p].label) + QStringLiteral(" %1"));
            (p == 0 ? m_catalog : m_category) = panel;
            value = panel;
        }
        // The label ends at 63 and the value starts at 66, leaving 4 pixels free on the right: a
        // frame 191 wide gives a value 121 wide.
        value->setGeometry(66, 4, frame->width() - 70, frame->height() - 8);
    }
}

void StatusLine::setCatalog(const QString &title)
{
    m_catalog->setCaption(QLatin1Char(' ') + title);
}

void StatusLine::setPlayer(const QString &name)
{
    // A name too long for its place is cut, and whole in its tooltip.
    const QString whole = name.trimmed();
    // Measured against the label's fixed width and its current font, so the cut is worked out anew
    // for each name.
    const QString shown = m_player->fontMetrics().elidedText(name, Qt::ElideRight, m_player->width());
    m_player->setText(shown);
    // Compared with the untrimmed name, the text that was measured; against the trimmed one, a
    // name with outer spaces would get a tooltip although nothing was cut.
    m_player->setToolTip(shown == name ? QString() : whole);
    m_player->setAccessibleName(QStringLiteral("Player: ") + whole);
}

void StatusLine::setCategory(const QString &caption)
{
    m_category->setCaption(QLatin1Char(' ') + caption);
}
