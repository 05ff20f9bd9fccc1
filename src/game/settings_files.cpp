/*
 * Moves settings between GameState and two files of fixed-length records numbered from 1. Values
 * pass through shared buffers: a read fills configRecord or soundRecord before the fields are
 * taken from it, and a save fills the buffer before its bytes go out. The overloads that take a
 * QIODevice do the work, and those without one open the named file in the current directory and
 * forward to them. Functions return false on failure and leave whatever was already read or
 * written in place, so a caller can end up with some settings loaded and the others as they were.
 */
#include "game/settings_files.h"

#include "state/game_state.h"
#include "platform/record_file.h"

#include <QFile>

namespace SettingsFiles {

namespace {

// Bytes 0 and 1 give the first integer, bytes 2 and 3 the second. A failed read returns before the
// buffer is touched, so it still holds the previous record.
bool readConfig(ConfigRecord &buffer, RecordFile &records, int n)
{
    QByteArray bytes;
    if (!records.read(n, bytes))
        return false;
    buffer.first = int16At(bytes, 0);
    buffer.second = int16At(bytes, 2);
    return true;
}

bool readConfig(GameState &state, RecordFile &records, int n)
{
    return readConfig(state.configRecord, records, n);
}

bool writeConfig(const ConfigRecord &buffer, RecordFile &records, int n)
{
    QByteArray bytes(ConfigRecordLength, '\0');
    putInt16(bytes, 0, buffer.first);
    putInt16(bytes, 2, buffer.second);
    return records.write(n, bytes);
}

bool writeConfig(GameState &state, RecordFile &records, int n)
{
    return writeConfig(state.configRecord, records, n);
}

} // namespace

bool completeConfigFile(GameState &state)
{
    QFile file(ConfigFileName);
    return completeConfig(file, state.configRecord);
}

// The buffer is only scratch space here and ends with the last record that could be read, so
// callers must not expect their earlier values in it.
bool completeConfig(QIODevice &config, ConfigRecord &buffer)
{
    if (!ensureOpen(config))
        return false;
    RecordFile records(config, ConfigRecordLength);
    bool ok = true;
    // Counted before the loop, because writing missing records makes the file longer. With two
    // whole records at the start, records 1 and 2 are only read, and 3 to 6 are read and then
    // written.
    const qint64 whole = records.recordCount();
    for (int r = 1; r <= 6; ++r) {
        // A record already whole is only read: writing its own bytes back
        // gains nothing and could only lose them.
        ok = readConfig(buffer, records, r) && (r <= whole || writeConfig(buffer, records, r)) && ok;
    }
    return ok;
}

// Fields are assigned record by record, so a failure at record 5 leaves the timer settings and
// switches loaded but keepScore and categoryNumber untouched. Zeros are taken as they are;
// applyTimerDefaults replaces them afterwards.
bool readConfigSettings(GameState &state)
{
    QFile file;
    if (!openRecordFile(file, ConfigFileName))
        return false;
    RecordFile records(file, ConfigRecordLength);
    if (!readConfig(state, records, 3))
        return false;
    state.timerSeconds = state.configRecord.first;
    state.timerResetMode = state.configRecord.second;
    if (!readConfig(state, records, 4))
        return false;
    state.showButtons = state.configRecord.first;
    state.timerOn = state.configRecord.second;
    if (!readConfig(state, records, 5))
        return false;
    // Only the first integer counts here: the second is a copy of timerOn that saveSetup leaves in
    // this record.
    state.keepScore = state.configRecord.first;
    if (!readConfig(state, records, 6))
        return false;
    state.categoryNumber = state.configRecord.second;
    return true;
}

bool readConfigModes(GameState &state)
{
    QFile file;
    if (!openRecordFile(file, ConfigFileName))
        return false;
    RecordFile records(file, ConfigRecordLength);
    if (!readConfig(state, records, 1))
        return false;
    state.soundOn = state.configRecord.first;
    state.twoPlayers = state.configRecord.second;
    return true;
}

QString readSoundSettings(GameState &state)
{
    // Defaults go in first, so each early return or skipped record below leaves a usable name
    // behind.
    state.sounds = SoundNames();
    QString picture;
    QFile file;
    if (!openRecordFile(file, SoundFile::Name))
        return picture;
    RecordFile records(file, SoundFile::RecordLength);
    // A file shorter than four records does not supply the sounds at all.
    const bool complete = file.size() >= 4 * SoundFile::RecordLength;
    QByteArray bytes;
    for (int r = 1; complete && r <= 4; ++r) {
        // A record of nothing but zero bytes was never written (Save Setup
        // extends an empty file to record 6): it keeps the default name.
        if (!records.read(r, bytes) || bytes.count('\0') == bytes.size())
            continue;
        state.soundRecord.storeBytes(bytes);
        // AllGameSounds counts from 0 and records from 1, so record 1 fills the first sound. The
        // sound names come from text(), while the picture name below is trimmed.
        state.sounds[AllGameSounds[r - 1]] = state.soundRecord.text();
    }
    if (records.read(6, bytes) && bytes.count('\0') != bytes.size()) {
        state.soundRecord.storeBytes(bytes);
        picture = state.soundRecord.trimmed();
    }
    return picture;
}

// Only an exact 0 is replaced. Other values outside the dialog's range, such as 900 seconds, pass
// through until TimerDialog bounds them.
void applyTimerDefaults(GameState &state)
{
    if (state.timerResetMode == 0)
        state.timerResetMode = 1;
    if (state.timerSeconds == 0)
        state.timerSeconds = 120;
}

bool saveSetup(GameState &state)
{
    QFile config(ConfigFileName);
    QFile sound(SoundFile::Name);
    return saveSetup(state, config, sound);
}

// The config file comes first, and the sound file is not opened unless all config records were
// written.
bool saveSetup(GameState &state, QIODevice &config, QIODevice &sound)
{
    // Stops at the first failure: a later write past a record that could not
    // be written would fill that record's place with zeros.
    if (!ensureOpen(config))
        return false;
    RecordFile records(config, ConfigRecordLength);
    state.configRecord.first = static_cast<qint16>(state.soundOn);
    state.configRecord.second = static_cast<qint16>(state.twoPlayers);
    if (!writeConfig(state, records, 1))
        return false;
    // Records 4 and 5 go out together. Record 5 keeps the second integer as
    // record 4 left the buffer: TimerOn.
    QByteArray fourAndFive(2 * ConfigRecordLength, '\0');
    state.configRecord.first = static_cast<qint16>(state.showButtons);
    state.configRecord.second = static_cast<qint16>(state.timerOn);
    putInt16(fourAndFive, 0, state.configRecord.first);
    putInt16(fourAndFive, 2, state.configRecord.second);
    state.configRecord.first = static_cast<qint16>(state.keepScore);
    putInt16(fourAndFive, 4, state.configRecord.first);
    putInt16(fourAndFive, 6, state.configRecord.second);
    if (!records.writeRecords(4, fourAndFive))
        return false;
    if (!ensureOpen(sound))
        return false;
    RecordFile soundRecords(sound, SoundFile::RecordLength);
    state.soundRecord.store(state.pictureFile);
    return soundRecords.write(6, state.soundRecord.bytes());
}

bool writeTimerRecord(GameState &state)
{
    QFile config(ConfigFileName);
    return writeTimerRecord(config, state.configRecord, state.timerSeconds, state.timerResetMode);
}

// Both values are narrowed to 16 bits; the dialog's limit of 600 seconds fits easily. The buffer
// keeps them even when the write fails.
bool writeTimerRecord(QIODevice &config, ConfigRecord &buffer, int seconds, int resetMode)
{
    if (!ensureOpen(config))
        return false;
    RecordFile records(config, ConfigRecordLength);
    buffer.first = static_cast<qint16>(seconds);
    buffer.second = static_cast<qint16>(resetMode);
    return writeConfig(buffer, records, 3);
}

} // namespace SettingsFiles
