// A "Quibbet.CFG" of any bytes: the completion pass of the start, then the
// settings read from it.

#include "fuzz_support.h"

#include "core/game/settings_files.h"
#include "core/files/record_file.h"
#include "core/state/settings.h"

#include <QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray before(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QByteArray after = before;
    QBuffer file(&after);

    FUZZ_CHECK(SettingsFiles::completeConfig(file));
    // Six whole records at least; what was there keeps every byte.
    constexpr qsizetype Complete = 6 * SettingsFiles::ConfigRecordLength;
    FUZZ_CHECK(after.size() == std::max(before.size(), Complete));
    FUZZ_CHECK(after.left(before.size()) == before);
    FUZZ_CHECK(after.mid(before.size()) == QByteArray(after.size() - before.size(), '\0'));

    Settings settings;
    int categoryNumber = -1;
    FUZZ_CHECK(SettingsFiles::readConfig(file, settings, categoryNumber));
    const int seconds = int16At(after, 8);
    FUZZ_CHECK(settings.timer.seconds == (seconds == 0 ? TimerSettings::DefaultSeconds : seconds));
    const TimerSettings stored = SettingsFiles::resetFromStored(int16At(after, 10));
    FUZZ_CHECK(settings.timer.reset == stored.reset && settings.timer.unknownReset == stored.unknownReset);
    // A flag the game did not write itself (any value but 0) is on.
    FUZZ_CHECK(settings.showButtons == (int16At(after, 12) != 1) && settings.timerOn == (int16At(after, 14) != 0));
    FUZZ_CHECK(settings.keepScore == (int16At(after, 16) != 0) && categoryNumber == int16At(after, 22));
    FUZZ_CHECK(settings.soundOn == (int16At(after, 0) != 0) && settings.twoPlayers == (int16At(after, 2) == 1));
    return 0;
}
