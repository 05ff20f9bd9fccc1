#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// Decides which sound to play for a stored sound name. Kept free of Qt
// Multimedia so the rule can be checked without any audio.
using FileExistsFn = std::function<bool(const QString &)>;

// The built-in sound played when the stored name is empty or its file is
// missing and nothing better fits: the camera click, a neutral short sound.
inline constexpr char FallbackSoundName[] = "Camclick.wav";

// True when the file at this full path can be played: a regular file, opened
// without blocking, no larger than the limit for sounds (GameFolder::sizeLimit).
// A FIFO or a 2 GB file is refused, so the default sound plays instead of the
// sound system waiting on it or loading it whole.
bool soundFileUsable(const QString &path);

// What to play for storedName, blanks on both ends ignored; a relative name
// is a name in the play folder `folder`, never in the working folder:
// - a bare default name (any case) plays the file of that name in the play
//   folder when there is one, otherwise the built-in sound of that name;
// - any other name plays its file when it is usable;
// - a missing or refused file whose own name is a default name plays that
//   built-in sound;
// - anything else, an empty name included, plays the fallback sound.
// `fileExists` is asked about full paths. Files come back as absolute
// local-file URLs, built-in sounds as qrc: URLs.
QUrl lookUpSound(const QString &storedName, const QString &folder,
                 const FileExistsFn &fileExists = soundFileUsable);

// The qrc: URL of a built-in sound.
QUrl builtInSoundUrl(const QString &defaultName);
