#pragma once

#include <QString>

class QIODevice;
struct ConfigRecord;
struct GameState;

// The two settings files in the current directory: "Quibbet.CFG" (six records
// of two 16-bit integers) and "Sound.CFG" (SoundFile's text records). Every
// read and write goes through the shared record buffers of GameState.
namespace SettingsFiles {

inline const QString ConfigFileName = QStringLiteral("Quibbet.CFG");
inline constexpr int ConfigRecordLength = 4;

// Reads and writes back records 1 to 6 so that a short file gains its
// missing records as zeros while existing records keep their bytes.
bool completeConfigFile(GameState &state);
bool completeConfig(QIODevice &config, ConfigRecord &buffer);

// Records 3 to 6: TimerSeconds, TimerResetMode, ShowButtons, TimerOn,
// KeepScore and CategoryNumber, as stored.
bool readConfigSettings(GameState &state);

// Record 1: SoundOn and TwoPlayers.
bool readConfigModes(GameState &state);

// Records 1 to 4 of "Sound.CFG" into the four sound names, with the default
// names for a file shorter than 400 bytes or a record never written. Returns
// the picture strip name of record 6, trimmed (empty when there is none).
QString readSoundSettings(GameState &state);

// A stored 0 means the default: 120 seconds and reset mode 1.
void applyTimerDefaults(GameState &state);

// Save Setup: records 1, 4 and 5 of "Quibbet.CFG" and record 6 of "Sound.CFG".
// False when a file could not be written; each record is written whole or
// not at all, and the records written before a failure stay.
bool saveSetup(GameState &state);
bool saveSetup(GameState &state, QIODevice &config, QIODevice &sound);

// The timer dialog's record 3: TimerSeconds and TimerResetMode.
bool writeTimerRecord(GameState &state);
bool writeTimerRecord(QIODevice &config, ConfigRecord &buffer, int seconds, int resetMode);

} // namespace SettingsFiles
