/*
 * Shows the turn-time settings as three radio buttons and a slider, and gives the choice back
 * through settings(). The constructor keeps a copy of what it was given, and settings() lays the
 * state of the controls over that copy. OK and Cancel merely close the dialog with accept or
 * reject, so the caller has to check the result before using settings(), which reads the controls
 * either way.
 */
#include "ui/round/timer_dialog.h"

#include "ui/round/timer_dialog_names.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/centre_form.h"
#include "ui/widgets/control_box.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

TimerDialog::TimerDialog(const TimerSettings &settings, QWidget *mainWindow)
    : QDialog(mainWindow, TitleBarOnly), m_shown(settings)
{
    refuseDesktopClose(*this);
    BusyPointer busy;
    setObjectName(QLatin1String(TimerDialogNames::Dialog));
    setWindowTitle(tr("Set time functions"));

    auto *layout = new QVBoxLayout(this);
    auto *reset = new QGroupBox(tr("Reset the timer after:"), this);
    auto *resetLayout = new QVBoxLayout(reset);
    // Position ties these captions to m_resetOptions, to the object names and to TimerReset.
    // Reordering one list alone would make a button stand for another rule.
    const QString captions[] = {tr("C&ompleting the phrase"), tr("&Selecting a correct letter"),
                                tr("S&electing any letter")};
    for (std::size_t i = 0; i < m_resetOptions.size(); ++i) {
        m_resetOptions[i] = new QRadioButton(captions[i], reset);
        m_resetOptions[i]->setObjectName(QLatin1String(TimerDialogNames::ResetOptions[i]));
        resetLayout->addWidget(m_resetOptions[i]);
    }
    layout->addWidget(reset);

    auto *length = new QGroupBox(tr("Length of time allowed"), this);
    auto *lengthLayout = new QVBoxLayout(length);
    auto *inner = new QFrame(length);
    inner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *innerLayout = new QHBoxLayout(inner);
    innerLayout->setContentsMargins(4, 2, 4, 2);
    m_secondsLabel = new QLabel(inner);
    m_secondsLabel->setObjectName(QLatin1String(TimerDialogNames::SecondsLabel));
    m_secondsLabel->setAlignment(Qt::AlignCenter);
    innerLayout->addWidget(m_secondsLabel);
    lengthLayout->addWidget(inner, 0, Qt::AlignHCenter);
    m_secondsSlider = new QSlider(Qt::Horizontal, length);
    m_secondsSlider->setObjectName(QLatin1String(TimerDialogNames::Slider));
    m_secondsSlider->setAccessibleName(length->title());
    // The range must be set before the value, because a slider forces its value into the range it
    // has at that moment.
    m_secondsSlider->setRange(TimerSettings::MinSeconds, TimerSettings::MaxSeconds);
    m_secondsSlider->setSingleStep(1);
    // A page step is half the distance between two tick marks, which stand 60 apart.
    m_secondsSlider->setPageStep(30);
    m_secondsSlider->setTickPosition(QSlider::TicksBelow);
    m_secondsSlider->setTickInterval(60);
    m_secondsSlider->setMinimumWidth(260);
    lengthLayout->addWidget(m_secondsSlider);
    layout->addWidget(length);

    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QLatin1String(TimerDialogNames::Cancel));
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QLatin1String(TimerDialogNames::Ok));
    ok->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_secondsSlider, &QSlider::valueChanged, this,
            [this](int value) { m_secondsLabel->setText(secondsText(value)); });

    setFixedSize(sizeHint());
    centreForm(this, mainWindow, CentreOn::MainWindow);
    m_secondsSlider->setValue(settings.clamped().seconds);
    // Set directly as well, because valueChanged is not emitted when the slider already holds the
    // value, and the label would then stay empty.
    m_secondsLabel->setText(secondsText(m_secondsSlider->value()));
    // A rule the game never writes selects no option.
    if (settings.reset != TimerReset::Unknown)
        m_resetOptions[static_cast<std::size_t>(settings.reset)]->setChecked(true);
}

// Can be called at any time and changes nothing in the dialog. Checking the second button, for
// instance, gives i = 1 and so the TimerReset of value 1.
TimerSettings TimerDialog::settings() const
{
    // With no option selected the rule stays as it was given.
    TimerSettings chosen = m_shown;
    chosen.seconds = m_secondsSlider->value();
    for (std::size_t i = 0; i < m_resetOptions.size(); ++i) {
        if (m_resetOptions[i]->isChecked()) {
            chosen.reset = static_cast<TimerReset>(i);
            // A known rule replaces the unknown one, so its stored value is cleared too. If no
            // button is checked, both fields keep what was given.
            chosen.unknownReset = 0;
        }
    }
    return chosen;
}

QString TimerDialog::secondsText(int seconds)
{
    // The number replaces %n, and a loaded translation can choose its plural form by it. Without a
    // translation, 60 gives " 60 Seconds". The leading blank is part of the text translations are
    // looked up by.
    return tr(" %n Seconds", nullptr, seconds);
}
