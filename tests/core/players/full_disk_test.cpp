/*
 * Runs the writers for players, wins and settings on a file system with no room left, then
 * compares the files with their bytes from before. Which writes still succeed is not laid down,
 * since it depends on the space left in blocks the files already own. Each writer's answer is kept
 * instead, and the file has to agree with it.
 */
#include "core/state/game_state.h"
#include "core/game/settings_files.h"
#include "core/players/players_file.h"
#include "core/players/score_file.h"
#include "score_bytes.h"
#include "temp_play_folder.h"
#include "tmpfs_mount.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The record files on a real full disk: a 64 KB tmpfs mounted over a
// temporary folder and filled up. Needs root and mount, so it runs only when
// QUIBBETS_FULL_DISK=1 is set; otherwise it is skipped.
class FullDiskTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase() skips every test of the class, so nothing is mounted in an
        // ordinary run.
        if (qEnvironmentVariable("QUIBBETS_FULL_DISK") != u"1")
            QSKIP("set QUIBBETS_FULL_DISK=1 (as root) to run on a real full disk");
    }

    void writesOnAFullDiskKeepTheFiles()
    {
        TempPlayFolder cwd;
        QVERIFY(QDir(cwd.path()).mkdir(QStringLiteral("full")));
        const QString mountPoint = cwd.filePath(QStringLiteral("full"));
        // Declared after cwd, so it is destroyed before the temporary folder that contains the
        // mount point.
        TmpfsMount disk(mountPoint, QStringLiteral("64k"));
        if (!disk.mounted())
            QSKIP("cannot mount a tmpfs here");
        const GameFolder full(mountPoint);

        QByteArray players;
        // 91 records of 45 bytes are 4095 bytes. With 4 KB pages one byte is left, so new names
        // need another page. The 90 scores below take 4050 bytes, and one more record still fits
        // their page.
        for (int i = 1; i <= 91; ++i)
            players += scoreOf(QByteArray("Player ") + QByteArray::number(i), 0).bytes();
        QByteArray scores;
        for (int i = 1; i <= 90; ++i)
            scores += scoreOf(QByteArray("Winner ") + QByteArray::number(i), static_cast<qint16>(i)).bytes();
        const QByteArray config = int16Bytes({1, 1, 0, 0, 90, 2});
        writeBytes(full.filePath(PlayersFileName), players);
        writeBytes(full.filePath(ScoreFileName), scores);
        writeBytes(full.filePath(SettingsFiles::ConfigFileName), config);
        // The filler comes after the three files; before them it would leave no room to set them
        // up.
        QVERIFY(fillDisk(full.filePath(QStringLiteral("filler"))) > 0);

        GameState state;
        state.settings.timer.seconds = 45;
        const bool remembered = rememberPlayers(full, {QStringLiteral("New One"), QStringLiteral("New Two")}).ok();
        const bool won = recordWin(full, QStringLiteral("Newcomer"), 1).ok();
        QFile configFile;
        QFile soundFile;
        QVERIFY(full.openForWriting(SettingsFiles::ConfigFileName, FileKind::Settings, configFile).ok());
        const bool completed = SettingsFiles::completeConfig(configFile);
        // The chain stops at the first failure, so soundFile may never be opened.
        const bool saved = SettingsFiles::writeSetup(configFile, state.settings)
            && full.openForWriting(SoundFile::Name, FileKind::Settings, soundFile).ok()
            && SettingsFiles::writePictureRecord(soundFile, state.settings.pictureFile);
        // QFile buffers what it is given. Closing flushes it, so the bytes read next are the ones
        // that reached the disk.
        configFile.close();
        soundFile.close();
        const QByteArray playersAfter = readBytes(full.filePath(PlayersFileName));
        const QByteArray scoresAfter = readBytes(full.filePath(ScoreFileName));
        const QByteArray configAfter = readBytes(full.filePath(SettingsFiles::ConfigFileName));
        qInfo("players %s (%lld bytes), win %s (%lld bytes), completion %s, save setup %s (%lld bytes)",
              remembered ? "written" : "refused", qint64(playersAfter.size()), won ? "written" : "refused",
              qint64(scoresAfter.size()), completed ? "written" : "refused", saved ? "written" : "refused",
              qint64(configAfter.size()));


        // Each file keeps what it had; what a writer reports written is there whole.
        QCOMPARE(playersAfter.left(players.size()), players);
        // The size may change only if the writer reported success, and must change if it did.
        QCOMPARE(playersAfter.size() == players.size(), !remembered);
        QCOMPARE(scoresAfter.left(scores.size()), scores);
        ScoreBytes newcomer = scoreOf("Newcomer", 1);
        newcomer.tally[0] = 1;
        QCOMPARE(scoresAfter, won ? scores + newcomer.bytes() : scores);
        // Save Setup's record 1 is old or new, records 2 and 3 stay.
        QVERIFY(configAfter.left(4) == config.left(4) || configAfter.left(4) == int16Bytes({0, 0}));
        // The twelve bytes are three records of two 16-bit numbers. Bytes 4 to 11 are therefore
        // {0, 0} and {90, 2}, which stay although the state asks for 45 seconds.
        QCOMPARE(configAfter.mid(4, 8), config.mid(4, 8));
    }
};

QUIBBETS_TEST_GUILESS_MAIN(FullDiskTest)
#include "full_disk_test.moc"
