/*
 * Starts the whole game in a fixture and checks the main window from outside: its layout, menus,
 * toolbar, hover label, settings, exits and the timer, help and about dialogs. Settings files are
 * written into f.cwd before start() where a test needs stored values, and read back as raw bytes
 * after a command has saved them. Dialogs are answered by the f.onModal handler and recorded in
 * f.modals, messages are recorded in f.prompts. Many tests compare a control, its menu entry and
 * the setting behind them, since the three have to agree.
 */
#include "game_fixture.h"
#include "named_controls.h"

#include "ui/window/main_window_names.h"
#include "ui/window/tool_picture.h"
#include "ui/window/board_view_names.h"
#include "ui/round/timer_dialog_names.h"
#include "ui/players/players_dialog_names.h"

#include "core/game/settings_files.h"
#include "ui/widgets/packed_image.h"
#include "ui/widgets/panel3d.h"
#include "ui/widgets/picture_strip.h"
#include "core/files/version.h"
#include "core/state/records.h"

#include "quibbets_test.h"
#include "window_reading.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

namespace {

// The quibbets drawn into the game itself.
PictureStrip builtInStrip()
{
    // Loaded afresh on each call, apart from the window's own copy, so the pictures on show can be
    // compared with their source.
    return PictureStrip(packedImage(QStringLiteral("pictures/quibbets")));
}

// Looks an action up by its object name; the result is null if the window has none of that name,
// and the callers use it unchecked.
QAction *action(const GameFixture &f, const char *name)
{
    return f.window->findChild<QAction *>(QString::fromLatin1(name));
}

// A board control's name: its prefix and number.
QString boardName(const char *prefix, int n)
{
    // Panels and quibbets are numbered from 0 and letters from 1, so callers count accordingly.
    return QString::fromLatin1(prefix) + QString::number(n);
}

// Numbers run from 1, the same as in the names "Image1" to "Image8" listed in
// toolbarControlsHaveTheirNames_data().
QWidget *toolPicture(const GameFixture &f, int n)
{
    return f.find<QWidget>(QString::fromLatin1(MainWindowNames::ToolPicturePrefix) + QString::number(n));
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void geometryFollowsTheTwipLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("client area") << "ClientArea" << QRect(0, 0, 631, 428);
        // The toolbar begins two pixels above the client area, so its top edge is cut off; its
        // lower edge is at -2 + 57 = 55.
        QTest::newRow("toolbar") << "Frame2" << QRect(4, -2, 621, 57);
        QTest::newRow("first quibbet") << "QuibPic0" << QRect(12, 80, 97, 125);
        // Six quibbets stand 102 pixels apart: 12 + 5 * 102 = 522.
        QTest::newRow("last quibbet") << "QuibPic5" << QRect(522, 80, 97, 125);
        QTest::newRow("turn bar") << "ProgressBar1" << QRect(14, 222, 605, 15);
        QTest::newRow("first panel") << "PhrLet0" << QRect(16, 252, 25, 25);
        // Panels are 24 pixels apart but 25 wide, so neighbours share a border pixel: 16 + 24 * 24
        // = 592.
        QTest::newRow("last panel") << "PhrLet24" << QRect(592, 252, 25, 25);
        QTest::newRow("A") << "LetBut1" << QRect(8, 292, 41, 37);
        // Letters are 48 pixels apart, 8 + 12 * 48 = 584, and thirteen fill a row; N starts the
        // second one 44 pixels lower.
        QTest::newRow("M") << "LetBut13" << QRect(584, 292, 41, 37);
        QTest::newRow("N") << "LetBut14" << QRect(8, 336, 41, 37);
        // At 96 dots per inch a pixel is 15 twips: 380 + 43 = 423 pixels, and 423 * 15 = 6345.
        QTest::newRow("status line ends at 6345 twips") << "Frame6" << QRect(6, 380, 615, 43);
        QTest::newRow("hover label") << "HoverHelp" << QRect(540, 56, 85, 15);
    }

    void geometryFollowsTheTwipLayout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        GameFixture f;
        f.start();
        QWidget *widget = f.find<QWidget>(name);
        QVERIFY(widget);
        // Placed in the client area's pixels, whichever part of the window holds it.
        auto *client = f.find<QWidget>(MainWindowNames::ClientArea);
        // Mapping the client area to itself would give (0, 0) whatever its place, so its own
        // position in its parent is taken instead.
        const QPoint at = widget == client ? widget->pos() : widget->mapTo(client, QPoint(0, 0));
        QCOMPARE(QRect(at, widget->size()), rect);
        QVERIFY(client->rect().contains(QRect(QPoint(0, 0), QSize(631, 428))));
    }

    void firstStartShowsAWindowAtRest()
    {
        GameFixture f;
        f.start();
        QCOMPARE(f.window->windowTitle(), QStringLiteral("QUIBBETS phrase game"));
        QVERIFY(!(f.window->windowFlags() & Qt::WindowCloseButtonHint));
        // A first start leaves a settings file of twelve 16-bit numbers, all zero, which makes 24
        // bytes.
        QCOMPARE(readBytes(f.cwd.filePath(SettingsFiles::ConfigFileName)), QByteArray(24, '\0'));
        QVERIFY(f.settings.showButtons);
        QVERIFY(f.window->loaded());
        QVERIFY(f.find<QRadioButton>(MainWindowNames::OnePlayerOption)->isChecked());
        QVERIFY(!action(f, MainWindowNames::TwoPlayersEntry)->isChecked());
        QVERIFY(!f.find<QCheckBox>(MainWindowNames::SoundBox)->isChecked());
        QVERIFY(!action(f, MainWindowNames::SoundOnEntry)->isChecked());
        QVERIFY(!action(f, MainWindowNames::TimerOnEntry)->isChecked());
        QVERIFY(!action(f, MainWindowNames::KeepScoreEntry)->isChecked());
        QVERIFY(action(f, MainWindowNames::ShowButtonsEntry)->isChecked());
        // The window is not shown in this test, so isVisible() would be false for every control.
        // isHidden() tells whether the control itself was hidden.
        QVERIFY(f.find<QProgressBar>(MainWindowNames::TurnBar)->isHidden());
        QVERIFY(f.find<QLabel>(MainWindowNames::HoverHelp)->isHidden());
        for (int k = 0; k < PhraseLength; ++k)
            QVERIFY(f.find<QWidget>(boardName(BoardViewNames::PanelPrefix, k))->isHidden());
        for (int i = 1; i <= LetterCount; ++i) {
            auto *button = f.find<Panel3D>(boardName(BoardViewNames::LetterPrefix, i));
            QVERIFY(!button->isLiveLook());
            // 64 + i is the letter's character code: 1 gives 65, "A", and 26 gives 90, "Z".
            QCOMPARE(button->caption(), QString(QChar(char16_t(64 + i))));
            // Before a phrase is laid out every letter is dead, so a click or a key has nothing to
            // guess.
            QVERIFY(f.state.deadLetter(i));
        }
        for (int k = 0; k < QuibbetCount; ++k) {
            const QPixmap shown = f.find<QLabel>(boardName(BoardViewNames::QuibbetPrefix, k))->pixmap();
            QCOMPARE(shown.size(), QSize(94, 122));
            // Compared pixel by pixel with the cell of the same number, so swapped quibbets would
            // fail even though all have the same size.
            QCOMPARE(shown.toImage(), builtInStrip().cell(k).toImage());
        }
        QVERIFY(f.modals.isEmpty());
    }

    void storedSettingsReachEveryMirror()
    {
        GameFixture f;
        // Sound on, two players, timer on, scores kept, 30 seconds in mode 2.
        writeBytes(f.cwd.filePath(SettingsFiles::ConfigFileName), int16Bytes({1, 1, 0, 0, 30, 2, 0, 1, 1, 1, 0, 0}));
        f.start();
        QVERIFY(f.find<QRadioButton>(MainWindowNames::TwoPlayersOption)->isChecked());
        QVERIFY(action(f, MainWindowNames::TwoPlayersEntry)->isChecked());
        QVERIFY(f.find<QCheckBox>(MainWindowNames::SoundBox)->isChecked());
        QVERIFY(action(f, MainWindowNames::SoundOnEntry)->isChecked());
        QVERIFY(f.find<QCheckBox>(MainWindowNames::KeepScoreBox)->isChecked());
        QVERIFY(action(f, MainWindowNames::KeepScoreEntry)->isChecked());
        QVERIFY(f.find<QCheckBox>(MainWindowNames::TimerBox)->isChecked());
        auto *bar = f.find<QProgressBar>(MainWindowNames::TurnBar);
        // isHidden() again, because the window itself is not shown.
        QVERIFY(!bar->isHidden());
        QCOMPARE(bar->maximum(), 30);
        // The bar starts full: its range and its value both come from the stored 30 seconds.
        QCOMPARE(bar->value(), 30);
        // Restoring two-player mode with scores kept and no names opens nothing.
        QVERIFY(f.modals.isEmpty());
    }

    void storedPictureStripReplacesTheBuiltIn()
    {
        GameFixture f;
        // Six quibbets are cut from the strip in three columns and two rows, so 30 by 20 pixels
        // give cells of 10 by 10, easily told from the built-in 94 by 122.
        QImage strip(30, 20, QImage::Format_RGB32);
        strip.fill(Qt::red);
        QVERIFY(strip.save(f.cwd.filePath(QStringLiteral("mine.bmp"))));
        // The picture's file name sits after the first 500 bytes in a field of 100, filled up with
        // blanks: 8 characters and 92 blanks here, 600 bytes in all.
        writeBytes(f.cwd.filePath(SoundFile::Name), QByteArray(500, '\0') + "mine.bmp" + QByteArray(92, ' '));
        f.start();
        const QImage cell = f.find<QLabel>(boardName(BoardViewNames::QuibbetPrefix, 3))->pixmap().toImage();
        QCOMPARE(cell.size(), QSize(10, 10));
        QCOMPARE(cell.pixelColor(5, 5), QColor(Qt::red));
        // Every new phrase redraws the quibbets from the stored strip too, and
        // Save Setup keeps it.
        f.state.currentPhrase.store(QStringLiteral("NEW PHRASE"));
        f.window->layOutPhrase();
        const QImage later = f.find<QLabel>(boardName(BoardViewNames::QuibbetPrefix, 3))->pixmap().toImage();
        QCOMPARE(later.size(), QSize(10, 10));
        QCOMPARE(later.pixelColor(5, 5), QColor(Qt::red));
        action(f, MainWindowNames::SaveSetupEntry)->trigger();
        // The name has to be written back with its padding, or the field would no longer be 100
        // bytes long.
        QCOMPARE(readBytes(f.cwd.filePath(SoundFile::Name)).mid(500), QByteArray("mine.bmp") + QByteArray(92, ' '));
    }

    void brokenPictureStripKeepsTheBuiltIn()
    {
        GameFixture f;
        writeBytes(f.cwd.filePath(QStringLiteral("broken.bmp")), "not a picture");
        // The name field is well formed, 10 characters and 90 blanks, and the file exists; only
        // its content cannot be read as a picture.
        writeBytes(f.cwd.filePath(SoundFile::Name), QByteArray(500, '\0') + "broken.bmp" + QByteArray(90, ' '));
        f.start();
        // The size alone tells the strips apart: 94 by 122 is a cell of the built-in one.
        QCOMPARE(f.find<QLabel>(boardName(BoardViewNames::QuibbetPrefix, 0))->pixmap().size(), QSize(94, 122));
    }

    void checkBoxesAndMenuMarksMirrorEachOther_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("menu");
        QTest::newRow("sound") << MainWindowNames::SoundBox << MainWindowNames::SoundOnEntry;
        QTest::newRow("keep score") << MainWindowNames::KeepScoreBox << MainWindowNames::KeepScoreEntry;
        QTest::newRow("timer") << MainWindowNames::TimerBox << MainWindowNames::TimerOnEntry;
    }

    void checkBoxesAndMenuMarksMirrorEachOther()
    {
        QFETCH(QString, box);
        QFETCH(QString, menu);
        GameFixture f;
        f.start();
        auto *check = f.find<QCheckBox>(box);
        QAction *mark = f.window->findChild<QAction *>(menu);
        // Reads the setting afresh on each call, picked by the row's box name. A box that is
        // neither Sound nor Keep Score falls through to the timer flag, so a new row needs a case
        // here.
        auto variable = [&] {
            return box == QLatin1String(MainWindowNames::SoundBox) ? f.settings.soundOn
                : box == QLatin1String(MainWindowNames::KeepScoreBox) ? f.settings.keepScore : f.settings.timerOn;
        };
        // On and off twice through the menu, so a mark or box that is right the first time but
        // does not return to its start is caught in the second round.
        for (int round = 0; round < 2; ++round) {
            mark->trigger();
            QVERIFY(variable());
            QVERIFY(check->isChecked());
            QVERIFY(mark->isChecked());
            mark->trigger();
            QVERIFY(!variable());
            QVERIFY(!check->isChecked());
            QVERIFY(!mark->isChecked());
        }
        // The other direction: the box is clicked, and the setting and the menu mark have to
        // follow.
        check->click();
        QVERIFY(variable());
        QVERIFY(mark->isChecked());
        check->click();
        QVERIFY(!variable());
        QVERIFY(!mark->isChecked());
    }

    void timerSwitchShowsAFullBar()
    {
        GameFixture f;
        f.start();
        auto *bar = f.find<QProgressBar>(MainWindowNames::TurnBar);
        action(f, MainWindowNames::TimerOnEntry)->trigger();
        QVERIFY(!bar->isHidden());
        // The settings file holds zero seconds after a first start, and the bar then shows 120,
        // the same as the label in the timer dialog.
        QCOMPARE(bar->value(), 120);
        // Switched on from the menu and off from the box, so both ways of switching have to reach
        // the bar.
        f.find<QCheckBox>(MainWindowNames::TimerBox)->click();
        QVERIFY(bar->isHidden());
        QVERIFY(!f.settings.timerOn);
    }

    void playerModeOptionsAndMenu()
    {
        GameFixture f;
        f.start();
        auto *one = f.find<QRadioButton>(MainWindowNames::OnePlayerOption);
        auto *two = f.find<QRadioButton>(MainWindowNames::TwoPlayersOption);
        action(f, MainWindowNames::TwoPlayersEntry)->trigger();
        QVERIFY(two->isChecked());
        QVERIFY(f.settings.twoPlayers);
        QVERIFY(action(f, MainWindowNames::TwoPlayersEntry)->isChecked());
        // The one menu entry works as a switch: triggered a second time it goes back to one
        // player.
        action(f, MainWindowNames::TwoPlayersEntry)->trigger();
        QVERIFY(one->isChecked());
        QVERIFY(!f.settings.twoPlayers);
        QVERIFY(!action(f, MainWindowNames::TwoPlayersEntry)->isChecked());
        QVERIFY(f.modals.isEmpty());

        // With scores kept, a missing name for the new mode's player asks for it.
        f.settings.keepScore = true;
        // Player one has a name and player two has none, so only the change to two players opens
        // the Players dialog. Going back to one player finds "Ann" and leaves the count at 1.
        f.state.playerOneName = QStringLiteral("Ann");
        two->click();
        QCOMPARE(f.modals, QStringList{PlayersDialogNames::Dialog});
        one->click();
        QCOMPARE(f.modals.size(), 1);
    }

    void showButtonsDoesNothing()
    {
        GameFixture f;
        f.start();
        // isVisible() below is true only for a control in a window that is shown.
        f.window->show();
        action(f, MainWindowNames::ShowButtonsEntry)->trigger();
        // Triggering a checkable action would normally clear its mark, so the game has to keep
        // this one set.
        QVERIFY(action(f, MainWindowNames::ShowButtonsEntry)->isChecked());
        QVERIFY(f.find<QFrame>(MainWindowNames::ToolBar)->isVisible());
        QVERIFY(f.settings.showButtons);
    }

    void menusHaveTheirCaptionsAndShortcuts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("next") << "ZMNew" << "&Next Phrase" << QKeySequence(Qt::Key_F2) << true;
        QTest::newRow("players") << "ZMPlayers" << "&Players" << QKeySequence() << true;
        QTest::newRow("scores") << "ZMScores" << "&Scores" << QKeySequence() << true;
        QTest::newRow("exit") << "ZMExit" << "E&xit" << QKeySequence(Qt::CTRL | Qt::Key_X) << true;
        QTest::newRow("sounds") << "ZMSetupSound" << "Change &Sounds" << QKeySequence() << true;
        QTest::newRow("pictures") << "ZMCHangePic" << "Change &Pictures" << QKeySequence() << true;
        QTest::newRow("timer setup") << "ZMSetupTimer" << "Setup &Timer" << QKeySequence() << true;
        QTest::newRow("word lists") << "ZMAdd" << "&Word Lists" << QKeySequence() << true;
        QTest::newRow("sound on") << "ZMSoundOn" << "Sound On" << QKeySequence(Qt::CTRL | Qt::Key_S) << true;
        QTest::newRow("timer on") << "ZMTimerOn" << "Timer On" << QKeySequence(Qt::CTRL | Qt::Key_T) << true;
        QTest::newRow("save") << "ZMSaveSetup" << "Save Setup" << QKeySequence() << true;
        QTest::newRow("index") << "ZMInst" << "&Index" << QKeySequence(Qt::Key_F1) << true;
        QTest::newRow("about") << "ZMAbout" << "&About Quibbets..." << QKeySequence() << true;
    }

    void menusHaveTheirCaptionsAndShortcuts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, enabled);
        GameFixture f;
        f.start();
        QAction *entry = f.window->findChild<QAction *>(name);
        QVERIFY(entry);
        QCOMPARE(entry->text(), caption);
        // An empty key sequence in the row demands that the entry has no shortcut at all.
        QCOMPARE(entry->shortcut(), shortcut);
        QCOMPARE(entry->isEnabled(), enabled);
    }

    // The toolbar's names spelled out: a renamed control fails here even where
    // every other test follows the header. A picture carries the name a
    // screen reader gives it, which says which command it runs.
    void toolbarControlsHaveTheirNames_data()
    {
        // Declares the columns that the rows below fill and the test fetches: name, kind and
        // caption, in this order.
        addNamedControlColumns();
        QTest::newRow("toolbar") << "Frame2" << &QFrame::staticMetaObject << "";
        QTest::newRow("change sounds") << "Image1" << &ToolPicture::staticMetaObject << "Change Sounds";
        QTest::newRow("setup timer") << "Image2" << &ToolPicture::staticMetaObject << "Setup Timer";
        QTest::newRow("edit lists") << "Image3" << &ToolPicture::staticMetaObject << "Edit Lists";
        QTest::newRow("next phrase") << "Image4" << &ToolPicture::staticMetaObject << "Next Phrase";
        QTest::newRow("save setup") << "Image5" << &ToolPicture::staticMetaObject << "Save Setup";
        QTest::newRow("exit game") << "Image6" << &ToolPicture::staticMetaObject << "Exit Game";
        QTest::newRow("new pictures") << "Image7" << &ToolPicture::staticMetaObject << "New Pictures";
        QTest::newRow("players") << "Image8" << &ToolPicture::staticMetaObject << "Players";
        QTest::newRow("one player") << "Option1" << &QRadioButton::staticMetaObject << "1Player";
        QTest::newRow("two players") << "Option2" << &QRadioButton::staticMetaObject << "2 Players";
        QTest::newRow("sound") << "Check1" << &QCheckBox::staticMetaObject << "Sound";
        QTest::newRow("timer") << "Check2" << &QCheckBox::staticMetaObject << "Timer";
        QTest::newRow("keep score") << "Check3" << &QCheckBox::staticMetaObject << "Keep Score";
    }

    void toolbarControlsHaveTheirNames()
    {
        QFETCH(QString, name);
        QFETCH(ControlKind, kind);
        QFETCH(QString, caption);
        GameFixture f;
        f.start();
        // Shares its check with timerDialogControlsHaveTheirNames(), which passes a dialog instead
        // of the window.
        verifyNamedControl(*f.window, name, kind, caption);
    }

    void hoverLabelFollowsTheMouse()
    {
        GameFixture f;
        f.start();
        // The label's isVisible() can only be true while the window is shown.
        f.window->show();
        auto *hover = f.find<QLabel>(MainWindowNames::HoverHelp);
        moveOver(toolPicture(f, 4));
        QVERIFY(hover->isVisible());
        // The text carries a blank at each end, as the label shows it.
        QCOMPARE(hover->text(), QStringLiteral(" Next Phrase "));
        // The label sits at y 56, just under the toolbar's lower edge at 55, and keeps its size of
        // 85 by 15. Only its x changes with the control, as the next checks show.
        QCOMPARE(hover->geometry(), QRect(4, 56, 85, 15));
        moveOver(f.find<QWidget>(MainWindowNames::TimerBox));
        QCOMPARE(hover->text(), QStringLiteral(" Timer On/Off "));
        QCOMPARE(hover->x(), 431);
        moveOver(toolPicture(f, 6));
        QCOMPARE(hover->text(), QStringLiteral(" Exit Game "));
        // 539 + 85 = 624, so the label for the last picture still ends inside the toolbar, whose
        // right edge is at 4 + 621 = 625.
        QCOMPARE(hover->x(), 539);
        // The toolbar's bare surface hides the label just as leaving the toolbar does, so the
        // label belongs to the single controls.
        moveOver(f.find<QWidget>(MainWindowNames::ToolBar));
        QVERIFY(hover->isHidden());
        moveOver(f.find<QWidget>(MainWindowNames::OnePlayerOption));
        QVERIFY(hover->isVisible());
        moveOver(f.find<QWidget>(MainWindowNames::ClientArea));
        QVERIFY(hover->isHidden());
    }

    void toolbarPicturesPressAndRelease()
    {
        GameFixture f;
        f.start();
        f.window->show();
        QWidget *image = toolPicture(f, 2);
        QCOMPARE(image->pos(), QPoint(72, 16));
        QTest::mousePress(image, Qt::LeftButton, {}, QPoint(5, 5));
        // While the button is down the picture is shifted two pixels right and down, from (72, 16)
        // to (74, 18).
        QCOMPARE(image->pos(), QPoint(74, 18));
        // Released outside the picture: back at rest, no command.
        QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(60, 60));
        QCOMPARE(image->pos(), QPoint(72, 16));
        QVERIFY(f.modals.isEmpty());
        // The same press released inside the picture runs the command once, and the picture is
        // back at rest afterwards.
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.modals, QStringList{TimerDialogNames::Dialog});
        QCOMPARE(image->pos(), QPoint(72, 16));
    }

    void saveSetupFromTheToolbarWritesTheFiles()
    {
        GameFixture f;
        f.start();
        action(f, MainWindowNames::SoundOnEntry)->trigger();
        f.find<QRadioButton>(MainWindowNames::TwoPlayersOption)->click();
        f.window->show();
        QTest::mouseClick(toolPicture(f, 5), Qt::LeftButton, {}, QPoint(5, 5));
        // The first number is the sound flag and the second the two-player flag. Seconds and reset
        // rule, the fifth and sixth, are still zero because the timer dialog was not used.
        QCOMPARE(readBytes(f.cwd.filePath(SettingsFiles::ConfigFileName)), int16Bytes({1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
        // 500 bytes and then the 100-byte picture name, written even though no picture was chosen.
        QCOMPARE(readBytes(f.cwd.filePath(SoundFile::Name)).size(), 600);
        QVERIFY(f.prompts.shown.isEmpty());
    }

    // Save Setup writes the game's settings: the check boxes and options
    // only show them and are never read back.
    void saveSetupWritesTheGamesSettingsNotTheBoxes()
    {
        GameFixture f;
        f.start();
        // Set behind the window's back: the boxes still show them off.
        f.settings.soundOn = true;
        f.settings.timerOn = true;
        f.settings.twoPlayers = true;
        QVERIFY(!f.find<QCheckBox>(MainWindowNames::SoundBox)->isChecked());
        action(f, MainWindowNames::SaveSetupEntry)->trigger();
        // Compared with the toolbar's Save Setup above, the timer being on adds a one at the
        // eighth and the tenth number.
        QCOMPARE(readBytes(f.cwd.filePath(SettingsFiles::ConfigFileName)), int16Bytes({1, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0}));
    }

    void saveSetupFailureIsTold()
    {
        GameFixture f;
        f.start();
        QFile::remove(f.cwd.filePath(SoundFile::Name));
        // A folder of the same name makes the write fail for every user, where a read-only file
        // could still be written by an administrator.
        QDir(f.cwd.path()).mkdir(SoundFile::Name);
        action(f, MainWindowNames::SaveSetupEntry)->trigger();
        QCOMPARE(f.prompts.texts().size(), 1);
        // Only the start is compared, so the rest of the message may vary.
        QVERIFY(f.prompts.texts().first().startsWith(QStringLiteral("The game could not write Sound.CFG.")));
    }

    void settingsFileFailuresAreToldOnceEach()
    {
        GameFixture f;
        f.start();
        // The settings file turns into a folder while the game runs.
        QFile::remove(f.cwd.filePath(SettingsFiles::ConfigFileName));
        QDir(f.cwd.path()).mkdir(SettingsFiles::ConfigFileName);
        // Save Setup writes the sound file too, but that one can still be written, so there is a
        // single message.
        action(f, MainWindowNames::SaveSetupEntry)->trigger();
        QCOMPARE(f.prompts.texts().size(), 1);
        // OK stores the timer at once, so the dialog reports a failed write without Save Setup
        // being used.
        f.onModal = [](QDialog &dialog) { dialog.findChild<QPushButton *>(TimerDialogNames::Ok)->click(); };
        action(f, MainWindowNames::SetupTimerEntry)->trigger();
        QCOMPARE(f.prompts.texts().size(), 2);
        // Cancel stores nothing, so tells nothing.
        f.onModal = [](QDialog &dialog) { dialog.findChild<QPushButton *>(TimerDialogNames::Cancel)->click(); };
        action(f, MainWindowNames::SetupTimerEntry)->trigger();
        QCOMPARE(f.prompts.texts().size(), 2);
        // The phrase list editor keeps the category shown in the same file.
        f.onModal = {};
        // The handler had to be cleared first: it looks for the timer dialog's Cancel button,
        // which this dialog does not have, and would click through a null pointer.
        action(f, MainWindowNames::WordListsEntry)->trigger();
        QCOMPARE(f.prompts.texts().size(), 3);
        for (const QString &told : f.prompts.texts())
            QVERIFY2(told.startsWith(QStringLiteral("The game could not write Quibbet.CFG.")), qPrintable(told));
    }

    void exitsEndAtOnceAndSaveNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("helpQuits");
        // The second value is how many times help is told to quit: the toolbar's door does it
        // once, the menu's Exit and a close request do not.
        QTest::newRow("menu Exit") << "menu" << 0;
        QTest::newRow("toolbar door") << "toolbar" << 1;
        // The desktop's close button or Alt+F4 runs the menu Exit's steps.
        QTest::newRow("close request from the desktop") << "close" << 0;
    }

    void exitsEndAtOnceAndSaveNothing()
    {
        QFETCH(QString, way);
        QFETCH(int, helpQuits);
        GameFixture f;
        f.start();
        f.window->show();
        // Changes a setting without saving it, so that the all-zero file checked further down
        // shows that leaving wrote nothing.
        action(f, MainWindowNames::SoundOnEntry)->trigger();
        if (way == QLatin1String("menu"))
            action(f, MainWindowNames::ExitEntry)->trigger();
        else if (way == QLatin1String("toolbar"))
            QTest::mouseClick(toolPicture(f, 6), Qt::LeftButton, {}, QPoint(5, 5));
        else
            QVERIFY(f.window->close());  // the request is accepted once the steps have run
        // The fixture counts requests to end the program instead of ending it, which lets the test
        // go on and look at what was left behind.
        QCOMPARE(f.endRequests, 1);
        QCOMPARE(f.help.quits, helpQuits);
        QCOMPARE(readBytes(f.cwd.filePath(SettingsFiles::ConfigFileName)), QByteArray(24, '\0'));
        // The window closing as the program ends runs the steps no second time.
        QVERIFY(f.window->close());
        QCOMPARE(f.endRequests, 1);
    }

    void timerDialogClampsAndStores()
    {
        GameFixture f;
        // A file of only six numbers is accepted. Seconds are the fifth and the reset rule the
        // sixth, which puts them at bytes 8 to 11.
        writeBytes(f.cwd.filePath(SettingsFiles::ConfigFileName), int16Bytes({0, 0, 0, 0, 900, 0}));
        f.start();
        // Reading the file does not limit the value; 900 is cut to 600 only when the dialog opens.
        QCOMPARE(f.settings.timer.seconds, 900);
        QString label;
        f.onModal = [&](QDialog &dialog) {
            label = dialog.findChild<QLabel *>(TimerDialogNames::SecondsLabel)->text();
            // A stored rule of 0 selects the first option.
            QVERIFY(dialog.findChild<QRadioButton *>(TimerDialogNames::ResetOptions[0])->isChecked());
            dialog.findChild<QPushButton *>(TimerDialogNames::Cancel)->click();
        };
        action(f, MainWindowNames::SetupTimerEntry)->trigger();
        QCOMPARE(label, QStringLiteral(" 600 Seconds"));
        QCOMPARE(f.settings.timer.seconds, 600);  // stays after Cancel
        // Cancel leaves the file alone, so it keeps 900 while the running game already uses 600.
        QCOMPARE(readBytes(f.cwd.filePath(SettingsFiles::ConfigFileName)).mid(8, 4), int16Bytes({900, 0}));

        f.onModal = [&](QDialog &dialog) {
            // Moving the slider has to update the label at once, before OK is pressed, which is
            // why the label is read inside the handler.
            dialog.findChild<QSlider *>(TimerDialogNames::Slider)->setValue(45);
            label = dialog.findChild<QLabel *>(TimerDialogNames::SecondsLabel)->text();
            dialog.findChild<QRadioButton *>(TimerDialogNames::ResetOptions[2])->click();
            dialog.findChild<QPushButton *>(TimerDialogNames::Ok)->click();
        };
        action(f, MainWindowNames::SetupTimerEntry)->trigger();
        QCOMPARE(label, QStringLiteral(" 45 Seconds"));
        QCOMPARE(f.settings.timer.seconds, 45);
        QCOMPARE(f.settings.timer.reset, TimerReset::AnyLetter);
        // Rules are counted from 1 in the file, so the third option, index 2, is stored as 3.
        QCOMPARE(readBytes(f.cwd.filePath(SettingsFiles::ConfigFileName)).mid(8, 4), int16Bytes({45, 3}));
    }

    // The window can be maximised, as its system menu offers; in its normal
    // state it keeps its design size, a resize undone at once.
    void maximisesAndOtherwiseKeepsItsSize()
    {
        GameFixture f;
        f.start();
        QVERIFY(f.window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(f.window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!f.window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        f.window->show();
        // The window has to be on screen before sizes are compared, as showing it can still change
        // its geometry.
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QWidget *client = f.find<QWidget>(QLatin1String(MainWindowNames::ClientArea));
        // Taken from the shown window, so it includes the menu bar on top of the client area's 631
        // by 428.
        const QSize design = f.window->size();
        QCOMPARE(client->size(), QSize(631, 428));
        f.window->resize(design + QSize(120, 80));
        // The window goes back to its size through later events, hence a check that waits.
        QTRY_COMPARE(f.window->size(), design);
        f.window->showMaximized();
        QTRY_VERIFY(f.window->size().width() > design.width() && f.window->size().height() > design.height());
        // The client area stays at the left edge right below the menu bar and is not centred in
        // the larger window.
        QCOMPARE(client->pos(), QPoint(0, f.window->menuBar()->height()));
        f.window->showNormal();
        QTRY_COMPARE(f.window->size(), design);
        QCOMPARE(client->size(), QSize(631, 428));
    }

    // A reset rule the game never writes selects no option; OK with none
    // chosen stores it back as it was, and the bar refills as on a new phrase only.
    void timerDialogKeepsAnUnknownRule()
    {
        GameFixture f;
        // 7 is no rule the game knows. It becomes TimerReset::Unknown in the settings, while the
        // number itself has to survive for the next write.
        writeBytes(f.cwd.filePath(SettingsFiles::ConfigFileName), int16Bytes({0, 0, 0, 0, 30, 7}));
        f.start();
        QCOMPARE(f.settings.timer.reset, TimerReset::Unknown);
        // Asked for both values of its argument: an unknown rule refills the bar after neither.
        QVERIFY(!f.settings.timer.refillsAfter(true));
        QVERIFY(!f.settings.timer.refillsAfter(false));
        // Stays -1 if the dialog never opens, so that the check for 0 cannot pass by accident.
        int checked = -1;
        f.onModal = [&](QDialog &dialog) {
            checked = 0;
            for (const char *name : TimerDialogNames::ResetOptions)
                checked += dialog.findChild<QRadioButton *>(name)->isChecked() ? 1 : 0;
            dialog.findChild<QSlider *>(TimerDialogNames::Slider)->setValue(45);
            dialog.findChild<QPushButton *>(TimerDialogNames::Ok)->click();
        };
        action(f, MainWindowNames::SetupTimerEntry)->trigger();
        QCOMPARE(checked, 0);
        QCOMPARE(f.settings.timer.reset, TimerReset::Unknown);
        // The new seconds are stored next to the old 7, so the number is kept and not replaced by
        // one that stands for Unknown.
        QCOMPARE(readBytes(f.cwd.filePath(SettingsFiles::ConfigFileName)).mid(8, 4), int16Bytes({45, 7}));
        // A rule chosen replaces it.
        f.onModal = [&](QDialog &dialog) {
            dialog.findChild<QRadioButton *>(TimerDialogNames::ResetOptions[1])->click();
            dialog.findChild<QPushButton *>(TimerDialogNames::Ok)->click();
        };
        action(f, MainWindowNames::SetupTimerEntry)->trigger();
        QCOMPARE(f.settings.timer.reset, TimerReset::CorrectLetter);
        // The second option, index 1, is stored as 2 and replaces the 7.
        QCOMPARE(readBytes(f.cwd.filePath(SettingsFiles::ConfigFileName)).mid(8, 4), int16Bytes({45, 2}));
    }

    // A flag stored as another number than 1 (a file the game did not write)
    // checks its box and its menu mark, and Save Setup keeps it on.
    void flagsStoredAsOtherNumbersAreOn()
    {
        GameFixture f;
        // The sound flag is 2, the timer flag -1 and the scores flag 5, so both a large and a
        // negative number have to count as on.
        writeBytes(f.cwd.filePath(SettingsFiles::ConfigFileName), int16Bytes({2, 0, 0, 0, 0, 0, 0, -1, 5, 0}));
        f.start();
        for (const char *box : {MainWindowNames::SoundBox, MainWindowNames::TimerBox, MainWindowNames::KeepScoreBox})
            QVERIFY2(f.find<QCheckBox>(QLatin1String(box))->isChecked(), box);
        for (const char *entry :
             {MainWindowNames::SoundOnEntry, MainWindowNames::TimerOnEntry, MainWindowNames::KeepScoreEntry})
            QVERIFY2(action(f, entry)->isChecked(), entry);
        action(f, MainWindowNames::SaveSetupEntry)->trigger();
        const QByteArray saved = readBytes(f.cwd.filePath(SettingsFiles::ConfigFileName));
        // Save Setup turns the odd numbers into a plain 1. The first four bytes are the sound flag
        // and the two-player flag, the latter still 0.
        QCOMPARE(saved.mid(0, 4), int16Bytes({1, 0}));
        QCOMPARE(saved.mid(14, 2), int16Bytes({1}));  // the timer flag, record 4
        QCOMPARE(saved.mid(16, 2), int16Bytes({1}));  // scores, record 5
    }

    // The timer dialog's names spelled out, as the game opens it: a renamed
    // control fails here even where every other test follows the header.
    void timerDialogControlsHaveTheirNames_data()
    {
        addNamedControlColumns();
        QTest::newRow("dialog") << "TimerSet" << &QDialog::staticMetaObject << "Set time functions";
        QTest::newRow("reset at the phrase") << "Option1" << &QRadioButton::staticMetaObject
                                             << "C&ompleting the phrase";
        QTest::newRow("reset at a right letter") << "Option2" << &QRadioButton::staticMetaObject
                                                 << "&Selecting a correct letter";
        QTest::newRow("reset at any letter") << "Option3" << &QRadioButton::staticMetaObject << "S&electing any letter";
        // The leading blank is part of the text, and 120 is what a first start's zero seconds
        // become.
        QTest::newRow("seconds") << "Label1" << &QLabel::staticMetaObject << " 120 Seconds";
        QTest::newRow("slider") << "Slider1" << &QSlider::staticMetaObject << "Length of time allowed";
        QTest::newRow("ok") << "Command1" << &QPushButton::staticMetaObject << "&OK";
        QTest::newRow("cancel") << "Command2" << &QPushButton::staticMetaObject << "&Cancel";
    }

    void timerDialogControlsHaveTheirNames()
    {
        QFETCH(QString, name);
        QFETCH(ControlKind, kind);
        QFETCH(QString, caption);
        GameFixture f;
        f.start();
        // The controls exist only while the dialog is open, so they are checked from inside the
        // handler.
        f.onModal = [&](QDialog &dialog) { verifyNamedControl(dialog, name, kind, caption); };
        action(f, MainWindowNames::SetupTimerEntry)->trigger();
        // Makes sure the dialog did open; without it the handler's check would be skipped and the
        // test would pass.
        QCOMPARE(f.modals.size(), 1);
    }

    void helpAndAbout()
    {
        GameFixture f;
        f.start();
        action(f, MainWindowNames::HelpIndexEntry)->trigger();
        QCOMPARE(f.help.shows, 1);
        QVERIFY(f.prompts.shown.isEmpty());
        // Help now refuses to start, and the failure has to be told in a single message, where the
        // successful start above told nothing.
        f.help.canStart = false;
        action(f, MainWindowNames::HelpIndexEntry)->trigger();
        QCOMPARE(f.prompts.shown.size(), 1);

        QStringList texts;
        f.onModal = [&](QDialog &dialog) {
            for (QLabel *label : dialog.findChildren<QLabel *>())
                texts << label->text();
            // The window title is added last, which the final check relies on when it reads
            // texts.last().
            texts << dialog.findChild<Panel3D *>()->caption() << dialog.windowTitle();
        };
        action(f, MainWindowNames::AboutEntry)->trigger();
        QCOMPARE(f.modals, QStringList{QStringLiteral("About")});
        QVERIFY(texts.contains(QStringLiteral("Version:")));
        // The version is joined to the text as one literal at compile time, so the test follows
        // the program's version by itself.
        QVERIFY(texts.contains(QStringLiteral(QUIBBETS_VERSION " (32 Bit)")));
        QVERIFY(texts.contains(QStringLiteral("QUIBBETS phrase game")));
        QCOMPARE(texts.last().trimmed(), QString());  // no title text
    }
};

QUIBBETS_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
