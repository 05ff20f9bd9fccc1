#pragma once

#include "core/state/settings.h"

#include <QDialog>

#include <array>

class QLabel;
class QRadioButton;
class QSlider;

// "Set time functions": the seconds a full turn-time bar lasts and when it is
// filled up again. Shows the settings it is given; after "&OK" `settings()`
// holds what the player chose, for the game to apply and store.
class TimerDialog : public QDialog
{
    Q_OBJECT

public:
    TimerDialog(const TimerSettings &settings, QWidget *mainWindow);

    TimerSettings settings() const;

    static QString secondsText(int seconds);

private:
    TimerSettings m_shown;  // as given: a rule none of the options stands for stays
    std::array<QRadioButton *, 3> m_resetOptions{};  // in the order of TimerReset
    QSlider *m_secondsSlider = nullptr;
    QLabel *m_secondsLabel = nullptr;
};
