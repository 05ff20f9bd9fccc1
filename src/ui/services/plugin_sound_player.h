#pragma once

#include "core/seams/sound_player.h"

#include <QLibrary>
#include <QString>

#include <memory>

// Plays sounds through the sound module, which it loads at the first play():
// the sound system and its libraries stay off the start-up path. Without the
// module the game is silent.
class PluginSoundPlayer : public SoundPlayer
{
public:
    // The module's path without its suffix; by default "quibbets_sound"
    // beside the executable. Relative sound names are names in `playFolder`.
    explicit PluginSoundPlayer(QString modulePath = {}, QString playFolder = {});
    ~PluginSoundPlayer() override;

    void play(const QString &fileName) override;

    bool loaded() const { return m_player != nullptr; }

private:
    void load();

    QString m_modulePath;
    QString m_playFolder;
    QLibrary m_library;
    std::unique_ptr<SoundPlayer> m_player;
    bool m_tried = false;
};
