#include "platform/replace_file.h"

#include "platform/game_folder.h"

#include <QFileInfo>
#include <QIODevice>

// The replacement itself lives in GameFolder::replace (QSaveFile, the flush
// checked before the commit, the mode of the file replaced); this is its door
// for a path given whole.
bool replaceFileContents(const QString &path, const std::function<bool(QIODevice &)> &writeAll,
                         QString *error)
{
    const QFileInfo info(path);
    const FileResult result = GameFolder(info.path()).replace(info.fileName(), FileKind::Catalog, writeAll);
    if (!result && error)
        *error = result.problem;
    return result.ok();
}

bool replaceFileContents(const QString &path, const QByteArray &contents, QString *error)
{
    return replaceFileContents(
        path, [&contents](QIODevice &file) { return file.write(contents) == contents.size(); }, error);
}
