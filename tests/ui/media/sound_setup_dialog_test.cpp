/*
 * Tests the Sound Setup dialog, the sounds it hands back and the records it writes to Sound.CFG.
 * Fixture opens the dialog directly on a set of sounds; one test goes through the main window to
 * see the outcome take effect. The dialog edits a working copy, and soundsToUse() stays empty
 * until OK or Restore Default. The file is a row of 100-byte records, of which the first four
 * belong to the sounds, in the order of options 1 to 4. The later ones must come through
 * unchanged.
 */
#include "ui/media/sound_setup_dialog.h"
#include "ui/media/sound_setup_dialog_names.h"

#include "ui/window/main_window_names.h"
#include "core/game/game.h"
#include "game_fixture.h"
#include "ui/media/elided_path_label.h"
#include "named_controls.h"
#include "ui/widgets/panel3d.h"
#include "core/state/game_state.h"
#include "temp_play_folder.h"
#include "test_services.h"

#include "quibbets_test.h"

#include <QAction>

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The helpers and the class stand in a namespace of their own: the folder's
// files are compiled together, and helpers of the same name elsewhere in the
// folder must not meet these.
namespace sound_setup_dialog_test {

namespace {

// Pads with spaces to 100 bytes and cuts what is longer: "Pop.wav" is 7 characters and 93 spaces.
// Record n starts at byte 100 * (n - 1).
QByteArray record(const QString &text)
{
    return text.toLatin1().leftJustified(100, ' ', true);
}

// Six records, each telling which it is, as a file the game wrote before.
QByteArray sixRecords()
{
    // 600 bytes. Records 5 and 6 lie beyond the four sounds and show whether a write leaves the
    // rest of the file alone.
    QByteArray bytes;
    for (int n = 1; n <= 6; ++n)
        bytes += record(QStringLiteral("old record %1").arg(n));
    return bytes;
}

// A game in a fresh play folder; the dialog opens on `sounds`.
struct Fixture
{
    // The order of the members matters: folder is made from cwd, and game from folder and fakes,
    // and they go away in reverse.
    TempPlayFolder cwd;
    GameFolder folder{cwd.path()};
    TestServices fakes;
    Game game{folder, fakes.sound, fakes.random};
    // Starts with the default sounds; a test changes it before open().
    SoundNames sounds;

    // Copies sounds into the game first, so a later change to them does not reach this dialog. It
    // has no parent, so the returned pointer owns it, and it is neither shown nor run.
    std::unique_ptr<SoundSetupDialog> open()
    {
        game.setSounds(sounds);
        return std::make_unique<SoundSetupDialog>(game, folder.path(), fakes.services, nullptr);
    }
};

// Finds a control by both type and name, and gives null when there is none.
template <typename T>
T *child(const QDialog &dialog, const QString &name)
{
    return dialog.findChild<T *>(name);
}

// Sound n's option and its panel, 1 to 4.
QRadioButton *option(const QDialog &dialog, int n)
{
    return child<QRadioButton>(dialog, QString::fromLatin1(SoundSetupNames::OptionPrefix) + QString::number(n));
}

Panel3D *soundPanel(const QDialog &dialog, int n)
{
    return child<Panel3D>(dialog, QString::fromLatin1(SoundSetupNames::PanelPrefix) + QString::number(n));
}

QString panelText(const QDialog &dialog, int n)
{
    return soundPanel(dialog, n)->caption();
}

// The file the dialog's working copy holds for sound n, as chosen.
QString chosenFile(const SoundSetupDialog &dialog, int n)
{
    // Options count from 1 and AllGameSounds from 0. Sounds 1 to 4 are Pop, Click, Win and Lose.
    return dialog.choice().file(AllGameSounds[size_t(n - 1)]);
}

void click(const QDialog &dialog, const char *name)
{
    child<QPushButton>(dialog, QString::fromLatin1(name))->click();
}

} // namespace

class SoundSetupDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The names the game's controls are found by, spelled out: a renamed
    // control fails here even where every other test follows the header. The
    // panels show the default sounds.
    void controlsHaveTheirNames_data()
    {
        // Adds the columns name, kind and caption, which the test fetches below.
        addNamedControlColumns();
        QTest::newRow("dialog") << "SelFile" << &QDialog::staticMetaObject << "Sound Setup";
        QTest::newRow("upper frame") << "Frame1" << &QFrame::staticMetaObject << "";
        QTest::newRow("drives") << "Drive1" << &QComboBox::staticMetaObject << "Drives";
        QTest::newRow("folders") << "Dir1" << &QListWidget::staticMetaObject << "Directories";
        QTest::newRow("wave files") << "File1" << &QListWidget::staticMetaObject << "Wave files";
        QTest::newRow("lower frame") << "Frame2" << &QFrame::staticMetaObject << "";
        // Caption and default file of each option, in the order of the options; the panels show
        // the files in capitals.
        const char *const sounds[][2] = {{"Quibbet Pop", "POP.WAV"},
                                         {"Letter Click", "CAMCLICK.WAV"},
                                         {"Win Game", "OH-YEAH.WAV"},
                                         {"Lose Game", "UH-OH!.WAV"}};
        for (int n = 1; n <= 4; ++n) {
            // addRow builds the row's name as printf does, giving "option 1", "panel 1" and so on.
            QTest::addRow("option %d", n) << QStringLiteral("Option%1").arg(n) << &QRadioButton::staticMetaObject
                                          << sounds[n - 1][0];
            QTest::addRow("panel %d", n) << QStringLiteral("Panel3D%1").arg(n) << &Panel3D::staticMetaObject
                                         << sounds[n - 1][1];
        }
        QTest::newRow("test") << "Command1" << &QPushButton::staticMetaObject << "&Test";
        QTest::newRow("ok") << "Command5" << &QPushButton::staticMetaObject << "&OK";
        QTest::newRow("cancel") << "Command6" << &QPushButton::staticMetaObject << "&Cancel";
        QTest::newRow("restore default") << "Command7" << &QPushButton::staticMetaObject << "&Restore Default";
    }

    void controlsHaveTheirNames()
    {
        QFETCH(QString, name);
        QFETCH(ControlKind, kind);
        QFETCH(QString, caption);
        Fixture f;
        // A fresh dialog for each row, so no row depends on another.
        auto dialog = f.open();
        verifyNamedControl(*dialog, name, kind, caption);
    }

    void loadShowsTheFourSoundsInCapitals()
    {
        Fixture f;
        f.sounds[GameSound::Win] = QStringLiteral("/tmp/Hooray.wav");
        auto dialog = f.open();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Sound Setup"));
        // Sound 1 is selected from the start; some tests below choose a file without picking an
        // option first.
        QVERIFY(option(*dialog, 1)->isChecked());
        QCOMPARE(panelText(*dialog, 1), QStringLiteral("POP.WAV"));
        QCOMPARE(panelText(*dialog, 3), QStringLiteral("/TMP/HOORAY.WAV"));
        // The capitals are for show only. The choice keeps its spelling, since /TMP/HOORAY.WAV can
        // be another file where case counts.
        QCOMPARE(chosenFile(*dialog, 3), QStringLiteral("/tmp/Hooray.wav"));
        // A screen reader finds each panel by its option's caption, the file as its text.
        const auto *panel = soundPanel(*dialog, 3);
        QCOMPARE(panel->accessibleName(), QStringLiteral("Win Game"));
        QCOMPARE(panel->accessibleDescription(), QStringLiteral("/TMP/HOORAY.WAV"));
        QCOMPARE(child<QListWidget>(*dialog, QString::fromLatin1(SoundSetupNames::WaveFileList))->accessibleName(), QStringLiteral("Wave files"));
    }

    void fileListShowsWaveFilesInAnyCase()
    {
        Fixture f;
        // The folder is made before open(), so that it is in the list of folders from the start.
        QDir(f.cwd.path()).mkdir(QStringLiteral("sounds"));
        // Two names end in .wav in some case. The other two must stay out, wave.wavx because its
        // ending only begins like the right one.
        for (const char *name : {"sounds/POP.WAV", "sounds/click.wav", "sounds/notes.txt", "sounds/wave.wavx"})
            writeBytes(f.cwd.filePath(QString::fromLatin1(name)), "RIFF");
        auto dialog = f.open();
        auto *dirs = child<QListWidget>(*dialog, QString::fromLatin1(SoundSetupNames::FolderList));
        QCOMPARE(dirs->findItems(QStringLiteral("sounds"), Qt::MatchExactly).size(), 1);
        // A relative name is taken from the folder that the dialog shows, here the play folder.
        QVERIFY(dialog->setDirectory(QStringLiteral("sounds")));
        auto *files = child<QListWidget>(*dialog, QString::fromLatin1(SoundSetupNames::WaveFileList));
        QStringList listed;
        for (int i = 0; i < files->count(); ++i)
            listed << files->item(i)->text();
        // Sorted without regard to case; by character code POP.WAV would come first.
        QCOMPARE(listed, (QStringList{QStringLiteral("click.wav"), QStringLiteral("POP.WAV")}));
        // Inside a folder the first entry leads back up.
        QCOMPARE(dirs->item(0)->text(), QStringLiteral(".."));
    }

    void choosingAFileChangesOnlyTheSelectedSound()
    {
        Fixture f;
        QDir(f.cwd.path()).mkdir(QStringLiteral("sounds"));
        writeBytes(f.cwd.filePath(QStringLiteral("sounds/Fanfare.wav")), "RIFF");
        auto dialog = f.open();
        QVERIFY(dialog->setDirectory(QStringLiteral("sounds")));
        // The option comes before the file, as a chosen file goes to the option that is checked at
        // that moment.
        option(*dialog, 3)->setChecked(true);
        auto *files = child<QListWidget>(*dialog, QString::fromLatin1(SoundSetupNames::WaveFileList));
        // Sends the list's own signal in place of a mouse click, which would need the dialog on
        // the screen.
        Q_EMIT files->itemClicked(files->item(0));
        // The choice is stored as a full path, although the list shows just the file's name.
        const QString path = QDir::cleanPath(f.cwd.path()) + QStringLiteral("/sounds/Fanfare.wav");
        QCOMPARE(chosenFile(*dialog, 3), path);
        QCOMPARE(panelText(*dialog, 3), path.toUpper());
        // The other three must still be what the dialog opened with.
        for (int n : {1, 2, 4})
            QCOMPARE(chosenFile(*dialog, n), f.sounds[AllGameSounds[size_t(n - 1)]]);
        // Nothing is in effect before OK.
        QVERIFY(!dialog->soundsToUse());
    }

    void testPlaysTheSelectedSound()
    {
        Fixture f;
        f.sounds[GameSound::Lose] = QStringLiteral("Sad.wav");
        auto dialog = f.open();
        option(*dialog, 4)->setChecked(true);
        click(*dialog, SoundSetupNames::TestButton);
        // The name is played as it was chosen, not in the capitals of the panel, and only once.
        QCOMPARE(f.fakes.sound.played, QStringList{QStringLiteral("Sad.wav")});
    }

    void unreadableDriveKeepsTheLists()
    {
        Fixture f;
        auto dialog = f.open();
        const QString before = dialog->directory();
        // The path does not exist. A refusal must leave the folder as it was, so that the lists
        // never stand for a place that cannot be read.
        QVERIFY(!dialog->setDirectory(f.cwd.filePath(QStringLiteral("no-such-volume"))));
        QCOMPARE(dialog->directory(), before);
        QVERIFY(SoundSetupDialog::driveRoots().contains(QDir::rootPath()));
        QVERIFY(SoundSetupDialog::driveRoots().contains(QDir::homePath()));
    }

    void okWithoutChangeRewritesRecordsOneToFour()
    {
        Fixture f;
        writeBytes(f.cwd.filePath(QStringLiteral("Sound.CFG")), sixRecords());
        // One sound differs from the defaults, so the test can tell the dialog's sounds from a
        // fixed set of defaults.
        f.sounds[GameSound::Click] = QStringLiteral("Tick.wav");
        auto dialog = f.open();
        click(*dialog, SoundSetupNames::OkButton);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // OK writes all four sounds even though nothing was changed, in their own spelling, and
        // the bytes from 400 on stay.
        const QByteArray expected = record(QStringLiteral("Pop.wav")) + record(QStringLiteral("Tick.wav"))
            + record(QStringLiteral("OH-yeah.wav")) + record(QStringLiteral("Uh-oh!.wav"))
            + sixRecords().mid(400);
        QCOMPARE(readBytes(f.cwd.filePath(QStringLiteral("Sound.CFG"))), expected);
        QVERIFY(f.fakes.prompts.shown.isEmpty());
    }

    void okOnAnEmptyFileWritesFourRecords()
    {
        Fixture f;
        auto dialog = f.open();
        click(*dialog, SoundSetupNames::OkButton);
        // There was no Sound.CFG before. Four records of 100 bytes are written and nothing after
        // them.
        QCOMPARE(readBytes(f.cwd.filePath(QStringLiteral("Sound.CFG"))).size(), 400);
    }

    void restoreDefaultThenCancelKeepsTheFile()
    {
        Fixture f;
        writeBytes(f.cwd.filePath(QStringLiteral("Sound.CFG")), sixRecords());
        // All four differ from the defaults, so each one shows whether Restore Default reached it.
        for (GameSound sound : AllGameSounds)
            f.sounds[sound] = QStringLiteral("/old/choice.wav");
        auto dialog = f.open();
        option(*dialog, 2)->setChecked(true);
        click(*dialog, SoundSetupNames::RestoreButton);
        // Restore Default also moves the selection back to sound 1; option 2 was checked before so
        // that this can be seen.
        QVERIFY(option(*dialog, 1)->isChecked());
        QCOMPARE(panelText(*dialog, 4), QStringLiteral("UH-OH!.WAV"));
        click(*dialog, SoundSetupNames::CancelButton);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // The defaults are in effect for this run; the file keeps the old choices.
        QVERIFY(dialog->soundsToUse());
        QCOMPARE((*dialog->soundsToUse())[GameSound::Pop], QStringLiteral("Pop.wav"));
        QCOMPARE((*dialog->soundsToUse())[GameSound::Lose], QStringLiteral("Uh-oh!.wav"));
        // Restore Default alone writes nothing; only OK writes records.
        QCOMPARE(readBytes(f.cwd.filePath(QStringLiteral("Sound.CFG"))), sixRecords());
    }

    void cancelAfterChoosingChangesNothing()
    {
        Fixture f;
        auto dialog = f.open();
        // Goes to sound 1, and is the change that Cancel has to drop.
        dialog->chooseFile(QStringLiteral("Other.wav"));
        click(*dialog, SoundSetupNames::CancelButton);
        QVERIFY(!dialog->soundsToUse());
        QVERIFY(readBytes(f.cwd.filePath(QStringLiteral("Sound.CFG"))).isEmpty());
    }

    // A path the record cannot hold is used for this run, its record left as it was.
    void pathThatDoesNotFitIsKeptForThisRunOnly_data()
    {
        QTest::addColumn<QString>("folder");
        // 60 + 1 + 60 = 121 characters even before the play folder's own path, so no file in there
        // fits a record.
        QTest::newRow("longer than 100 characters") << QString(60, QLatin1Char('d')) + QLatin1Char('/')
                + QString(60, QLatin1Char('e'));
        // Cyrillic letters, which Latin-1 has no codes for, so the path cannot be written although
        // it is short.
        QTest::newRow("not Latin-1") << QStringLiteral("\u0417\u0432\u0443\u043a");
    }

    void pathThatDoesNotFitIsKeptForThisRunOnly()
    {
        QFETCH(QString, folder);
        Fixture f;
        writeBytes(f.cwd.filePath(QStringLiteral("Sound.CFG")), sixRecords());
        QVERIFY(QDir(f.cwd.path()).mkpath(folder));
        auto dialog = f.open();
        QVERIFY(dialog->setDirectory(folder));
        option(*dialog, 2)->setChecked(true);
        dialog->chooseFile(QStringLiteral("Click.wav"));
        // Kept before OK, to compare with what is handed back: the full path, neither cut nor
        // changed.
        const QString chosen = chosenFile(*dialog, 2);
        click(*dialog, SoundSetupNames::OkButton);

        QCOMPARE((*dialog->soundsToUse())[GameSound::Click], chosen);
        const QByteArray bytes = readBytes(f.cwd.filePath(QStringLiteral("Sound.CFG")));
        // Bytes 100 to 199 are record 2, the one for Click. It keeps its old text instead of
        // getting half a path.
        QCOMPARE(bytes.mid(100, 100), record(QStringLiteral("old record 2")));
        QCOMPARE(bytes.left(100), record(QStringLiteral("Pop.wav")));
        // The sounds after the one that does not fit are still written, each in its own place.
        QCOMPARE(bytes.mid(200, 200), record(QStringLiteral("OH-yeah.wav")) + record(QStringLiteral("Uh-oh!.wav")));
        QCOMPARE(bytes.mid(400), sixRecords().mid(400));
        QCOMPARE(f.fakes.prompts.shown.size(), 1);
        // The message names the sound by its option's caption, so the player knows which one will
        // not last.
        QVERIFY(f.fakes.prompts.shown.first().text.contains(QStringLiteral("Letter Click")));
    }

    void failedStoreIsToldAndTheChoiceHolds()
    {
        Fixture f;
        // A folder in the file's place: it cannot be written.
        QVERIFY(QDir(f.cwd.path()).mkdir(QStringLiteral("Sound.CFG")));
        auto dialog = f.open();
        // Option 3 is Win, which is checked below.
        option(*dialog, 3)->setChecked(true);
        dialog->chooseFile(QStringLiteral("Hooray.wav"));
        click(*dialog, SoundSetupNames::OkButton);
        QCOMPARE(f.fakes.prompts.shown.size(), 1);
        QVERIFY(f.fakes.prompts.shown.first().text.startsWith(QStringLiteral("The game could not write Sound.CFG.")));
        // The failed write does not take the choice back: the sound is used for this run, and the
        // dialog still closes as accepted.
        QCOMPARE((*dialog->soundsToUse())[GameSound::Win], QDir(dialog->directory()).filePath(QStringLiteral("Hooray.wav")));
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    // The dialog changes no sound while it is open; the main window puts its
    // outcome into effect: OK's files, the defaults after Restore Default even
    // when cancelled, nothing after a plain Cancel.
    void theMainWindowPutsTheOutcomeIntoEffect_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("chooseWin");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("pop");
        QTest::addColumn<QString>("win");
        const QString old = QStringLiteral("/old/choice.wav");
        // A bare name stands in the table because the play folder is known only once the test
        // runs; the test puts the folder in front.
        const QString chosen = QStringLiteral("Hooray.wav");  // in the play folder
        QTest::newRow("OK") << false << true << SoundSetupNames::OkButton << old << chosen;
        QTest::newRow("Cancel") << false << true << SoundSetupNames::CancelButton << old << old;
        // The one row where Cancel does not bring back the old sounds: both get their defaults.
        QTest::newRow("Restore Default, Cancel") << true << false << SoundSetupNames::CancelButton << "Pop.wav" << "OH-yeah.wav";
        // Pop keeps the restored default, while Win takes the file chosen after it.
        QTest::newRow("Restore Default, choose, OK") << true << true << SoundSetupNames::OkButton << "Pop.wav" << chosen;
    }

    void theMainWindowPutsTheOutcomeIntoEffect()
    {
        QFETCH(bool, restore);
        QFETCH(bool, chooseWin);
        QFETCH(QString, button);
        QFETCH(QString, pop);
        QFETCH(QString, win);
        GameFixture f;
        writeBytes(f.cwd.filePath(QStringLiteral("Hooray.wav")), "RIFF");
        f.start();
        const QString old = QStringLiteral("/old/choice.wav");
        // Set after start(), so that loading the setup cannot replace them.
        for (GameSound sound : AllGameSounds)
            f.settings.sounds[sound] = old;
        bool changedWhileOpen = false;
        f.onModal = [&](QDialog &dialog) {
            auto &setup = static_cast<SoundSetupDialog &>(dialog);
            if (restore)
                click(setup, SoundSetupNames::RestoreButton);
            if (chooseWin) {
                option(setup, 3)->setChecked(true);
                setup.chooseFile(QStringLiteral("Hooray.wav"));
            }
            // Pop is the sound to look at, since Restore Default would change it. This is read
            // before the last click, while the dialog is still open.
            changedWhileOpen = f.settings.sounds[GameSound::Pop] != old;
            // The table holds the button's name as a QString and click() wants a char pointer; the
            // converted text lives until the call is over.
            click(setup, qPrintable(button));
        };
        f.find<QAction>(QString::fromLatin1(MainWindowNames::ChangeSoundsEntry))->trigger();
        QCOMPARE(f.modals, QStringList{SoundSetupNames::Dialog});
        QVERIFY(!changedWhileOpen);
        const QString folder = QDir::cleanPath(f.cwd.path());
        // Makes the full path that the dialog is to hand over, as it looks the name up in the play
        // folder.
        if (win == QStringLiteral("Hooray.wav"))
            win = folder + QStringLiteral("/Hooray.wav");
        QCOMPARE(f.settings.sounds[GameSound::Pop], pop);
        QCOMPARE(f.settings.sounds[GameSound::Win], win);
    }

    // The folder the lists show stands above them, cut in the middle when it
    // is too long, the whole of it in the tooltip.
    void showsTheFolderItLists()
    {
        Fixture f;
        // 40 + 1 + 40 + 7 = 88 characters below the play folder, more than the label has room for.
        const QString deep = QString(40, u'a') + QStringLiteral("/") + QString(40, u'b') + QStringLiteral("/sounds");
        QVERIFY(QDir(f.cwd.path()).mkpath(deep));
        auto dialog = f.open();
        // The dialog has to be shown: the label's width, and so the cut, comes from the layout.
        dialog->show();
        auto *path = child<ElidedPathLabel>(*dialog, QString::fromLatin1(SoundSetupNames::FolderPath));
        QVERIFY(path);
        QCOMPARE(path->path(), QDir::toNativeSeparators(QDir::cleanPath(f.cwd.path())));
        QVERIFY(dialog->setDirectory(deep));
        const QString whole = QDir::toNativeSeparators(dialog->directory());
        QVERIFY(whole.endsWith(QStringLiteral("/sounds")));
        QCOMPARE(path->toolTip(), whole);
        QCOMPARE(path->accessibleDescription(), whole);
        // Too long for the column: the start and the folder's own name stay.
        QVERIFY(path->text() != whole);
        // The cut is marked by one ellipsis character, not by three dots.
        QVERIFY(path->text().contains(QChar(0x2026)));
        QVERIFY(path->text().startsWith(whole.left(2)));
        QVERIFY(path->text().endsWith(QStringLiteral("sounds")));
        // The cut text must truly fit: its width in the label's font is measured against the room
        // inside the label.
        QVERIFY(path->fontMetrics().horizontalAdvance(path->text()) <= path->contentsRect().width());
        QVERIFY(path->isVisible());
    }

    // A sound's path too long for its panel is cut (in the middle, so that
    // both where it lies and the file's own name show); the whole of it on
    // hover and to a screen reader.
    void longSoundPathIsCutInTheMiddle()
    {
        Fixture f;
        const QString longPath = QStringLiteral("/home/") + QString(60, u'x') + QStringLiteral("/Fanfare.wav");
        f.sounds[GameSound::Win] = longPath;
        auto dialog = f.open();
        dialog->show();
        // Whether the caption is cut depends on the panel's real width, so the test waits until
        // the window is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const auto *panel = soundPanel(*dialog, 3);
        const QString whole = longPath.toUpper();
        // caption() gives the whole text, even when only a part of it is drawn; isCaptionElided()
        // tells of the cut.
        QCOMPARE(panel->caption(), whole);
        QVERIFY(panel->isCaptionElided());
        QCOMPARE(panel->toolTip(), whole);
        QCOMPARE(panel->accessibleDescription(), whole);
        // A short path shows whole and still reads whole.
        const auto *pop = soundPanel(*dialog, 1);
        QVERIFY(!pop->isCaptionElided());
        QCOMPARE(pop->accessibleDescription(), QStringLiteral("POP.WAV"));
    }

    void pathOfExactly100CharactersIsStored()
    {
        Fixture f;
        auto dialog = f.open();
        // A slash and 99 letters are exactly 100 characters, the longest path that a record can
        // hold.
        const QString path = QLatin1Char('/') + QString(99, QLatin1Char('p'));
        QVERIFY(QDir(f.cwd.path()).mkpath(f.cwd.path()));
        // The label is set as a chosen file would set it.
        QVERIFY(dialog->setDirectory(QDir::rootPath()));
        // In the root folder the path is just a slash and the name. No such file has to exist, as
        // the choice is taken by name.
        dialog->chooseFile(QString(99, QLatin1Char('p')));
        QCOMPARE(chosenFile(*dialog, 1), path);
        click(*dialog, SoundSetupNames::OkButton);
        // The path fills the record to its last byte, with no space after it, and there is no
        // message about a path that does not fit.
        QCOMPARE(readBytes(f.cwd.filePath(QStringLiteral("Sound.CFG"))).left(100), path.toLatin1());
        QVERIFY(f.fakes.prompts.shown.isEmpty());
    }
};

QUIBBETS_TEST_MAIN(SoundSetupDialogTest)
} // namespace sound_setup_dialog_test
#include "sound_setup_dialog_test.moc"
