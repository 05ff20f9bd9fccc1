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
//
// A sentence that comes as a dialog closes (a phrase dealt by Select Style's
// Ok or the entry's OK) waits until the game's window is active again: the
// screen reader passes over a notification shown while no window of the game
// is active, and would present the window's activation over it.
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
    int m_waits = 0;  // tries since the sentences were held for the window
    QString m_spoken;
};
