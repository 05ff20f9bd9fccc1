#pragma once

#include "core/state/settings.h"

#include <QString>

class QIODevice;

// The two settings files: "Quibbet.CFG" (six records of two 16-bit integers)
// and "Sound.CFG" (SoundFile's text records). Each function works on an open
// device and encodes the records from the values it is given; the game opens
// the files in its play folder.
//
// "Quibbet.CFG", record by record:
//   1  SoundOn, TwoPlayers                       (Save Setup)
//   2  reserved, never read or changed
//   3  TimerSeconds, TimerResetMode 1 to 3       (the timer dialog)
//   4  ShowButtons, TimerOn                      (Save Setup)
//   5  KeepScore, TimerOn again                  (Save Setup)
//   6  kept as stored, CategoryNumber            (the phrase list editor)
namespace SettingsFiles {

inline const QString ConfigFileName = QStringLiteral("Quibbet.CFG");
inline constexpr int ConfigRecordLength = 4;
inline constexpr int ConfigRecordCount = 6;

// Gives a short file its missing records as zeros, so it ends with six
// records; records already whole keep their bytes. False when the file could
// not be read or a missing record not written.
bool completeConfig(QIODevice &config);

// What the start-up takes from "Quibbet.CFG": records 1, 3, 4 and 5 into the
// settings, record 6's category number into `categoryNumber`. A stored 0
// seconds is 120 and a stored reset mode 0 resets on a new phrase only; one
// the game never writes is kept as it is (TimerReset::Unknown). The sound,
// timer and score flags are on when stored as anything but 0, two players
// only when stored as 1, and ShowButtons is inverted. A record that cannot
// be read is skipped, leaving its values as they were; false when any was.
bool readConfig(QIODevice &config, Settings &settings, int &categoryNumber);

// Records 1 to 4 of "Sound.CFG" into `sounds`, with the default names for a
// file shorter than 400 bytes or a record never written (all zero bytes).
// Returns the picture strip name of record 6, trimmed (empty when there is none).
QString readSoundFile(QIODevice &sound, SoundNames &sounds);

// Save Setup's part of "Quibbet.CFG": records 1, 4 and 5. Stops at the first
// record it cannot write; each record is written whole or not at all.
bool writeSetup(QIODevice &config, const Settings &settings);
// Save Setup's part of "Sound.CFG": record 6, the picture strip file, blank-padded.
bool writePictureRecord(QIODevice &sound, const QString &pictureFile);

// The timer dialog's record 3.
bool writeTimerRecord(QIODevice &config, const TimerSettings &timer);

// The reset rule as record 3 stores it (1 to 3, or the number found there),
// and back into `timer`.
int storedResetMode(const TimerSettings &timer);
TimerSettings resetFromStored(int stored, TimerSettings timer = {});

} // namespace SettingsFiles
