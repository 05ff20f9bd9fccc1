/*
 * Plays sounds through an object that a library makes on the first play(). When load() gets no
 * such object, each play() does nothing.
 */
#include "ui/services/plugin_sound_player.h"

#include "ui/services/game_module.h"

PluginSoundPlayer::PluginSoundPlayer(QString modulePath, QString playFolder)
    : m_modulePath(std::move(modulePath)), m_playFolder(std::move(playFolder))
{
}

PluginSoundPlayer::~PluginSoundPlayer() = default;

void PluginSoundPlayer::load()
{
    // Set whatever the outcome, so a missing module is looked for and warned about once, not at
    // every sound.
    m_tried = true;
    if (m_modulePath.isEmpty())
        m_modulePath = gameModulePath(QStringLiteral("quibbets_sound"));
    m_library.setFileName(m_modulePath);
    using Create = SoundPlayer *(*)(const QString &);
    const auto create = reinterpret_cast<Create>(m_library.resolve("quibbetsCreateSoundPlayer"));
    if (create)
        m_player.reset(create(m_playFolder));
    else
        qWarning("Sound is off: %s", qPrintable(m_library.errorString()));
}

void PluginSoundPlayer::play(const QString &fileName)
{
    if (!m_tried)
        load();
    if (m_player)
        m_player->play(fileName);
}
