#pragma once

#include <QObject>
#include <QSize>

class QMainWindow;

// The main window keeps its design size while it is in its normal state: a
// resize from the desktop is undone at once. Maximised it takes what the
// desktop gives, the controls keeping their places at the top left of the
// client area. (A fixed size would take the maximise button away.)
class DesignSize : public QObject
{
    Q_OBJECT

public:
    // The client area below the menu bar is `clientSize`; the window is that and the bar.
    static void keep(QMainWindow *window, QSize clientSize);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DesignSize(QMainWindow *window, QSize design);
    void restore();

    QMainWindow *m_window;
    QSize m_design;
    bool m_pending = false;  // a return to the design size is on its way
};
