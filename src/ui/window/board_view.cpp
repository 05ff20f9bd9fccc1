#include "ui/window/board_view.h"

#include "ui/window/board_view_names.h"
#include "core/game/game.h"
#include "core/game/spoken_text.h"
#include "ui/widgets/panel3d.h"
#include "ui/widgets/picture_strip.h"
#include "ui/widgets/twips.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace {

// From the quibbets' top edge to the letter buttons' bottom edge, across the
// whole client area.
constexpr int TopTwips = 1200;
constexpr int BottomTwips = 5595;
constexpr int WidthTwips = 9465;
constexpr int LettersInARow = 13;

// Built when asked, once the game's language is installed.
QString readingKeys()
{
    return QCoreApplication::translate("BoardView", "F3 reads the board aloud; F4 tells the quibbets and seconds left");
}

// The accessible name, set only when it changes: each setting is an event.
void nameAs(QWidget *w, const QString &name)
{
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
}

} // namespace

QPoint BoardView::origin()
{
    return {0, px(TopTwips)};
}

BoardView::BoardView(const Game &game, QWidget *clientArea) : QWidget(clientArea), m_game(game)
{
    setObjectName(QLatin1String(BoardViewNames::Board));
    setGeometry(QRect(origin(), QPoint(px(WidthTwips) - 1, px(BottomTwips) - 1)));
    setMouseTracking(true);
    // The window's focus rests here between commands (a screen reader names
    // it), and comes here from a click anywhere on the board, a letter
    // button's included; Tab passes it by.
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleName(tr("Phrase board"));
    setAccessibleDescription(tr("Type a letter to guess it"));
    // Children are placed by their twip rectangles on the client area.
    auto place = [](QWidget *w, QRect clientRect) { w->setGeometry(clientRect.translated(-origin())); };

    for (int k = 0; k < QuibbetCount; ++k) {
        auto *pic = new QLabel(this);
        pic->setObjectName(QLatin1String(BoardViewNames::QuibbetPrefix) + QString::number(k));
        place(pic, twipRect(180 + 1530 * k, 1200, 1455, 1875));
        pic->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pic->setAlignment(Qt::AlignCenter);
        pic->setAccessibleName(tr("Quibbet %1: standing").arg(k + 1));
        pic->setToolTip(readingKeys());
        m_quibbets[k] = pic;
    }

    QFont boardFont = font();
    boardFont.setBold(true);
    boardFont.setPixelSize(16);
    // Board tiles: light faces, so the hidden phrase reads as a row of blanks.
    QPalette tile = palette();
    tile.setColor(QPalette::Button, QColor(255, 253, 240));
    tile.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    // a visible edge, so the tiles can be counted at any scale
    tile.setColor(QPalette::Light, QColor(255, 255, 255));
    tile.setColor(QPalette::Dark, QColor(128, 112, 72));
    for (int k = 0; k < PhraseLength; ++k) {
        auto *panel = new Panel3D(this);
        panel->setObjectName(QLatin1String(BoardViewNames::PanelPrefix) + QString::number(k));
        place(panel, twipRect(240 + 360 * k, 3780, 375, 375));
        panel->setPalette(tile);
        panel->setBevels(Panel3D::Raised, Panel3D::None);
        panel->setCaptionColor(tile.color(QPalette::ButtonText));
        panel->setFont(boardFont);
        panel->setBevelWidth(2);
        panel->setToolTip(readingKeys());
        panel->hide();
        m_panels[k] = panel;
    }
    m_hint = new QLabel(tr("Press F2 or click the first picture for a phrase"), this);
    m_hint->setObjectName(QLatin1String(BoardViewNames::Hint));
    m_hint->setAlignment(Qt::AlignCenter);
    place(m_hint, twipRect(240, 3780, 360 * 24 + 375, 375));
    QPalette quiet = m_hint->palette();
    quiet.setColor(QPalette::WindowText, quiet.color(QPalette::Disabled, QPalette::WindowText));
    m_hint->setPalette(quiet);

    QFont letterFont(QStringLiteral("Serif"));
    letterFont.setStyleHint(QFont::Serif);
    letterFont.setPointSize(18);
    letterFont.setBold(true);
    for (int i = 1; i <= LetterCount; ++i) {
        const int column = i <= 13 ? i : i - 13;
        auto *button = new Panel3D(this);
        button->setObjectName(QLatin1String(BoardViewNames::LetterPrefix) + QString::number(i));
        place(button, twipRect(120 + 720 * (column - 1), i <= 13 ? 4380 : 5040, 615, 555));
        button->setBevelWidth(2);
        button->setFont(letterFont);
        button->setCaption(QString(QChar(char16_t(64 + i))));
        button->setCursor(Qt::PointingHandCursor);
        button->setLiveLook();
        button->setPressable(true);
        button->setAccessibleName(SpokenText::letterButton(i, SpokenText::LetterUse::Unused));
        button->installEventFilter(this);
        connect(button, &Panel3D::clicked, this, [this, i] { Q_EMIT letterClicked(i); });
        m_letters[i] = button;
    }
}

void BoardView::setPictures(const PictureStrip &strip)
{
    for (int k = 0; k < QuibbetCount; ++k)
        m_cells[k] = strip.cell(k);
    refresh();
}

void BoardView::setQuibbetPicture(int k, const QPixmap &picture)
{
    m_cells[static_cast<std::size_t>(k)] = picture;
    refresh();
}

QPixmap BoardView::shownPicture(int k) const
{
    return m_quibbets[static_cast<std::size_t>(k)]->pixmap();
}

void BoardView::refresh()
{
    for (int k = 0; k < QuibbetCount; ++k) {
        const bool popped = k < m_game.state().missCount;
        m_quibbets[k]->setPixmap(popped ? QPixmap() : m_cells[k]);
        m_quibbets[k]->setAccessibleName((popped ? tr("Quibbet %1: popped") : tr("Quibbet %1: standing")).arg(k + 1));
    }
    bool anyShown = false;
    int position = 0;
    for (int k = 0; k < PhraseLength; ++k) {
        // Positions count the phrase's characters; the gaps between words
        // are no positions, so a screen reader walks the letters only.
        const BoardPanel &panel = m_game.state().panels[k];
        if (panel.visible)
            ++position;
        m_panels[k]->setCaption(panel.caption);
        nameAs(m_panels[k], panel.visible ? SpokenText::position(position, panel.caption) : QString());
        m_panels[k]->setVisible(panel.visible);
        anyShown = anyShown || panel.visible;
    }
    m_hint->setVisible(!anyShown);
    for (int i = 1; i <= LetterCount; ++i) {
        if (m_game.state().deadLetter(i))
            m_letters[i]->setDeadLook();
        else
            m_letters[i]->setLiveLook();
        nameAs(m_letters[i], SpokenText::letterButton(i, SpokenText::letterUse(m_game.state(), i)));
    }
}

bool BoardView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto at = std::find(m_letters.begin() + 1, m_letters.end(), watched);
    if (at == m_letters.end())
        return QWidget::eventFilter(watched, event);
    const int i = static_cast<int>(at - m_letters.begin());
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    // Left and right run along the alphabet, from Z round to A; up and down
    // change rows.
    int to = 0;
    switch (key->key()) {
    case Qt::Key_Left: to = i == 1 ? LetterCount : i - 1; break;
    case Qt::Key_Right: to = i == LetterCount ? 1 : i + 1; break;
    case Qt::Key_Up:
    case Qt::Key_Down: to = i > LettersInARow ? i - LettersInARow : i + LettersInARow; break;
    case Qt::Key_Home: to = 1; break;
    case Qt::Key_End: to = LetterCount; break;
    default: return false;
    }
    m_letters[static_cast<std::size_t>(to)]->setFocus(Qt::TabFocusReason);
    return true;
}
