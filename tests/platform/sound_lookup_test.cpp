/*
 * Tests how a stored sound name is turned into the URL to play. An existing file of that name
 * wins, then a built-in sound whose name matches the last part of the path, and Camclick.wav
 * serves for the rest. lookUpSound asks a callback whether a file exists, so the table can
 * describe files that are not on the disk.
 */
#include "platform/sound_lookup.h"

#include <QDir>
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
};

// expected: "qrc:..." for a built-in sound, otherwise the file name that must
// be played, relative to the current directory or absolute.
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
    // The match ignores case, but the result takes the resource's own spelling, because resource
    // paths are case-sensitive.
    QTest::newRow("default in other case, resource spelling")
        << "oh-YEAH.WAV" << QStringList{} << "qrc:/sounds/OH-yeah.wav";
    // The name's 10 characters and 90 blanks make 100, the same length as the blank records below.
    QTest::newRow("padded record, built-in")
        << QString("Uh-oh!.wav") + QString(90, ' ') << QStringList{} << "qrc:/sounds/Uh-oh!.wav";
    QTest::newRow("padded record, local file")
        << "  Camclick.wav   " << QStringList{"Camclick.wav"} << "Camclick.wav";
    QTest::newRow("empty") << "" << QStringList{} << "qrc:/sounds/Camclick.wav";
    QTest::newRow("all blanks") << QString(100, ' ') << QStringList{} << "qrc:/sounds/Camclick.wav";
    // QString::trimmed does not remove zero characters, so trimming alone would not make this
    // record empty.
    QTest::newRow("never written record") << QString(100, QChar(0)) << QStringList{} << "qrc:/sounds/Camclick.wav";
    QTest::newRow("own sound, present") << "/home/ann/boing.wav" << QStringList{"/home/ann/boing.wav"}
                                        << "/home/ann/boing.wav";
    QTest::newRow("own bare sound, present") << "boing.wav" << QStringList{"boing.wav"} << "boing.wav";
    QTest::newRow("own sound, missing") << "/home/ann/boing.wav" << QStringList{} << "qrc:/sounds/Camclick.wav";
    // A backslash separates folders here on any platform, and only the last part, POP.WAV, is
    // matched.
    QTest::newRow("default name in a missing folder")
        << "C:\\SOUNDS\\POP.WAV" << QStringList{} << "qrc:/sounds/Pop.wav";
    QTest::newRow("default name in a missing unix folder")
        << "/gone/Uh-oh!.wav" << QStringList{} << "qrc:/sounds/Uh-oh!.wav";
    QTest::newRow("default name in a present folder")
        << "/snd/OH-yeah.wav" << QStringList{"/snd/OH-yeah.wav"} << "/snd/OH-yeah.wav";
    // The whole last part has to match, so a name that merely ends in Pop.wav gets the general
    // fallback.
    QTest::newRow("default name only inside the name")
        << "MyPop.wav" << QStringList{} << "qrc:/sounds/Camclick.wav";
    QTest::newRow("default name without extension") << "Pop" << QStringList{} << "qrc:/sounds/Camclick.wav";
}

void TestSoundLookup::lookUp()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);

    const QUrl url = lookUpSound(stored, [&](const QString &name) { return existing.contains(name); });
    if (expected.startsWith(QLatin1String("qrc:"))) {
        QCOMPARE(url.scheme(), QStringLiteral("qrc"));
        QCOMPARE(url.toString(), expected);
    } else {
        QVERIFY(url.isLocalFile());
        // absoluteFilePath completes a relative name from the current directory and returns an
        // absolute one as it is, so one comparison serves both kinds of row.
        QCOMPARE(url.toLocalFile(), QDir::current().absoluteFilePath(expected));
    }
}

void TestSoundLookup::asksOnlyAboutTheTrimmedName()
{
    QStringList asked;
    lookUpSound(QStringLiteral("   Pop.wav    "), [&](const QString &name) {
        asked << name;
        // Answering no sends the lookup on to the built-in sounds. The list compared below shows
        // that it asked once, without the blanks.
        return false;
    });
    QCOMPARE(asked, QStringList{QStringLiteral("Pop.wav")});
}

QTEST_GUILESS_MAIN(TestSoundLookup)
#include "sound_lookup_test.moc"
