/*
 * Maps each sound of a round to its built-in wave file name and fills every new SoundNames with
 * them, so no sound starts without a name.
 */
#include "core/state/game_sound.h"

QString defaultSoundName(GameSound sound)
{
    switch (sound) {
    case GameSound::Pop:
        return QStringLiteral("Pop.wav");
    case GameSound::Click:
        return QStringLiteral("Camclick.wav");
    case GameSound::Win:
        return QStringLiteral("OH-yeah.wav");
    case GameSound::Lose:
        return QStringLiteral("Uh-oh!.wav");
    }
    return {};
}

SoundNames::SoundNames()
{
    for (GameSound sound : AllGameSounds)
        (*this)[sound] = defaultSoundName(sound);
}
