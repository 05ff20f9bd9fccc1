// A "Sound.CFG" of any bytes: the four sound names and the picture strip name.

#include "fuzz_support.h"

#include "core/game/settings_files.h"
#include "core/files/fixed_text.h"
#include "core/state/records.h"

#include <QBuffer>

#include <cstdint>

// Feeds the input to SettingsFiles::readSoundFile and works out from the raw bytes what each name
// must be: records 1 to 4 give the sounds, record 6 the picture.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QByteArray after = bytes;
    QBuffer file(&after);
    constexpr int Length = SoundFile::RecordLength;

    SoundNames sounds;
    const QString picture = SettingsFiles::readSoundFile(file, sounds);
    // The file is only read.
    FUZZ_CHECK(after == bytes);
    for (int r = 1; r <= 4; ++r) {
        const GameSound sound = AllGameSounds[r - 1];
        const QByteArray record = bytes.mid((r - 1) * Length, Length);
        // Stored names count only if all four records are whole: one byte short, and even record 1
        // yields its default. An all-zero record falls back alone.
        const bool stored = bytes.size() >= 4 * Length && record.count('\0') != record.size();
        FUZZ_CHECK(sounds[sound] == (stored ? QString::fromLatin1(record) : defaultSoundName(sound)));
    }
    // A short or absent record 6 is filled up with zeros, so three bytes present are compared as
    // three bytes plus Length - 3 zeros.
    QByteArray record6 = bytes.mid(5 * Length, Length);
    record6.append(QByteArray(Length - record6.size(), '\0'));
    FUZZ_CHECK(picture.size() <= Length);
    if (record6.count('\0') == Length)
        FUZZ_CHECK(picture.isEmpty());
    else
        FUZZ_CHECK(picture == trimBlanks(QString::fromLatin1(record6)));
    return 0;
}
