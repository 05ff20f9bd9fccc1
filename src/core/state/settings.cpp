/*
 * Bounds the turn timer's seconds, so 0 becomes 1 and 900 becomes 600, and decides from the reset
 * rule whether a letter refills the bar.
 */
#include "core/state/settings.h"

#include <QtGlobal>

TimerSettings TimerSettings::clamped() const
{
    TimerSettings kept = *this;
    kept.seconds = qBound(MinSeconds, seconds, MaxSeconds);
    return kept;
}

bool TimerSettings::refillsAfter(bool hit) const
{
    switch (reset) {
    case TimerReset::NewPhrase: return false;
    case TimerReset::CorrectLetter: return hit;
    case TimerReset::AnyLetter: return true;
    case TimerReset::Unknown: return false;
    }
    return false;
}
