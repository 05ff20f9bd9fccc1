#pragma once

#include "core/seams/sound_player.h"

#include <QString>
#include <QUrl>

#include <memory>

class QSoundEffect;

// Plays the game's sounds through Qt Multimedia. Nothing of the sound system
// is touched until the first play(), so building the player costs nothing at
// start-up. Without an audio device it stays silent.
class QtSoundPlayer : public SoundPlayer
{
public:
    // Relative sound names are names in `playFolder`.
    explicit QtSoundPlayer(QString playFolder = {});
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer &) = delete;
    QtSoundPlayer &operator=(const QtSoundPlayer &) = delete;

    // Stops any sound still playing and starts the one stored as fileName
    // (looked up by lookUpSound); returns at once.
    void play(const QString &fileName) override;

    // Whether the sound system has been started (by a first play()).
    bool isStarted() const { return m_effect != nullptr; }
    // The sound last asked for; empty before the first play().
    QUrl currentSource() const;
    // Whether the sound last asked for is still being read.
    bool isLoading() const;
    // Waits, up to a few seconds, until the sound last asked for has been
    // read or found unreadable, without starting the fallback sound.
    void finishLoading();

private:
    void start(const QUrl &source);

    QString m_playFolder;
    std::unique_ptr<QSoundEffect> m_effect;
    bool m_finishing = false;  // finishLoading() is waiting: no fallback then
};
