#include "ui/services/plugin_sound_player.h"

#include <QCoreApplication>
#include <QDir>

#ifndef QUIBBETS_MODULES_FROM_BIN
#define QUIBBETS_MODULES_FROM_BIN "../lib/games/quibbets"
#endif

PluginSoundPlayer::PluginSoundPlayer(QString modulePath, QString playFolder)
    : m_modulePath(std::move(modulePath)), m_playFolder(std::move(playFolder))
{
}

PluginSoundPlayer::~PluginSoundPlayer() = default;

void PluginSoundPlayer::load()
{
    m_tried = true;
    if (m_modulePath.isEmpty()) {
        // Beside the program in the build tree; in the installed game, in its
        // own folder under lib.
        const QDir program(QCoreApplication::applicationDirPath());
        const bool beside = !program.entryList({QStringLiteral("quibbets_sound.*")}, QDir::Files).isEmpty();
        m_modulePath = beside ? program.filePath(QStringLiteral("quibbets_sound"))
                              : QDir::cleanPath(program.filePath(QStringLiteral(QUIBBETS_MODULES_FROM_BIN "/quibbets_sound")));
    }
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
