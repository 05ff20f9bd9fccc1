/*
 * Lets the player choose how long a turn lasts and what fills the time bar again, working directly
 * on the shared GameState. The constructor builds the controls, bounds the stored seconds and then
 * shows the stored values, so the slider never has to display a time outside its range. Moving the
 * slider changes only the label; the choices reach GameState in accept, which then writes them to
 * the settings file. Cancel goes to QDialog's reject and skips that step.
 */
#include "game/timer_dialog.h"

#include "state/game_state.h"
#include "game/settings_files.h"
#include "platform/busy_pointer.h"
#include "platform/centre_form.h"
#include "platform/prompts.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

TimerDialog::TimerDialog(GameState &state, Prompts &prompts, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_state(state), m_prompts(prompts)
{
    // Paired with normalPointer at the end of the constructor; a return added in between would
    // have to restore the pointer too.
    busyPointer();
    setObjectName(QStringLiteral("TimerSet"));
    setWindowTitle(QStringLiteral("Set time functions"));

    auto *layout = new QVBoxLayout(this);
    auto *reset = new QGroupBox(QStringLiteral("Reset the timer after:"), this);
    auto *resetLayout = new QVBoxLayout(reset);
    const QString captions[] = {QStringLiteral("C&ompleting the phrase"), QStringLiteral("&Selecting a correct letter"),
                                QStringLiteral("S&electing any letter")};
    // The index is the stored timerResetMode itself, 1 to 3, so m_option[0] stays null and must
    // not be used. Captions count from 0, hence i - 1.
    for (int i = 1; i <= 3; ++i) {
        m_option[i] = new QRadioButton(captions[i - 1], reset);
        m_option[i]->setObjectName(QStringLiteral("Option%1").arg(i));
        resetLayout->addWidget(m_option[i]);
    }
    layout->addWidget(reset);

    auto *length = new QGroupBox(QStringLiteral("Length of time allowed"), this);
    auto *lengthLayout = new QVBoxLayout(length);
    auto *inner = new QFrame(length);
    inner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *innerLayout = new QHBoxLayout(inner);
    innerLayout->setContentsMargins(4, 2, 4, 2);
    m_label1 = new QLabel(inner);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setAlignment(Qt::AlignCenter);
    innerLayout->addWidget(m_label1);
    lengthLayout->addWidget(inner, 0, Qt::AlignHCenter);
    m_slider1 = new QSlider(Qt::Horizontal, length);
    m_slider1->setObjectName(QStringLiteral("Slider1"));
    m_slider1->setAccessibleName(length->title());
    m_slider1->setRange(MinSeconds, MaxSeconds);
    m_slider1->setSingleStep(1);
    m_slider1->setPageStep(30);
    m_slider1->setTickPosition(QSlider::TicksBelow);
    m_slider1->setTickInterval(60);
    m_slider1->setMinimumWidth(260);
    lengthLayout->addWidget(m_slider1);
    layout->addWidget(length);

    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &TimerDialog::accept);
    connect(m_slider1, &QSlider::valueChanged, this, [this](int value) { m_label1->setText(secondsText(value)); });

    // The size is taken once all controls are in the layout, and before centring, which needs the
    // final size.
    setFixedSize(sizeHint());
    centreForm(this, mainWindow, CentreOn::MainWindow);
    // Keeping the stored time in range stays even when the dialog is cancelled.
    m_state.timerSeconds = qBound(MinSeconds, m_state.timerSeconds, MaxSeconds);
    // Runs after the range is set and the stored time is bounded: a stored 900 has become 600
    // here, in the state as well as on the slider.
    m_slider1->setValue(m_state.timerSeconds);
    // Set by hand because valueChanged is not emitted when the value stays the same. The slider
    // already stands at 1 after setRange, so a stored 1 would otherwise leave the label blank.
    m_label1->setText(secondsText(m_slider1->value()));
    // A mode outside 1 to 3 would index past the buttons or hit the null slot. No button is
    // checked then, and accept keeps the stored mode unless the player picks one.
    if (m_state.timerResetMode >= 1 && m_state.timerResetMode <= 3)
        m_option[m_state.timerResetMode]->setChecked(true);
    normalPointer();
}

QString TimerDialog::secondsText(int seconds)
{
    return QStringLiteral(" %1 Seconds").arg(seconds);
}

void TimerDialog::accept()
{
    for (int i = 1; i <= 3; ++i)
        if (m_option[i]->isChecked())
            m_state.timerResetMode = i;
    // The state is updated before the file is written, so a failed write costs only the storing:
    // the player is told, the dialog still closes and the new settings apply.
    m_state.timerSeconds = m_slider1->value();
    if (!SettingsFiles::writeTimerRecord(m_state))
        m_prompts.message(this, twoLines(QStringLiteral("The timer settings could not be saved."),
                                         QStringLiteral("They apply until the game ends.")));
    QDialog::accept();
}
