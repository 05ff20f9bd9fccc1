#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// Speaks a sentence through the screen reader. Qt has no announcement call,
// and a name or description change reaches Orca without its text, so the
// window keeps a hidden notification: each sentence becomes its name and is
// "shown" to assistive tools, which read a notification as it appears.
// Sentences sent in one turn of the event loop go out together, because the
// screen reader reads the name when it gets round to the event, by which time
// a second sentence would have replaced the first.
class SpeechAnnouncer : public QWidget
{
    Q_OBJECT

public:
    explicit SpeechAnnouncer(QWidget *parent);

    void announce(const QString &sentence);
    // What the notification says now: the last sentences sent out.
    QString spoken() const { return m_spoken; }

private:
    void sendPending();

    QStringList m_pending;
    QString m_spoken;
};
