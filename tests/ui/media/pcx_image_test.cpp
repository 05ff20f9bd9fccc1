/*
 * Checks how a decoded PCX file becomes a QImage, and which files are turned away before that. The
 * format follows the kind of picture: RGB32 without alpha, ARGB32 with it, Indexed8 for a palette.
 * Files that cannot be read give a null image, and readPicture can also tell why through a
 * FileResult.
 */
#include "ui/media/pcx_image.h"

#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTest>

#include <sys/stat.h>

class PcxImageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opaquePictureIsRgb32()
    {
        const QImage image = readPcxImage(fixturePath(QStringLiteral("pcx/tiny/rgb_3x2.pcx")));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(3, 2));
        // x comes first: the last pixel of the top line, blue.
        QCOMPARE(image.pixel(2, 0), 0xFF0000FFu);
        QCOMPARE(image.pixel(1, 1), 0xFFC8C9CAu);
    }

    void alphaPlaneKeepsItsAlpha()
    {
        const QImage image = readPcxImage(fixturePath(QStringLiteral("pcx/tiny/rgba_2x1.pcx")));
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        QCOMPARE(image.pixel(0, 0), 0x800A141Eu);
    }

    void palettePictureIsIndexed()
    {
        const QImage image = readPcxImage(fixturePath(QStringLiteral("pcx/tiny/ega_5x2.pcx")));
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        // The picture uses ten colours, yet the colour table keeps all sixteen.
        QCOMPARE(image.colorCount(), 16);
        QCOMPARE(image.pixel(4, 0), 0xFFFF0078u);
        QCOMPARE(image.pixel(2, 1), 0xFFCC3360u);
    }

    // The image owns the decoded pixels: they outlive the call and survive a copy being changed.
    void imageOutlivesTheDecoder()
    {
        QImage image = readPcxImage(fixturePath(QStringLiteral("pcx/tiny/rgb_3x2.pcx")));
        QImage copy = image;
        // QImage shares its data until one side writes; setPixel gives the copy its own, so the
        // first image must keep its red pixel.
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

    // A picture named in "Sound.CFG" or chosen in Choose Pictures that is a
    // FIFO used to stop the game on its open, waiting for a writer; one past
    // the picture limit was read whole. Both are refused at once.
    void pipesAndHugeFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to a fifo") << "link";
        QTest::newRow("huge") << "huge";
    }

    void pipesAndHugeFilesAreRefused()
    {
        QFETCH(QString, kind);
        TempPlayFolder cwd;
        const QString path = cwd.filePath(QStringLiteral("Strip.pcx"));
        if (kind == "huge") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(QByteArray(1, 10)) == 1);  // starts like a PCX file
            // The cast matters: 3 << 30 is 3,221,225,472, too much for a 32-bit int. resize sets
            // the length without writing that many bytes from here.
            QVERIFY(file.resize(qint64(3) << 30));
        } else {
            const QString fifo = cwd.filePath(QStringLiteral("pipe"));
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            // The first case puts the FIFO itself at the path, the second a symbolic link to it,
            // so the check has to judge what the link leads to.
            if (kind == "fifo")
                QVERIFY(QFile::rename(fifo, path));
            else
                QVERIFY(QFile::link(fifo, path));
        }
        QElapsedTimer clock;
        clock.start();
        QImage image;
        // This form fills the image and returns the reason; the two calls further down return just
        // an image and must refuse the same path.
        const FileResult why = readPicture(path, image);
        QVERIFY(image.isNull());
        QCOMPARE(why.fault, kind == "huge" ? FileFault::TooBig : FileFault::NotRegular);
        QVERIFY(readPicture(path).isNull());
        QVERIFY(readPcxImage(path).isNull());
        // One loose limit over all three calls.
        QVERIFY(clock.elapsed() < 5000);
    }
};

QUIBBETS_TEST_GUILESS_MAIN(PcxImageTest)
#include "pcx_image_test.moc"
