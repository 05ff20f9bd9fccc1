/*
 * Stores the category number by reading its whole record, patching two bytes and writing it back.
 */
#include "core/game/category_setting.h"

#include "core/game/settings_files.h"
#include "core/files/record_file.h"

#include <QByteArray>

namespace SettingsFiles {

bool writeCategoryRecord(QIODevice &config, int categoryNumber)
{
    if (!ensureOpen(config))
        return false;
    RecordFile records(config, ConfigRecordLength);
    QByteArray bytes;
    // A config too short for record 6 reads as zeros, and the write then extends it.
    if (!records.read(6, bytes))
        return false;
    putInt16(bytes, 2, static_cast<qint16>(categoryNumber));
    return records.write(6, bytes);
}

} // namespace SettingsFiles
