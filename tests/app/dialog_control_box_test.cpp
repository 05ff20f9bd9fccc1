#include "game_fixture.h"

#include "catalog_maker.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>

namespace {

struct Seen
{
    Qt::WindowFlags flags;
    bool titleBar = false;
    bool openAfterDesktopClose = false;
};

// Every dialog the game opens, the first time it opens: its flags, and
// whether it is still open after a close request from the desktop (a window
// manager's close button or Alt+F4).
struct DialogWatch
{
    QMap<QString, Seen> seen;

    void look(QDialog &dialog)
    {
        const QString name = dialog.objectName();
        if (seen.contains(name))
            return;
        dialog.show();
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::instance()->notify(&dialog, &close);
        seen.insert(name, {dialog.windowFlags(), !dialog.windowFlags().testFlag(Qt::FramelessWindowHint),
                           dialog.isVisible()});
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
            makeCatalog(QStringLiteral("FIRST.CAT"), QStringLiteral("First"), {{QStringLiteral("Go")}});
            f.start();
            bool catalogsOpened = false;
            f.onModal = [&](QDialog &dialog) {
                watch.look(dialog);
                if (dialog.objectName() == QLatin1String("Styler"))
                    click(dialog, "Command1");  // Ok: the phrase is drawn
                if (dialog.objectName() == QLatin1String("New_Word") && !catalogsOpened) {
                    catalogsOpened = true;
                    click(dialog, "Command7");  // Catalogs: "Set up new file"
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
            f.window->findChild<QAction *>(QStringLiteral("ZMTwoPLayers"))->trigger();
            f.window->nextPhrase();  // the two-player entry
        }
        {
            GameFixture f;
            makeCatalog(QStringLiteral("FIRST.CAT"), QStringLiteral("First"), {{QStringLiteral("Go")}});
            f.start();
            f.onModal = [&](QDialog &dialog) {
                watch.look(dialog);
                if (dialog.objectName() == QLatin1String("Styler"))
                    click(dialog, "Command1");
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
        }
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
        f.window->findChild<QAction *>(QStringLiteral("ZMAbout"))->trigger();
        QCOMPARE(f.modals, QStringList{QStringLiteral("About")});
        QVERIFY(!title.isEmpty());
        QVERIFY(title.trimmed().isEmpty());
        QVERIFY(!spoken.trimmed().isEmpty());
    }

    // The game can still close a dialog itself.
    void programCloseStillCloses()
    {
        GameFixture f;
        f.start();
        bool closed = false;
        f.onModal = [&closed](QDialog &dialog) {
            dialog.show();
            closed = dialog.close();
        };
        f.window->findChild<QAction *>(QStringLiteral("ZMSetupTimer"))->trigger();
        QVERIFY(closed);
    }
};

QTEST_MAIN(DialogControlBoxTest)
#include "dialog_control_box_test.moc"
