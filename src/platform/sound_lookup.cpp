/*
 * Maps a stored sound name to a URL that can be played. The name is trimmed, then tried as a file,
 * then matched by its last part against the built-in names, and finally replaced by the fallback,
 * so a lookup always yields some URL.
 */
#include "platform/sound_lookup.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The name after the last '/' or '\'; stored paths may come from either kind of system.
QString lastPart(const QString &name)
{
    // With no separator both searches give -1 and the whole name is kept; "C:\SND\pop.WAV" cuts at
    // 6 and leaves "pop.WAV".
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return name.mid(cut + 1);
}

// The default sound spelt as its resource, or an empty string.
QString matchDefault(const QString &name)
{
    for (const QString &known : defaultSoundNames()) {
        // Returns the list's spelling, not the caller's, because resource paths are
        // case-sensitive.
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            return known;
    }
    return {};
}

QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Never-written fixed texts hold zero characters, padded ones blanks.
    auto isBlank = [](QChar ch) { return ch == QLatin1Char(' ') || ch.isNull() || ch.isSpace(); };
    while (first < last && isBlank(text.at(first)))
        ++first;
    while (last > first && isBlank(text.at(last - 1)))
        --last;
    // Text of blanks alone ends with first equal to last, which gives an empty string.
    return text.mid(first, last - first);
}

QUrl localFile(const QString &name)
{
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(name));
}

} // namespace

const QStringList &defaultSoundNames()
{
    static const QStringList names = {QStringLiteral("Pop.wav"), QStringLiteral("Camclick.wav"),
                                      QStringLiteral("OH-yeah.wav"), QStringLiteral("Uh-oh!.wav")};
    return names;
}

bool soundFileExists(const QString &name)
{
    return QFileInfo(name).isFile();
}

QUrl builtInSoundUrl(const QString &defaultName)
{
    return QUrl(QStringLiteral("qrc:/sounds/") + defaultName);
}

QUrl lookUpSound(const QString &storedName, const FileExistsFn &fileExists)
{
    const QString name = trimBlanks(storedName);
    if (name.isEmpty())
        return builtInSoundUrl(QLatin1String(FallbackSoundName));
    // Tested before the built-in names, so a player's own Pop.wav takes precedence over the
    // built-in one.
    if (fileExists(name))
        return localFile(name);
    const QString known = matchDefault(lastPart(name));
    if (!known.isEmpty())
        return builtInSoundUrl(known);
    return builtInSoundUrl(QLatin1String(FallbackSoundName));
}
