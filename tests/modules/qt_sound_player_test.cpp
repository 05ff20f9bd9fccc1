#include "modules/qt_sound_player.h"

#include "core/media/sound_lookup.h"
#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QTest>
#include <QUrl>

// These run wherever the tests run, usually with no audio device: the player
// must stay silent there and never block or crash.
class TestQtSoundPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void startsNothingUntilTheFirstSound();
    void newSoundReplacesTheLast();
    void playsTheFileInThePlayFolder();
    void undecodableFileFallsBackToBuiltIn();
    void manySoundsInARow();
    void finishLoadingWaitsForTheLastSound_data();
    void finishLoadingWaitsForTheLastSound();
};

void TestQtSoundPlayer::startsNothingUntilTheFirstSound()
{
    QtSoundPlayer player;
    QVERIFY(!player.isStarted());
    QVERIFY(player.currentSource().isEmpty());
}

void TestQtSoundPlayer::newSoundReplacesTheLast()
{
    TempPlayFolder cwd;
    QtSoundPlayer player(cwd.path());
    player.play(QStringLiteral("Pop.wav"));
    QVERIFY(player.isStarted());
    QCOMPARE(player.currentSource(), QUrl(QStringLiteral("qrc:/sounds/Pop.wav")));
    player.play(QStringLiteral("Uh-oh!.wav"));
    QCOMPARE(player.currentSource(), QUrl(QStringLiteral("qrc:/sounds/Uh-oh!.wav")));
    QTest::qWait(50); // let the loader run; nothing may go wrong meanwhile
    QCOMPARE(player.currentSource(), QUrl(QStringLiteral("qrc:/sounds/Uh-oh!.wav")));
}

void TestQtSoundPlayer::playsTheFileInThePlayFolder()
{
    TempPlayFolder cwd;
    QVERIFY(QFile::copy(QStringLiteral(":/sounds/OH-yeah.wav"), cwd.filePath(QStringLiteral("OH-yeah.wav"))));
    QtSoundPlayer player(cwd.path());
    player.play(QStringLiteral("OH-yeah.wav"));
    QCOMPARE(player.currentSource(), QUrl::fromLocalFile(cwd.filePath(QStringLiteral("OH-yeah.wav"))));
}

void TestQtSoundPlayer::undecodableFileFallsBackToBuiltIn()
{
    TempPlayFolder cwd;
    writeBytes(cwd.filePath(QStringLiteral("broken.wav")), QByteArray("RIFF this is no wave at all", 27));
    QtSoundPlayer player(cwd.path());
    player.play(QStringLiteral("broken.wav"));
    QCOMPARE(player.currentSource(), QUrl::fromLocalFile(cwd.filePath(QStringLiteral("broken.wav"))));
    QTRY_COMPARE(player.currentSource(), builtInSoundUrl(QLatin1String(FallbackSoundName)));
}

void TestQtSoundPlayer::manySoundsInARow()
{
    TempPlayFolder cwd;
    QtSoundPlayer player(cwd.path());
    const QStringList names = {QStringLiteral("Pop.wav"), QStringLiteral("Camclick.wav"),
                               QStringLiteral("OH-yeah.wav"), QStringLiteral("Uh-oh!.wav")};
    for (int i = 0; i < 40; ++i) {
        player.play(names.at(i % names.size()));
        if (i % 7 == 0)
            QCoreApplication::processEvents();
    }
    QCOMPARE(player.currentSource(), builtInSoundUrl(names.at(39 % names.size())));
}

void TestQtSoundPlayer::finishLoadingWaitsForTheLastSound_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a sound") << QByteArray();
    QTest::newRow("no sound at all") << QByteArray("RIFF this is no wave at all", 27);
}

// The player waits for this before it goes: a program that ends while Qt is
// still reading a sound hangs at exit. A file the cache has not seen yet is
// always still loading right after play().
void TestQtSoundPlayer::finishLoadingWaitsForTheLastSound()
{
    QFETCH(QByteArray, bytes);
    TempPlayFolder cwd;
    const QString name = QStringLiteral("last.wav");
    if (bytes.isEmpty())
        QVERIFY(QFile::copy(QStringLiteral(":/sounds/Uh-oh!.wav"), cwd.filePath(name)));
    else
        writeBytes(cwd.filePath(name), bytes);
    QtSoundPlayer player(cwd.path());
    player.play(name);
    QVERIFY(player.isLoading());
    player.finishLoading();
    QVERIFY(!player.isLoading());
    // Waiting never starts the fallback sound for a file that cannot be read.
    QCOMPARE(player.currentSource(), QUrl::fromLocalFile(cwd.filePath(name)));
}

void TestQtSoundPlayer::initTestCase()
{
    // The resources are compiled into a static library, whose registration the
    // linker drops unless someone refers to it.
    Q_INIT_RESOURCE(resources);
}

QUIBBETS_TEST_GUILESS_MAIN(TestQtSoundPlayer)
#include "qt_sound_player_test.moc"
