#include "game/category_setting.h"

#include "game/settings_files.h"
#include "platform/record_file.h"
#include "state/records.h"

#include <QFile>

namespace SettingsFiles {

bool writeCategoryRecord(ConfigRecord &buffer, int categoryNumber)
{
    QFile file;
    if (!openRecordFile(file, ConfigFileName))
        return false;
    buffer.second = static_cast<qint16>(categoryNumber);
    QByteArray bytes(ConfigRecordLength, '\0');
    putInt16(bytes, 0, buffer.first);
    putInt16(bytes, 2, buffer.second);
    RecordFile records(file, ConfigRecordLength);
    const bool written = records.write(6, bytes) && file.flush();
    file.close();
    return written;
}

} // namespace SettingsFiles
