// Reading the built-in 282 x 244, 16-colour strip as a PCX file (4 planes of
// 1 bit, written by netpbm) through our decoder, against Qt reading the same
// picture as a 4-bit BMP. Both go through readPicture into a PictureStrip,
// the way the game reads the strip named in its settings. The PCX read should
// take at most 1.5 times the BMP read.

#include "ui/media/pcx_image.h"
#include "ui/widgets/picture_strip.h"

#include "bench_mode.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

const QString PcxFile = QStringLiteral(QUIBBETS_BENCH_DATA "/quibbets16.pcx");
const QString BmpFile = QStringLiteral(QUIBBETS_BENCH_DATA "/quibbets16.bmp");

qint64 nanosecondsToLoad(const QString &file)
{
    QElapsedTimer timer;
    timer.start();
    PictureStrip strip;
    const bool loaded = strip.setPicture(readPicture(file));
    const qint64 elapsed = timer.nsecsElapsed();
    return loaded ? elapsed : -1;
}

} // namespace

class PcxBench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        PictureStrip pcx, bmp;
        QVERIFY(pcx.setPicture(readPicture(PcxFile)));
        QVERIFY(bmp.setPicture(readPicture(BmpFile)));
        QCOMPARE(pcx.picture().size(), QSize(282, 244));
        QCOMPARE(pcx.picture().convertToFormat(QImage::Format_RGB32),
                 bmp.picture().convertToFormat(QImage::Format_RGB32));
    }

    void load_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("BMP, Qt") << BmpFile;
        QTest::newRow("PCX, ours") << PcxFile;
    }

    void load()
    {
        QFETCH(QString, file);
        PictureStrip strip;
        QBENCHMARK {
            QVERIFY(strip.setPicture(readPicture(file)));
        }
    }

    // Interleaved runs, the median of each: the ratio in one process.
    void ratio()
    {
        const int Runs = benchSize(2001, 21);
        std::vector<qint64> pcx, bmp;
        for (int i = 0; i < Runs; ++i) {
            bmp.push_back(nanosecondsToLoad(BmpFile));
            pcx.push_back(nanosecondsToLoad(PcxFile));
        }
        std::sort(pcx.begin(), pcx.end());
        std::sort(bmp.begin(), bmp.end());
        QVERIFY(pcx.front() > 0 && bmp.front() > 0);
        const double pcxMedian = double(pcx[Runs / 2]) / 1000.0;
        const double bmpMedian = double(bmp[Runs / 2]) / 1000.0;
        const double ratio = pcxMedian / bmpMedian;
        qInfo("median load: PCX %.1f us, BMP %.1f us, ratio %.2f (target <= 1.5)", pcxMedian, bmpMedian, ratio);
        QVERIFY2(withinLimit(ratio, 1.5), "PCX strip slower than 1.5 times the BMP");
    }
};

QTEST_GUILESS_MAIN(PcxBench)
#include "pcx_bench.moc"
