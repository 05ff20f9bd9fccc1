/*
 * Checks the assets built into the program by opening them through their resource paths and
 * measuring them: picture sizes, palettes and pixel counts, and the header fields and length of
 * each sound. initTestCase registers the resources and Qt Test runs it first, because the paths
 * could not be relied on to resolve otherwise. A slot ending in _data supplies rows, and the slot
 * with the matching name runs once for each. The pixel counts use loose thresholds, so artwork can
 * be retouched while an empty picture still fails.
 */
#include "quibbets_test.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSoundEffect>
#include <QTest>
#include <QUrl>
#include <QtEndian>

// The built-in pictures, icons, sounds and help page, as the game uses them.
class TestResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyResourceIsThere_data();
    void everyResourceIsThere();
    void pictureStrip();
    void youWinPicture();
    void icons_data();
    void icons();
    void sounds_data();
    void sounds();
};

void TestResources::everyResourceIsThere_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path : {":/pictures/quibbets.png", ":/pictures/you_win.png", ":/icons/next_phrase.png",
                             ":/icons/setup_timer.png", ":/icons/change_sounds.png", ":/icons/new_pictures.png",
                             ":/icons/edit_lists.png", ":/icons/players.png", ":/icons/save_setup.png",
                             ":/icons/exit_game.png", ":/icons/quibbets.png", ":/sounds/Pop.wav",
                             ":/sounds/Camclick.wav", ":/sounds/OH-yeah.wav", ":/sounds/Uh-oh!.wav",
                             ":/help/index.html"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void TestResources::everyResourceIsThere()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // An empty entry opens without an error, so the size is checked as well.
    QVERIFY(file.size() > 0);
}

void TestResources::pictureStrip()
{
    const QImage strip(QStringLiteral(":/pictures/quibbets.png"));
    QCOMPARE(strip.size(), QSize(282, 244));
    // colorCount() is 0 for a picture without a palette, so the two bounds together demand an
    // indexed image of 1 to 16 colours.
    QVERIFY(strip.colorCount() > 0);
    QVERIFY(strip.colorCount() <= 16);

    // Six different characters, each standing on the same plain background.
    const QRgb paper = strip.pixel(0, 0);
    QSet<QByteArray> cells;
    for (int k = 0; k < 6; ++k) {
        // Three cells across and two down fill the strip: 3 * 94 = 282 and 2 * 122 = 244. For k =
        // 4 the column is 1 and the row is 1, so the copy starts at (94, 122).
        const QImage cell = strip.copy((k % 3) * 94, (k / 3) * 122, 94, 122).convertToFormat(QImage::Format_RGB32);
        for (const QPoint corner : {QPoint(0, 0), QPoint(93, 0), QPoint(0, 121), QPoint(93, 121)})
            QCOMPARE(cell.pixel(corner), paper);
        int drawn = 0;
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                drawn += cell.pixel(x, y) != paper;
        // Integer arithmetic makes the limit 2293 of the cell's 11468 pixels.
        QVERIFY2(drawn > 94 * 122 / 5, qPrintable(QStringLiteral("cell %1 is nearly empty").arg(k)));
        // The key is the cell's raw pixels, so two identical cells collapse into one entry and the
        // final count drops below six. At four bytes a pixel the rows have no padding that could
        // make equal cells differ.
        cells.insert(QByteArray(reinterpret_cast<const char *>(cell.constBits()), cell.sizeInBytes()));
    }
    QCOMPARE(cells.size(), 6);
}

void TestResources::youWinPicture()
{
    const QImage picture = QImage(QStringLiteral(":/pictures/you_win.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(145, 105));
    QCOMPARE(picture.pixel(0, 0), qRgb(0, 0, 255));
    QCOMPARE(picture.pixel(144, 104), qRgb(0, 0, 255));
    int green = 0;
    int white = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Each comparison adds 0 or 1. The blue ground (0, 0, 255) meets neither condition,
            // and blended edge colours mostly fall between the limits.
            green += c.green() > 150 && c.red() < 80 && c.blue() < 100;
            white += c.red() > 240 && c.green() > 240 && c.blue() > 240;
        }
    }
    QVERIFY(green > 1000);
    QVERIFY(white > 300);
}

void TestResources::icons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (const char *name : {"next_phrase", "setup_timer", "change_sounds", "new_pictures", "edit_lists", "players",
                             "save_setup", "exit_game"})
        QTest::newRow(name) << QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)) << 32;
    QTest::newRow("window icon") << QStringLiteral(":/icons/quibbets.png") << 64;
}

void TestResources::icons()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
    // A picture that failed to load has size 0 by 0 and stops here, before the loops read pixels
    // it does not have.
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    int opaque = 0;
    int clear = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            opaque += qAlpha(icon.pixel(x, y)) == 255;
            clear += qAlpha(icon.pixel(x, y)) == 0;
        }
    }
    // a shape on a see-through ground
    QVERIFY(opaque > size * size / 5);
    // For a 32 by 32 icon the limits are 204 opaque and 102 clear pixels out of 1024. Partly
    // transparent edge pixels count towards neither.
    QVERIFY(clear > size * size / 10);
}

void TestResources::sounds_data()
{
    // The two limits are playing times in seconds, both inclusive.
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    QTest::newRow("pop") << "Pop.wav" << 0.03 << 0.3;
    QTest::newRow("click") << "Camclick.wav" << 0.03 << 0.3;
    QTest::newRow("win") << "OH-yeah.wav" << 0.7 << 1.4;
    QTest::newRow("lose") << "Uh-oh!.wav" << 0.5 << 1.1;
}

void TestResources::sounds()
{
    QFETCH(QString, name);
    QFETCH(double, shortest);
    QFETCH(double, longest);

    QFile file(QStringLiteral(":/sounds/") + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray wav = file.readAll();
    // The checks below read at fixed offsets through a bare pointer, up to byte 43, so the length
    // has to be established first.
    QVERIFY(wav.size() > 44);
    const auto *bytes = reinterpret_cast<const uchar *>(wav.constData());
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 20), quint16(1));     // PCM
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 22), quint16(1));     // mono
    QCOMPARE(qFromLittleEndian<quint32>(bytes + 24), quint32(22050)); // samples a second
    QCOMPARE(qFromLittleEndian<quint16>(bytes + 34), quint16(16));    // bits a sample
    // Finding the data chunk at byte 36 means nothing stands between it and the 16-byte format
    // block.
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    const quint32 dataBytes = qFromLittleEndian<quint32>(bytes + 40);
    // The samples must run exactly to the end of the file: a truncated file fails, and so does one
    // with extra chunks after the sound.
    QCOMPARE(qsizetype(dataBytes) + 44, wav.size());
    // One channel of 16-bit samples takes two bytes a sample, so 22050 data bytes are 11025
    // samples, or 0.5 seconds.
    const double seconds = dataBytes / 2 / 22050.0;
    QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));

    // Qt's own loader must accept it, audio device or not.
    QSoundEffect effect;
    effect.setSource(QUrl(QStringLiteral("qrc:/sounds/") + name));
    // Loading may finish later, so this waits for either end state. Accepting Error here ends the
    // wait early and lets the next line report the status.
    QTRY_VERIFY(effect.status() == QSoundEffect::Ready || effect.status() == QSoundEffect::Error);
    QCOMPARE(effect.status(), QSoundEffect::Ready);
}

void TestResources::initTestCase()
{
    // The resources are compiled into a static library, whose registration the
    // linker drops unless someone refers to it.
    Q_INIT_RESOURCE(resources);
}

QUIBBETS_TEST_MAIN(TestResources)
#include "resources_test.moc"
