#pragma once

#include <QProgressBar>

class TurnTimer;

// The turn-time bar between the quibbets and the board: it shows the game's
// turn timer and tells a screen reader the seconds left by name, as the bar
// itself shows no text.
class TurnBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit TurnBar(QWidget *clientArea);

    void showTimer(const TurnTimer &timer);
};
