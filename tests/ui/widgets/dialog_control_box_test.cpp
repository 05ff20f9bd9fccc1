#include "game_fixture.h"

#include "catalog_maker.h"
#include "ui/window/main_window_names.h"
#include "ui/catalog/phrase_editor_dialog_names.h"
#include "ui/catalog/styler_dialog_names.h"
#include "ui/widgets/control_box.h"
#include "ui/widgets/xcb_config.h"

#include "quibbets_test.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWindowStateChangeEvent>
#include <QWindow>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#ifdef QUIBBETS_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

// The Motif hints as the X server holds them for a shown window: flags,
// functions, decorations. Read on Qt's own connection, so after every request
// the game made. Nothing when not on X11 (the offscreen platform of CI).
using MotifHints = std::array<std::uint32_t, 3>;

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

std::optional<MotifHints> motifHints(QWidget &widget)
{
#ifdef QUIBBETS_HAVE_XCB
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!onX11() || !x11 || !x11->connection() || !widget.windowHandle())
        return std::nullopt;
    xcb_connection_t *c = x11->connection();
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return std::nullopt;
    const auto window = static_cast<xcb_window_t>(widget.windowHandle()->winId());
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom->atom, XCB_ATOM_ANY, 0, 5), nullptr);
    std::free(atom);
    std::optional<MotifHints> hints;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 12) {
        const auto *words = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        hints = MotifHints{words[0], words[1], words[2]};
    } else {
        hints = MotifHints{0, 0, 0};  // no hints at all: the window manager offers everything
    }
    std::free(reply);
    return hints;
#else
    Q_UNUSED(widget);
    return std::nullopt;
#endif
}

// The Motif numbers, written out here rather than taken from the game's header.
constexpr std::uint32_t HintFunctions = 1, HintDecorations = 2;
constexpr std::uint32_t FunctionMove = 4;
constexpr std::uint32_t DecorationBorder = 2, DecorationTitle = 8;

// A window with a title bar and no control box may only be moved, and its
// frame is a border and a title; a window without a title bar has no frame.
QString hintsFault(const MotifHints &hints, bool titleBar)
{
    const std::uint32_t decorations = titleBar ? DecorationBorder | DecorationTitle : 0;
    if (hints[0] != (HintFunctions | HintDecorations) || hints[1] != FunctionMove || hints[2] != decorations)
        return QStringLiteral("hints %1 %2 %3").arg(hints[0]).arg(hints[1]).arg(hints[2]);
    return {};
}

struct Seen
{
    Qt::WindowFlags flags;
    bool titleBar = false;
    bool openAfterDesktopClose = false;
    bool openAfterWindowClose = false;
    bool transientForMainWindow = false;
    std::optional<MotifHints> hints;
};

// Whether `window` stands over the main window: transient for it, or for a
// dialog that is (a dialog opened from another dialog).
bool standsOver(const QWindow *window, const QWindow *mainWindow)
{
    for (const QWindow *w = window ? window->transientParent() : nullptr; w; w = w->transientParent()) {
        if (w == mainWindow)
            return true;
    }
    return false;
}

// Every dialog the game opens, the first time it opens: its flags, whether
// it is still open after a close request from the desktop (an X11 window
// manager's close button or Alt+F4) and after a close of its window (what
// Wayland's close request comes to in Qt), and whether it stands over the
// main window, where a Wayland compositor then places it.
struct DialogWatch
{
    QMap<QString, Seen> seen;
    const QWidget *mainWindow = nullptr;

    void look(QDialog &dialog)
    {
        const QString name = dialog.objectName();
        if (seen.contains(name))
            return;
        dialog.show();
        const std::optional<MotifHints> hints = motifHints(dialog);
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::instance()->notify(&dialog, &close);
        const bool openAfterDesktopClose = dialog.isVisible();
        const bool windowClosed = dialog.windowHandle() && dialog.windowHandle()->close();
        const bool openAfterWindowClose = !windowClosed && dialog.isVisible();
        const bool transient = mainWindow && standsOver(dialog.windowHandle(), mainWindow->windowHandle());
        seen.insert(name, {dialog.windowFlags(), !dialog.windowFlags().testFlag(Qt::FramelessWindowHint),
                           openAfterDesktopClose, openAfterWindowClose, transient, hints});
        dialog.hide();
    }
};

void click(QDialog &dialog, const char *name)
{
    if (auto *button = dialog.findChild<QPushButton *>(QLatin1String(name)))
        button->click();
}

void typeKeys(QWidget *window, const char *keys)
{
    for (const char *k = keys; *k; ++k)
        QTest::keyClick(window, *k);
}

} // namespace

// The game's dialogs have no control box, and a desktop that shows one
// anyway cannot close them past their own buttons.
class DialogControlBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyDialogWithoutControlBox()
    {
        DialogWatch watch;
        {
            GameFixture f;
            makeCatalog(f.cwd.filePath(QStringLiteral("FIRST.CAT")), QStringLiteral("First"), {{QStringLiteral("Go")}});
            f.start();
            f.window->show();  // as the game shows it before any dialog
            watch.mainWindow = f.window.get();
            bool catalogsOpened = false;
            f.onModal = [&](QDialog &dialog) {
                watch.look(dialog);
                if (dialog.objectName() == QLatin1String(StylerNames::Dialog))
                    click(dialog, StylerNames::OkButton);  // Ok: the phrase is drawn
                if (dialog.objectName() == QLatin1String(PhraseEditorNames::Dialog) && !catalogsOpened) {
                    catalogsOpened = true;
                    click(dialog, PhraseEditorNames::CatalogsButton);  // Catalogs: "Set up new file"
                }
            };
            // Every command of the menus that is not a switch.
            for (const QMenu *menu : f.window->findChildren<QMenu *>()) {
                for (QAction *action : menu->actions()) {
                    if (!action->isSeparator() && !action->isCheckable() && !action->menu())
                        action->trigger();
                }
            }
            typeKeys(f.window.get(), "go");  // the phrase drawn is won
            f.window->findChild<QAction *>(MainWindowNames::TwoPlayersEntry)->trigger();
            f.window->nextPhrase();  // the two-player entry
        }
        {
            GameFixture f;
            makeCatalog(f.cwd.filePath(QStringLiteral("FIRST.CAT")), QStringLiteral("First"), {{QStringLiteral("Go")}});
            f.start();
            f.window->show();  // as the game shows it before any dialog
            watch.mainWindow = f.window.get();
            f.onModal = [&](QDialog &dialog) {
                watch.look(dialog);
                if (dialog.objectName() == QLatin1String(StylerNames::Dialog))
                    click(dialog, StylerNames::OkButton);
            };
            f.window->nextPhrase();
            typeKeys(f.window.get(), "abcdef");  // six misses lose it
        }

        // The game's own dialogs; the desktop's file chooser and the word-list
        // import's windows keep what the desktop gives them.
        for (const char *name : {"Styler", "New_Word", "Setup", "Players", "HighScore", "About", "TimerSet", "SelFile",
                                 "SelPic", "NewWord", "Yippee", "Sorry"}) {
            QVERIFY2(watch.seen.contains(QLatin1String(name)), name);
            const Seen &seen = watch.seen[QLatin1String(name)];
            const Qt::WindowFlags flags = seen.flags;
            QVERIFY2(flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::FramelessWindowHint), name);
            QVERIFY2(!flags.testFlag(Qt::WindowCloseButtonHint), name);
            QVERIFY2(!flags.testFlag(Qt::WindowMinimizeButtonHint), name);
            QVERIFY2(!flags.testFlag(Qt::WindowMaximizeButtonHint), name);
            QVERIFY2(!flags.testFlag(Qt::WindowSystemMenuHint), name);
            QVERIFY2(!seen.titleBar || flags.testFlag(Qt::WindowTitleHint), name);
            QVERIFY2(seen.openAfterDesktopClose, name);
            QVERIFY2(seen.openAfterWindowClose, name);
            QVERIFY2(seen.transientForMainWindow, name);
            // On X11 the window manager is told so too.
            QCOMPARE(seen.hints.has_value(), onX11());
            if (seen.hints)
                QVERIFY2(hintsFault(*seen.hints, seen.titleBar).isEmpty(), qPrintable(name + QStringLiteral(": ") + hintsFault(*seen.hints, seen.titleBar)));
        }
    }

    // Qt writes its own hints again when a window's flags change; the dialog's
    // are written over them at every show.
    void hintsSurviveAFlagsChange_data()
    {
        QTest::addColumn<Qt::WindowFlags>("first");
        QTest::addColumn<Qt::WindowFlags>("then");
        QTest::newRow("title bar, then none") << TitleBarOnly << NoTitleBar;
        QTest::newRow("none, then title bar") << NoTitleBar << TitleBarOnly;
        QTest::newRow("title bar, shown again") << TitleBarOnly << TitleBarOnly;
    }

    void hintsSurviveAFlagsChange()
    {
        if (!onX11())
            QSKIP("The window manager hints are an X11 matter; run with QT_QPA_PLATFORM=xcb on a display.");
        QFETCH(Qt::WindowFlags, first);
        QFETCH(Qt::WindowFlags, then);
        QDialog dialog(nullptr, first);
        refuseDesktopClose(dialog);
        dialog.resize(200, 100);
        dialog.show();
        const std::optional<MotifHints> before = motifHints(dialog);
        QVERIFY(before);
        QCOMPARE(hintsFault(*before, !first.testFlag(Qt::FramelessWindowHint)), QString());

        dialog.hide();
        dialog.setWindowFlags(then);
        dialog.show();
        const std::optional<MotifHints> after = motifHints(dialog);
        QVERIFY(after);
        QCOMPARE(hintsFault(*after, !then.testFlag(Qt::FramelessWindowHint)), QString());
    }

    // A dialog that keeps what the desktop gives it is told nothing.
    void otherWindowsKeepQtsHints()
    {
        if (!onX11())
            QSKIP("The window manager hints are an X11 matter; run with QT_QPA_PLATFORM=xcb on a display.");
        QDialog dialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        dialog.resize(200, 100);
        dialog.show();
        const std::optional<MotifHints> hints = motifHints(dialog);
        QVERIFY(hints);
        constexpr std::uint32_t FunctionClose = 32;
        QVERIFY((*hints)[0] & HintFunctions);
        QVERIFY((*hints)[1] & FunctionClose);
    }

    // The About box has no title text: not even the program's name, which the
    // window system shows in place of an empty title.
    void aboutBoxShowsNoTitleText()
    {
        GameFixture f;
        f.start();
        QString title;
        QString spoken;
        f.onModal = [&](QDialog &dialog) {
            title = dialog.windowTitle();
            spoken = dialog.accessibleName();
        };
        f.window->findChild<QAction *>(MainWindowNames::AboutEntry)->trigger();
        QCOMPARE(f.modals, QStringList{QStringLiteral("About")});
        QVERIFY(!title.isEmpty());
        QVERIFY(title.trimmed().isEmpty());
        QVERIFY(!spoken.trimmed().isEmpty());
    }

    // Minimised from the desktop (a window manager's button or its menu), a
    // dialog comes straight back, in front and active; one the game minimised
    // itself stays so.
    void desktopMinimiseComesBack_data()
    {
        QTest::addColumn<Qt::WindowFlags>("flags");
        QTest::addColumn<bool>("fromDesktop");
        QTest::newRow("title bar, from the desktop") << TitleBarOnly << true;
        QTest::newRow("no title bar, from the desktop") << NoTitleBar << true;
        QTest::newRow("title bar, by the game") << TitleBarOnly << false;
    }

    void desktopMinimiseComesBack()
    {
        QFETCH(Qt::WindowFlags, flags);
        QFETCH(bool, fromDesktop);
        QDialog dialog(nullptr, flags);
        refuseDesktopClose(dialog);
        dialog.resize(200, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // What the window system reports after it minimised the window: the
        // new state is already the widget's, the event tells of the change.
        dialog.setWindowState(Qt::WindowMinimized);
        QWindowStateChangeEvent change(Qt::WindowNoState);
        if (fromDesktop)
            QSpontaneKeyEvent::setSpontaneous(&change);
        QApplication::instance()->notify(&dialog, &change);
        QCoreApplication::processEvents();

        QCOMPARE(dialog.isMinimized(), !fromDesktop);
        QVERIFY(dialog.isVisible());
    }

    // Qt's own title bar (Wayland, where the compositor draws none) offers a
    // minimise and a maximise button whatever the flags say, and sets the
    // state on the dialog's window; Wayland tells nothing back of a
    // minimise. The dialog still comes back as it was.
    void titleBarStateIsUndone_data()
    {
        QTest::addColumn<Qt::WindowFlags>("flags");
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("title bar, minimised") << TitleBarOnly << Qt::WindowMinimized;
        QTest::newRow("title bar, maximised") << TitleBarOnly << Qt::WindowMaximized;
        QTest::newRow("no title bar, minimised") << NoTitleBar << Qt::WindowMinimized;
    }

    void titleBarStateIsUndone()
    {
        QFETCH(Qt::WindowFlags, flags);
        QFETCH(Qt::WindowState, state);
        QDialog dialog(nullptr, flags);
        refuseDesktopClose(dialog);
        dialog.resize(200, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWindow *window = dialog.windowHandle();
        QVERIFY(window);

        // The window system reports no change of state to the dialog.
        struct Silence : QObject
        {
            bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::WindowStateChange; }
        } silence;
        window->installEventFilter(&silence);
        window->setWindowState(state);  // what the title bar's button does
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();

        QCOMPARE(window->windowStates() & ~Qt::WindowActive, Qt::WindowStates(Qt::WindowNoState));
        QCOMPARE(dialog.windowState() & ~Qt::WindowActive, Qt::WindowStates(Qt::WindowNoState));
        QVERIFY(dialog.isVisible());
    }

    // However a close arrives, the dialog stays: the close of its window (a
    // Wayland compositor's close request), a close event from the desktop
    // (X11), a close() of the widget.
    void everyCloseIsRefused_data()
    {
        QTest::addColumn<Qt::WindowFlags>("flags");
        QTest::addColumn<int>("how");
        for (const auto &[name, flags] : {std::pair{"title bar", TitleBarOnly}, std::pair{"no title bar", NoTitleBar}}) {
            QTest::addRow("%s, its window closed", name) << flags << 0;
            QTest::addRow("%s, close from the desktop", name) << flags << 1;
            QTest::addRow("%s, the widget closed", name) << flags << 2;
        }
    }

    void everyCloseIsRefused()
    {
        QFETCH(Qt::WindowFlags, flags);
        QFETCH(int, how);
        QDialog dialog(nullptr, flags);
        refuseDesktopClose(dialog);
        bool rejected = false;
        connect(&dialog, &QDialog::rejected, this, [&rejected] { rejected = true; });
        dialog.resize(200, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (how == 0) {
            QVERIFY(!dialog.windowHandle()->close());
        } else if (how == 1) {
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            QApplication::instance()->notify(&dialog, &close);
        } else {
            QVERIFY(!dialog.close());
        }
        QCoreApplication::processEvents();
        QVERIFY(dialog.isVisible());
        QVERIFY(!rejected);
    }

    // The game still closes a dialog through its own buttons and keys.
    void ownButtonsStillClose_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Ok (accept)") << 0;
        QTest::newRow("Cancel (reject)") << 1;
        QTest::newRow("Escape") << 2;
    }

    void ownButtonsStillClose()
    {
        QFETCH(int, how);
        GameFixture f;
        f.start();
        bool closed = false;
        f.onModal = [&closed, how](QDialog &dialog) {
            dialog.show();
            if (how == 0)
                dialog.accept();
            else if (how == 1)
                dialog.reject();
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
            closed = !dialog.isVisible();
        };
        f.window->findChild<QAction *>(MainWindowNames::SetupTimerEntry)->trigger();
        QVERIFY(closed);
    }
};

QUIBBETS_TEST_MAIN(DialogControlBoxTest)
#include "dialog_control_box_test.moc"
