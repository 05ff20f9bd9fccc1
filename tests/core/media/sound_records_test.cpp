/*
 * Checks how the four chosen sound names are written into the fixed-length records of the sound
 * file, ahead of the picture record, which must survive. The tests compare whole files byte by
 * byte, so a shifted record or a lost picture name shows up at once. One test goes full circle and
 * reads the names back through SettingsFiles as a start of the game does. The others cover links
 * in place of the file and writes that fail on the device.
 */
#include "core/media/sound_records.h"
#include "core/game/settings_files.h"
#include "core/files/fixed_text.h"
#include "core/state/records.h"
#include "temp_play_folder.h"
#include "write_failures.h"

#include "quibbets_test.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Joins the names into file contents. Each name fills exactly RecordLength bytes, so record i
// starts at i * RecordLength and a cut such as left(350) falls at a known place.
QByteArray records(const QStringList &names)
{
    QByteArray all;
    for (const QString &name : names)
        all += fixedBytes(name, SoundFile::RecordLength);
    return all;
}

// The first four are the sounds in record order, the fifth is the picture. Click, Win and Lose
// differ from the default names, so a row can tell a kept record from one that was given its
// default.
const QStringList Stored{"Pop.wav", "Click.wav", "Win.wav", "Lose.wav", "Strip.bmp"};

} // namespace

class SoundRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A name that does not fit keeps the name its record holds; a record that
    // holds none gets the sound's default name. `kept` is what each record
    // holds afterwards.
    void namesThatCannotBeKeptKeepTheirRecord_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("kept");
        // The slash and 99 letters make 100 characters, exactly one record; tooLong has one more.
        const QString longest = QStringLiteral("/") + QString(99, u'a');
        const QString tooLong = longest + u'b';
        // This letter takes two bytes in UTF-8 but one in Latin-1, so the name can be stored. The
        // Ł used further down has no Latin-1 byte, and that name is turned down whatever its
        // length.
        const QString e = QString::fromUtf8("é.wav");
        QTest::newRow("all fit") << records(Stored) << QStringList{"a.wav", "b.wav", "c.wav", e}
                                 << records({"a.wav", "b.wav", "c.wav", e, "Strip.bmp"})
                                 << QStringList{"a.wav", "b.wav", "c.wav", e};
        QTest::newRow("100 characters fit") << records(Stored) << QStringList{longest, "b.wav", "c.wav", "d.wav"}
                                            << records({longest, "b.wav", "c.wav", "d.wav", "Strip.bmp"})
                                            << QStringList{longest, "b.wav", "c.wav", "d.wav"};
        QTest::newRow("101 characters do not")
            << records(Stored) << QStringList{tooLong, "b.wav", "c.wav", "d.wav"}
            << records({"Pop.wav", "b.wav", "c.wav", "d.wav", "Strip.bmp"})
            << QStringList{"Pop.wav", "b.wav", "c.wav", "d.wav"};
        QTest::newRow("beyond one byte does not")
            << records(Stored) << QStringList{"a.wav", QString::fromUtf8("Ł.wav"), "c.wav", "d.wav"}
            << records({"a.wav", "Click.wav", "c.wav", "d.wav", "Strip.bmp"})
            << QStringList{"a.wav", "Click.wav", "c.wav", "d.wav"};
        // With no record to fall back on, the first sound gets its default name. The file ends up
        // with four records; no picture record is made up.
        QTest::newRow("fresh file, first does not fit")
            << QByteArray() << QStringList{tooLong, "b.wav", "c.wav", "d.wav"}
            << records({"Pop.wav", "b.wav", "c.wav", "d.wav"}) << QStringList{"Pop.wav", "b.wav", "c.wav", "d.wav"};
        QTest::newRow("fresh file, last does not fit")
            << QByteArray() << QStringList{"a.wav", "b.wav", "c.wav", tooLong}
            << records({"a.wav", "b.wav", "c.wav", "Uh-oh!.wav"})
            << QStringList{"a.wav", "b.wav", "c.wav", "Uh-oh!.wav"};
        // 350 bytes are three whole records and half of the fourth. The half still shows
        // "Lose.wav", but a record that is cut off counts as holding nothing, so the default
        // Uh-oh!.wav goes there and the file grows to 400 bytes.
        QTest::newRow("short file, record cut off")
            << records(Stored).left(350) << QStringList{"a.wav", "b.wav", "c.wav", tooLong}
            << records({"a.wav", "b.wav", "c.wav", "Uh-oh!.wav"})
            << QStringList{"a.wav", "b.wav", "c.wav", "Uh-oh!.wav"};
        // Record 2 is blank and record 3 is 100 NUL bytes. Both count as holding no name, so the
        // two names that are too long give way to the defaults of those sounds.
        QTest::newRow("blank and never-written records")
            << records({"Old pop.wav", ""}) + QByteArray(100, '\0') + records({"Old lose.wav"})
            << QStringList{"a.wav", tooLong, tooLong, "d.wav"}
            << records({"a.wav", "Camclick.wav", "OH-yeah.wav", "d.wav"})
            << QStringList{"a.wav", "Camclick.wav", "OH-yeah.wav", "d.wav"};
    }

    void namesThatCannotBeKeptKeepTheirRecord()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, chosen);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, kept);
        TempPlayFolder cwd;
        writeBytes(cwd.filePath(SoundFile::Name), before);
        QStringList held;
        // The write succeeds even if a name was turned down; the caller learns what each record
        // really holds from the third argument.
        QVERIFY(SoundRecords::write(cwd.folder(), chosen, &held));
        QCOMPARE(readBytes(cwd.filePath(SoundFile::Name)), after);
        QCOMPARE(held, kept);
    }

    // What the next start reads back: the chosen files that fit, and for one
    // that did not the default sound, also from a file that held nothing.
    void nextStartReadsTheDefaultForANameThatDidNotFit_data()
    {
        QTest::addColumn<int>("unfit");
        // One row for each sound, named after its default. The number serves as the index into the
        // list of chosen names as well.
        for (GameSound sound : AllGameSounds)
            QTest::newRow(qPrintable(defaultSoundName(sound))) << int(sound);
    }

    void nextStartReadsTheDefaultForANameThatDidNotFit()
    {
        QFETCH(int, unfit);
        TempPlayFolder cwd;
        QStringList chosen{"/s/a.wav", "/s/b.wav", "/s/c.wav", "/s/d.wav"};
        // 121 characters do not fit a record. The folder has no sound file yet, so there is no
        // older name to keep.
        chosen[unfit] = QStringLiteral("/") + QString(120, u'x');
        QVERIFY(SoundRecords::write(cwd.folder(), chosen));

        // Opened as at start-up.
        QFile file;
        QVERIFY(cwd.folder().openForWriting(SoundFile::Name, FileKind::Settings, file).ok());
        SoundNames read;
        SettingsFiles::readSoundFile(file, read);
        for (GameSound sound : AllGameSounds) {
            const int i = int(sound);
            // Names come back with the padding of their record, which has to go before they can be
            // compared.
            QCOMPARE(trimBlanks(read[sound]), i == unfit ? defaultSoundName(sound) : chosen[i]);
        }
    }

    // Sound Setup never writes through a "Sound.CFG" that links out of the
    // play folder; one that links to a file inside it is written.
    void linksOutOfTheFolderAreRefused()
    {
        TempPlayFolder cwd;
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("precious"));
        writeBytes(outside, records(Stored));
        // QFile::link() takes the target first and the name of the link second, so Sound.CFG now
        // points out of the play folder.
        QVERIFY(QFile::link(outside, cwd.filePath(SoundFile::Name)));
        const FileResult result = SoundRecords::write(cwd.folder(), {"New pop.wav"});
        QCOMPARE(result.fault, FileFault::OutsideFolder);
        // The fault alone would not prove that nothing was written before the refusal, so the
        // target's bytes are compared too.
        QCOMPARE(readBytes(outside), records(Stored));

        // Removing a link deletes the link and not its target, which frees the name for the second
        // half of the test.
        QVERIFY(QFile::remove(cwd.filePath(SoundFile::Name)));
        writeBytes(cwd.filePath(QStringLiteral("Inside.CFG")), records(Stored));
        QVERIFY(QFile::link(cwd.filePath(QStringLiteral("Inside.CFG")), cwd.filePath(SoundFile::Name)));
        QVERIFY(SoundRecords::write(cwd.folder(), {"New pop.wav"}));
        // Reading the target shows that the write went through the link. "New pop.wav" is 11
        // characters; what follows is padding and the other records.
        QCOMPARE(readBytes(cwd.filePath(QStringLiteral("Inside.CFG"))).left(11), QByteArray("New pop.wav"));
    }

    void failedWritesKeepWholeRecords_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::newRow("over the four sounds and the picture") << records(Stored);
        // 150 bytes end in the middle of the second record, so the write has to deal with a
        // partial record as well as a failing device.
        QTest::newRow("into a short file") << records(Stored).left(150);
        QTest::newRow("into an empty file") << QByteArray();
    }

    void failedWritesKeepWholeRecords()
    {
        QFETCH(QByteArray, original);
        TempPlayFolder cwd;
        const QStringList chosen{"New pop.wav", "New click.wav", "New win.wav", "New lose.wav"};
        // The callback writes to whatever device the helper hands it, so the same record code runs
        // there as in the game, without a folder or a link check in between.
        checkWriteFailures(cwd.filePath(SoundFile::Name), original, SoundFile::RecordLength,
                           [&](QIODevice &device) { return SoundRecords::write(device, chosen); });
    }
};

QUIBBETS_TEST_GUILESS_MAIN(SoundRecordsTest)
#include "sound_records_test.moc"
