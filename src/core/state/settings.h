#pragma once

#include "core/state/game_sound.h"

#include <QString>

// When the turn-time bar is filled up again, besides when a phrase is laid out.
enum class TimerReset {
    NewPhrase,      // only when a phrase is laid out
    CorrectLetter,  // also after each correct letter
    AnyLetter,      // also after each letter, correct or not
    // A number the game never writes, found in the file: it is kept as
    // stored (TimerSettings::unknownReset), the timer dialog selects no rule
    // for it, and the bar refills only when a phrase is laid out.
    Unknown,
};

// The turn timer's two settings, as the timer dialog edits them.
struct TimerSettings
{
    static constexpr int MinSeconds = 1;
    static constexpr int MaxSeconds = 600;
    static constexpr int DefaultSeconds = 120;

    int seconds = DefaultSeconds;  // a full bar lasts this long; the file may hold any value
    TimerReset reset = TimerReset::NewPhrase;
    int unknownReset = 0;  // the number stored, while `reset` is Unknown

    // The seconds kept within what the timer dialog offers.
    TimerSettings clamped() const;
    // Whether a letter refills the bar under this rule.
    bool refillsAfter(bool hit) const;

    bool operator==(const TimerSettings &) const = default;
};

// The game's settings as it plays with them: read from "Quibbet.CFG" and
// "Sound.CFG" at start-up, changed by the toolbar, the menus and the dialogs,
// and stored again by Save Setup, the timer dialog and Sound Setup.
struct Settings
{
    bool soundOn = false;
    bool timerOn = false;
    bool keepScore = false;   // names are needed before a phrase, and wins go to the score file
    bool twoPlayers = false;  // one player types the phrase for the other
    // The stored toolbar flag. Nothing shows it (the toolbar is always
    // there); each start inverts it and Save Setup writes it back.
    bool showButtons = true;
    TimerSettings timer;
    SoundNames sounds;
    // The picture strip last chosen in Choose Pictures in this run; empty
    // until then, so Save Setup stores no strip and the next start shows the
    // built-in one.
    QString pictureFile;
};
