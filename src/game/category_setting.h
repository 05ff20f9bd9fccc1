#pragma once

class QIODevice;
struct ConfigRecord;

namespace SettingsFiles {

// Record 6 of "Quibbet.CFG": its second integer takes the category number,
// its first is written as the buffer holds it. False when it was not written.
bool writeCategoryRecord(ConfigRecord &buffer, int categoryNumber);
bool writeCategoryRecord(QIODevice &config, ConfigRecord &buffer, int categoryNumber);

} // namespace SettingsFiles
