/*
 * Reads small PCX fixtures through readPcxImage and checks the format, size and chosen pixels of
 * the QImage for opaque, alpha and palette pictures. Further tests check that the image owns its
 * pixels and that unreadable input gives a null image. The tests share no state, so they can run
 * in any order.
 */
#include "media/pcx_image.h"

#include "temp_cwd.h"

#include <QImage>
#include <QTest>

class PcxImageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opaquePictureIsRgb32()
    {
        const QImage image = readPcxImage(fixturePath(QStringLiteral("pcx/tiny/rgb_3x2.pcx")));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(3, 2));
        QCOMPARE(image.pixel(2, 0), 0xFF0000FFu);
        QCOMPARE(image.pixel(1, 1), 0xFFC8C9CAu);
    }

    void alphaPlaneKeepsItsAlpha()
    {
        const QImage image = readPcxImage(fixturePath(QStringLiteral("pcx/tiny/rgba_2x1.pcx")));
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        // The value reads as alpha 0x80, red 10, green 20, blue 30. Format_ARGB32 is not
        // premultiplied, so the colours come back unscaled.
        QCOMPARE(image.pixel(0, 0), 0x800A141Eu);
    }

    void palettePictureIsIndexed()
    {
        const QImage image = readPcxImage(fixturePath(QStringLiteral("pcx/tiny/ega_5x2.pcx")));
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QCOMPARE(image.colorCount(), 16);
        // For an indexed image pixel() returns the colour from the table, not the index, so this
        // checks both together.
        QCOMPARE(image.pixel(4, 0), 0xFFFF0078u);
        QCOMPARE(image.pixel(2, 1), 0xFFCC3360u);
    }

    // The image owns the decoded pixels: they outlive the call and survive a copy being changed.
    void imageOutlivesTheDecoder()
    {
        QImage image = readPcxImage(fixturePath(QStringLiteral("pcx/tiny/rgb_3x2.pcx")));
        QImage copy = image;
        // QImage shares its data until one side is changed; setPixel makes the copy detach first.
        copy.setPixel(0, 0, 0xFF123456);
        QCOMPARE(image.pixel(0, 0), 0xFFFF0000u);
        QCOMPARE(copy.pixel(0, 0), 0xFF123456u);
    }

    void unreadableGivesNullImage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << "pcx/tiny/no_such_file.pcx";
        QTest::newRow("truncated") << "pcx/tiny/truncated.pcx";
        QTest::newRow("absurd size") << "pcx/tiny/absurd_size.pcx";
    }

    void unreadableGivesNullImage()
    {
        QFETCH(QString, file);
        QVERIFY(readPcxImage(fixturePath(file)).isNull());
    }
};

QTEST_GUILESS_MAIN(PcxImageTest)
#include "pcx_image_test.moc"
