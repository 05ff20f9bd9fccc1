/*
 * Stores the category number in the settings file: one overload opens the file and hands it to the
 * other, which builds the record's bytes and writes them.
 */
#include "game/category_setting.h"

#include "game/settings_files.h"
#include "platform/record_file.h"
#include "state/records.h"

#include <QFile>

namespace SettingsFiles {

bool writeCategoryRecord(ConfigRecord &buffer, int categoryNumber)
{
    QFile file;
    return openRecordFile(file, ConfigFileName) && writeCategoryRecord(file, buffer, categoryNumber);
}

bool writeCategoryRecord(QIODevice &file, ConfigRecord &buffer, int categoryNumber)
{
    if (!ensureOpen(file))
        return false;
    // The caller's buffer changes before the write, so it holds the new number even when the write
    // fails.
    buffer.second = static_cast<qint16>(categoryNumber);
    QByteArray bytes(ConfigRecordLength, '\0');
    putInt16(bytes, 0, buffer.first);
    putInt16(bytes, 2, buffer.second);
    RecordFile records(file, ConfigRecordLength);
    return records.write(6, bytes);
}

} // namespace SettingsFiles
