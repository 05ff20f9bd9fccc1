#include "ui/window/main_key_filter.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// 1 = A ... 26 = Z for a typed letter, 0 for anything else.
int letterOf(const QKeyEvent *key)
{
    const QString text = key->text();
    if (text.size() != 1)
        return 0;
    const char16_t c = text.at(0).unicode();
    if (c >= u'A' && c <= u'Z')
        return c - u'A' + 1;
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 1;
    return 0;
}

// The letter after '&' in a menu caption.
QChar mnemonicOf(const QString &caption)
{
    const qsizetype at = caption.indexOf(u'&');
    return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toUpper() : QChar();
}

// The menu of `bar` that `letter` opens.
QAction *menuOf(const QMenuBar *bar, QChar letter)
{
    for (QAction *action : bar->actions())
        if (action->menu() && action->isVisible() && mnemonicOf(action->text()) == letter)
            return action;
    return nullptr;
}

} // namespace

MainKeyFilter::MainKeyFilter(QMainWindow *window, std::function<void(int)> guess, std::function<QWidget *()> restingPlace)
    : QObject(window), m_window(window), m_guess(std::move(guess)), m_restingPlace(std::move(restingPlace))
{
}

bool MainKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *widget = qobject_cast<QWidget *>(watched);
        return widget && keyPress(widget, static_cast<QKeyEvent *>(event));
    }
    case QEvent::KeyRelease:
        if (watched->isWidgetType())
            keyRelease(static_cast<QKeyEvent *>(event));
        return false;
    case QEvent::MouseButtonPress:
        m_altAlone = m_menuArmed = false;
        return false;
    case QEvent::Show:
        // The first focus: left to itself, the window would give it to the
        // first control of the chain, where Enter or Space runs a command.
        if (watched == m_window && !m_shown) {
            m_shown = true;
            // The resting place comes behind the last control of the chain:
            // Tab from it goes round to the first control, Shift+Tab back to
            // the last.
            QWidget *place = m_restingPlace ? m_restingPlace() : nullptr;
            QWidget *last = m_window->previousInFocusChain();
            while (last != m_window && !(last->focusPolicy() & Qt::TabFocus))
                last = last->previousInFocusChain();
            if (place && last != m_window && last != place)
                QWidget::setTabOrder(last, place);
            restFocus();
        }
        return false;
    case QEvent::Hide:
        // Only a dialog's own hiding, not that of a control inside it.
        if (qobject_cast<QDialog *>(watched) && static_cast<QWidget *>(watched)->isWindow())
            QTimer::singleShot(0, this, &MainKeyFilter::takeKeyboardBack);
        return false;
    default:
        return false;
    }
}

bool MainKeyFilter::keyPress(QWidget *widget, QKeyEvent *key)
{
    // Each key reaches the filter once for every object it passes on its way
    // up; only its first stop, the widget with the focus, counts.
    if (widget != QApplication::focusWidget() && widget != widget->window())
        return false;
    if (key->key() == Qt::Key_Alt) {
        if (!key->isAutoRepeat())
            m_altAlone = (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        return false;
    }
    m_altAlone = false;
    const bool armed = m_menuArmed;
    m_menuArmed = false;
    if (widget->window() != m_window || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int letter = letterOf(key);
    const QChar upper(char16_t(u'A' + letter - 1));
    if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
        // The menu bar's own keyboard mode (Alt released alone) keeps its
        // letters; the one of the Help menu, on its own bar, is passed there.
        return letter != 0 && !menuOf(bar, upper) && openMenuFor(upper);
    }
    if (letter == 0)
        return false;
    if (armed) {
        // Alt then a letter belongs to the menus, whether or not one answers it.
        openMenuFor(upper);
        return true;
    }
    m_guess(letter);
    return true;
}

void MainKeyFilter::keyRelease(QKeyEvent *key)
{
    // The release climbs from the focus to the window; only its first stop counts.
    if (key->key() != Qt::Key_Alt || key->isAutoRepeat() || !m_altAlone)
        return;
    m_altAlone = false;
    m_menuArmed = QApplication::activeWindow() == m_window;
}

bool MainKeyFilter::openMenuFor(QChar letter)
{
    // The Help menu stands on a menu bar of its own in the corner.
    QList<QMenuBar *> bars{m_window->menuBar()};
    if (auto *corner = qobject_cast<QMenuBar *>(m_window->menuBar()->cornerWidget(Qt::TopRightCorner)))
        bars.append(corner);
    for (QMenuBar *bar : bars)
        if (QAction *menu = menuOf(bar, letter)) {
            bar->setActiveAction(menu);
            // Opened from the keyboard, the menu's first entry is the current
            // one, as the menu bar's own keys leave it.
            for (QAction *entry : menu->menu()->actions())
                if (!entry->isSeparator() && entry->isVisible() && entry->isEnabled()) {
                    menu->menu()->setActiveAction(entry);
                    break;
                }
            return true;
        }
    return false;
}

void MainKeyFilter::takeKeyboardBack()
{
    if (!m_window->isVisible() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    // Whichever control had the focus before the dialog (the picture that
    // opened it, a letter), the Enter or Space that closed the dialog, or
    // the next one, must not press it again.
    restFocus();
    // Another window of the game still open and active (the help page) keeps the keyboard.
    QWidget *active = QApplication::activeWindow();
    if (active && active != m_window && active->isVisible())
        return;
    m_window->activateWindow();
    m_window->raise();
}

void MainKeyFilter::restFocus()
{
    // The focus is set even while the window is not active: it is the
    // window's focus then, given back when the window becomes active.
    if (QWidget *place = m_restingPlace ? m_restingPlace() : nullptr)
        place->setFocus(Qt::OtherFocusReason);
}
