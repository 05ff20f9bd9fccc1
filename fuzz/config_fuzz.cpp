// A "Quibbet.CFG" of any bytes: the completion pass of the start, then the
// settings read from it.

#include "fuzz_support.h"

#include "game/settings_files.h"
#include "platform/record_file.h"
#include "state/game_state.h"

#include <QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::enterScratchDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray before(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QByteArray after = before;
    QBuffer file(&after);

    static GameState state;  // built once: its phrase history alone is a thousand texts
    FUZZ_CHECK(SettingsFiles::completeConfig(file, state.configRecord));
    // Six whole records at least; what was there keeps every byte.
    constexpr qsizetype Complete = 6 * SettingsFiles::ConfigRecordLength;
    FUZZ_CHECK(after.size() == std::max(before.size(), Complete));
    FUZZ_CHECK(after.left(before.size()) == before);
    FUZZ_CHECK(after.mid(before.size()) == QByteArray(after.size() - before.size(), '\0'));

    Fuzz::writeFile(SettingsFiles::ConfigFileName, after);
    FUZZ_CHECK(SettingsFiles::readConfigSettings(state));
    FUZZ_CHECK(SettingsFiles::readConfigModes(state));
    FUZZ_CHECK(state.timerSeconds == int16At(after, 8) && state.timerResetMode == int16At(after, 10));
    FUZZ_CHECK(state.showButtons == int16At(after, 12) && state.timerOn == int16At(after, 14));
    FUZZ_CHECK(state.keepScore == int16At(after, 16) && state.categoryNumber == int16At(after, 22));
    FUZZ_CHECK(state.soundOn == int16At(after, 0) && state.twoPlayers == int16At(after, 2));
    SettingsFiles::applyTimerDefaults(state);
    FUZZ_CHECK(state.timerSeconds != 0 && state.timerResetMode != 0);
    return 0;
}
