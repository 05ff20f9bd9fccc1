// The entry point of the sound module, which the game loads at its first sound.
#include "platform/qt_sound_player.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT SoundPlayer *quibbetsCreateSoundPlayer()
{
    return new QtSoundPlayer;
}
