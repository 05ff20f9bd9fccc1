/*
 * Checks that packedImage returns the same pixels as the matching PNG, and that a picture with no
 * packed form still loads.
 */
#include "platform/packed_image.h"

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
        // packedImage falls back to the PNG, so without this check a missing packed file would go
        // unnoticed: the PNG would be compared with itself.
        QVERIFY(QFile::exists(QStringLiteral(":/packed/") + name + QStringLiteral(".qimg")));
        const QImage png = QImage(QStringLiteral(":/") + name + QStringLiteral(".png"))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(packedImage(name), png);
    }

    void unpackedPictureFallsBackToItsPng()
    {
        const QImage image = packedImage(QStringLiteral("pictures/you_win"));
        QCOMPARE(image.size(), QSize(145, 105));
    }
};

QTEST_GUILESS_MAIN(PackedImageTest)
#include "packed_image_test.moc"
