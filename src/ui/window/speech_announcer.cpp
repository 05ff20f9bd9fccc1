#include "ui/window/speech_announcer.h"

#include "ui/window/main_window_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>

namespace {

class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(SpeechAnnouncer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<SpeechAnnouncer *>(widget())->spoken();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *createAnnouncerAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("SpeechAnnouncer"))
        if (auto *announcer = qobject_cast<SpeechAnnouncer *>(object))
            return new AnnouncerAccessible(announcer);
    return nullptr;
}

} // namespace

SpeechAnnouncer::SpeechAnnouncer(QWidget *parent) : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(&createAnnouncerAccessible), true);
    Q_UNUSED(installed);
    setObjectName(QLatin1String(MainWindowNames::SpokenNote));
    // Never drawn: only assistive tools see it.
    setAttribute(Qt::WA_DontShowOnScreen);
    hide();
}

void SpeechAnnouncer::announce(const QString &sentence)
{
    if (sentence.isEmpty())
        return;
    if (m_pending.isEmpty())
        QTimer::singleShot(0, this, &SpeechAnnouncer::sendPending);
    // A phrase laid out twice in one go (the entry dialog and the window
    // both lay it out) is told once.
    if (m_pending.isEmpty() || m_pending.last() != sentence)
        m_pending.append(sentence);
}

void SpeechAnnouncer::sendPending()
{
    if (m_pending.isEmpty())
        return;
    // Between a dialog closing and the window coming back no window of the
    // game is active: wait for it (two seconds at most), then give the
    // screen reader a moment to present the window first.
    constexpr int WaitStep = 50;    // ms
    constexpr int MostWaits = 40;
    constexpr int AfterActivation = 250;  // ms
    if (m_waits < MostWaits && window()->isVisible() && !QApplication::activeWindow()) {
        ++m_waits;
        QTimer::singleShot(WaitStep, this, &SpeechAnnouncer::sendPending);
        return;
    }
    if (m_waits > 0 && m_waits < MostWaits) {
        m_waits = MostWaits;  // waited enough: the next try sends
        QTimer::singleShot(AfterActivation, this, &SpeechAnnouncer::sendPending);
        return;
    }
    m_waits = 0;
    QString joined;
    for (const QString &sentence : std::as_const(m_pending)) {
        if (!joined.isEmpty())
            joined += joined.endsWith(u'!') || joined.endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ");
        joined += sentence;
    }
    m_pending.clear();
    m_spoken = joined;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
