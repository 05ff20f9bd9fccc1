/*
 * Runs the main window, its menus, the round's dialogs and the splash window once per language,
 * and checks that captions fit, that accelerators do not clash and that a translation really took
 * hold. Each test fetches a language code, speaks it through a GameLanguage that lives as long as
 * the test, and only then builds the widgets, so their texts come out in that language. A row
 * whose language cannot be spoken is skipped. English is held to the designed sizes and places,
 * while a translation is mostly measured against size hints.
 */
#include "game_fixture.h"

#include "ui/window/about_dialog.h"
#include "ui/window/game_style.h"
#include "ui/window/main_window_names.h"
#include "ui/window/splash_window.h"
#include "ui/window/tool_picture.h"
#include "ui/round/sorry_dialog.h"
#include "ui/round/timer_dialog.h"
#include "ui/round/yippee_dialog.h"
#include "ui/round/yippee_dialog_names.h"
#include "ui/widgets/panel3d.h"
#include "ui/widgets/twips.h"
#include "core/command/game_language.h"

#include "accelerators.h"
#include "game_languages.h"
#include "quibbets_test.h"
#include "window_reading.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

namespace {

// No button, option, box or frame title of `dialog` is cut, and a wrapped
// label has the height its lines need. A 3-D panel keeps its designed width in
// English, where the game's name reaches a pixel into its bevel.
void verifyShownWhole(QWidget &dialog, bool english)
{
    // The layouts settle only once the dialog is shown and its events have run; widths read
    // earlier would be the ones from before the layout.
    dialog.show();
    QCoreApplication::processEvents();
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    for (const QGroupBox *frame : dialog.findChildren<QGroupBox *>())
        QVERIFY2(frame->width() >= frame->minimumSizeHint().width(), qPrintable(frame->title()));
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        // A label without text, such as one that holds only a picture, has no caption that could
        // be cut.
        if (label->text().isEmpty())
            continue;
        // A wrapped label may be narrower than its text on one line, so its width proves nothing;
        // what counts is whether it is tall enough for the lines that this width produces.
        if (label->wordWrap())
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
        else
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
    for (const Panel3D *panel : dialog.findChildren<Panel3D *>())
        QVERIFY2(english || panel->width() >= panel->widthForCaption(), qPrintable(panel->caption()));
    dialog.hide();
}

// The toolbar's switches where they were designed, in pixels of the client area.
QRect designedPlace(const QString &name)
{
    namespace N = MainWindowNames;
    // The options end at 5310 + 1095 = 6405 twips and the boxes begin at 6510, so only 105 twips
    // lie between the columns. An option that grows by more than that has to push the boxes to the
    // right. The adjustment makes each option one pixel taller at the top and at the bottom.
    if (name == QLatin1String(N::OnePlayerOption))
        return twipRect(5310, 210, 1095, 195).adjusted(0, -1, 0, 1);
    if (name == QLatin1String(N::TwoPlayersOption))
        return twipRect(5310, 510, 1095, 195).adjusted(0, -1, 0, 1);
    if (name == QLatin1String(N::KeepScoreBox))
        return twipRect(6510, 150, 1215, 195);
    if (name == QLatin1String(N::SoundBox))
        return twipRect(6510, 360, 825, 195);
    // Any name not matched above gets this place; the caller passes just one such name, the timer
    // box.
    return twipRect(6510, 570, 765, 225);
}

} // namespace

// The game in each of its languages: every caption of the main window, its
// menus and the round's dialogs shows whole, the accelerators stay unique,
// and English keeps the designed places exactly.
class WindowLanguagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Set before any test creates a widget, since the style decides the size hints that the tests
    // measure. The application takes ownership of it.
    void initTestCase() { QApplication::setStyle(new GameStyle); }

    // Qt Test does not run a slot whose name ends in _data as a test, so this one can serve as the
    // shared table that the tests' own _data slots call.
    void languages_data() { addLanguageRows(); }

    void toolbarShowsEveryCaptionWhole_data() { languages_data(); }
    void toolbarShowsEveryCaptionWhole()
    {
        QFETCH(QString, code);
        // Declared before the fixture, so the translation is in force while the window is built
        // and is removed only after the window is gone.
        GameLanguage language;
        if (!speak(language, code))
            QSKIP("built without translations");
        GameFixture f;
        f.start();
        f.window->show();
        namespace N = MainWindowNames;
        auto *toolBar = f.find<QWidget>(N::ToolBar);
        QList<QRect> taken;
        // A picture counts with the place it has when released, whatever its position is at the
        // moment.
        for (ToolPicture *picture : toolBar->findChildren<ToolPicture *>())
            taken.append(QRect(picture->releasedPlace(), picture->size()));
        // Each control is compared with the pictures and with the controls placed before it, then
        // joins the list, so every pair of controls is checked once.
        for (const char *name : {N::OnePlayerOption, N::TwoPlayersOption, N::KeepScoreBox, N::SoundBox, N::TimerBox}) {
            auto *control = f.find<QAbstractButton>(QString::fromLatin1(name));
            const QRect designed = designedPlace(QString::fromLatin1(name));
            // English is the design; a translation widens a place (and moves
            // the column beside it along) only as far as its caption needs.
            if (code == GameLanguage::English) {
                QCOMPARE(control->geometry(), designed);
            } else {
                QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(control->text()));
                QVERIFY(control->x() >= designed.x());
                // A translation may move a control to the right and widen it, but the row it
                // stands in and its height stay as designed.
                QCOMPARE(control->y(), designed.y());
                QCOMPARE(control->height(), designed.height());
            }
            QVERIFY(toolBar->rect().contains(control->geometry()));
            for (const QRect &other : std::as_const(taken))
                QVERIFY2(!other.intersects(control->geometry()), qPrintable(control->text()));
            taken.append(control->geometry());
        }
        // Without this, a window still in English would pass all the width checks above and the
        // row would prove nothing.
        if (code != GameLanguage::English)
            QVERIFY(f.find<QCheckBox>(N::SoundBox)->text() != QLatin1String("Sound"));

        // The hover help shows each text whole, about the same middle and
        // inside the window; English keeps its designed width.
        auto *hover = f.find<QLabel>(N::HoverHelp);
        auto *client = f.find<QWidget>(N::ClientArea);
        QList<QWidget *> watched;
        for (ToolPicture *picture : toolBar->findChildren<ToolPicture *>())
            watched.append(picture);
        for (QAbstractButton *button : toolBar->findChildren<QAbstractButton *>())
            watched.append(button);
        // One hover label serves all the pictures and buttons, so its size and place are checked
        // anew after each move of the mouse.
        for (QWidget *widget : std::as_const(watched)) {
            moveOver(widget);
            QVERIFY(hover->isVisible());
            if (code == GameLanguage::English) {
                QCOMPARE(hover->width(), px(1275));
            } else {
                QVERIFY2(hover->width() >= hover->sizeHint().width(), qPrintable(hover->text()));
                QVERIFY2(client->rect().contains(hover->geometry()), qPrintable(hover->text()));
            }
        }
    }

    void menusKeepTheirAcceleratorsApart_data() { languages_data(); }
    void menusKeepTheirAcceleratorsApart()
    {
        QFETCH(QString, code);
        GameLanguage language;
        if (!speak(language, code))
            QSKIP("built without translations");
        GameFixture f;
        f.start();
        QMenuBar *bar = f.window->menuBar();
        // Part of the menus sits in a second menu bar in the corner of the first, and
        // bar->actions() does not list those. Both bars belong to one window, so their titles must
        // not share a letter with each other either.
        auto *helpBar = qobject_cast<QMenuBar *>(bar->cornerWidget(Qt::TopRightCorner));
        QVERIFY(helpBar);
        const QStringList titles = captionsOf(bar->actions()) + captionsOf(helpBar->actions());
        QCOMPARE(titles.size(), 3);
        verifyUniqueAccelerators(titles, QStringLiteral("menu bar"));
        // Letters need to differ only within one menu, as just one menu is open at a time; the
        // same letter may return in another menu.
        for (const QAction *title : bar->actions() + helpBar->actions()) {
            QVERIFY(title->menu());
            verifyUniqueAccelerators(captionsOf(title->menu()->actions()), title->text());
        }
        if (code != GameLanguage::English)
            QVERIFY(!titles.contains(QStringLiteral("&Game")));
        else
            QCOMPARE(titles, (QStringList{QStringLiteral("&Game"), QStringLiteral("&Options"), QStringLiteral("&Help")}));
    }

    void roundDialogsShowEveryCaptionWhole_data() { languages_data(); }
    void roundDialogsShowEveryCaptionWhole()
    {
        QFETCH(QString, code);
        GameLanguage language;
        if (!speak(language, code))
            QSKIP("built without translations");
        GameFixture f;
        f.start();
        f.window->show();

        AboutDialog about(f.window.get());
        verifyUniqueAccelerators(captionsOf(about), QStringLiteral("About"));
        // A minimum width is fixed by the design in English alone; translations are covered by the
        // caption check in verifyShownWhole.
        if (code == GameLanguage::English)
            QCOMPARE(about.findChild<Panel3D *>(QStringLiteral("Panel3D1"))->minimumWidth(), 300);
        verifyShownWhole(about, code == GameLanguage::English);

        // The callbacks do nothing, because the dialogs are only measured here and no button is
        // clicked.
        SorryDialog sorry(f.game, f.prompts, [] {}, f.window.get());
        verifyUniqueAccelerators(captionsOf(sorry), QStringLiteral("Sorry"));
        verifyShownWhole(sorry, code == GameLanguage::English);

        YippeeDialog yippee([] {}, f.window.get());
        verifyUniqueAccelerators(captionsOf(yippee), QStringLiteral("Yippee"));
        verifyShownWhole(yippee, code == GameLanguage::English);
        // The picture keeps its size, its words drawn in the language.
        const QPixmap picture = yippee.findChild<QLabel *>(QLatin1String(YippeeDialogNames::Picture))->pixmap();
        // Compared in device independent pixels, so a sharp screen does not matter: at a ratio of
        // 2, a pixmap of 290 x 210 still measures 145 x 105.
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(145, 105));

        TimerSettings settings;
        settings.seconds = 600;
        TimerDialog timer(settings, f.window.get());
        // The game's own captions give "C&ompleting the phrase" and "&OK" the same letter.
        if (code != GameLanguage::English)
            verifyUniqueAccelerators(captionsOf(timer), QStringLiteral("Timer"));
        verifyShownWhole(timer, code == GameLanguage::English);
        // As with the sound box, this shows that the translation reached the dialog and that the
        // checks above did not measure English text.
        if (code != GameLanguage::English)
            QVERIFY(timer.windowTitle() != QLatin1String("Set time functions"));
    }

    void splashHoldsItsText_data() { languages_data(); }
    void splashHoldsItsText()
    {
        QFETCH(QString, code);
        GameLanguage language;
        if (!speak(language, code))
            QSKIP("built without translations");
        SplashWindow splash;
        // The text is measured in bold at 13.5 points, whatever font the widget itself reports.
        QFont bold = splash.font();
        bold.setBold(true);
        bold.setPointSizeF(13.5);
        const int frame = splash.frameWidth();
        // Leaves 6 pixels at the sides and 2 above and below, inside the frame. In English, at 198
        // x 56, that is 186 by 52 less twice the frame: with a frame of 1, 184 x 50.
        const QRect room = splash.rect().adjusted(frame + 6, frame + 2, -frame - 6, -frame - 2);
        // The text wraps at the width of the room, so too much text shows as too great a height,
        // and a single word that is too long shows as too great a width. Both have to be compared.
        const QRect needed = QFontMetrics(bold).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, SplashWindow::text());
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(), qPrintable(SplashWindow::text()));
        if (code == GameLanguage::English)
            QCOMPARE(splash.size(), QSize(198, 56));
    }
};

QUIBBETS_TEST_MAIN(WindowLanguagesTest)
#include "window_languages_test.moc"
