/*
 * Checks how the play folder is picked and how it is filled with sample catalogs. The choice tests
 * feed made-up paths through choose() from a data table and compare the resulting path. The
 * preparation tests work on real files: each makes its own temporary folder, lays out sample
 * folders with one shared helper, then calls prepare(), whose empty string means success and whose
 * other text is the error. Two of them call prepare() again on the same folder, as a second start
 * of the game would, since what the first call leaves behind decides what the second one does.
 */
#include "core/files/play_folder.h"

#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QDir>
#include <QObject>
#include <QTest>

class TestPlayFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choose_data();
    void choose();
    void choiceFromTheEnvironment();
    void sampleFoldersBesideTheProgram();
    void seedsANewFolder();
    void keepsThePlayersCatalogs();
    void seedsAFolderWithoutCatalogs();
    void finishesASeedingCutShort();
    void reportsAFolderThatCannotBeMade();
};

void TestPlayFolder::choose_data()
{
    QTest::addColumn<QString>("folderOption");
    QTest::addColumn<bool>("desktopOption");
    QTest::addColumn<QString>("playDirVariable");
    QTest::addColumn<QString>("xdgDataHome");
    QTest::addColumn<QString>("expected");
    // A null string stands for "not given" in the option, variable and XDG columns alike.
    const QString none;
    const QString perUser = QStringLiteral("/data/quibbets");
    // Started from a terminal or from the menu alike, without a word: the
    // per-user folder, never the folder it was started in.
    QTest::newRow("default") << none << false << none << "/data" << perUser;
    QTest::newRow("default, trailing slash") << none << false << none << "/data/" << perUser;
    QTest::newRow("default, no XDG_DATA_HOME") << none << false << none << none << "/home/pat/.local/share/quibbets";
    // A relative value counts as unset. Were it resolved, the result would be
    // /home/pat/games/data/quibbets and would change with the folder the game is started from.
    QTest::newRow("default, relative XDG_DATA_HOME")
        << none << false << none << "data" << "/home/pat/.local/share/quibbets";
    QTest::newRow("desktop alias") << none << true << none << "/data" << perUser;
    QTest::newRow("variable") << none << false << "/srv/quibbets" << "/data" << "/srv/quibbets";
    QTest::newRow("variable, relative: from the start folder")
        << none << false << "play" << "/data" << "/home/pat/games/play";
    // The alias asks for the per-user folder by name, so it wins even where the variable points
    // elsewhere.
    QTest::newRow("desktop alias over the variable") << none << true << "/srv/quibbets" << "/data" << perUser;
    QTest::newRow("option") << "/mnt/usb/words" << false << none << "/data" << "/mnt/usb/words";
    QTest::newRow("option over the variable") << "/mnt/usb" << false << "/srv/quibbets" << "/data" << "/mnt/usb";
    // Relative to the start folder /home/pat/games: ".." drops "games", "shared" is added and the
    // trailing slash goes, which leaves /home/pat/shared.
    QTest::newRow("option, relative") << "../shared/" << false << none << "/data" << "/home/pat/shared";
    QTest::newRow("option, the start folder") << "." << false << "/srv/quibbets" << "/data" << "/home/pat/games";
}

void TestPlayFolder::choose()
{
    QFETCH(QString, folderOption);
    QFETCH(bool, desktopOption);
    QFETCH(QString, playDirVariable);
    QFETCH(QString, xdgDataHome);
    // Filled by position, and five of the six values are strings, so two swapped ones would still
    // compile. The start folder is the fourth, the home folder the last.
    const PlayFolder::Choice choice{folderOption,  desktopOption, playDirVariable, QStringLiteral("/home/pat/games"),
                                    xdgDataHome, QStringLiteral("/home/pat")};
    QTEST(PlayFolder::choose(choice), "expected");
}

void TestPlayFolder::choiceFromTheEnvironment()
{
    // A null result means the variable was not set at all, which differs from set but empty. The
    // restore below needs that difference to put back the exact state.
    const QByteArray saved = qgetenv("QUIBBETS_PLAY_DIR");
    qputenv("QUIBBETS_PLAY_DIR", "/srv/family-games");
    const PlayFolder::Choice choice = PlayFolder::fromEnvironment(QStringLiteral("here"), true);
    // Restored before the first check: a failing QCOMPARE returns from the function at once, and
    // the changed variable would then leak into the tests that follow.
    if (saved.isNull())
        qunsetenv("QUIBBETS_PLAY_DIR");
    else
        qputenv("QUIBBETS_PLAY_DIR", saved);
    // The option is carried as typed. A relative one is resolved in choose(), against
    // currentFolder, not here.
    QCOMPARE(choice.folderOption, QStringLiteral("here"));
    QVERIFY(choice.desktopOption);
    QCOMPARE(choice.playDirVariable, QStringLiteral("/srv/family-games"));
    QCOMPARE(choice.currentFolder, QDir::currentPath());
    QCOMPARE(choice.home, QDir::homePath());
}

void TestPlayFolder::sampleFoldersBesideTheProgram()
{
    // The order is part of the result: the folder beside the program comes first, then the one in
    // the share tree next to bin.
    QCOMPARE(PlayFolder::sampleFolders(QStringLiteral("/opt/q/bin")),
             (QStringList{QStringLiteral("/opt/q/bin/catalogs"), QStringLiteral("/opt/q/share/games/quibbets/catalogs")}));
}

namespace {
// Two sample folders: the first without catalogs (as in an installed game,
// where nothing lies beside the program), the second with two.
QStringList makeSamples(const TempPlayFolder &cwd)
{
    QDir(cwd.path()).mkpath(QStringLiteral("build/catalogs"));
    // Makes the first folder exist and hold a file, yet no catalog. This file must not turn up in
    // any play folder.
    writeBytes(cwd.filePath(QStringLiteral("build/catalogs/notes.txt")), "not a catalog");
    QDir(cwd.path()).mkpath(QStringLiteral("share/catalogs"));
    // The two samples differ in length (243 and 216 bytes) and in letter, so a mixed-up or
    // shortened copy shows in the comparison.
    writeBytes(cwd.filePath(QStringLiteral("share/catalogs/WORLD.CAT")), QByteArray(27 * 9, 'w'));
    writeBytes(cwd.filePath(QStringLiteral("share/catalogs/KITCHEN.CAT")), QByteArray(27 * 8, 'k'));
    // The middle folder is never created: prepare() has to pass over it and go on to the third.
    return {cwd.filePath(QStringLiteral("build/catalogs")), cwd.filePath(QStringLiteral("missing")),
            cwd.filePath(QStringLiteral("share/catalogs"))};
}
} // namespace

void TestPlayFolder::seedsANewFolder()
{
    TempPlayFolder cwd;
    const QStringList samples = makeSamples(cwd);
    // None of the folders on this path exists yet, so prepare() has to make the whole chain.
    const QString folder = cwd.filePath(QStringLiteral("home/.local/share/quibbets"));
    QCOMPARE(PlayFolder::prepare(folder, samples), QString());
    const QDir play(folder);
    QCOMPARE(play.entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("KITCHEN.CAT"), QStringLiteral("WORLD.CAT")}));
    QCOMPARE(readBytes(play.filePath(QStringLiteral("WORLD.CAT"))), QByteArray(27 * 9, 'w'));
    QCOMPARE(readBytes(play.filePath(QStringLiteral("KITCHEN.CAT"))), QByteArray(27 * 8, 'k'));

    // the next start finds the catalogs there and copies nothing again
    writeBytes(play.filePath(QStringLiteral("WORLD.CAT")), "edited");
    // One catalog stays behind. That is enough for the folder to count as filled, so the removed
    // one must not come back.
    QVERIFY(QFile::remove(play.filePath(QStringLiteral("KITCHEN.CAT"))));
    QCOMPARE(PlayFolder::prepare(folder, samples), QString());
    QCOMPARE(play.entryList(QDir::Files), QStringList{QStringLiteral("WORLD.CAT")});
    QCOMPARE(readBytes(play.filePath(QStringLiteral("WORLD.CAT"))), QByteArray("edited"));
}

void TestPlayFolder::keepsThePlayersCatalogs()
{
    TempPlayFolder cwd;
    const QStringList samples = makeSamples(cwd);
    QDir(cwd.path()).mkpath(QStringLiteral("play"));
    // Any catalog of the player's own keeps all samples out. Its content does not matter: four
    // bytes are less than one 27-byte record.
    writeBytes(cwd.filePath(QStringLiteral("play/MINE.CAT")), "mine");
    QCOMPARE(PlayFolder::prepare(cwd.filePath(QStringLiteral("play")), samples), QString());
    QCOMPARE(QDir(cwd.filePath(QStringLiteral("play"))).entryList(QDir::Files), QStringList{QStringLiteral("MINE.CAT")});
    QCOMPARE(readBytes(cwd.filePath(QStringLiteral("play/MINE.CAT"))), QByteArray("mine"));
}

void TestPlayFolder::seedsAFolderWithoutCatalogs()
{
    TempPlayFolder cwd;
    const QStringList samples = makeSamples(cwd);
    QDir(cwd.path()).mkpath(QStringLiteral("play"));
    // Kept in a variable to compare the file byte for byte after the seeding.
    const QByteArray settings = int16Bytes({1, 0, 0, 0, 120, 1});
    writeBytes(cwd.filePath(QStringLiteral("play/Quibbet.CFG")), settings);
    // A settings file alone does not make the folder a filled one: the samples are added next to
    // it.
    QCOMPARE(PlayFolder::prepare(cwd.filePath(QStringLiteral("play")), samples), QString());
    QCOMPARE(QDir(cwd.filePath(QStringLiteral("play"))).entryList(QDir::Files, QDir::Name),
             (QStringList{QStringLiteral("KITCHEN.CAT"), QStringLiteral("Quibbet.CFG"), QStringLiteral("WORLD.CAT")}));
    QCOMPARE(readBytes(cwd.filePath(QStringLiteral("play/Quibbet.CFG"))), settings);
}

// A first start killed after the first sample left one catalog: the next
// start still copies the others, and never touches the one there.
void TestPlayFolder::finishesASeedingCutShort()
{
    TempPlayFolder cwd;
    const QStringList samples = makeSamples(cwd);
    QDir(cwd.path()).mkpath(QStringLiteral("play"));
    // Differs from the sample of the same name, so copying over it would be noticed below.
    writeBytes(cwd.filePath(QStringLiteral("play/KITCHEN.CAT")), "already played with");
    // The marker's presence is what counts; it is empty. Without it this folder would look like
    // the one in keepsThePlayersCatalogs(), and WORLD.CAT would not be copied.
    writeBytes(cwd.filePath(QStringLiteral("play/")) + QLatin1String(PlayFolder::SeedingMarker), "");
    QCOMPARE(PlayFolder::prepare(cwd.filePath(QStringLiteral("play")), samples), QString());
    // Hidden files are listed too, so that a marker left behind would show up as an extra entry.
    // Only the two catalogs may remain.
    QCOMPARE(QDir(cwd.filePath(QStringLiteral("play"))).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("KITCHEN.CAT"), QStringLiteral("WORLD.CAT")}));
    QCOMPARE(readBytes(cwd.filePath(QStringLiteral("play/KITCHEN.CAT"))), QByteArray("already played with"));
    QCOMPARE(readBytes(cwd.filePath(QStringLiteral("play/WORLD.CAT"))), QByteArray(27 * 9, 'w'));

    // Done now: a sample the player deletes stays deleted.
    QVERIFY(QFile::remove(cwd.filePath(QStringLiteral("play/WORLD.CAT"))));
    QCOMPARE(PlayFolder::prepare(cwd.filePath(QStringLiteral("play")), samples), QString());
    QVERIFY(!QFile::exists(cwd.filePath(QStringLiteral("play/WORLD.CAT"))));
}

void TestPlayFolder::reportsAFolderThatCannotBeMade()
{
    TempPlayFolder cwd;
    // A plain file in the middle of the path: no folder can be made below it, whatever rights the
    // user has.
    writeBytes(cwd.filePath(QStringLiteral("blocked")), "a file where the folder should go");
    const QString error = PlayFolder::prepare(cwd.filePath(QStringLiteral("blocked/quibbets")), makeSamples(cwd));
    QVERIFY(error.contains(QLatin1String("blocked/quibbets")));
    QCOMPARE(readBytes(cwd.filePath(QStringLiteral("blocked"))), QByteArray("a file where the folder should go"));

    writeBytes(cwd.filePath(QStringLiteral("plain")), "a file named like the folder");
    // Here the last part of the path exists, but as a file. Existing is not enough to be accepted
    // as the play folder.
    QVERIFY(!PlayFolder::prepare(cwd.filePath(QStringLiteral("plain")), makeSamples(cwd)).isEmpty());
}

QUIBBETS_TEST_GUILESS_MAIN(TestPlayFolder)
#include "play_folder_test.moc"
