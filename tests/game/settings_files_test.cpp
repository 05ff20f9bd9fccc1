/*
 * Checks how the start and the save steps move game settings between the state and two files of
 * fixed-length records. The config file is 24 bytes, six records of two 16-bit numbers; the sound
 * file holds 100-byte names, four for sounds and the sixth for the picture strip. Most tests write
 * exact bytes, run the start steps on a new state, and compare either the state or the bytes
 * written back. The last test runs the writers against a failing device.
 */
#include "state/game_state.h"
#include "game/category_setting.h"
#include "game/settings_files.h"
#include "temp_cwd.h"
#include "write_failures.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Pads a name with blanks to one full sound record: "b.wav" is 5 bytes, so 95 blanks follow. The
// text must not exceed 100 bytes, or the result would no longer be one record long.
QByteArray soundRecord(const QByteArray &text)
{
    return text + QByteArray(100 - text.size(), ' ');
}

// The settings steps of a start, in the order the main window runs them.
void startUp(GameState &state)
{
    // Completion goes first, so a missing or short config file has all its records before the
    // settings are taken from it. The timer defaults change the state only: a file of zeros gives
    // 120 seconds and reset mode 1, while a stored 900 and 3 pass through.
    SettingsFiles::completeConfigFile(state);
    SettingsFiles::readConfigSettings(state);
    SettingsFiles::readSoundSettings(state);
    SettingsFiles::applyTimerDefaults(state);
    SettingsFiles::readConfigModes(state);
}

} // namespace

// Each test creates its TempCwd before touching a file, because the file names are relative to the
// current directory and the tests must not see each other's files.
class SettingsFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartCreatesBothFiles()
    {
        TempCwd cwd;
        GameState state;
        startUp(state);
        // Still all zeros after the whole start, although the state now holds 120 and 1: the timer
        // defaults are not written back.
        QCOMPARE(readBytes(SettingsFiles::ConfigFileName), QByteArray(24, '\0'));
        QVERIFY(QFile::exists(SoundFile::Name));
        // The sound file is created empty, not filled with default names; the names below come
        // from the code.
        QCOMPARE(readBytes(SoundFile::Name).size(), 0);
        QCOMPARE(state.timerSeconds, 120);
        QCOMPARE(state.timerResetMode, 1);
        QCOMPARE(state.soundOn, 0);
        QCOMPARE(state.twoPlayers, 0);
        QCOMPARE(state.timerOn, 0);
        QCOMPARE(state.keepScore, 0);
        QCOMPARE(state.sounds[GameSound::Pop], QStringLiteral("Pop.wav"));
        QCOMPARE(state.sounds[GameSound::Click], QStringLiteral("Camclick.wav"));
        QCOMPARE(state.sounds[GameSound::Win], QStringLiteral("OH-yeah.wav"));
        QCOMPARE(state.sounds[GameSound::Lose], QStringLiteral("Uh-oh!.wav"));
    }

    void shortConfigIsCompletedRecordByRecord()
    {
        TempCwd cwd;
        // Two whole records, 8 bytes. The -7 and 300 in the second show that completion leaves
        // existing bytes alone whatever they hold; the four missing records add 16 zero bytes.
        const QByteArray firstTwo = int16Bytes({1, 1, -7, 300});
        writeBytes(SettingsFiles::ConfigFileName, firstTwo);
        GameState state;
        startUp(state);
        QCOMPARE(readBytes(SettingsFiles::ConfigFileName), firstTwo + QByteArray(16, '\0'));
        QCOMPARE(state.soundOn, 1);
        QCOMPARE(state.twoPlayers, 1);
    }

    void storedValuesAreReadByRecord()
    {
        TempCwd cwd;
        // Record 3 holds 900 seconds: kept as it is until the timer dialog clamps it.
        writeBytes(SettingsFiles::ConfigFileName, int16Bytes({0, 1, 0, 0, 900, 3, 1, 1, 1, 0, 99, 4}));
        GameState state;
        startUp(state);
        QCOMPARE(state.timerSeconds, 900);
        QCOMPARE(state.timerResetMode, 3);
        QCOMPARE(state.showButtons, 1);
        QCOMPARE(state.timerOn, 1);
        QCOMPARE(state.keepScore, 1);
        QCOMPARE(state.categoryNumber, 4);
        QCOMPARE(state.twoPlayers, 1);
    }

    // The sound names count only when all four records are there, so one missing byte gives the
    // default even for Pop, whose own record is whole. Beyond that, a record of zeros means never
    // written and keeps its default, while a record of blanks is a stored name.
    void soundNames_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("pop");
        QTest::addColumn<QString>("lose");
        const QByteArray four = soundRecord("/snd/a.wav") + soundRecord("b.wav") + soundRecord("c.wav")
            + soundRecord("/snd/d.wav");
        // The expected names keep their trailing blanks: the sound names are not trimmed when
        // read.
        QTest::newRow("400 bytes supply the names") << four << QString::fromLatin1(soundRecord("/snd/a.wav"))
                                                    << QString::fromLatin1(soundRecord("/snd/d.wav"));
        QTest::newRow("399 bytes give the defaults") << four.left(399) << QStringLiteral("Pop.wav")
                                                     << QStringLiteral("Uh-oh!.wav");
        QTest::newRow("a blank record is used as stored")
            << QByteArray(100, ' ') + four.mid(100) << QString(100, QLatin1Char(' '))
            << QString::fromLatin1(soundRecord("/snd/d.wav"));
        QTest::newRow("a record never written keeps the default")
            << QByteArray(100, '\0') + four.mid(100, 200) + QByteArray(100, '\0') << QStringLiteral("Pop.wav")
            << QStringLiteral("Uh-oh!.wav");
    }

    void soundNames()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, pop);
        QFETCH(QString, lose);
        TempCwd cwd;
        writeBytes(SoundFile::Name, file);
        GameState state;
        startUp(state);
        QCOMPARE(state.sounds[GameSound::Pop], pop);
        QCOMPARE(state.sounds[GameSound::Lose], lose);
    }

    void pictureNameComesFromRecordSix()
    {
        TempCwd cwd;
        // Five records of zeros put the picture name at byte 500. Unlike the sound names it is
        // trimmed at both ends, and it is returned to the caller instead of being put in the
        // state.
        writeBytes(SoundFile::Name, QByteArray(500, '\0') + soundRecord("  strip.bmp"));
        GameState state;
        QCOMPARE(SettingsFiles::readSoundSettings(state), QStringLiteral("strip.bmp"));
        QVERIFY(state.pictureFile.isEmpty());
    }

    void saveSetupWritesItsRecordsOnly()
    {
        TempCwd cwd;
        // Marker values 7, 7 and 5, 3 stand in records 2 and 6, and the timer's 45, 2 in record 3,
        // so a save that touched any of them would show up in the comparison.
        const QByteArray before = int16Bytes({0, 0, 7, 7, 45, 2, 0, 0, 0, 0, 5, 3});
        writeBytes(SettingsFiles::ConfigFileName, before);
        GameState state;
        startUp(state);
        state.soundOn = 1;
        state.twoPlayers = 1;
        state.showButtons = 0;
        state.timerOn = 1;
        state.keepScore = 1;
        QVERIFY(SettingsFiles::saveSetup(state));
        // Records 2, 3 and 6 keep their bytes; record 5 carries the timer flag too.
        QCOMPARE(readBytes(SettingsFiles::ConfigFileName),
                 int16Bytes({1, 1, 7, 7, 45, 2, 0, 1, 1, 1, 5, 3}));
        // From an empty sound file: records 1 to 5 stay zero, record 6 is 100 blanks.
        QCOMPARE(readBytes(SoundFile::Name), QByteArray(500, '\0') + QByteArray(100, ' '));

        // The next start still has the default sounds and the built-in pictures.
        GameState next;
        // The 100 blanks saved in record 6 trim to an empty name, and the zero records 1 to 4
        // leave the default sounds in place.
        QVERIFY(SettingsFiles::readSoundSettings(next).isEmpty());
        QCOMPARE(next.sounds[GameSound::Pop], QStringLiteral("Pop.wav"));
        QCOMPARE(next.sounds[GameSound::Win], QStringLiteral("OH-yeah.wav"));
    }

    void saveSetupStoresThePictureFile()
    {
        TempCwd cwd;
        GameState state;
        startUp(state);
        state.pictureFile = QStringLiteral("faces.bmp");
        QVERIFY(SettingsFiles::saveSetup(state));
        QCOMPARE(readBytes(SoundFile::Name).mid(500), soundRecord("faces.bmp"));
    }

    // The start inverts the stored flag and the save writes the inverted value, so 1 and 0
    // alternate from run to run. Only exactly 1 turns into 0; 5 turns into 1.
    void showButtonsFlipsOnEveryStartAndSave_data()
    {
        QTest::addColumn<qint16>("stored");
        QTest::addColumn<qint16>("saved");
        QTest::newRow("1 becomes 0") << qint16(1) << qint16(0);
        QTest::newRow("0 becomes 1") << qint16(0) << qint16(1);
        QTest::newRow("any other value becomes 1") << qint16(5) << qint16(1);
    }

    void showButtonsFlipsOnEveryStartAndSave()
    {
        QFETCH(qint16, stored);
        QFETCH(qint16, saved);
        TempCwd cwd;
        // Eight numbers make four records; the start completes the other two. The flag is the
        // first number of record 4, at byte 3 * 4 = 12.
        writeBytes(SettingsFiles::ConfigFileName, int16Bytes({0, 0, 0, 0, 0, 0, stored, 0}));
        GameState state;
        startUp(state);
        state.showButtons = state.showButtons == 1 ? 0 : 1;  // as the main window's load does
        QVERIFY(SettingsFiles::saveSetup(state));
        QCOMPARE(readBytes(SettingsFiles::ConfigFileName).mid(12, 2), int16Bytes({saved}));
    }

    void timerRecordGoesToRecordThree()
    {
        TempCwd cwd;
        GameState state;
        startUp(state);
        state.timerSeconds = 45;
        state.timerResetMode = 2;
        QVERIFY(SettingsFiles::writeTimerRecord(state));
        // Records 1 and 2 take 8 bytes, the timer pair 4, and records 4 to 6 the last 12.
        QCOMPARE(readBytes(SettingsFiles::ConfigFileName), QByteArray(8, '\0') + int16Bytes({45, 2}) + QByteArray(12, '\0'));
    }

    void unopenableFilesGiveTheDefaults()
    {
        TempCwd cwd;
        // A directory in the way makes both files impossible to open.
        QDir().mkdir(SettingsFiles::ConfigFileName);
        QDir().mkdir(SoundFile::Name);
        GameState state;
        // The start has to get through without either file and still leave usable defaults; only
        // the writers report the failure, by returning false.
        startUp(state);
        QCOMPARE(state.timerSeconds, 120);
        QCOMPARE(state.sounds[GameSound::Pop], QStringLiteral("Pop.wav"));
        QVERIFY(!SettingsFiles::saveSetup(state));
        QVERIFY(!SettingsFiles::writeTimerRecord(state));
    }

    void failedWritesKeepWholeRecords_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("original");
        const QByteArray full = int16Bytes({1, 1, 9, 9, 60, 2, 1, 1, 1, 0, 3, 4});
        // Two whole records and a lone ninth byte, so the completion starts in the middle of a
        // record.
        QTest::newRow("completion of a short file") << "complete" << SettingsFiles::ConfigFileName
                                                    << int16Bytes({1, 1, -7, 300}) + QByteArray("\x05", 1);
        QTest::newRow("completion of an empty file") << "complete" << SettingsFiles::ConfigFileName << QByteArray();
        QTest::newRow("save setup over every record") << "save" << SettingsFiles::ConfigFileName << full;
        QTest::newRow("save setup into a short file") << "save" << SettingsFiles::ConfigFileName << full.left(6);
        // Only records 1 and 2 exist here, while the picture belongs in record 6, so the write
        // lands beyond the end of the file.
        QTest::newRow("save setup's picture record")
            << "save picture" << SoundFile::Name << soundRecord("Pop.wav") + soundRecord("Click.wav");
        QTest::newRow("timer dialog over every record") << "timer" << SettingsFiles::ConfigFileName << full;
        QTest::newRow("timer dialog into an empty file") << "timer" << SettingsFiles::ConfigFileName << QByteArray();
        QTest::newRow("category record over every record") << "category" << SettingsFiles::ConfigFileName << full;
        QTest::newRow("category record into a short file") << "category" << SettingsFiles::ConfigFileName << full.left(6);
    }

    void failedWritesKeepWholeRecords()
    {
        QFETCH(QString, writer);
        QFETCH(QString, file);
        QFETCH(QByteArray, original);
        TempCwd cwd;
        // Saving the setup writes both files, but only one is replaced by the failing device. The
        // other is the real file in the temporary directory and has to be usable, so that a
        // failure can only come from the device.
        writeBytes(SettingsFiles::ConfigFileName, int16Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        writeBytes(SoundFile::Name, QByteArray());
        GameState state;
        state.soundOn = 0;
        state.twoPlayers = 1;
        state.showButtons = 0;
        state.timerOn = 1;
        state.keepScore = 1;
        state.timerSeconds = 45;
        state.timerResetMode = 2;
        state.pictureFile = QStringLiteral("Strip.bmp");
        const int length = file == SettingsFiles::ConfigFileName ? SettingsFiles::ConfigRecordLength
                                                                 : SoundFile::RecordLength;
        // The writer column picks the call that gets the device. For "save" the device stands for
        // the config file; "save picture" matches no branch and falls through to the end, where it
        // stands for the sound file.
        checkWriteFailures(file, original, length, [&](QIODevice &device) {
            if (writer == u"complete")
                return SettingsFiles::completeConfig(device, state.configRecord);
            if (writer == u"timer")
                return SettingsFiles::writeTimerRecord(device, state.configRecord, state.timerSeconds,
                                                       state.timerResetMode);
            if (writer == u"category")
                return SettingsFiles::writeCategoryRecord(device, state.configRecord, 4);
            if (writer == u"save") {
                QFile sound(SoundFile::Name);
                return SettingsFiles::saveSetup(state, device, sound);
            }
            QFile config(SettingsFiles::ConfigFileName);
            return SettingsFiles::saveSetup(state, config, device);
        });
    }
};

// No test needs a window, so the main without a GUI is enough. The moc include must follow because
// the Q_OBJECT class is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(SettingsFilesTest)
#include "settings_files_test.moc"
