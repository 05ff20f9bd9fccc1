#pragma once

#include "core/state/game_state.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class Game;
class PictureStrip;
class Panel3D;
class QLabel;

// The part of the main window a round is played on: the six quibbets, the
// phrase board's 25 panels and the 26 letter buttons. Everything on it is
// drawn from the game state by refresh(); the turn-time bar between the
// quibbets and the board belongs to the window.
class BoardView : public QWidget
{
    Q_OBJECT

public:
    // Placed on the main window's client area, whose twip layout it keeps.
    BoardView(const Game &game, QWidget *clientArea);

    // The pictures the quibbets are drawn from from now on.
    void setPictures(const PictureStrip &strip);
    // One quibbet's picture from now on, until the next setPictures.
    void setQuibbetPicture(int k, const QPixmap &picture);
    // What quibbet k shows now: empty once popped.
    QPixmap shownPicture(int k) const;

    // Redraws the panels, the letters and the quibbets from the state: a
    // popped quibbet keeps its place and shows nothing.
    void refresh();

    // Letter button i, 1 = A ... 26 = Z.
    Panel3D *letterButton(int i) const { return m_letters[static_cast<std::size_t>(i)]; }

protected:
    // The arrow keys move the focus along the letter buttons.
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void letterClicked(int letter);  // 1 = A ... 26 = Z

private:
    // The view's own top-left corner, in the client area's pixels.
    static QPoint origin();

    const Game &m_game;
    std::array<QPixmap, QuibbetCount> m_cells{};
    std::array<QLabel *, QuibbetCount> m_quibbets{};
    QLabel *m_hint = nullptr;  // shown while no phrase is on the board
    std::array<Panel3D *, PhraseLength> m_panels{};
    std::array<Panel3D *, LetterCount + 1> m_letters{};  // 1 to 26
};
