/*
 * Plays through the Choose Pictures dialog and checks what it leaves behind. In most tests
 * f.onModal is given a function that acts as the player; it must be set before the menu entry is
 * triggered, and the checks come after trigger() returns. They look at three things: the pictures
 * on the standing quibbets, the name in settings.pictureFile, and the strip that the next round
 * uses. Expected pictures are cut by PictureStrip itself, so the tests show which strip is in use,
 * not whether its cells are cut rightly.
 */
#include "ui/media/picture_setup_dialog.h"
#include "ui/media/picture_setup_dialog_names.h"

#include "ui/media/pcx_image.h"

#include "ui/window/main_window_names.h"
#include "ui/window/board_view_names.h"
#include "game_fixture.h"
#include "ui/widgets/packed_image.h"

#include "quibbets_test.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Brings both sides of a comparison to one format, so that equal colours compare equal. A popped
// quibbet's null pixmap gives a null image, and two null images are equal, which lets the loops
// below include popped quibbets.
QImage imageOf(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The main window's quibbet k, 0 to 5.
QString quibbetName(int k)
{
    return QString::fromLatin1(BoardViewNames::QuibbetPrefix) + QString::number(k);
}

QLabel *quibbet(const GameFixture &f, int k)
{
    return f.find<QLabel>(quibbetName(k));
}

// A 47 x 61 strip written by netpbm (cells of 15 x 30), at the path given.
void putStrip(const QString &path)
{
    // QFile::copy does not overwrite, so the path must be free. A failed check in a helper marks
    // the test as failed but returns only from the helper.
    QVERIFY(QFile::copy(fixturePath(QStringLiteral("pcx/outside/pm_planes_few.pcx")), path));
}

// The name must be a full path, or one that holds from the working folder.
PictureStrip stripFrom(const QString &name)
{
    PictureStrip strip;
    strip.setPicture(readPicture(name));
    return strip;
}

// Makes the file current from code, without the mouse and without showing the dialog; clickFile
// takes the player's way.
void selectFile(QDialog &dialog, const QString &name)
{
    auto *list = dialog.findChild<QListWidget *>(PictureSetupNames::PictureFileList);
    const QList<QListWidgetItem *> items = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    list->setCurrentItem(items.first());
}

QListWidget *fileList(QDialog &dialog)
{
    return dialog.findChild<QListWidget *>(PictureSetupNames::PictureFileList);
}

// A click on a file of the list as the player makes it, with the mouse.
void clickFile(QDialog &dialog, const QString &name)
{
    // The list must be laid out before visualItemRect gives a place that can be clicked.
    dialog.show();
    QListWidget *list = fileList(dialog);
    const QList<QListWidgetItem *> items = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    // The items are drawn on the viewport, and the rectangle is in its coordinates, so the click
    // goes there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
}

// The focus comes to the file list, as when the dialog opens or a message
// box over it closes.
void focusFileList(QDialog &dialog)
{
    // The events are made by hand, so the test does not depend on the window system giving the
    // focus. FocusOut goes first, so that FocusIn comes as a real return; sendEvent handles each
    // before it goes on.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(fileList(dialog), &out);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(fileList(dialog), &in);
}

QStringList selectedFiles(QDialog &dialog)
{
    QStringList names;
    for (const QListWidgetItem *item : fileList(dialog)->selectedItems())
        names << item->text();
    return names;
}

// click() on a button works without the dialog being shown, but does nothing if the button is
// disabled.
void click(QDialog &dialog, const char *name)
{
    dialog.findChild<QPushButton *>(QString::fromLatin1(name))->click();
}

// Lays out a phrase and misses `misses` times.
void playMisses(GameFixture &f, int misses)
{
    // Letters count from 1 for A, so 24 is X. The phrase has none of X, W and V, which makes each
    // of these guesses a miss.
    f.state.currentPhrase.store(QStringLiteral("ABC"));
    f.window->layOutPhrase();
    for (int i = 0; i < misses; ++i)
        f.window->guessLetter(24 - i);  // X, W, V
    // Later checks take quibbets 0 to misses - 1 as popped, so the count has to be right before a
    // test goes on.
    QCOMPARE(f.state.missCount, misses);
}

// The game's own strip.
PictureStrip builtInStrip()
{
    return PictureStrip(packedImage(QStringLiteral("pictures/quibbets")));
}

// Lays out a new phrase and checks that all six quibbets stand with the cells of `strip`.
void checkNextRoundShows(GameFixture &f, const PictureStrip &strip)
{
    // A new round brings back popped quibbets too, so all six must have a picture again, quibbet k
    // from cell k.
    f.state.currentPhrase.store(QStringLiteral("NEXT"));
    f.window->layOutPhrase();
    for (int k = 0; k < 6; ++k)
        QCOMPARE(imageOf(quibbet(f, k)->pixmap()), imageOf(strip.cell(k)));
}

} // namespace

class PictureSetupDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void okAfterThreeMissesChangesTheStandingQuibbets()
    {
        GameFixture f;
        putStrip(f.cwd.filePath(QStringLiteral("STRIP.PCX")));
        f.start();
        playMisses(f, 3);
        // Runs while the dialog is open, in the place of the player.
        f.onModal = [](QDialog &dialog) {
            selectFile(dialog, QStringLiteral("STRIP.PCX"));
            click(dialog, PictureSetupNames::OkButton);
        };
        f.window->findChild<QAction *>(MainWindowNames::ChangePicturesEntry)->trigger();
        // One dialog was opened, and it was this one.
        QCOMPARE(f.modals, QStringList{PictureSetupNames::Dialog});

        const PictureStrip strip = stripFrom(f.cwd.filePath(QStringLiteral("STRIP.PCX")));
        // Quibbets 0, 1 and 2 were popped by the three misses. A new strip must not bring them
        // back in the middle of a round; 3, 4 and 5 change at once.
        for (int k = 0; k < 3; ++k)
            QVERIFY(quibbet(f, k)->pixmap().isNull());
        for (int k = 3; k < 6; ++k)
            QCOMPARE(imageOf(quibbet(f, k)->pixmap()), imageOf(strip.cell(k)));
        // The bare name is stored, without the folder.
        QCOMPARE(f.state.settings.pictureFile, QStringLiteral("STRIP.PCX"));

        // The next round takes all six from the new strip.
        f.window->layOutPhrase();
        for (int k = 0; k < 6; ++k)
            QCOMPARE(imageOf(quibbet(f, k)->pixmap()), imageOf(strip.cell(k)));
    }

    void okAtOnceChangesNothingButEmptiesPictureFile()
    {
        GameFixture f;
        putStrip(f.cwd.filePath(QStringLiteral("STRIP.PCX")));
        f.start();
        playMisses(f, 2);
        // Set after start(), so no strip was loaded from it: the built-in one is still in use. OK
        // with nothing selected must clear the name.
        f.state.settings.pictureFile = QStringLiteral("EARLIER.BMP");
        // Two of these images are null, for the quibbets popped by the two misses.
        std::array<QImage, 6> before;
        for (int k = 0; k < 6; ++k)
            before[size_t(k)] = imageOf(quibbet(f, k)->pixmap());
        f.onModal = [](QDialog &dialog) { click(dialog, PictureSetupNames::OkButton); };
        f.window->findChild<QAction *>(MainWindowNames::ChangePicturesEntry)->trigger();
        for (int k = 0; k < 6; ++k)
            QCOMPARE(imageOf(quibbet(f, k)->pixmap()), before[size_t(k)]);
        QVERIFY(f.state.settings.pictureFile.isEmpty());
        checkNextRoundShows(f, builtInStrip());
    }

    void cancelChangesNothing()
    {
        GameFixture f;
        putStrip(f.cwd.filePath(QStringLiteral("STRIP.PCX")));
        f.start();
        // Gives the setting a value that Cancel could lose, either to STRIP.PCX or to an empty
        // name.
        f.state.settings.pictureFile = QStringLiteral("EARLIER.BMP");
        const QImage before = imageOf(quibbet(f, 0)->pixmap());
        f.onModal = [](QDialog &dialog) {
            selectFile(dialog, QStringLiteral("STRIP.PCX"));
            click(dialog, PictureSetupNames::CancelButton);
        };
        f.window->findChild<QAction *>(MainWindowNames::ChangePicturesEntry)->trigger();
        QCOMPARE(imageOf(quibbet(f, 0)->pixmap()), before);
        QCOMPARE(f.state.settings.pictureFile, QStringLiteral("EARLIER.BMP"));
        // The strip was selected in the dialog before Cancel, so this shows that the selection did
        // not reach the game.
        checkNextRoundShows(f, builtInStrip());
    }

    void previewsStartAsTheQuibbetsAndListStripsInAnyCase()
    {
        GameFixture f;
        // The files hold one byte and no picture, so the list goes by the ending alone: d.png and
        // e.pcx.txt must stay out.
        for (const char *name : {"a.pcx", "B.BMP", "c.Bmp", "d.png", "e.pcx.txt"})
            writeBytes(f.cwd.filePath(QString::fromLatin1(name)), "x");
        f.start();
        playMisses(f, 1);
        // The dialog is built directly here, so the test passes on the pictures now shown, with
        // the null one of the popped quibbet.
        QuibbetPictures pictures;
        for (int k = 0; k < 6; ++k)
            pictures.shown[size_t(k)] = quibbet(f, k)->pixmap();
        PictureSetupDialog dialog(pictures, f.state.missCount, f.folder, f.fakes.services, f.window.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose Pictures"));
        // One miss has popped quibbet 0, and its preview is empty as well.
        QVERIFY(dialog.preview(0).isNull());
        QCOMPARE(imageOf(dialog.preview(1)), imageOf(quibbet(f, 1)->pixmap()));
        // The control's name counts from 0 and the accessible name from 1, so preview 4 is read
        // out as Quibbet 5.
        auto *preview = dialog.findChild<QLabel *>(QString::fromLatin1(PictureSetupNames::PreviewPrefix) + u'4');
        QCOMPARE(preview->size(), QSize(94, 122));
        // The pixmap is stretched to the label, so the preview does not depend on the size of a
        // cell.
        QVERIFY(preview->hasScaledContents());
        QCOMPARE(preview->accessibleName(), QStringLiteral("Quibbet 5"));
        auto *list = dialog.findChild<QListWidget *>(PictureSetupNames::PictureFileList);
        QCOMPARE(list->accessibleName(), QStringLiteral("Picture files"));
        QStringList listed;
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        // Sorted without regard to case; by character code B.BMP would come before a.pcx.
        QCOMPARE(listed, (QStringList{QStringLiteral("a.pcx"), QStringLiteral("B.BMP"), QStringLiteral("c.Bmp")}));
        QVERIFY(list->selectedItems().isEmpty());
    }

    // A file that is no picture leaves the previews, the strip and the choice as they were.
    void unreadableFileKeepsTheDialogAsItWas()
    {
        GameFixture f;
        putStrip(f.cwd.filePath(QStringLiteral("GOOD.PCX")));
        // One file begins as a PCX and breaks off, the other is no picture from its first byte;
        // both must be refused alike.
        QVERIFY(QFile::copy(fixturePath(QStringLiteral("pcx/tiny/truncated.pcx")), f.cwd.filePath(QStringLiteral("HALF.PCX"))));
        writeBytes(f.cwd.filePath(QStringLiteral("NOISE.BMP")), "not a picture at all");
        f.start();
        // The good strip is chosen first, so that the two failures have something to fall back to.
        f.onModal = [](QDialog &dialog) {
            selectFile(dialog, QStringLiteral("GOOD.PCX"));
            selectFile(dialog, QStringLiteral("HALF.PCX"));
            selectFile(dialog, QStringLiteral("NOISE.BMP"));
            click(dialog, PictureSetupNames::OkButton);
        };
        f.window->findChild<QAction *>(MainWindowNames::ChangePicturesEntry)->trigger();
        // One message for each unreadable file, and none for the good one.
        QCOMPARE(f.prompts.shown.size(), 2);
        QVERIFY(f.prompts.shown.last().text.contains(QStringLiteral("NOISE.BMP")));
        const PictureStrip good = stripFrom(f.cwd.filePath(QStringLiteral("GOOD.PCX")));
        QCOMPARE(imageOf(quibbet(f, 5)->pixmap()), imageOf(good.cell(5)));
        // The name must go with the strip in use, not with the file tried last.
        QCOMPARE(f.state.settings.pictureFile, QStringLiteral("GOOD.PCX"));
        checkNextRoundShows(f, good);
    }

    void defaultQuibbetsAfterAFile()
    {
        GameFixture f;
        putStrip(f.cwd.filePath(QStringLiteral("STRIP.PCX")));
        f.start();
        // A strip is chosen first, so the default button has something to undo before OK.
        f.onModal = [](QDialog &dialog) {
            selectFile(dialog, QStringLiteral("STRIP.PCX"));
            click(dialog, PictureSetupNames::DefaultButton);
            click(dialog, PictureSetupNames::OkButton);
        };
        f.window->findChild<QAction *>(MainWindowNames::ChangePicturesEntry)->trigger();
        QCOMPARE(imageOf(quibbet(f, 2)->pixmap()), imageOf(builtInStrip().cell(2)));
        checkNextRoundShows(f, builtInStrip());
        // The name comes from the list's selection, which the built-in strip
        // takes away: PictureFile names no file, as the quibbets show none.
        QVERIFY(f.state.settings.pictureFile.isEmpty());
    }

    // Nothing is loaded until the player chooses a file: the focus coming to
    // the list selects nothing, and OK at once changes no quibbet.
    void openingLoadsNothing_data()
    {
        QTest::addColumn<QByteArray>("firstFile");
        // These are PCX bytes under the name A.BMP; the test puts them first in the list, where a
        // selection made by the focus alone would fall.
        QTest::newRow("first file a picture") << readBytes(fixturePath(QStringLiteral("pcx/outside/pm_planes_few.pcx")));
        QTest::newRow("first file no picture") << QByteArray("just some words");
    }

    void openingLoadsNothing()
    {
        QFETCH(QByteArray, firstFile);
        GameFixture f;
        writeBytes(f.cwd.filePath(QStringLiteral("A.BMP")), firstFile);
        putStrip(f.cwd.filePath(QStringLiteral("B.PCX")));
        f.start();
        playMisses(f, 2);
        std::array<QImage, 6> before;
        for (int k = 0; k < 6; ++k)
            before[size_t(k)] = imageOf(quibbet(f, k)->pixmap());
        bool previewsAsQuibbets = true;
        // Starts with an entry, so the check for an empty list also fails if the function below
        // never runs.
        QStringList selected{QStringLiteral("not looked at")};
        // Results are gathered in outer variables and checked after trigger(): a failed QVERIFY in
        // here would return only from this function.
        f.onModal = [&](QDialog &dialog) {
            dialog.show();
            focusFileList(dialog);
            // The menu entry triggered below opens this type of dialog, which is what makes the
            // cast valid.
            auto &setup = static_cast<PictureSetupDialog &>(dialog);
            for (int k = 0; k < 6; ++k)
                previewsAsQuibbets = previewsAsQuibbets && imageOf(setup.preview(k)) == before[size_t(k)];
            selected = selectedFiles(dialog);
            click(dialog, PictureSetupNames::OkButton);
        };
        f.window->findChild<QAction *>(MainWindowNames::ChangePicturesEntry)->trigger();
        QVERIFY(f.prompts.shown.isEmpty());
        // The focus alone must select nothing; otherwise OK would take A.BMP as the player's
        // choice.
        QVERIFY(selected.isEmpty());
        QVERIFY(previewsAsQuibbets);
        QVERIFY(quibbet(f, 0)->pixmap().isNull());  // popped quibbets stay empty
        for (int k = 0; k < 6; ++k)
            QCOMPARE(imageOf(quibbet(f, k)->pixmap()), before[size_t(k)]);
        QVERIFY(f.state.settings.pictureFile.isEmpty());
        checkNextRoundShows(f, builtInStrip());
    }

    // A file that is no picture, chosen with the mouse, is told once, also
    // when the focus comes back to the list, and never becomes PictureFile.
    void unreadableFileIsToldOnceAndNeverStored_data()
    {
        QTest::addColumn<bool>("goodFirst");
        QTest::newRow("nothing chosen before") << false;
        QTest::newRow("a good strip chosen before") << true;
    }

    void unreadableFileIsToldOnceAndNeverStored()
    {
        QFETCH(bool, goodFirst);
        GameFixture f;
        writeBytes(f.cwd.filePath(QStringLiteral("NOTPIC.BMP")), "not a picture at all");
        putStrip(f.cwd.filePath(QStringLiteral("STRIP.PCX")));
        f.start();
        QStringList selectedAfter;
        f.onModal = [&](QDialog &dialog) {
            dialog.show();
            // As on opening: the list has the focus before the first click.
            focusFileList(dialog);
            if (goodFirst)
                clickFile(dialog, QStringLiteral("STRIP.PCX"));
            clickFile(dialog, QStringLiteral("NOTPIC.BMP"));
            // The focus comes back twice, as it does after a message box closes. If that loaded
            // the file again, there would be more than one message.
            focusFileList(dialog);
            focusFileList(dialog);
            selectedAfter = selectedFiles(dialog);
            click(dialog, PictureSetupNames::OkButton);
        };
        f.window->findChild<QAction *>(MainWindowNames::ChangePicturesEntry)->trigger();
        QCOMPARE(f.prompts.shown.size(), 1);
        QVERIFY(f.prompts.shown.first().text.startsWith(QStringLiteral("\"NOTPIC.BMP\" cannot be read as a picture.")));
        // The name expected afterwards: the good strip if one was chosen before, else none.
        // Selection, setting and next round are all measured by it.
        const QString shown = goodFirst ? QStringLiteral("STRIP.PCX") : QString();
        QCOMPARE(selectedAfter, shown.isEmpty() ? QStringList() : QStringList{shown});
        QCOMPARE(f.state.settings.pictureFile, shown);
        checkNextRoundShows(f, goodFirst ? stripFrom(f.cwd.filePath(QStringLiteral("STRIP.PCX"))) : builtInStrip());
    }

    // After the built-in strip, a click on the file chosen before loads it again.
    void sameFileAgainAfterDefaultQuibbets()
    {
        GameFixture f;
        putStrip(f.cwd.filePath(QStringLiteral("STRIP.PCX")));
        f.start();
        const PictureStrip strip = stripFrom(f.cwd.filePath(QStringLiteral("STRIP.PCX")));
        bool builtInShown = false;
        f.onModal = [&](QDialog &dialog) {
            auto &setup = static_cast<PictureSetupDialog &>(dialog);
            clickFile(dialog, QStringLiteral("STRIP.PCX"));
            click(dialog, PictureSetupNames::DefaultButton);
            // Looked at between the two clicks, since OK comes after the second and the built-in
            // strip would no longer be seen.
            builtInShown = imageOf(setup.preview(1)) == imageOf(builtInStrip().cell(1)) && selectedFiles(dialog).isEmpty();
            // The same row as before, so a reaction to a change of file alone might not be enough:
            // the click itself has to load it.
            clickFile(dialog, QStringLiteral("STRIP.PCX"));
            click(dialog, PictureSetupNames::OkButton);
        };
        f.window->findChild<QAction *>(MainWindowNames::ChangePicturesEntry)->trigger();
        QVERIFY(builtInShown);
        QCOMPARE(imageOf(quibbet(f, 1)->pixmap()), imageOf(strip.cell(1)));
        QCOMPARE(f.state.settings.pictureFile, QStringLiteral("STRIP.PCX"));
        checkNextRoundShows(f, strip);
    }

    // A strip chosen, kept by Save Setup, is what the next start shows, also
    // when the game was started from another working folder.
    void theNextStartShowsWhatWasChosen()
    {
        GameFixture f;
        putStrip(f.cwd.filePath(QStringLiteral("STRIP.PCX")));
        f.start();
        f.onModal = [](QDialog &dialog) {
            clickFile(dialog, QStringLiteral("STRIP.PCX"));
            click(dialog, PictureSetupNames::OkButton);
        };
        f.window->findChild<QAction *>(MainWindowNames::ChangePicturesEntry)->trigger();
        // OK changes the running game; Save Setup is what makes the choice last until the next
        // start.
        f.window->findChild<QAction *>(MainWindowNames::SaveSetupEntry)->trigger();
        QVERIFY(f.prompts.shown.isEmpty());

        // The next start finds it in the play folder, which is not the working folder.
        Game next(f.folder, f.fakes.sound, f.fakes.random);
        // A second game and window on the same folder, with nothing carried over from the first
        // but the files and the fakes.
        MainWindow window(next, f.fakes.services);
        // Here the saved setup is read, so the quibbets can be checked only after it.
        window.load();
        const PictureStrip strip = stripFrom(f.cwd.filePath(QStringLiteral("STRIP.PCX")));
        // The labels are looked up in the new window; quibbet() would find those of the first one.
        for (int k = 0; k < 6; ++k)
            QCOMPARE(imageOf(window.findChild<QLabel *>(quibbetName(k))->pixmap()),
                     imageOf(strip.cell(k)));
    }
};

QUIBBETS_TEST_MAIN(PictureSetupDialogTest)
#include "picture_setup_dialog_test.moc"
