/*
 * Checks how a sound name stored in a record turns into a URL to play. An existing file wins, with
 * relative names taken from the play folder. Failing that, the last part of the path is matched
 * against the built-in names, and Camclick.wav is the answer when nothing matches. The first two
 * tests pass a callback that says which paths exist, so they need no files. The last one leaves
 * the callback out and puts real files, a FIFO and a folder in the way.
 */
#include "core/media/sound_lookup.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>
#include <QObject>
#include <QStringList>
#include <QTest>

class TestSoundLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookUp_data();
    void lookUp();
    void asksOnlyAboutTheTrimmedName();
    void refusedFilesPlayTheBuiltInSound_data();
    void refusedFilesPlayTheBuiltInSound();
};

// expected: "qrc:..." for a built-in sound, otherwise the file name that must
// be played, relative to the play folder or absolute.
void TestSoundLookup::lookUp_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");

    QTest::newRow("default in current directory") << "Pop.wav" << QStringList{"Pop.wav"} << "Pop.wav";
    QTest::newRow("default not there, built-in") << "Pop.wav" << QStringList{} << "qrc:/sounds/Pop.wav";
    QTest::newRow("click built-in") << "Camclick.wav" << QStringList{} << "qrc:/sounds/Camclick.wav";
    QTest::newRow("win built-in") << "OH-yeah.wav" << QStringList{} << "qrc:/sounds/OH-yeah.wav";
    QTest::newRow("lose built-in") << "Uh-oh!.wav" << QStringList{} << "qrc:/sounds/Uh-oh!.wav";
    // The match ignores case, but the URL must carry the resource's own spelling, because names in
    // the Qt resource system are case-sensitive.
    QTest::newRow("default in other case, resource spelling")
        << "oh-YEAH.WAV" << QStringList{} << "qrc:/sounds/OH-yeah.wav";
    // Ten characters and 90 blanks make a full 100-character record.
    QTest::newRow("padded record, built-in")
        << QString("Uh-oh!.wav") + QString(90, ' ') << QStringList{} << "qrc:/sounds/Uh-oh!.wav";
    QTest::newRow("padded record, local file")
        << "  Camclick.wav   " << QStringList{"Camclick.wav"} << "Camclick.wav";
    QTest::newRow("empty") << "" << QStringList{} << "qrc:/sounds/Camclick.wav";
    QTest::newRow("all blanks") << QString(100, ' ') << QStringList{} << "qrc:/sounds/Camclick.wav";
    // A record of 100 NUL characters counts as an empty name, just as one of 100 blanks does.
    QTest::newRow("never written record") << QString(100, QChar(0)) << QStringList{} << "qrc:/sounds/Camclick.wav";
    QTest::newRow("own sound, present") << "/home/ann/boing.wav" << QStringList{"/home/ann/boing.wav"}
                                        << "/home/ann/boing.wav";
    QTest::newRow("own bare sound, present") << "boing.wav" << QStringList{"boing.wav"} << "boing.wav";
    QTest::newRow("own sound, missing") << "/home/ann/boing.wav" << QStringList{} << "qrc:/sounds/Camclick.wav";
    // The backslash has to count as a separator on every platform: only then is the last part
    // POP.WAV, which matches Pop.wav without regard to case.
    QTest::newRow("default name in a missing folder")
        << "C:\\SOUNDS\\POP.WAV" << QStringList{} << "qrc:/sounds/Pop.wav";
    QTest::newRow("default name in a missing unix folder")
        << "/gone/Uh-oh!.wav" << QStringList{} << "qrc:/sounds/Uh-oh!.wav";
    QTest::newRow("default name in a present folder")
        << "/snd/OH-yeah.wav" << QStringList{"/snd/OH-yeah.wav"} << "/snd/OH-yeah.wav";
    // The whole last part must match. A test for the ending alone would find Pop.wav in this name
    // and play the wrong sound.
    QTest::newRow("default name only inside the name")
        << "MyPop.wav" << QStringList{} << "qrc:/sounds/Camclick.wav";
    QTest::newRow("default name without extension") << "Pop" << QStringList{} << "qrc:/sounds/Camclick.wav";
}

void TestSoundLookup::lookUp()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);

    // Relative names are names in the play folder, never the working folder.
    const QDir play(QStringLiteral("/play"));
    QStringList paths;
    // QDir::filePath() leaves an absolute name as it is and puts the folder before a relative one:
    // "boing.wav" becomes "/play/boing.wav", "/home/ann/boing.wav" stays.
    for (const QString &name : existing)
        paths << QDir::cleanPath(play.filePath(name));
    const QUrl url = lookUpSound(stored, play.path(), [&](const QString &path) { return paths.contains(path); });
    if (expected.startsWith(QLatin1String("qrc:"))) {
        QCOMPARE(url.scheme(), QStringLiteral("qrc"));
        QCOMPARE(url.toString(), expected);
    } else {
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), QDir::cleanPath(play.filePath(expected)));
    }
}

void TestSoundLookup::asksOnlyAboutTheTrimmedName()
{
    QStringList asked;
    // Answering false keeps the lookup from stopping at a hit, so the list shows every path it
    // tries: one, with the blanks gone from both ends.
    lookUpSound(QStringLiteral("   Pop.wav    "), QStringLiteral("/play"), [&](const QString &name) {
        asked << name;
        return false;
    });
    QCOMPARE(asked, QStringList{QStringLiteral("/play/Pop.wav")});
}

// A 2 GB sound file was handed to the sound system to load whole, a FIFO to
// wait on: both are refused, and the built-in sound plays instead.
void TestSoundLookup::refusedFilesPlayTheBuiltInSound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    // An empty expected value stands for the file itself, as its path is known only once the
    // temporary folder exists.
    QTest::newRow("small file plays") << "Pop.wav" << "small" << "";
    QTest::newRow("2 GB default name") << "Pop.wav" << "huge" << "qrc:/sounds/Pop.wav";
    QTest::newRow("2 GB own sound") << "boing.wav" << "huge" << "qrc:/sounds/Camclick.wav";
    QTest::newRow("fifo default name") << "Uh-oh!.wav" << "fifo" << "qrc:/sounds/Uh-oh!.wav";
    QTest::newRow("folder named like a sound") << "boing.wav" << "folder" << "qrc:/sounds/Camclick.wav";
}

void TestSoundLookup::refusedFilesPlayTheBuiltInSound()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QTemporaryDir play;
    const QString path = play.filePath(name);
    if (kind == "fifo") {
        // The FIFO has no writer, so an ordinary blocking open for reading would hang the test
        // here instead of failing it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir(play.path()).mkdir(name));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The shift is done in 64 bits because 2 << 30 is 2147483648, one more than a 32-bit int
        // holds. resize() sets the length without writing data, so file systems with sparse files
        // spend hardly any space on it.
        QVERIFY(file.resize(kind == "huge" ? qint64(2) << 30 : 44));
    }
    const QUrl url = lookUpSound(name, play.path());
    if (expected.isEmpty())
        QCOMPARE(url, QUrl::fromLocalFile(path));
    else
        QCOMPARE(url.toString(), expected);
}

// The class is declared in a .cpp file, so its moc output has to be included below it.
QUIBBETS_TEST_GUILESS_MAIN(TestSoundLookup)
#include "sound_lookup_test.moc"
