/*
 * Checks how SoundRecords::write puts chosen names into a file of fixed-length records. Writing
 * goes by position: name n replaces record n, and records beyond the names given, such as the
 * picture's, stay as they are. The tests build file contents with records(), write through a
 * folder or straight to a device, and compare the bytes.
 */
#include "media/sound_records.h"
#include "platform/fixed_text.h"
#include "state/records.h"
#include "temp_cwd.h"
#include "write_failures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Joins the names as padded records, so record n starts at n * SoundFile::RecordLength.
QByteArray records(const QStringList &names)
{
    QByteArray all;
    for (const QString &name : names)
        all += fixedBytes(name, SoundFile::RecordLength);
    return all;
}

// The order is that of the file: four sounds, then the picture, which the sound names must not
// touch.
const QStringList Stored{"Pop.wav", "Click.wav", "Win.wav", "Lose.wav", "Strip.bmp"};

} // namespace

class SoundRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesThatCannotBeKeptKeepTheirRecord_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QByteArray>("after");
        // One slash and 99 letters make exactly 100 characters, the longest name that fits. The
        // next row but one adds a letter, and its first record stays "Pop.wav" while the other
        // three are written.
        const QString longest = QStringLiteral("/") + QString(99, u'a');
        QTest::newRow("all fit") << QStringList{"a.wav", "b.wav", "c.wav", QString::fromUtf8("é.wav")}
                                 << records({"a.wav", "b.wav", "c.wav", QString::fromUtf8("é.wav"), "Strip.bmp"});
        QTest::newRow("100 characters fit") << QStringList{longest, "b.wav", "c.wav", "d.wav"}
                                            << records({longest, "b.wav", "c.wav", "d.wav", "Strip.bmp"});
        QTest::newRow("101 characters do not")
            << QStringList{longest + u'b', "b.wav", "c.wav", "d.wav"}
            << records({"Pop.wav", "b.wav", "c.wav", "d.wav", "Strip.bmp"});
        // Ł is U+0141 and has no Latin-1 byte, so record 1 stays "Click.wav"; the é in the first
        // row is U+00E9 and fits in one byte.
        QTest::newRow("beyond one byte does not")
            << QStringList{"a.wav", QString::fromUtf8("Ł.wav"), "c.wav", "d.wav"}
            << records({"a.wav", "Click.wav", "c.wav", "d.wav", "Strip.bmp"});
    }

    void namesThatCannotBeKeptKeepTheirRecord()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QByteArray, after);
        TempCwd cwd;
        writeBytes(SoundFile::Name, records(Stored));
        // Success is expected even when a name was refused: keeping the old record is not a write
        // error.
        QVERIFY(SoundRecords::write(cwd.folder(), chosen));
        QCOMPARE(readBytes(SoundFile::Name), after);
    }

    // Sound Setup never writes through a "Sound.CFG" that links out of the
    // play folder; one that links to a file inside it is written.
    void linksOutOfTheFolderAreRefused()
    {
        TempCwd cwd;
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("precious"));
        writeBytes(outside, records(Stored));
        QVERIFY(QFile::link(outside, cwd.filePath(SoundFile::Name)));
        const FileResult result = SoundRecords::write(cwd.folder(), {"New pop.wav"});
        QCOMPARE(result.fault, FileFault::OutsideFolder);
        QCOMPARE(readBytes(outside), records(Stored));

        // Removes the link, not the file it points to. It has to go first because QFile::link does
        // not replace an existing name.
        QVERIFY(QFile::remove(cwd.filePath(SoundFile::Name)));
        writeBytes(cwd.filePath(QStringLiteral("Inside.CFG")), records(Stored));
        QVERIFY(QFile::link(cwd.filePath(QStringLiteral("Inside.CFG")), cwd.filePath(SoundFile::Name)));
        QVERIFY(SoundRecords::write(cwd.folder(), {"New pop.wav"}));
        // "New pop.wav" is 11 characters long, so this compares the name without its padding.
        QCOMPARE(readBytes(cwd.filePath(QStringLiteral("Inside.CFG"))).left(11), QByteArray("New pop.wav"));
    }

    void failedWritesKeepWholeRecords_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::newRow("over the four sounds and the picture") << records(Stored);
        // 150 bytes end well before the fifth record, so the write also has to make the file
        // longer.
        QTest::newRow("into a short file") << records(Stored).left(150);
        QTest::newRow("into an empty file") << QByteArray();
    }

    void failedWritesKeepWholeRecords()
    {
        QFETCH(QByteArray, original);
        TempCwd cwd;
        const QStringList chosen{"New pop.wav", "New click.wav", "New win.wav", "New lose.wav"};
        // Uses the overload that takes a device, so the helper decides what the names are written
        // to.
        checkWriteFailures(SoundFile::Name, original, SoundFile::RecordLength,
                           [&](QIODevice &device) { return SoundRecords::write(device, chosen); });
    }
};

QTEST_GUILESS_MAIN(SoundRecordsTest)
#include "sound_records_test.moc"
