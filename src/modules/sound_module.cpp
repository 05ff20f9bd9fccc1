// The entry point of the sound module, which the game loads at its first sound.
#include "modules/qt_sound_player.h"

#include <QtGlobal>

// `playFolder` is the folder relative sound names are in.
extern "C" Q_DECL_EXPORT SoundPlayer *quibbetsCreateSoundPlayer(const QString &playFolder)
{
    return new QtSoundPlayer(playFolder);
}
