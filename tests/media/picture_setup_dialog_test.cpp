/*
 * Drives the picture dialog and compares the quibbet labels of the main window with cells cut from
 * strips. Most tests copy a strip between making the GameFixture and calling start(), set onModal,
 * then trigger the menu action; the callback does the choosing and clicking inside the dialog, so
 * it must be set before the trigger. One test builds the dialog directly to look at its previews
 * and list. The checks cover the current round, the stored file name and often the next round too,
 * because a new strip reaches missed quibbets only then.
 */
#include "media/picture_setup_dialog.h"
#include "media/picture_setup_dialog_names.h"

#include "media/pcx_image.h"

#include "game_fixture.h"
#include "platform/packed_image.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// QImage comparison fails when the formats differ, so both sides are brought to one format first.
// A null pixmap gives a null image, and two null images compare equal.
QImage imageOf(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

QLabel *quibbet(const GameFixture &f, int k)
{
    return f.find<QLabel>(QStringLiteral("QuibPic%1").arg(k));
}

// A 47 x 61 strip written by netpbm (cells of 15 x 30), under the name given.
void putStrip(const QString &name)
{
    // QFile::copy does not overwrite, so a name that is already taken fails here. QVERIFY returns
    // from this helper alone; the calling test goes on.
    QVERIFY(QFile::copy(fixturePath(QStringLiteral("pcx/outside/pm_planes_few.pcx")), name));
}

// Cuts the expected cells from the same file that the dialog reads.
PictureStrip stripFrom(const QString &name)
{
    PictureStrip strip;
    strip.setPicture(readPicture(name));
    return strip;
}

void selectFile(QDialog &dialog, const QString &name)
{
    auto *list = dialog.findChild<QListWidget *>(PictureSetupNames::PictureFileList);
    const QList<QListWidgetItem *> items = list->findItems(name, Qt::MatchExactly);
    // Returns before first() is called on an empty list when the name is not listed.
    QCOMPARE(items.size(), 1);
    list->setCurrentItem(items.first());
}

// click() runs the directly connected slots before it returns, so the calls in a callback take
// effect in the order written.
void click(QDialog &dialog, const char *name)
{
    dialog.findChild<QPushButton *>(QString::fromLatin1(name))->click();
}

// Lays out a phrase and misses `misses` times.
void playMisses(GameFixture &f, int misses)
{
    f.state.currentPhrase.store(QStringLiteral("ABC"));
    f.window->layOutPhrase();
    for (int i = 0; i < misses; ++i)
        f.window->guessLetter(24 - i);  // X, W, V
    // The count matches only if laying out the phrase has set it back to 0.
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
    // A new layout brings back the missed quibbets as well, so all six can be compared.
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
        putStrip(QStringLiteral("STRIP.PCX"));
        f.start();
        playMisses(f, 3);
        f.onModal = [](QDialog &dialog) {
            selectFile(dialog, QStringLiteral("STRIP.PCX"));
            click(dialog, PictureSetupNames::OkButton);
        };
        // Returns after the callback has closed the dialog, so the checks below see the finished
        // state.
        f.window->findChild<QAction *>(QStringLiteral("ZMCHangePic"))->trigger();
        QCOMPARE(f.modals, QStringList{QStringLiteral("SelPic")});

        const PictureStrip strip = stripFrom(QStringLiteral("STRIP.PCX"));
        // Misses take the quibbets from the lowest number up: after three, 0 to 2 are empty and
        // must stay so, and just 3 to 5 get the new cells.
        for (int k = 0; k < 3; ++k)
            QVERIFY(quibbet(f, k)->pixmap().isNull());
        for (int k = 3; k < 6; ++k)
            QCOMPARE(imageOf(quibbet(f, k)->pixmap()), imageOf(strip.cell(k)));
        QCOMPARE(f.state.settings.pictureFile, QStringLiteral("STRIP.PCX"));

        // The next round takes all six from the new strip.
        f.window->layOutPhrase();
        for (int k = 0; k < 6; ++k)
            QCOMPARE(imageOf(quibbet(f, k)->pixmap()), imageOf(strip.cell(k)));
    }

    void okAtOnceChangesNothingButEmptiesPictureFile()
    {
        GameFixture f;
        putStrip(QStringLiteral("STRIP.PCX"));
        f.start();
        playMisses(f, 2);
        // Set after start(), and no file of this name is put in place: it is a marker that shows
        // whether OK rewrites the setting.
        f.state.settings.pictureFile = QStringLiteral("EARLIER.BMP");
        std::array<QImage, 6> before;
        // Taken after the misses, so the two empty quibbets are part of what must not change.
        for (int k = 0; k < 6; ++k)
            before[size_t(k)] = imageOf(quibbet(f, k)->pixmap());
        f.onModal = [](QDialog &dialog) { click(dialog, PictureSetupNames::OkButton); };
        f.window->findChild<QAction *>(QStringLiteral("ZMCHangePic"))->trigger();
        for (int k = 0; k < 6; ++k)
            QCOMPARE(imageOf(quibbet(f, k)->pixmap()), before[size_t(k)]);
        // With no row selected in the list, OK stores an empty name.
        QVERIFY(f.state.settings.pictureFile.isEmpty());
        checkNextRoundShows(f, builtInStrip());
    }

    void cancelChangesNothing()
    {
        GameFixture f;
        putStrip(QStringLiteral("STRIP.PCX"));
        f.start();
        f.state.settings.pictureFile = QStringLiteral("EARLIER.BMP");
        const QImage before = imageOf(quibbet(f, 0)->pixmap());
        f.onModal = [](QDialog &dialog) {
            selectFile(dialog, QStringLiteral("STRIP.PCX"));
            click(dialog, PictureSetupNames::CancelButton);
        };
        f.window->findChild<QAction *>(QStringLiteral("ZMCHangePic"))->trigger();
        QCOMPARE(imageOf(quibbet(f, 0)->pixmap()), before);
        QCOMPARE(f.state.settings.pictureFile, QStringLiteral("EARLIER.BMP"));
        // Shows that the strip picked before Cancel is not kept for later rounds either.
        checkNextRoundShows(f, builtInStrip());
    }

    void previewsStartAsTheQuibbetsAndListStripsInAnyCase()
    {
        GameFixture f;
        // The content is no picture, which shows that files are listed by the end of their names
        // and not by what they hold. "e.pcx.txt" is left out because .pcx is not its last part.
        for (const char *name : {"a.pcx", "B.BMP", "c.Bmp", "d.png", "e.pcx.txt"})
            writeBytes(QString::fromLatin1(name), "x");
        f.start();
        playMisses(f, 1);
        QuibbetPictures pictures;
        for (int k = 0; k < 6; ++k)
            pictures.shown[size_t(k)] = quibbet(f, k)->pixmap();
        PictureSetupDialog dialog(f.state, f.fakes.services, pictures, f.window.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose Pictures"));
        // One miss has emptied quibbet 0, so its preview starts empty too.
        QVERIFY(dialog.preview(0).isNull());
        QCOMPARE(imageOf(dialog.preview(1)), imageOf(quibbet(f, 1)->pixmap()));
        // Previews are numbered from 0 in their object names but from 1 in the spoken names, so
        // number 4 is "Quibbet 5".
        auto *preview = dialog.findChild<QLabel *>(QString::fromLatin1(PictureSetupNames::PreviewPrefix) + u'4');
        QCOMPARE(preview->size(), QSize(94, 122));
        QVERIFY(preview->hasScaledContents());
        QCOMPARE(preview->accessibleName(), QStringLiteral("Quibbet 5"));
        auto *list = dialog.findChild<QListWidget *>(PictureSetupNames::PictureFileList);
        QCOMPARE(list->accessibleName(), QStringLiteral("Picture files"));
        QStringList listed;
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        // The order ignores case as well: a plain comparison by character code would put "B.BMP"
        // first.
        QCOMPARE(listed, (QStringList{QStringLiteral("a.pcx"), QStringLiteral("B.BMP"), QStringLiteral("c.Bmp")}));
        QVERIFY(list->selectedItems().isEmpty());
    }

    // A file that is no picture leaves the previews, the strip and the choice as they were.
    void unreadableFileKeepsTheDialogAsItWas()
    {
        GameFixture f;
        putStrip(QStringLiteral("GOOD.PCX"));
        QVERIFY(QFile::copy(fixturePath(QStringLiteral("pcx/tiny/truncated.pcx")), QStringLiteral("HALF.PCX")));
        writeBytes(QStringLiteral("NOISE.BMP"), "not a picture at all");
        f.start();
        f.onModal = [](QDialog &dialog) {
            selectFile(dialog, QStringLiteral("GOOD.PCX"));
            selectFile(dialog, QStringLiteral("HALF.PCX"));
            selectFile(dialog, QStringLiteral("NOISE.BMP"));
            click(dialog, PictureSetupNames::OkButton);
        };
        f.window->findChild<QAction *>(QStringLiteral("ZMCHangePic"))->trigger();
        // One prompt for each of the two bad files, and none for GOOD.PCX.
        QCOMPARE(f.prompts.shown.size(), 2);
        QVERIFY(f.prompts.shown.last().text.contains(QStringLiteral("NOISE.BMP")));
        const PictureStrip good = stripFrom(QStringLiteral("GOOD.PCX"));
        QCOMPARE(imageOf(quibbet(f, 5)->pixmap()), imageOf(good.cell(5)));
        // The bad files were picked last, yet OK stores the name of the last strip that could be
        // read.
        QCOMPARE(f.state.settings.pictureFile, QStringLiteral("GOOD.PCX"));
        checkNextRoundShows(f, good);
    }

    void defaultQuibbetsAfterAFile()
    {
        GameFixture f;
        putStrip(QStringLiteral("STRIP.PCX"));
        f.start();
        f.onModal = [](QDialog &dialog) {
            selectFile(dialog, QStringLiteral("STRIP.PCX"));
            // Picked after the file, so the built-in pictures win on the quibbets, although the
            // row in the list stays selected.
            click(dialog, PictureSetupNames::DefaultButton);
            click(dialog, PictureSetupNames::OkButton);
        };
        f.window->findChild<QAction *>(QStringLiteral("ZMCHangePic"))->trigger();
        QCOMPARE(imageOf(quibbet(f, 2)->pixmap()), imageOf(builtInStrip().cell(2)));
        checkNextRoundShows(f, builtInStrip());
        // The name comes from the list's selection alone.
        QCOMPARE(f.state.settings.pictureFile, QStringLiteral("STRIP.PCX"));
    }
};

// Widgets and pixmaps need a full QApplication, so the guiless main will not do here.
QTEST_MAIN(PictureSetupDialogTest)
#include "picture_setup_dialog_test.moc"
