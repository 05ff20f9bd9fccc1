#include "core/media/sound_lookup.h"

#include "core/files/fixed_text.h"
#include "core/state/game_sound.h"

#include "core/files/game_folder.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

// The name after the last '/' or '\'; stored paths may come from either kind of system.
QString lastPart(const QString &name)
{
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return name.mid(cut + 1);
}

// The default sound spelt as its resource, or an empty string.
QString matchDefault(const QString &name)
{
    for (GameSound sound : AllGameSounds) {
        const QString known = defaultSoundName(sound);
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            return known;
    }
    return {};
}

} // namespace

bool soundFileUsable(const QString &path)
{
    QFile file;
    return passOver(GameFolder::openOutsideForReading(path, FileKind::Sound, file), QuietFailure::SoundFile);
}

QUrl builtInSoundUrl(const QString &defaultName)
{
    return QUrl(QStringLiteral("qrc:/sounds/") + defaultName);
}

QUrl lookUpSound(const QString &storedName, const QString &folder, const FileExistsFn &fileExists)
{
    const QString name = trimStored(storedName);
    if (name.isEmpty())
        return builtInSoundUrl(QLatin1String(FallbackSoundName));
    // A relative name with no play folder to hold it names no file.
    const bool placed = QDir::isAbsolutePath(name) || !folder.isEmpty();
    const QString path = QDir::cleanPath(QDir(folder).filePath(name));
    if (placed && fileExists(path))
        return QUrl::fromLocalFile(path);
    const QString known = matchDefault(lastPart(name));
    if (!known.isEmpty())
        return builtInSoundUrl(known);
    return builtInSoundUrl(QLatin1String(FallbackSoundName));
}
