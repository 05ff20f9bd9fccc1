#include "platform/qt_sound_player.h"

#include "platform/sound_lookup.h"

#include <QSoundEffect>

QtSoundPlayer::QtSoundPlayer(QString playFolder) : m_playFolder(std::move(playFolder)) {}

QtSoundPlayer::~QtSoundPlayer() = default;

QUrl QtSoundPlayer::currentSource() const
{
    return m_effect ? m_effect->source() : QUrl();
}

void QtSoundPlayer::play(const QString &fileName)
{
    if (!m_effect) {
        m_effect = std::make_unique<QSoundEffect>();
        // A file that exists but cannot be decoded still makes a sound: the
        // built-in fallback. The effect is the context, so this connection
        // ends with it.
        QSoundEffect *effect = m_effect.get();
        QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect] {
            const QUrl fallback = builtInSoundUrl(QLatin1String(FallbackSoundName));
            if (effect->status() == QSoundEffect::Error && effect->source() != fallback)
                start(fallback);
        });
    }
    start(lookUpSound(fileName, m_playFolder));
}

void QtSoundPlayer::start(const QUrl &source)
{
    m_effect->stop();
    m_effect->setSource(source);
    m_effect->play();
}
