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

// True when name is a regular file (relative names against the current directory).
bool soundFileExists(const QString &name);

// What to play for storedName, blanks on both ends ignored:
// - a bare default name (any case) plays the file of that name in the current
//   directory when there is one, otherwise the built-in sound of that name;
// - any other name plays its file when it exists;
// - a missing file whose own name is a default name plays that built-in sound;
// - anything else, an empty name included, plays the fallback sound.
// Files come back as absolute local-file URLs, built-in sounds as qrc: URLs.
QUrl lookUpSound(const QString &storedName, const FileExistsFn &fileExists = soundFileExists);

// The qrc: URL of a built-in sound.
QUrl builtInSoundUrl(const QString &defaultName);
