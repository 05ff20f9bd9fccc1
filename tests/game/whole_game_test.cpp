// A whole game played without a window: start in a fresh play folder, set up
// a catalog and fill it in the editor, draw, guess to a win with the score
// kept, save the setup and start again on the same folder.

#include "catalog/catalog_editor.h"
#include "catalog/new_catalog_setup.h"
#include "fakes.h"
#include "game/game.h"
#include "game/settings_files.h"
#include "platform/fixed_text.h"
#include "platform/game_folder.h"
#include "players/players_file.h"
#include "players/score_file.h"
#include "state/records.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray fileBytes(const QTemporaryDir &dir, const QString &name)
{
    QFile file(dir.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString phraseOnBoard(const Game &game)
{
    return trimBlanks(game.state().currentPhrase.text());
}

// Guesses each letter in turn and answers the last step.
RoundStep guessAll(Game &game, const QString &letters)
{
    RoundStep step;
    for (const QChar c : letters)
        step = game.guess(c.toUpper().unicode() - u'A' + 1);
    return step;
}

NewCatalogSetup::Fields sayings()
{
    return {QStringLiteral("Sayings"),
            {QStringLiteral("Proverbs"), QStringLiteral("Places"), QStringLiteral("People"), QStringLiteral("Songs"),
             QStringLiteral("Films"), QStringLiteral("Things")},
            QStringLiteral("sayings.cat")};
}

// A game in a fresh play folder, with a sayings catalog whose first
// category holds `phrases`.
struct Table
{
    QTemporaryDir dir;
    GameFolder folder{dir.path()};
    FakeSoundPlayer sound;
    ScriptedRandom random;

    void makeCatalog(const QStringList &phrases)
    {
        const NewCatalogSetup::Decision decision = NewCatalogSetup::decide(folder, sayings());
        QCOMPARE(decision.step, NewCatalogSetup::Step::AskCreate);
        QVERIFY(NewCatalogSetup::write(folder, decision.fileName, sayings()));
        CatalogEditor editor(folder);
        editor.listCatalogs();
        QVERIFY(editor.openCatalog(0));
        QVERIFY(editor.showCategory(0));
        for (const QString &phrase : phrases)
            QVERIFY(editor.add(phrase));
    }
};

} // namespace

class WholeGameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startDrawWinSaveAndStartAgain();
    void aWinTheScoreFileRefusesIsToldAndCounted();
    void twoPlayersTypeForEachOther();
    void timeRunsOutOnTheSecondPhrase();
};

void WholeGameTest::startDrawWinSaveAndStartAgain()
{
    Table t;
    {
        Game game(t.folder, t.sound, t.random);
        game.load();
        QCOMPARE(fileBytes(t.dir, SettingsFiles::ConfigFileName), QByteArray(24, '\0'));
        QVERIFY(QFile::exists(t.dir.filePath(SoundFile::Name)));
        QVERIFY(!game.settings().soundOn && !game.settings().keepScore && !game.settings().twoPlayers);
        // No phrase yet: every letter is refused.
        QCOMPARE(game.guess(1).event, RoundEvent::Refused);

        // A catalog set up and filled in the editor: two phrases added, one
        // of them deleted again.
        t.makeCatalog({QStringLiteral("Quibbets"), QStringLiteral("Early Bird"), QStringLiteral("Slow Going")});
        CatalogEditor editor(game.folder());
        editor.listCatalogs();
        QCOMPARE(editor.catalogCount(), 1);
        QVERIFY(editor.openCatalog(0));
        QVERIFY(editor.showCategory(0));
        QCOMPARE(editor.phraseCount(), 3);
        QVERIFY(editor.remove(QStringLiteral("Slow Going")));
        QStringList shown;
        for (const QString &phrase : editor.phrases())
            shown.append(trimBlanks(phrase));
        QCOMPARE(shown, (QStringList{QStringLiteral("Early Bird"), QStringLiteral("Quibbets")}));
        // The editor's category is kept for the next start.
        QVERIFY(game.storeCategory(editor.categoryNumber()));

        // Scores kept: no phrase is given before the player has a name.
        game.setSoundOn(true);
        game.setKeepScore(true);
        QVERIFY(game.namesMissing());
        QVERIFY(game.setPlayerNames({QStringLiteral("Ann"), QString()}));
        QVERIFY(!game.namesMissing());
        QCOMPARE(fileBytes(t.dir, PlayersFileName).left(3), QByteArray("Ann"));

        // The draw: the first phrase of the category, in file order.
        game.styleDraw().listCatalogs();
        QVERIFY(game.chooseCatalog(0));
        const StyleDraw::Pick pick = game.drawPhrase(1, 0);
        QCOMPARE(pick.outcome, StyleDraw::Outcome::Drawn);
        QCOMPARE(phraseOnBoard(game), QStringLiteral("Quibbets"));
        QCOMPARE(game.state().catalogTitle.trimmed(), QStringLiteral("Sayings"));
        QCOMPARE(game.state().categoryCaption.trimmed(), QStringLiteral("Proverbs"));
        QCOMPARE(game.state().lettersToFind, 8);

        // A miss pops the first quibbet; a letter tried again changes nothing.
        RoundStep step = game.guess('Z' - 'A' + 1);
        QCOMPARE(step.event, RoundEvent::Miss);
        QCOMPARE(step.poppedQuibbet, 0);
        QCOMPARE(game.guess('Z' - 'A' + 1).event, RoundEvent::AlreadyTried);
        step = guessAll(game, QStringLiteral("quibets"));
        QCOMPARE(step.event, RoundEvent::Won);
        QVERIFY(step.scoreResult.ok());
        QCOMPARE(game.state().playerOneWins, std::optional<int>(1));
        QCOMPARE(t.sound.played.first(), QStringLiteral("Pop.wav"));
        QCOMPARE(t.sound.played.last(), QStringLiteral("OH-yeah.wav"));
        QCOMPARE(game.guess(1).event, RoundEvent::Refused);

        // The win is in "HighScor.Dat", counted with five quibbets standing.
        const QByteArray scores = fileBytes(t.dir, ScoreFileName);
        QCOMPARE(scores.size(), ScoreRecordLength);
        QCOMPARE(scores.left(ScoreField::NameLength), QByteArray("Ann").leftJustified(ScoreField::NameLength));
        QCOMPARE(scores.mid(ScoreField::GamesWon, 2), QByteArray("\x01\x00", 2));
        QCOMPARE(scores.mid(tallyOffset(5), 2), QByteArray("\x01\x00", 2));
        std::vector<TopScore> rows;
        QVERIFY(game.readTopScores(rows));
        QCOMPARE(rows.size(), std::size_t(1));
        QCOMPARE(rows.front().gamesWon, 1);

        // The strip chosen in Choose Pictures is kept by Save Setup.
        game.setPictureFile(QStringLiteral("faces.pcx"));
        QVERIFY(game.saveSetup());
    }

    // A new start on the same folder plays with what was saved.
    Game again(t.folder, t.sound, t.random);
    again.load();
    QVERIFY(again.settings().soundOn);
    QVERIFY(again.settings().keepScore);
    QVERIFY(!again.settings().twoPlayers);
    QVERIFY(!again.settings().showButtons);  // saved as 1, so inverted at this start
    QCOMPARE(again.state().categoryNumber, 1);
    QCOMPARE(again.settings().timer, TimerSettings{});
    QCOMPARE(again.startupPicture(), QStringLiteral("faces.pcx"));
    QVERIFY(again.settings().pictureFile.isEmpty());  // until chosen again in this run
    // The names are the players file's, not the settings': asked for again.
    QVERIFY(again.namesMissing());
}

void WholeGameTest::aWinTheScoreFileRefusesIsToldAndCounted()
{
    Table t;
    t.makeCatalog({QStringLiteral("Go")});
    // A folder where the score file should be: it cannot be opened as one.
    QVERIFY(QDir(t.dir.path()).mkdir(ScoreFileName));
    Game game(t.folder, t.sound, t.random);
    game.load();
    game.setKeepScore(true);
    QVERIFY(game.setPlayerNames({QStringLiteral("Ann"), QString()}));
    game.styleDraw().listCatalogs();
    QVERIFY(game.chooseCatalog(0));
    QCOMPARE(game.drawPhrase(1, 0).outcome, StyleDraw::Outcome::Drawn);

    const RoundStep step = guessAll(game, QStringLiteral("go"));

    QCOMPARE(step.event, RoundEvent::Won);
    QVERIFY(!step.scoreResult.ok());
    QCOMPARE(step.scoreResult.file, ScoreFileName);
    const QString told = fileFailureMessage(step.scoreResult, FileAction::Write);
    QVERIFY2(told.contains(ScoreFileName), qPrintable(told));
    // The match counts the win all the same, and the next draw plays on.
    QCOMPARE(game.state().playerOneWins, std::optional<int>(1));
    QCOMPARE(game.drawPhrase(1, 0).outcome, StyleDraw::Outcome::Drawn);
    QVERIFY(!game.state().phraseOver);
}

void WholeGameTest::twoPlayersTypeForEachOther()
{
    Table t;
    Game game(t.folder, t.sound, t.random);
    game.load();
    game.setKeepScore(true);
    QVERIFY(game.setPlayerNames({QStringLiteral("Ann"), QString()}));
    // Choosing two players asks for the second name.
    QVERIFY(game.setTwoPlayers(true));
    QVERIFY(game.namesMissing());
    QVERIFY(game.setPlayerNames({QStringLiteral("Ann"), QStringLiteral("Bob")}));
    QVERIFY(!game.setTwoPlayers(true));

    QCOMPARE(game.enterPhrase(QStringLiteral("   "), 1, QString()).check.verdict, TwoPlayerEntry::Verdict::Blank);
    QVERIFY(game.state().currentPhrase.holdsNothing());
    const Game::Entry entry = game.enterPhrase(QStringLiteral("  Hi there "), 1, QString());
    QCOMPARE(entry.check.verdict, TwoPlayerEntry::Verdict::Accepted);
    QVERIFY(entry.kept.ok());
    QCOMPARE(phraseOnBoard(game), QStringLiteral("Hi there"));
    QCOMPARE(game.state().catalogTitle.trimmed(), QStringLiteral("N/A in two player mode"));

    QCOMPARE(game.turnCaption(), QStringLiteral("Ann"));
    QCOMPARE(guessAll(game, QStringLiteral("hiter")).event, RoundEvent::Won);
    // Ann's win; Bob guesses next.
    QCOMPARE(game.state().playerOneWins, std::optional<int>(1));
    QCOMPARE(game.turnCaption(), QStringLiteral("Bob"));

    // A lost round passes the turn once its result is seen.
    QVERIFY(game.enterPhrase(QStringLiteral("Ok"), 2, QString()).kept.ok());
    QCOMPARE(guessAll(game, QStringLiteral("abcdef")).event, RoundEvent::Lost);
    game.endTurn();
    QCOMPARE(game.turnCaption(), QStringLiteral("Ann"));
    QVERIFY(!game.state().playerTwoWins.has_value());
}

void WholeGameTest::timeRunsOutOnTheSecondPhrase()
{
    Table t;
    t.makeCatalog({QStringLiteral("Quibbets"), QStringLiteral("Early Bird")});
    Game game(t.folder, t.sound, t.random);
    game.load();
    QVERIFY(game.setTimerSettings({3, TimerReset::AnyLetter}));
    game.setTimerOn(true);
    game.styleDraw().listCatalogs();
    QVERIFY(game.chooseCatalog(0));
    QCOMPARE(game.drawPhrase(1, 0).outcome, StyleDraw::Outcome::Drawn);
    QCOMPARE(phraseOnBoard(game), QStringLiteral("Quibbets"));
    // The phrase played is not drawn again in this run.
    QCOMPARE(game.drawPhrase(1, 0).outcome, StyleDraw::Outcome::Drawn);
    QCOMPARE(phraseOnBoard(game), QStringLiteral("Early Bird"));
    QCOMPARE(game.turnBar().value(), 3);

    QCOMPARE(game.tick().event, RoundEvent::Nothing);
    QCOMPARE(game.tick().event, RoundEvent::Nothing);
    // Any letter fills the bar again under this rule.
    QCOMPARE(game.guess('Q' - 'A' + 1).event, RoundEvent::Miss);
    QCOMPARE(game.turnBar().value(), 3);
    game.tick();
    game.tick();
    QCOMPARE(game.tick().event, RoundEvent::LostOnTime);
    QVERIFY(game.state().phraseOver);
    QCOMPARE(game.guess('E' - 'A' + 1).event, RoundEvent::Refused);
}

QUIBBETS_TEST_GUILESS_MAIN(WholeGameTest)
#include "whole_game_test.moc"
