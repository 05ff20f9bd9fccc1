#include "core/game/settings_files.h"

#include "core/files/fixed_text.h"
#include "core/files/record_file.h"
#include "core/state/records.h"

#include <QIODevice>

namespace SettingsFiles {

namespace {

struct IntPair
{
    qint16 first = 0;
    qint16 second = 0;
};

bool readPair(const RecordFile &records, int n, IntPair &pair)
{
    QByteArray bytes;
    if (!records.read(n, bytes))
        return false;
    pair.first = int16At(bytes, 0);
    pair.second = int16At(bytes, 2);
    return true;
}

QByteArray pairBytes(int first, int second)
{
    QByteArray bytes(ConfigRecordLength, '\0');
    putInt16(bytes, 0, static_cast<qint16>(first));
    putInt16(bytes, 2, static_cast<qint16>(second));
    return bytes;
}

bool neverWritten(const QByteArray &bytes)
{
    return bytes.count('\0') == bytes.size();
}

} // namespace

int storedResetMode(const TimerSettings &timer)
{
    switch (timer.reset) {
    case TimerReset::NewPhrase: return 1;
    case TimerReset::CorrectLetter: return 2;
    case TimerReset::AnyLetter: return 3;
    case TimerReset::Unknown: return timer.unknownReset;
    }
    return 1;
}

TimerSettings resetFromStored(int stored, TimerSettings timer)
{
    // 0 is the default, a new phrase only. A value the game never writes is
    // kept as it is, and refills the bar as the default does.
    timer.unknownReset = 0;
    switch (stored) {
    case 0:
    case 1: timer.reset = TimerReset::NewPhrase; break;
    case 2: timer.reset = TimerReset::CorrectLetter; break;
    case 3: timer.reset = TimerReset::AnyLetter; break;
    default:
        timer.reset = TimerReset::Unknown;
        timer.unknownReset = stored;
        break;
    }
    return timer;
}

bool completeConfig(QIODevice &config)
{
    if (!ensureOpen(config))
        return false;
    RecordFile records(config, ConfigRecordLength);
    const qint64 whole = records.recordCount();
    bool ok = true;
    QByteArray bytes;
    for (int r = 1; r <= ConfigRecordCount; ++r) {
        // A record already whole is only read: writing its own bytes back
        // gains nothing and could only lose them. A trailing partial record
        // is written back as it reads, its missing bytes as zeros.
        ok = records.read(r, bytes) && (r <= whole || records.write(r, bytes)) && ok;
    }
    return ok;
}

bool readConfig(QIODevice &config, Settings &settings, int &categoryNumber)
{
    if (!ensureOpen(config))
        return false;
    const RecordFile records(config, ConfigRecordLength);
    bool ok = true;
    IntPair pair;
    if (readPair(records, 3, pair)) {
        settings.timer.seconds = pair.first == 0 ? TimerSettings::DefaultSeconds : pair.first;
        settings.timer = resetFromStored(pair.second, settings.timer);
    } else {
        ok = false;
    }
    if (readPair(records, 4, pair)) {
        settings.showButtons = pair.first != 1;
        settings.timerOn = pair.second != 0;
    } else {
        ok = false;
    }
    if (readPair(records, 5, pair))
        settings.keepScore = pair.first != 0;
    else
        ok = false;
    if (readPair(records, 6, pair))
        categoryNumber = pair.second;
    else
        ok = false;
    if (readPair(records, 1, pair)) {
        settings.soundOn = pair.first != 0;
        settings.twoPlayers = pair.second == 1;
    } else {
        ok = false;
    }
    return ok;
}

QString readSoundFile(QIODevice &sound, SoundNames &sounds)
{
    sounds = SoundNames();
    QString picture;
    if (!ensureOpen(sound))
        return picture;
    const RecordFile records(sound, SoundFile::RecordLength);
    // A file shorter than four records does not supply the sounds at all.
    const bool complete = sound.size() >= 4 * SoundFile::RecordLength;
    FixedText text(SoundFile::RecordLength);
    QByteArray bytes;
    for (int r = 1; complete && r <= 4; ++r) {
        // A record of nothing but zero bytes was never written (Save Setup
        // extends an empty file to record 6): it keeps the default name.
        if (!records.read(r, bytes) || neverWritten(bytes))
            continue;
        text.storeBytes(bytes);
        sounds[AllGameSounds[static_cast<std::size_t>(r - 1)]] = text.text();
    }
    if (records.read(6, bytes) && !neverWritten(bytes)) {
        text.storeBytes(bytes);
        picture = text.trimmed();
    }
    return picture;
}

bool writeSetup(QIODevice &config, const Settings &settings)
{
    // Stops at the first failure: a later write past a record that could not
    // be written would fill that record's place with zeros.
    if (!ensureOpen(config))
        return false;
    RecordFile records(config, ConfigRecordLength);
    if (!records.write(1, pairBytes(settings.soundOn ? 1 : 0, settings.twoPlayers ? 1 : 0)))
        return false;
    // Records 4 and 5 go out together; record 5 carries the timer flag too.
    const int timerOn = settings.timerOn ? 1 : 0;
    return records.writeRecords(4, pairBytes(settings.showButtons ? 1 : 0, timerOn)
                                       + pairBytes(settings.keepScore ? 1 : 0, timerOn));
}

bool writePictureRecord(QIODevice &sound, const QString &pictureFile)
{
    if (!ensureOpen(sound))
        return false;
    RecordFile records(sound, SoundFile::RecordLength);
    FixedText text(SoundFile::RecordLength);
    text.store(pictureFile);
    return records.write(6, text.bytes());
}

bool writeTimerRecord(QIODevice &config, const TimerSettings &timer)
{
    if (!ensureOpen(config))
        return false;
    RecordFile records(config, ConfigRecordLength);
    return records.write(3, pairBytes(timer.seconds, storedResetMode(timer)));
}

} // namespace SettingsFiles
