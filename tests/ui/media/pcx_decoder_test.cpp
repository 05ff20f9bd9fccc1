/*
 * Runs decodePcx over small fixture files and checks its error code, size and pixels. One table
 * gives the expected colours of good files, another the error that each broken file must give, and
 * both go through decodeFile. The same bytes are then fed through a device that cannot seek and
 * compared with the result from a file. Last, files made by other programs are held against a BMP
 * that Qt reads.
 */
#include "core/media/pcx_decoder.h"

#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QFile>
#include <QImage>
#include <QList>
#include <QTest>

#include <algorithm>

using Pixels = QList<quint32>;
// Needed for PcxError to be a column type in the test tables, which pass their values through Qt's
// meta-type system.
Q_DECLARE_METATYPE(PcxError)

namespace {

// Colours are 0xAARRGGBB, so opaque white and black carry FF in the top byte and compare equal to
// pixel() as a whole.
constexpr quint32 W = 0xFFFFFFFF;
constexpr quint32 B = 0xFF000000;

// A file that does not open gives a default PcxPicture instead of a failure, so a missing fixture
// has to show in the caller's comparisons.
PcxPicture decodeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodePcx(file);
}

// Goes line by line from the top, the order in which the tables list their colours: in a picture 3
// wide, pixel (1, 1) lands at index 1 * 3 + 1 = 4.
Pixels pixelsOf(const PcxPicture &picture)
{
    Pixels pixels;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            pixels.append(picture.pixel(x, y));
    }
    return pixels;
}

// Bytes handed out like a pipe or a socket: no size, no seek.
class Stream : public QIODevice
{
public:
    // Opens itself, so that a caller can hand it to decodePcx at once.
    explicit Stream(QByteArray bytes) : m_bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // QIODevice may already have taken bytes into its own buffer; those are past m_offset, so its
    // count is added to what is left here.
    qint64 bytesAvailable() const override { return m_bytes.size() - m_offset + QIODevice::bytesAvailable(); }

protected:
    // Hands out at most what is left: with 400 bytes, m_offset at 390 and maxSize 64, n is 10. At
    // the end n is 0 and nothing is copied.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, qint64(m_bytes.size()) - m_offset);
        std::copy_n(m_bytes.constData() + m_offset, n, data);
        m_offset += n;
        return n;
    }
    // Pure virtual in QIODevice, so it must be there; -1 reports an error.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_offset = 0;
};

} // namespace

// Q_OBJECT in a .cpp file needs the .moc include at the end, or the slots would not link.
class PcxDecoderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test fills the table from the slot ending in _data, then runs the slot of the same name
    // once for each row.
    void decodesEachKind_data();
    void decodesEachKind();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void readsFromAStream();
    void matchesOutsideWriters_data();
    void matchesOutsideWriters();
};

void PcxDecoderTest::decodesEachKind_data()
{
    // QFETCH finds a column by this name and wants the same type; the values of a row follow in
    // column order.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<Pixels>("pixels");

    // A line of 11 pixels takes two bytes, and the 5 bits left over must not turn up as pixels.
    QTest::newRow("1 bit, odd width, blank palette is black and white")
        << "mono_11x2.pcx" << 11 << 2
        << Pixels{W, B, W, W, B, B, W, W, W, B, W,
                  B, W, B, W, B, W, B, W, B, W, W};
    QTest::newRow("1 bit with its two colours in the header")
        << "mono_palette_8x1.pcx" << 8 << 1
        << Pixels{0xFF000080, 0xFF000080, 0xFF000080, 0xFF000080,
                  0xFFFFFF00, 0xFFFFFF00, 0xFFFFFF00, 0xFFFFFF00};
    // Colour n here is red 0x11 * n, green 0xFF - 0x11 * n, blue 8 * n, so 15 is FF0078. The
    // second line is 8, 4, 12, 5, 10: since 8 and 4 set one plane each, a wrong plane order shows.
    QTest::newRow("16 colours in 4 planes, padded lines")
        << "ega_5x2.pcx" << 5 << 2
        << Pixels{0xFF00FF00, 0xFF11EE08, 0xFF22DD10, 0xFF33CC18, 0xFFFF0078,
                  0xFF887740, 0xFF44BB20, 0xFFCC3360, 0xFF55AA28, 0xFFAA5550};
    // Five pixels of 2 bits are 10 bits, so the second byte of a line is mostly padding. The lines
    // are colours 0, 1, 2, 3, 2 and 3, 2, 1, 0, 1.
    QTest::newRow("4 colours packed 2 bits a pixel, odd width")
        << "packed2_5x2.pcx" << 5 << 2
        << Pixels{0xFF00FF00, 0xFF11EE08, 0xFF22DD10, 0xFF33CC18, 0xFF22DD10,
                  0xFF33CC18, 0xFF22DD10, 0xFF11EE08, 0xFF00FF00, 0xFF11EE08};
    QTest::newRow("4 colours packed, blank palette as other readers show it")
        << "two_bits.pcx" << 4 << 1 << Pixels{B, W, 0xFF00AA00, 0xFF00AAAA};
    QTest::newRow("16 colours packed 4 bits a pixel")
        << "packed4_3x1.pcx" << 3 << 1 << Pixels{0xFF11EE08, 0xFFEE1170, 0xFF33CC18};
    // Colour n is red n, green 255 - n, blue 7 * n modulo 256: for 200 that is C8, 37 and 1400 -
    // 1280 = 120, or 78.
    QTest::newRow("256 colours, palette at the end")
        << "vga_3x2.pcx" << 3 << 2
        << Pixels{0xFF00FF00, 0xFFC83778, 0xFFFF00F9,
                  0xFF07F831, 0xFF07F831, 0xFF07F831};
    // The size has to come from both corners in the header; the far corner alone would give too
    // large a picture.
    QTest::newRow("24 bits in 3 planes, origin away from 0")
        << "rgb_3x2.pcx" << 3 << 2
        << Pixels{0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                  0xFF010203, 0xFFC8C9CA, 0xFFFFFFFF};
    QTest::newRow("RGB and alpha planes")
        << "rgba_2x1.pcx" << 2 << 1 << Pixels{0x800A141E, 0xFF28323C};
    // What remains of a run at the end of a line must carry on into the next line.
    QTest::newRow("one run across three scan lines")
        << "run_across_lines_8x3.pcx" << 8 << 3
        << Pixels{W, W, W, W, B, B, B, B, W, W, W, W, B, B, B, B, W, W, W, W, B, B, B, B};
    // A run of length zero writes nothing, so the 40 pixels still begin at x = 0.
    QTest::newRow("a run of none, then a run of 40")
        << "long_run_40x1.pcx" << 40 << 1 << Pixels(40, 0xFFC83778);
    // Run-length decoding would take 0xF0 for a count of 0x30 = 48, as its top two bits are set.
    // Here it is 11110000: four white, four black.
    QTest::newRow("not run-length encoded: 0xF0 is pixels")
        << "plain_8x2.pcx" << 8 << 2
        << Pixels{W, W, W, W, B, B, B, B, B, B, B, B, W, W, W, W};
}

void PcxDecoderTest::decodesEachKind()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(Pixels, pixels);

    const PcxPicture picture = decodeFile(fixturePath(QStringLiteral("pcx/tiny/") + file));
    // Checked first, since a failed QCOMPARE leaves the test: pixelsOf then runs only on a picture
    // that was decoded with the right size.
    QCOMPARE(picture.error, PcxError::None);
    QCOMPARE(picture.width, width);
    QCOMPARE(picture.height, height);
    QCOMPARE(pixelsOf(picture), pixels);
}

void PcxDecoderTest::refusesBrokenFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<PcxError>("error");

    QTest::newRow("empty file") << "empty.pcx" << PcxError::NotPcx;
    QTest::newRow("a BMP") << "not_pcx.bmp" << PcxError::NotPcx;
    QTest::newRow("header cut short") << "header_only.pcx" << PcxError::Truncated;
    QTest::newRow("data cut short") << "truncated.pcx" << PcxError::Truncated;
    QTest::newRow("zero width") << "zero_width.pcx" << PcxError::Malformed;
    // The product, 4,294,836,225 pixels, does not fit a signed 32-bit integer.
    QTest::newRow("65535 x 65535") << "absurd_size.pcx" << PcxError::TooLarge;
    // 16,000,000 pixels are within the size limit, so the error is the lack of data and not
    // TooLarge.
    QTest::newRow("4000 x 4000 in 192 bytes") << "large_but_short.pcx" << PcxError::Truncated;
    QTest::newRow("no palette marker") << "palette_missing.pcx" << PcxError::PaletteMissing;
    QTest::newRow("palette cut off") << "palette_cut.pcx" << PcxError::PaletteMissing;
    QTest::newRow("run past the last line") << "run_past_end.pcx" << PcxError::Malformed;
    QTest::newRow("run without its value") << "run_without_value.pcx" << PcxError::Truncated;
    QTest::newRow("lines shorter than the width") << "short_lines.pcx" << PcxError::Malformed;
    QTest::newRow("2 bits in 3 planes") << "two_bits_three_planes.pcx" << PcxError::Unsupported;
    QTest::newRow("unknown encoding") << "bad_encoding.pcx" << PcxError::Malformed;
}

void PcxDecoderTest::refusesBrokenFiles()
{
    QFETCH(QString, file);
    QFETCH(PcxError, error);

    const PcxPicture picture = decodeFile(fixturePath(QStringLiteral("pcx/tiny/") + file));
    QCOMPARE(picture.error, error);
    // A refused picture must hand out nothing half decoded, even when the fault comes after some
    // good lines.
    QVERIFY(picture.isNull());
    QVERIFY(picture.pixels.empty());
    QVERIFY(picture.indices.empty());
}

void PcxDecoderTest::readsFromAStream()
{
    // One file has its palette in the header, the other behind the pixels, where a stream gets to
    // it only by reading on.
    for (const char *name : {"ega_5x2.pcx", "vga_3x2.pcx"}) {
        QFile file(fixturePath(QStringLiteral("pcx/tiny/") + QLatin1String(name)));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        // readAll has left the file at its end.
        QVERIFY(file.seek(0));
        const PcxPicture fromFile = decodePcx(file);

        Stream stream(bytes);
        const PcxPicture fromStream = decodePcx(stream);
        QCOMPARE(fromStream.error, PcxError::None);
        QCOMPARE(fromStream.width, fromFile.width);
        QCOMPARE(pixelsOf(fromStream), pixelsOf(fromFile));
    }
    // A stream cut short is refused the same way.
    Stream stream(readBytes(fixturePath(QStringLiteral("pcx/tiny/vga_3x2.pcx"))).left(400));
    // 400 bytes cannot hold the 128-byte header and a 768-byte palette, but the six pixels are
    // there, so it is the palette that is reported.
    QCOMPARE(decodePcx(stream).error, PcxError::PaletteMissing);
}

// Files written by ImageMagick's convert and netpbm's ppmtopcx against the
// same picture as a BMP that Qt reads (make_fixtures.py in tests/data/pcx).
void PcxDecoderTest::matchesOutsideWriters_data()
{
    QTest::addColumn<QString>("pcx");
    QTest::addColumn<QString>("bmp");

    QTest::newRow("convert, 1 bit") << "im_mono.pcx" << "mono.bmp";
    QTest::newRow("ppmtopcx, 1 bit") << "pm_mono.pcx" << "mono.bmp";
    QTest::newRow("ppmtopcx, 16 colours in 4 planes") << "pm_planes_few.pcx" << "few.bmp";
    QTest::newRow("ppmtopcx, 16 colours packed") << "pm_packed_few.pcx" << "few.bmp";
    QTest::newRow("ppmtopcx, 4 colours packed") << "pm_packed_four.pcx" << "four.bmp";
    QTest::newRow("convert, 256 colours, few used") << "im_8bit_few.pcx" << "few.bmp";
    QTest::newRow("convert, 256 colours") << "im_8bit_many200.pcx" << "many200.bmp";
    QTest::newRow("ppmtopcx, 256 colours") << "pm_8bit_many200.pcx" << "many200.bmp";
    QTest::newRow("convert, 24 bits") << "im_24bit_many.pcx" << "many.bmp";
    QTest::newRow("ppmtopcx, 24 bits") << "pm_24bit_many.pcx" << "many.bmp";
}

void PcxDecoderTest::matchesOutsideWriters()
{
    QFETCH(QString, pcx);
    QFETCH(QString, bmp);

    const QImage expected(fixturePath(QStringLiteral("pcx/outside/") + bmp));
    QVERIFY(!expected.isNull());
    const PcxPicture picture = decodeFile(fixturePath(QStringLiteral("pcx/outside/") + pcx));
    QCOMPARE(picture.error, PcxError::None);
    QCOMPARE(QSize(picture.width, picture.height), expected.size());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const quint32 got = picture.pixel(x, y);
            // Compared by hand so that the message can name the first pixel that differs and both
            // colours in hex; QFAIL then ends the test.
            if (got != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3, BMP has %4")
                                     .arg(x).arg(y).arg(got, 8, 16).arg(expected.pixel(x, y), 8, 16)));
        }
    }
}

QUIBBETS_TEST_GUILESS_MAIN(PcxDecoderTest)
#include "pcx_decoder_test.moc"
