/*
 * Checks, against real bytes on disk, how the game reads its settings and sound files at start-up
 * and later rewrites parts of them. The usual path is to put bytes in a fresh folder, call
 * start(), compare the live settings, act through Game and compare the file again. Bytes must be
 * in place before start(), because loading happens there. The settings file is 24 bytes, six
 * records of two 16-bit integers, and the sound file is addressed in 100-byte records. The last
 * case goes past Game and hands the record writers to a shared failure check.
 */
#include "game_probe.h"
#include "fakes.h"
#include "core/game/category_setting.h"
#include "core/game/game.h"
#include "core/game/settings_files.h"
#include "core/files/game_folder.h"
#include "core/state/game_state.h"
#include "temp_play_folder.h"
#include "write_failures.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Pads a name to one sound-file record: "b.wav" has 5 bytes, so 95 blanks follow. The text must
// not exceed 100 bytes, since the offsets 400 and 500 used below count on exact records.
QByteArray soundRecord(const QByteArray &text)
{
    return text + QByteArray(100 - text.size(), ' ');
}

// A game in a fresh temporary directory; start() runs its start-up.
struct Started
{
    // Members are built in this order and destroyed in reverse: folder takes its path from cwd,
    // game is built from folder, sound and random, and state and settings refer into game.
    // Reordering them would use an object before it exists.
    TempPlayFolder cwd;
    GameFolder folder{cwd.path()};
    FakeSoundPlayer sound;
    ScriptedRandom random;
    Game game{folder, sound, random};
    GameState &state = GameProbe::state(game);
    const Settings &settings = state.settings;

    void start() { game.load(); }
};

} // namespace

// Data columns carry their values through Qt's meta-type system, so the enum is declared to it
// here, at global scope, before the first addColumn or QFETCH uses it.
Q_DECLARE_METATYPE(TimerReset)

class SettingsFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartCreatesBothFiles()
    {
        Started g;
        g.start();
        // With nothing in the folder, the start adds six zero records, 6 x 4 = 24 bytes, to the
        // settings file, but leaves the sound file empty.
        QCOMPARE(readBytes(g.cwd.filePath(SettingsFiles::ConfigFileName)), QByteArray(24, '\0'));
        QVERIFY(QFile::exists(g.cwd.filePath(SoundFile::Name)));
        QCOMPARE(readBytes(g.cwd.filePath(SoundFile::Name)).size(), 0);
        // A stored 0 is not taken as a time but replaced by 120 seconds.
        QCOMPARE(g.settings.timer.seconds, 120);
        QCOMPARE(g.settings.timer.reset, TimerReset::NewPhrase);
        QVERIFY(!g.settings.soundOn);
        QVERIFY(!g.settings.twoPlayers);
        QVERIFY(!g.settings.timerOn);
        QVERIFY(!g.settings.keepScore);
        // This flag is read inverted, so the zero that switches the others off switches it on.
        QVERIFY(g.settings.showButtons);
        QCOMPARE(g.settings.sounds[GameSound::Pop], QStringLiteral("Pop.wav"));
        QCOMPARE(g.settings.sounds[GameSound::Click], QStringLiteral("Camclick.wav"));
        QCOMPARE(g.settings.sounds[GameSound::Win], QStringLiteral("OH-yeah.wav"));
        QCOMPARE(g.settings.sounds[GameSound::Lose], QStringLiteral("Uh-oh!.wav"));
        // Every letter is dead until a phrase is laid out.
        for (int i = 1; i <= LetterCount; ++i)
            QVERIFY(g.state.deadLetter(i));
    }

    void shortConfigIsCompletedRecordByRecord()
    {
        Started g;
        // Four integers make 8 bytes, so records 1 and 2 are whole and four zero records, 16
        // bytes, are added. The pair -7, 300 shows that record 2 survives untouched.
        const QByteArray firstTwo = int16Bytes({1, 1, -7, 300});
        writeBytes(g.cwd.filePath(SettingsFiles::ConfigFileName), firstTwo);
        g.start();
        QCOMPARE(readBytes(g.cwd.filePath(SettingsFiles::ConfigFileName)), firstTwo + QByteArray(16, '\0'));
        QVERIFY(g.settings.soundOn);
        QVERIFY(g.settings.twoPlayers);
    }

    void storedValuesAreReadByRecord()
    {
        // By position from 0, the integers below are: 0 sound, 1 two players, 4 seconds, 5 reset
        // mode, 6 the buttons flag, 7 and 8 the timer and score flags, 11 the category. The 99
        // shares the category's record but is not the category.
        Started g;
        // Record 3 holds 900 seconds: kept as it is until the timer dialog clamps it.
        writeBytes(g.cwd.filePath(SettingsFiles::ConfigFileName), int16Bytes({0, 1, 0, 0, 900, 3, 1, 1, 1, 0, 99, 4}));
        g.start();
        QCOMPARE(g.settings.timer.seconds, 900);
        QCOMPARE(g.settings.timer.reset, TimerReset::AnyLetter);
        QVERIFY(!g.settings.showButtons);  // a stored 1 is inverted
        QVERIFY(g.settings.timerOn);
        QVERIFY(g.settings.keepScore);
        QCOMPARE(g.state.categoryNumber, 4);
        QVERIFY(g.settings.twoPlayers);
        QVERIFY(!g.settings.soundOn);
    }

    void storedValuesBecomeSettings_data()
    {
        // One stored value goes into several fields at once, which shows how differently they read
        // it: 2 turns sound on, leaves two players off, means CorrectLetter and counts as 2
        // seconds.
        QTest::addColumn<qint16>("stored");
        QTest::addColumn<bool>("flag");          // sound, timer, scores: on when stored as anything but 0
        QTest::addColumn<bool>("twoPlayers");    // two players only when stored as 1
        QTest::addColumn<TimerReset>("reset");   // as a reset mode
        QTest::addColumn<int>("unknownReset");   // a reset mode the game never writes, kept
        QTest::addColumn<int>("seconds");        // as seconds
        QTest::newRow("0") << qint16(0) << false << false << TimerReset::NewPhrase << 0 << 120;
        QTest::newRow("1") << qint16(1) << true << true << TimerReset::NewPhrase << 0 << 1;
        QTest::newRow("2") << qint16(2) << true << false << TimerReset::CorrectLetter << 0 << 2;
        QTest::newRow("3") << qint16(3) << true << false << TimerReset::AnyLetter << 0 << 3;
        // 4 and -1 match no reset mode, so reset becomes Unknown and unknownReset holds the raw
        // number. Seconds and category take the value as it is, even when negative.
        QTest::newRow("4") << qint16(4) << true << false << TimerReset::Unknown << 4 << 4;
        QTest::newRow("-1") << qint16(-1) << true << false << TimerReset::Unknown << -1 << -1;
    }

    void storedValuesBecomeSettings()
    {
        QFETCH(qint16, stored);
        QFETCH(bool, flag);
        Started g;
        writeBytes(g.cwd.filePath(SettingsFiles::ConfigFileName),
                   int16Bytes({stored, stored, 0, 0, stored, stored, 0, stored, stored, 0, 0, stored}));
        g.start();
        QCOMPARE(g.settings.soundOn, flag);
        // QTEST fetches the expected value from the named column itself, so these columns need no
        // QFETCH.
        QTEST(g.settings.twoPlayers, "twoPlayers");
        QCOMPARE(g.settings.timerOn, flag);
        QCOMPARE(g.settings.keepScore, flag);
        QTEST(g.settings.timer.reset, "reset");
        QTEST(g.settings.timer.unknownReset, "unknownReset");
        QTEST(g.settings.timer.seconds, "seconds");
        QCOMPARE(g.state.categoryNumber, int(stored));
    }

    void soundNames_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("pop");
        QTest::addColumn<QString>("lose");
        // Pop is the first record and lose the last of the four. The names keep their padding, so
        // the expected strings are 100 characters long.
        const QByteArray four = soundRecord("/snd/a.wav") + soundRecord("b.wav") + soundRecord("c.wav")
            + soundRecord("/snd/d.wav");
        QTest::newRow("400 bytes supply the names") << four << QString::fromLatin1(soundRecord("/snd/a.wav"))
                                                    << QString::fromLatin1(soundRecord("/snd/d.wav"));
        // One byte short of 4 x 100, no stored name is used, not even the first, whose own record
        // is whole.
        QTest::newRow("399 bytes give the defaults") << four.left(399) << QStringLiteral("Pop.wav")
                                                     << QStringLiteral("Uh-oh!.wav");
        // Blanks count as a name, zero bytes as none: 100 blanks give a pop name of 100 spaces,
        // while in the next row the zeroed records 1 and 4 fall back to the defaults although the
        // file has its full 400 bytes.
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
        Started g;
        writeBytes(g.cwd.filePath(SoundFile::Name), file);
        g.start();
        QCOMPARE(g.settings.sounds[GameSound::Pop], pop);
        QCOMPARE(g.settings.sounds[GameSound::Lose], lose);
    }

    void pictureNameComesFromRecordSix()
    {
        Started g;
        // Five zero records fill bytes 0 to 499, so the name starts at 500. Unlike the sound
        // names, it loses its blanks on both sides when read.
        writeBytes(g.cwd.filePath(SoundFile::Name), QByteArray(500, '\0') + soundRecord("  strip.bmp"));
        g.start();
        QCOMPARE(g.game.startupPicture(), QStringLiteral("strip.bmp"));
        // The stored strip stays the picture file, and every round's strip,
        // until the player chooses another.
        QCOMPARE(g.settings.pictureFile, QStringLiteral("strip.bmp"));
        QCOMPARE(g.game.roundPictures(), QStringLiteral("strip.bmp"));
    }

    void saveSetupWritesItsRecordsOnly()
    {
        Started g;
        const QByteArray before = int16Bytes({0, 0, 7, 7, 45, 2, 0, 0, 0, 0, 5, 3});
        writeBytes(g.cwd.filePath(SettingsFiles::ConfigFileName), before);
        g.start();
        // The stored 0 was read as true. Set to false, the flag is saved as 0 again, which the
        // next start reads as true once more.
        g.state.settings.showButtons = false;
        g.game.setSoundOn(true);
        g.game.setTwoPlayers(true);
        g.game.setTimerOn(true);
        g.game.setKeepScore(true);
        QVERIFY(g.game.saveSetup());
        // Records 2, 3 and 6 keep their bytes; record 5 carries the timer flag too.
        QCOMPARE(readBytes(g.cwd.filePath(SettingsFiles::ConfigFileName)),
                 int16Bytes({1, 1, 7, 7, 45, 2, 0, 1, 1, 1, 5, 3}));
        // From an empty sound file: records 1 to 5 stay zero, record 6 is 100 blanks.
        QCOMPARE(readBytes(g.cwd.filePath(SoundFile::Name)), QByteArray(500, '\0') + QByteArray(100, ' '));

        // The next start takes the sound names from records that were never
        // written: the defaults, and the built-in pictures.
        Game next(g.folder, g.sound, g.random);
        next.load();
        QVERIFY(next.startupPicture().isEmpty());
        QCOMPARE(next.settings().sounds[GameSound::Pop], QStringLiteral("Pop.wav"));
        QCOMPARE(next.settings().sounds[GameSound::Win], QStringLiteral("OH-yeah.wav"));
        QVERIFY(next.settings().soundOn && next.settings().twoPlayers && next.settings().timerOn);
        QVERIFY(next.settings().keepScore);
        QVERIFY(next.settings().showButtons);
    }

    void saveSetupStoresThePictureFile()
    {
        Started g;
        g.start();
        g.game.setPictureFile(QStringLiteral("faces.bmp"));
        QVERIFY(g.game.saveSetup());
        // Comparing everything from byte 500 onwards also pins the file's length at 600 bytes.
        QCOMPARE(readBytes(g.cwd.filePath(SoundFile::Name)).mid(500), soundRecord("faces.bmp"));
    }

    void showButtonsFlipsOnEveryStartAndSave_data()
    {
        QTest::addColumn<qint16>("stored");
        QTest::addColumn<qint16>("saved");
        // The flag is saved as held but loaded inverted. A stored 1 is read as false and saved as
        // 0; a stored 5 is read as true, because only 1 means false, and saved as 1.
        QTest::newRow("1 becomes 0") << qint16(1) << qint16(0);
        QTest::newRow("0 becomes 1") << qint16(0) << qint16(1);
        QTest::newRow("any other value becomes 1") << qint16(5) << qint16(1);
    }

    void showButtonsFlipsOnEveryStartAndSave()
    {
        QFETCH(qint16, stored);
        QFETCH(qint16, saved);
        Started g;
        // Position 6 lies at byte 12, which is what mid(12, 2) picks out below. These 16 bytes are
        // four records; the start adds the other two.
        writeBytes(g.cwd.filePath(SettingsFiles::ConfigFileName), int16Bytes({0, 0, 0, 0, 0, 0, stored, 0}));
        g.start();
        QVERIFY(g.game.saveSetup());
        QCOMPARE(readBytes(g.cwd.filePath(SettingsFiles::ConfigFileName)).mid(12, 2), int16Bytes({saved}));
    }

    void timerRecordGoesToRecordThree()
    {
        Started g;
        g.start();
        QVERIFY(g.game.setTimerSettings({45, TimerReset::CorrectLetter}));
        QCOMPARE(g.settings.timer, (TimerSettings{45, TimerReset::CorrectLetter}));
        QCOMPARE(readBytes(g.cwd.filePath(SettingsFiles::ConfigFileName)), QByteArray(8, '\0') + int16Bytes({45, 2}) + QByteArray(12, '\0'));
        // The dialog offers no more than ten minutes.
        QVERIFY(g.game.setTimerSettings({900, TimerReset::AnyLetter}));
        QCOMPARE(readBytes(g.cwd.filePath(SettingsFiles::ConfigFileName)).mid(8, 4), int16Bytes({600, 3}));
    }

    void timerDialogKeepsStoredSecondsInRange()
    {
        Started g;
        writeBytes(g.cwd.filePath(SettingsFiles::ConfigFileName), int16Bytes({0, 0, 0, 0, 900, 2}));
        g.start();
        QCOMPARE(g.settings.timer.seconds, 900);
        // Shown to the dialog: in range from then on, cancelled or not; the file keeps its value.
        QCOMPARE(g.game.timerSettingsForDialog(), (TimerSettings{600, TimerReset::CorrectLetter}));
        QCOMPARE(g.settings.timer.seconds, 600);
        QCOMPARE(readBytes(g.cwd.filePath(SettingsFiles::ConfigFileName)).mid(8, 4), int16Bytes({900, 2}));
    }

    void categoryRecordKeepsItsFirstInteger()
    {
        Started g;
        // The category shares record 6 with another integer, here 7. Storing category 2 must carry
        // that neighbour over, so 7, 6 becomes 7, 2.
        writeBytes(g.cwd.filePath(SettingsFiles::ConfigFileName), int16Bytes({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 7, 6}));
        g.start();
        QVERIFY(g.game.storeCategory(2));
        QCOMPARE(readBytes(g.cwd.filePath(SettingsFiles::ConfigFileName)), int16Bytes({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 7, 2}));
    }

    void unopenableFilesGiveTheDefaults()
    {
        Started g;
        // A directory in the way makes both files impossible to open.
        QDir(g.cwd.path()).mkdir(SettingsFiles::ConfigFileName);
        QDir(g.cwd.path()).mkdir(SoundFile::Name);
        g.start();
        QCOMPARE(g.settings.timer.seconds, 120);
        QCOMPARE(g.settings.sounds[GameSound::Pop], QStringLiteral("Pop.wav"));
        // Each failure names its file, for the player's message.
        const FileResult saved = g.game.saveSetup();
        QVERIFY(!saved);
        QCOMPARE(saved.file, SettingsFiles::ConfigFileName);
        QVERIFY(!saved.problem.isEmpty());
        const FileResult timer = g.game.setTimerSettings({45, TimerReset::AnyLetter});
        QVERIFY(!timer);
        QCOMPARE(timer.file, SettingsFiles::ConfigFileName);
        QVERIFY(!g.game.storeCategory(2));
        // The settings apply for this game all the same.
        QCOMPARE(g.settings.timer.seconds, 45);
        // With this obstacle gone, the same call gets past the settings file and stops at the
        // sound file, so the result shows which of the two failed.
        QDir(g.cwd.path()).rmdir(SettingsFiles::ConfigFileName);
        const FileResult picture = g.game.saveSetup();
        QVERIFY(!picture);
        QCOMPARE(picture.file, SoundFile::Name);
    }

    void failedWritesKeepWholeRecords_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("original");
        // Some rows cut the file inside a record: full.left(6) ends halfway through record 2, and
        // 8 bytes plus a stray one leave record 3 just begun.
        const QByteArray full = int16Bytes({1, 1, 9, 9, 60, 2, 1, 1, 1, 0, 3, 4});
        QTest::newRow("completion of a short file") << "complete" << SettingsFiles::ConfigFileName
                                                    << int16Bytes({1, 1, -7, 300}) + QByteArray("\x05", 1);
        QTest::newRow("completion of an empty file") << "complete" << SettingsFiles::ConfigFileName << QByteArray();
        QTest::newRow("save setup over every record") << "save" << SettingsFiles::ConfigFileName << full;
        QTest::newRow("save setup into a short file") << "save" << SettingsFiles::ConfigFileName << full.left(6);
        // The file holds two records, 200 bytes, but the picture is record 6 at byte 500, so the
        // writer also has to bridge records 3 to 5.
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
        TempPlayFolder cwd;
        writeBytes(cwd.filePath(SettingsFiles::ConfigFileName), int16Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        writeBytes(cwd.filePath(SoundFile::Name), QByteArray());
        Settings settings;
        // Saving these values turns record 1 of the full file from 1, 1 into 0, 1, and the timer
        // writer turns 60, 2 into 45, 2, so old and new records can be told apart.
        settings.soundOn = false;
        settings.twoPlayers = true;
        settings.showButtons = false;
        settings.timerOn = true;
        settings.keepScore = true;
        settings.timer = {45, TimerReset::CorrectLetter};
        settings.pictureFile = QStringLiteral("Strip.bmp");
        const int length = file == SettingsFiles::ConfigFileName ? SettingsFiles::ConfigRecordLength
                                                                 : SoundFile::RecordLength;
        // The lambda's return type is deduced, so its branches must return the same type. "save
        // picture" has no branch and reaches the final return, as would any unlisted name, so a
        // new writer needs its own branch.
        checkWriteFailures(cwd.filePath(file), original, length, [&](QIODevice &device) {
            if (writer == u"complete")
                return SettingsFiles::completeConfig(device);
            if (writer == u"timer")
                return SettingsFiles::writeTimerRecord(device, settings.timer);
            if (writer == u"category")
                return SettingsFiles::writeCategoryRecord(device, 4);
            if (writer == u"save")
                return SettingsFiles::writeSetup(device, settings);
            return SettingsFiles::writePictureRecord(device, settings.pictureFile);
        });
    }
};

QUIBBETS_TEST_GUILESS_MAIN(SettingsFilesTest)
#include "settings_files_test.moc"
