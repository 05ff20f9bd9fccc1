// Sound Setup's working copy without a window.

#include "core/media/sound_choice.h"
#include "core/files/game_folder.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks SoundChoice, which holds the file names for the game's four sounds while they are being
// edited. select picks a sound, choose sets its file from a folder and a name, and store writes
// all four to "Sound.CFG" as 100-byte records. A name that does not fit its record does not make
// store fail; it is explained in a notice, which depends on what the file held before.
class SoundChoiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosingChangesOnlyTheSelectedSound_data();
    void choosingChangesOnlyTheSelectedSound();
    void defaultsAndNames();
    void storeWritesFourRecords();
    void noticeSaysWhatTheNextStartPlays_data();
    void noticeSaysWhatTheNextStartPlays();
};

void SoundChoiceTest::choosingChangesOnlyTheSelectedSound_data()
{
    QTest::addColumn<int>("sound");
    // One row per sound, named by its caption. The value travels as an int, the type of the
    // column, and is cast back in the test.
    for (GameSound sound : AllGameSounds)
        QTest::newRow(qPrintable(SoundChoice::caption(sound))) << int(sound);
}

void SoundChoiceTest::choosingChangesOnlyTheSelectedSound()
{
    QFETCH(int, sound);
    const auto chosen = static_cast<GameSound>(sound);
    SoundChoice choice;
    QCOMPARE(choice.selected(), GameSound::Pop);
    choice.select(chosen);
    // Folder and name are trimmed separately and then joined with a slash: " /sounds " and "
    // Fanfare.wav " become "/sounds/Fanfare.wav".
    choice.choose(QStringLiteral(" /sounds "), QStringLiteral(" Fanfare.wav "));
    for (GameSound other : AllGameSounds) {
        if (other == chosen) {
            QCOMPARE(choice.file(other), QStringLiteral("/sounds/Fanfare.wav"));
            // Capitals are for display; file keeps the case as chosen, which matters where file
            // names differ by case.
            QCOMPARE(choice.shown(other), QStringLiteral("/SOUNDS/FANFARE.WAV"));
        } else {
            // The other sounds must keep their built-in names, so a choice cannot spill over to a
            // neighbour.
            QCOMPARE(choice.file(other), defaultSoundName(other));
        }
    }
    QCOMPARE(choice.testFile(), QStringLiteral("/sounds/Fanfare.wav"));
}

void SoundChoiceTest::defaultsAndNames()
{
    SoundNames inEffect;
    inEffect[GameSound::Lose] = QStringLiteral(" Sad.wav ");
    SoundChoice choice(inEffect);
    // The working copy keeps the blanks it was given; names and testFile trim them when asked.
    QCOMPARE(choice.file(GameSound::Lose), QStringLiteral(" Sad.wav "));
    // What goes into effect is trimmed; what is tested too.
    QCOMPARE(choice.names()[GameSound::Lose], QStringLiteral("Sad.wav"));
    choice.select(GameSound::Lose);
    QCOMPARE(choice.testFile(), QStringLiteral("Sad.wav"));
    // Before any "Sound.CFG" the game's names are the built-in ones, with the
    // first sound selected.
    choice = SoundChoice(SoundNames());
    QCOMPARE(choice.selected(), GameSound::Pop);
    QCOMPARE(choice.file(GameSound::Lose), QStringLiteral("Uh-oh!.wav"));

    choice.select(GameSound::Click);
    // 60 + 1 + 60 = 121 characters with the slash, too long for a 100-byte record.
    choice.choose(QString(60, u'd'), QString(60, u'e'));
    choice.select(GameSound::Win);
    // Short enough at 13 characters, so it is the Cyrillic letters that the file cannot keep. The
    // two sounds thus cover both reasons for refusal.
    choice.choose(QStringLiteral("/tmp"), QString::fromUtf8("\u0417\u0432\u0443\u043a.wav"));
    QCOMPARE(choice.unstorable(), (QStringList{QStringLiteral("Letter Click"), QStringLiteral("Win Game")}));
}

void SoundChoiceTest::storeWritesFourRecords()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SoundChoice choice;
    choice.select(GameSound::Win);
    choice.choose(QStringLiteral("/x"), QStringLiteral("Win.wav"));
    QVERIFY(choice.store(GameFolder(dir.path())).ok());
    QFile file(dir.filePath(QStringLiteral("Sound.CFG")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QCOMPARE(bytes.size(), 400);
    // Win Game is the third record, at bytes 200 to 299, padded with blanks on the right.
    QCOMPARE(bytes.mid(200, 100), QByteArray("/x/Win.wav").leftJustified(100));

    // The file has to go first, since a folder cannot be made under a name in use. The folder then
    // makes the next store fail.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("Sound.CFG"))));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Sound.CFG")));
    const FileResult failed = choice.store(GameFolder(dir.path()));
    QVERIFY(!failed.ok());
    QCOMPARE(failed.file, QStringLiteral("Sound.CFG"));
}

void SoundChoiceTest::noticeSaysWhatTheNextStartPlays_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("click");  // the file chosen for Letter Click
    QTest::addColumn<QString>("notice");
    // 1 + 60 + 1 + 60 = 122 characters, past the 100 that a record holds.
    const QString tooLong = QStringLiteral("/") + QString(60, u'c') + QStringLiteral("/") + QString(60, u'c');
    const QString first = QStringLiteral("The file chosen for Letter Click cannot be stored in \"Sound.CFG\": its name "
                                         "is longer than 100 characters or holds characters the file cannot keep.")
        + QChar(13);
    QTest::newRow("everything fits") << QByteArray() << QStringLiteral("/s/click.wav") << QString();
    QTest::newRow("nothing stored before")
        << QByteArray() << tooLong
        << first + QStringLiteral("It is used until the game ends. At the next start, Letter Click plays its default "
                                  "sound, \"Camclick.wav\".");
    // Letter Click is the second record, so the old name follows 100 blanks. The file ends after
    // 200 bytes, short of four records, and the name must still be found.
    QTest::newRow("a file stored before")
        << QByteArray(100, ' ') + QByteArray("/old/tick.wav").leftJustified(100) << tooLong
        << first + QStringLiteral("It is used until the game ends. At the next start, Letter Click plays "
                                  "\"/old/tick.wav\", the file stored before.");
}

void SoundChoiceTest::noticeSaysWhatTheNextStartPlays()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, click);
    QFETCH(QString, notice);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("Sound.CFG")));
    // With no bytes to write this still creates the file, so "nothing stored before" means an
    // empty file and not an absent one.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(before), before.size());
    file.close();

    SoundChoice choice;
    choice.select(GameSound::Click);
    // Splits at the last slash, which choose puts back, so "/s/click.wav" goes in as "/s" and
    // "click.wav".
    const qsizetype slash = click.lastIndexOf(u'/');
    choice.choose(click.left(slash), click.mid(slash + 1));
    // A starting text that no row expects, so store has to clear it when everything fits.
    QString told = QStringLiteral("not set");
    // The result is ok even for a name that cannot be stored: the notice carries that news, while
    // a failed result is kept for a file that cannot be written.
    QVERIFY(choice.store(GameFolder(dir.path()), &told).ok());
    QCOMPARE(told, notice);
}

QUIBBETS_TEST_GUILESS_MAIN(SoundChoiceTest)
#include "sound_choice_test.moc"
