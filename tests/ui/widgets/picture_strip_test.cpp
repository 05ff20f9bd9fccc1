/*
 * Feeds pictures from fixture files and packed resources to PictureStrip and checks the picture it
 * holds and the cells it cuts. File pictures take the path readPicture(), then setPicture(), whose
 * result says whether the strip took the picture; packed ones go straight to the constructor.
 * Cells are numbered along the rows, from 0.
 */
#include "ui/media/pcx_image.h"
#include "ui/widgets/packed_image.h"
#include "ui/widgets/picture_strip.h"

#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QFile>
#include <QImage>
#include <QTest>

class PictureStripTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A strip is read by its content, whatever its name says.
    void loadsPcxAndBmp_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("bmp");
        QTest::newRow("16-colour PCX") << "pm_planes_few.pcx" << "few.bmp";
        QTest::newRow("PCX named .BMP") << "PICTURE.BMP" << "few.bmp";
        QTest::newRow("BMP") << "few.bmp" << "few.bmp";
    }

    void loadsPcxAndBmp()
    {
        QFETCH(QString, file);
        QFETCH(QString, bmp);
        TempPlayFolder cwd;
        const QString outside = QStringLiteral("pcx/outside/");
        // The PCX fixture is copied under a .BMP name, so suffix and content disagree.
        if (file == QLatin1String("PICTURE.BMP"))
            QVERIFY(QFile::copy(fixturePath(outside + QStringLiteral("pm_planes_few.pcx")), cwd.filePath(file)));
        else
            QVERIFY(QFile::copy(fixturePath(outside + file), cwd.filePath(file)));

        PictureStrip strip;
        QVERIFY(strip.setPicture(readPicture(cwd.filePath(file))));
        // Both sides are brought to one format, since images of different formats do not compare
        // equal.
        const QImage expected = QImage(fixturePath(outside + bmp)).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(strip.picture().convertToFormat(QImage::Format_RGB32), expected);
        // 47 x 61: whole-pixel cells of 15 x 30.
        QCOMPARE(strip.cellSize(), QSize(15, 30));
        // Cell 5 is row 1, column 2, as 5 = 1 * 3 + 2, so it starts at x = 2 * 15 and y = 1 * 30.
        // The pixels left over at the right (47 - 45 = 2) and at the bottom (61 - 60 = 1) belong
        // to no cell.
        QCOMPARE(strip.cell(5).toImage().convertToFormat(QImage::Format_RGB32), expected.copy(30, 30, 15, 30));
    }

    // The twice-as-fine drawing cuts into cells of the same size on screen.
    void fineStripCellsKeepTheirSizeOnScreen()
    {
        const PictureStrip plain(packedImage(QStringLiteral("pictures/quibbets")));
        const PictureStrip fine(packedImage(QStringLiteral("pictures/quibbets"), 2.0));
        // cellSize() counts image pixels, not logical ones, hence the factor 2; the cells
        // themselves carry the ratio that brings them back to the plain size.
        QCOMPARE(fine.cellSize(), plain.cellSize() * 2);
        for (int k = 0; k < PictureStrip::Rows * PictureStrip::Columns; ++k) {
            const QPixmap cell = fine.cell(k);
            QCOMPARE(cell.devicePixelRatio(), 2.0);
            QCOMPARE(cell.deviceIndependentSize().toSize(), plain.cellSize());
        }
    }

    void unreadableFileKeepsTheStrip_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("truncated PCX") << "pcx/tiny/truncated.pcx";
        QTest::newRow("PCX without its palette") << "pcx/tiny/palette_missing.pcx";
        QTest::newRow("missing file") << "pcx/tiny/no_such_file.pcx";
    }

    void unreadableFileKeepsTheStrip()
    {
        QFETCH(QString, fixture);
        PictureStrip strip;
        QVERIFY(strip.setPicture(readPicture(fixturePath(QStringLiteral("pcx/outside/few.bmp")))));
        // This QImage keeps its own view of the pixels, so a later change in the strip would show
        // in the comparison.
        const QImage before = strip.picture();
        // The refusal has to be reported as well as leave the old picture in place.
        QVERIFY(!strip.setPicture(readPicture(fixturePath(fixture))));
        QCOMPARE(strip.picture(), before);
    }
};

// The cells are QPixmaps, which need a GUI application.
QUIBBETS_TEST_MAIN(PictureStripTest)
#include "picture_strip_test.moc"
