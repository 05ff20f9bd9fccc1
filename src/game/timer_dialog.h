#pragma once

#include <QDialog>

class Prompts;
class QLabel;
class QRadioButton;
class QSlider;
struct GameState;

// "Set time functions": the seconds a full turn-time bar lasts and when it is
// filled up again. "&OK" stores both in the settings file.
class TimerDialog : public QDialog
{
    Q_OBJECT

public:
    TimerDialog(GameState &state, Prompts &prompts, QWidget *mainWindow);

    static constexpr int MinSeconds = 1;
    static constexpr int MaxSeconds = 600;

    static QString secondsText(int seconds);

private:
    void accept() override;

    GameState &m_state;
    Prompts &m_prompts;
    QRadioButton *m_option[4] = {};
    QSlider *m_slider1 = nullptr;
    QLabel *m_label1 = nullptr;
};
