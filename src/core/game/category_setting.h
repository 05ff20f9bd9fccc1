#pragma once

class QIODevice;

namespace SettingsFiles {

// Record 6 of "Quibbet.CFG": its second integer takes the category number,
// its first keeps the value the file holds (the game never reads it). False
// when it was not written.
bool writeCategoryRecord(QIODevice &config, int categoryNumber);

} // namespace SettingsFiles
