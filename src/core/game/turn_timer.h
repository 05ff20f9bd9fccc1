#pragma once

struct GameState;

// The turn-time bar's counting: its maximum and value, the refill rules and
// the one-second tick. The main window's QTimer drives tick() and draws the bar.
class TurnTimer
{
public:
    int maximum() const { return m_maximum; }
    int value() const { return m_value; }

    // A full bar of `seconds` steps.
    void resetTurnBar(int seconds);
    // Back to `seconds`; a bar whose maximum is smaller keeps its value.
    void refillTurnBar(int seconds);

    // One second passes. True when the bar has just run out, which ends the
    // round (PhraseOver is set); ticks while the timer is off change nothing.
    bool tick(GameState &state);

private:
    int m_maximum = 100;
    int m_value = 0;
};
