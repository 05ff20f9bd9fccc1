#include "modules/qt_sound_player.h"

#include "core/media/sound_lookup.h"

#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>

namespace {
// Long enough for any sound file the lookup accepts to be read from disk.
constexpr int LoadingWaitMs = 3000;
} // namespace

QtSoundPlayer::QtSoundPlayer(QString playFolder) : m_playFolder(std::move(playFolder)) {}

// Qt Multimedia reads sounds on a thread of its own, and a program that ends
// while it is still reading one hangs at exit: the sound cache's clean-up holds
// the lock that thread waits for. So the player lets the last sound finish
// loading before it goes.
QtSoundPlayer::~QtSoundPlayer()
{
    finishLoading();
}

bool QtSoundPlayer::isLoading() const
{
    return m_effect && m_effect->status() == QSoundEffect::Loading;
}

void QtSoundPlayer::finishLoading()
{
    if (!isLoading())
        return;
    m_finishing = true;
    QEventLoop loop;
    QObject::connect(m_effect.get(), &QSoundEffect::statusChanged, &loop, [this, &loop] {
        if (!isLoading())
            loop.quit();
    });
    QTimer::singleShot(LoadingWaitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_finishing = false;
}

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
            if (effect->status() == QSoundEffect::Error && effect->source() != fallback && !m_finishing)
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
