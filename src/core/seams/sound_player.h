#pragma once

#include <QString>

// Plays a wave file by name, asynchronously; a new request cuts off a sound
// still playing. A file that cannot be found plays a default sound instead.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &fileName) = 0;
};
