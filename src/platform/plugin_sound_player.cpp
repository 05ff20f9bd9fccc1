/*
 * Plays sounds through a module loaded at the first sound, so starting up costs nothing for it.
 * Without the module, playing does nothing.
 */
#include "platform/plugin_sound_player.h"

#include <QCoreApplication>
#include <QDir>

PluginSoundPlayer::PluginSoundPlayer(QString modulePath) : m_modulePath(std::move(modulePath)) {}

PluginSoundPlayer::~PluginSoundPlayer() = default;

void PluginSoundPlayer::load()
{
    // Set before the attempt, so a failed load warns once and isn't repeated at each sound.
    m_tried = true;
    if (m_modulePath.isEmpty())
        m_modulePath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quibbets_sound"));
    m_library.setFileName(m_modulePath);
    using Create = SoundPlayer *(*)();
    const auto create = reinterpret_cast<Create>(m_library.resolve("quibbetsCreateSoundPlayer"));
    if (create)
        m_player.reset(create());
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
