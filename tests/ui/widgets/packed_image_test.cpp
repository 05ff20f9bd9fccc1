/*
 * Compares what packedImage() returns with the PNG resources, pixel by pixel for four pictures,
 * and by size and device pixel ratio for the plain and the fine drawings. Pictures are named by
 * resource path without prefix or suffix, and the ratio argument can be left out for the plain
 * drawing.
 */
#include "ui/widgets/packed_image.h"

#include "quibbets_test.h"

#include <QFile>
#include <QTest>

class PackedImageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void packedPicturesMatchTheirPngs_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"pictures/quibbets", "icons/quibbets", "icons/next_phrase", "icons/exit_game"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void packedPicturesMatchTheirPngs()
    {
        QFETCH(QString, name);
        // Checked first, because a picture taken from the PNG instead would pass the comparison
        // below and hide that the packed one is absent.
        QVERIFY(QFile::exists(QStringLiteral(":/packed/") + name + QStringLiteral(".qimg")));
        // Comparing two QImages takes their format into account, so the PNG is brought to the
        // format the packed picture has to have.
        const QImage png = QImage(QStringLiteral(":/") + name + QStringLiteral(".png"))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(packedImage(name), png);
    }

    // At a device pixel ratio above 1 the fine drawing comes, as big in logical
    // pixels as the plain one; without a fine drawing, the plain one.
    void finePictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("imageRatio");
        QTest::newRow("strip at 1") << QStringLiteral("pictures/quibbets") << 1.0 << QSize(282, 244) << 1.0;
        QTest::newRow("strip at 2") << QStringLiteral("pictures/quibbets") << 2.0 << QSize(564, 488) << 2.0;
        // A ratio between 1 and 2 gets the drawing for 2 unscaled: 564 / 2.0 = 282 logical pixels
        // across, as at 1.
        QTest::newRow("strip at 1.5") << QStringLiteral("pictures/quibbets") << 1.5 << QSize(564, 488) << 2.0;
        for (const char *icon : {"icons/next_phrase", "icons/setup_timer", "icons/change_sounds", "icons/new_pictures",
                                 "icons/edit_lists", "icons/players", "icons/save_setup", "icons/exit_game"}) {
            QTest::addRow("%s at 1", icon) << QString::fromLatin1(icon) << 1.0 << QSize(32, 32) << 1.0;
            QTest::addRow("%s at 2", icon) << QString::fromLatin1(icon) << 2.0 << QSize(64, 64) << 2.0;
        }
        QTest::newRow("no fine drawing") << QStringLiteral("pictures/you_win") << 2.0 << QSize(145, 105) << 1.0;
    }

    void finePictures()
    {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        QFETCH(qreal, imageRatio);
        const QImage image = packedImage(name, ratio);
        QCOMPARE(image.size(), pixels);
        QCOMPARE(image.devicePixelRatio(), imageRatio);
        // In logical pixels both drawings agree: an icon of 64 pixels at ratio 2 is 32 wide, like
        // the plain one.
        QCOMPARE(image.deviceIndependentSize().toSize(), packedImage(name).size());
    }

    void unpackedPictureFallsBackToItsPng()
    {
        const QImage image = packedImage(QStringLiteral("pictures/you_win"));
        QCOMPARE(image.size(), QSize(145, 105));
    }
};

// QImage works without a GUI application, QPixmap does not; a test that needs pixmaps could not
// run under this main.
QUIBBETS_TEST_GUILESS_MAIN(PackedImageTest)
#include "packed_image_test.moc"
