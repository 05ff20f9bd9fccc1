/*
 * Checks the scores dialog against score files and player states that the tests set up. Three of
 * the cases build a Game in a temporary folder, construct the dialog straight from scoreTable()
 * and read its labels without showing it. The last goes through the main window's menu action, so
 * that the spoken failure and its place before the dialog can be observed too.
 */
#include "game_probe.h"
#include "fake_prompts.h"
#include "ui/window/main_window_names.h"
#include "fakes.h"
#include "core/game/game.h"
#include "game_fixture.h"
#include "core/files/game_folder.h"
#include "core/state/game_state.h"
#include "core/players/score_table.h"
#include "ui/players/scores_dialog.h"
#include "ui/players/scores_dialog_names.h"
#include "score_bytes.h"
#include "temp_play_folder.h"

#include <QAction>
#include "quibbets_test.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace {

// A game played in a fresh temporary directory.
struct ScoresGame
{
    // The order of the members matters: folder is built from cwd's path, and game from folder,
    // sound and random. Destruction runs the other way, so the game is gone before its directory.
    TempPlayFolder cwd;
    GameFolder folder{cwd.path()};
    FakeSoundPlayer sound;
    ScriptedRandom random;
    Game game{folder, sound, random};
};

} // namespace

class ScoresDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsRoundAndTable();
    void unsetCountsShowEmpty();
    void noFileShowsEmptyTable();
    void unreadableFileIsSaidOnce();
};

void ScoresDialogTest::fillsRoundAndTable()
{
    ScoresGame g;
    // The records go in as 12, 4, 30 and are expected back as 30, 12, 4, so the sorting must
    // happen between the file and the labels.
    writeBytes(g.cwd.filePath(QStringLiteral("HighScor.Dat")),
               scoreOf("Ann", 12).bytes() + scoreOf("bob", 4).bytes() + scoreOf("Carl", 30).bytes());
    GameState &state = GameProbe::state(g.game);
    state.playerOneName = QStringLiteral("Ann");
    state.playerTwoName = QStringLiteral("Carl");
    // A count set to 0 must show as "0"; only a count that was never set shows as empty, which the
    // next test checks.
    state.playerOneWins = 0;
    state.playerTwoWins = 3;
    QWidget mainWindow;
    ScoresDialog dialog(g.game.scoreTable(), &mainWindow);

    QCOMPARE(dialog.objectName(), QStringLiteral("HighScore"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Scores"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("OneLabel"))->text(), QStringLiteral("Ann"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("OneWon"))->text(), QStringLiteral("0"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("TwoLabel"))->text(), QStringLiteral("Carl"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("TwoWon"))->text(), QStringLiteral("3"));

    // Three scores fill rows 0 to 2; the two left over keep their row number but have an empty
    // name and count.
    const QStringList names{QStringLiteral("Carl"), QStringLiteral("Ann"), QStringLiteral("bob"), {}, {}};
    const QStringList counts{QStringLiteral("30"), QStringLiteral("12"), QStringLiteral("4"), {}, {}};
    for (int r = 0; r < 5; ++r) {
        QCOMPARE(dialog.rowNumber(r)->text(), QString::number(r + 1));
        // Names are padded to 25 characters, "Ann" with 22 spaces, hence the trim here; the
        // padding itself is checked at the end.
        QCOMPARE(dialog.topName(r)->text().trimmed(), names.at(r));
        QCOMPARE(dialog.topCount(r)->text(), counts.at(r));
    }
    // The rows are found by their names too, in order.
    const auto labels = dialog.findChildren<QLabel *>(QStringLiteral("TopTenLabel"));
    QCOMPARE(labels.size(), 5);
    // The index property counts from 0 while the row number shown counts from 1, so the label with
    // index 1 stands in the row numbered 2.
    QCOMPARE(labels.at(1)->property("index").toInt(), 1);
    QCOMPARE(labels.at(1)->text(), QStringLiteral("Ann").leftJustified(25));
}

void ScoresDialogTest::unsetCountsShowEmpty()
{
    ScoresGame g;
    GameState &state = GameProbe::state(g.game);
    state.playerOneName = QStringLiteral("Ann");
    QWidget mainWindow;
    ScoresDialog dialog(g.game.scoreTable(), &mainWindow);
    QCOMPARE(dialog.findChild<QLabel *>(ScoresDialogNames::PlayerOneWon)->text(), QString());
    QCOMPARE(dialog.findChild<QLabel *>(ScoresDialogNames::PlayerTwoWon)->text(), QString());
    QCOMPARE(dialog.findChild<QLabel *>(ScoresDialogNames::PlayerTwoName)->text(), QString());
}

void ScoresDialogTest::noFileShowsEmptyTable()
{
    ScoresGame g;
    QWidget mainWindow;
    ScoresDialog dialog(g.game.scoreTable(), &mainWindow);
    for (int r = 0; r < 5; ++r) {
        QVERIFY(dialog.topName(r)->text().isEmpty());
        QVERIFY(dialog.topCount(r)->text().isEmpty());
    }
    // The missing file has been created by now, and left at zero bytes; an empty file therefore
    // has to count as an empty table.
    QVERIFY(QFileInfo::exists(g.cwd.filePath(QStringLiteral("HighScor.Dat"))));
    QCOMPARE(QFileInfo(g.cwd.filePath(QStringLiteral("HighScor.Dat"))).size(), 0);
    // a missing file is a new game's, not a fault
    QVERIFY(g.game.scoreTable().read.ok());
}

// The table the game gives is empty and says why; the window that opens the
// dialog tells it once, before the dialog comes up.
void ScoresDialogTest::unreadableFileIsSaidOnce()
{
    GameFixture f;
    // a folder where the file should be cannot be opened as one
    QVERIFY(QDir(f.cwd.path()).mkdir(QStringLiteral("HighScor.Dat")));
    const ScoreTable table = f.game.scoreTable();
    QVERIFY(!table.read);
    QVERIFY(table.top.empty());
    const QStringList said{QStringLiteral("The score table \"HighScor.Dat\" could not be read.\r"
                                          "No scores can be shown.")};
    QCOMPARE(QStringList{fileFailureMessage(table.read, FileAction::ShowScores)}, said);
    f.start();
    // Filled while the dialog is up: equal to said here, the message came first; equal to said
    // again at the end, it was not repeated.
    QStringList saidBefore;
    f.onModal = [&](QDialog &dialog) {
        saidBefore = f.prompts.texts();
        auto &scores = static_cast<ScoresDialog &>(dialog);
        for (int r = 0; r < 5; ++r)
            QVERIFY(scores.topName(r)->text().isEmpty());
    };
    f.find<QAction>(QString::fromLatin1(MainWindowNames::ScoresEntry))->trigger();
    QCOMPARE(f.modals, QStringList{ScoresDialogNames::Dialog});
    QCOMPARE(saidBefore, said);
    QCOMPARE(f.prompts.texts(), said);
}

QUIBBETS_TEST_MAIN(ScoresDialogTest)
#include "scores_dialog_test.moc"
