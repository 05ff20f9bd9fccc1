/*
 * Shows a turn timer's value as a progress bar and renews the accessible name with the seconds
 * left whenever the value changes.
 */
#include "ui/window/turn_bar.h"

#include "ui/window/main_window_names.h"
#include "core/game/turn_timer.h"
#include "ui/widgets/twips.h"

TurnBar::TurnBar(QWidget *clientArea) : QProgressBar(clientArea)
{
    setObjectName(QLatin1String(MainWindowNames::TurnBar));
    setGeometry(twipRect(210, 3330, 9075, 225));
    setTextVisible(false);
    setMinimum(0);
    setAccessibleName(tr("Time left"));
    setToolTip(tr("F4 tells the quibbets and the seconds left"));
    connect(this, &QProgressBar::valueChanged, this, [this](int seconds) {
        setAccessibleName(tr("Time left: %n seconds", nullptr, seconds));
    });
}

void TurnBar::showTimer(const TurnTimer &timer)
{
    // The maximum goes first, because QProgressBar ignores a value above its maximum.
    setMaximum(timer.maximum());
    setValue(timer.value());
}
