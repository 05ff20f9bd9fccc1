#include "ui/window/design_size.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

void DesignSize::keep(QMainWindow *window, QSize clientSize)
{
    if (window->findChild<DesignSize *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // The client area is at least its design size and may grow with a
    // maximised window; what it holds is placed by position, not by layout.
    if (QWidget *client = window->centralWidget()) {
        client->setMinimumSize(clientSize);
        client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    const QSize design(clientSize.width(), clientSize.height() + window->menuBar()->sizeHint().height());
    window->setMinimumSize(design);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(design);
    new DesignSize(window, design);
}

DesignSize::DesignSize(QMainWindow *window, QSize design) : QObject(window), m_window(window), m_design(design)
{
    window->installEventFilter(this);
}

bool DesignSize::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize && !m_pending) {
        // Looked at once the events of the moment are handled, when the
        // window's state is settled: a resize that comes with maximising is
        // the desktop's. Coming back from maximised the desktop gives the
        // window its old size and place itself.
        m_pending = true;
        QTimer::singleShot(0, this, &DesignSize::restore);
    }
    return false;
}

void DesignSize::restore()
{
    m_pending = false;
    const Qt::WindowStates state = m_window->windowState();
    if (state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    if (m_window->size() != m_design)
        m_window->resize(m_design);
}
