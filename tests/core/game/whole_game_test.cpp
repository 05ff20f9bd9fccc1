// A whole game played without a window, on the road the windows take: start
// in a fresh play folder, set up a catalog and fill it in the editor, name the
// player, choose the sounds, draw, guess to a win with the score kept, look at
// the scores, choose pictures, save the setup and start again on the same folder.

#include "core/catalog/catalog_editor.h"
#include "core/catalog/new_catalog_setup.h"
#include "core/catalog/phrase_list_printout.h"
#include "fake_printer.h"
#include "fakes.h"
#include "core/game/game.h"
#include "core/game/phrase_editor.h"
#include "core/game/settings_files.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/media/sound_choice.h"
#include "core/players/players_file.h"
#include "core/players/score_file.h"
#include "core/players/score_table.h"
#include "core/state/records.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The helpers and the class stand in a namespace of their own: the folder's
// files are compiled together, and helpers of the same name elsewhere in the
// folder must not meet these.
namespace whole_game_test {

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
    void theEditorsChoiceIsTheGames();
    void printingAndExportingTheList();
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
        PhraseEditor editor = game.openPhraseEditor();
        // The editor opens on the first category of the first catalog, and
        // keeps that category for the next start.
        const PhraseEditor::Listing opened = editor.open();
        QCOMPARE(editor.catalogs().catalogCount(), 1);
        QCOMPARE(opened.markedRow, 0);
        QVERIFY(opened.shown);
        QVERIFY(opened.stored);
        QCOMPARE(editor.catalogs().categoryNumber(), 1);
        QCOMPARE(editor.catalogs().phraseCount(), 3);
        QCOMPARE(editor.choosePhrase(1), QStringLiteral("Quibbets"));
        QCOMPARE(editor.choosePhrase(2), QStringLiteral("Slow Going"));
        QVERIFY(editor.remove());
        QStringList shown;
        for (const QString &phrase : editor.catalogs().phrases())
            shown.append(trimBlanks(phrase));
        QCOMPARE(shown, (QStringList{QStringLiteral("Early Bird"), QStringLiteral("Quibbets")}));

        // Scores kept: no phrase is given before the player has a name.
        game.setSoundOn(true);
        game.setKeepScore(true);
        QVERIFY(game.namesMissing());
        // The Players dialog opens on blank names, nobody remembered yet.
        Game::PlayersForm form = game.playersForm();
        QVERIFY(form.read);
        QVERIFY(form.remembered.isEmpty());
        QVERIFY(form.shown.one.isEmpty() && form.shown.two.isEmpty());
        QVERIFY(form.keepScore);
        // A name the files cannot keep is typed again; nothing is set or stored.
        const Game::NamesConfirmed refused = game.confirmPlayerNames({QString::fromUtf8("\u0141ukasz"), QString()});
        QCOMPARE(refused.refused, 1);
        QVERIFY(game.namesMissing());
        QVERIFY(fileBytes(t.dir, PlayersFileName).isEmpty());
        const Game::NamesConfirmed confirmed = game.confirmPlayerNames({QStringLiteral("Ann"), QString()});
        QCOMPARE(confirmed.refused, 0);
        QVERIFY(confirmed.saved);
        QVERIFY(!confirmed.offerNewRound);
        QVERIFY(!game.namesMissing());
        QCOMPARE(fileBytes(t.dir, PlayersFileName).left(3), QByteArray("Ann"));

        // Sound Setup: a win of its own, stored in "Sound.CFG" and played.
        SoundChoice sounds(game.settings().sounds);
        sounds.select(GameSound::Win);
        sounds.choose(t.dir.path(), QStringLiteral("Hooray.wav"));
        const Game::SoundsStored stored = game.storeSounds(sounds);
        QVERIFY(stored.stored);
        QVERIFY(stored.notice.isEmpty());
        const QString hooray = QDir(t.dir.path()).filePath(QStringLiteral("Hooray.wav"));
        QCOMPARE(fileBytes(t.dir, SoundFile::Name).mid(2 * SoundFile::RecordLength, SoundFile::RecordLength),
                 hooray.toLatin1().leftJustified(SoundFile::RecordLength, ' '));
        game.setSounds(sounds.names());

        // The draw, as Select Style makes it: the dialog shows the choice,
        // the player chooses the catalog and its first category, and "&Ok"
        // draws the first phrase of the category, in file order.
        int laidOut = 0;
        QObject::connect(&game, &Game::phraseLaidOut, [&laidOut] { ++laidOut; });
        const Game::StyleChoice choice = game.openStyleChoice();
        QCOMPARE(choice.catalogRow, 0);
        QCOMPARE(choice.option, 1);
        QCOMPARE(game.catalogCount(), 1);
        QCOMPARE(game.catalogShown(0).trimmed(), QStringLiteral("Sayings"));
        QVERIFY(game.chooseCatalog(0));
        QCOMPARE(game.categoryCaption(2).trimmed(), QStringLiteral("Places"));
        game.chooseCategory(1);
        const Game::Draw pick = game.drawFromChoice();
        QCOMPARE(pick.outcome, Game::DrawOutcome::Drawn);
        QCOMPARE(laidOut, 1);
        // The dialog closes and the window lays the phrase out afresh.
        QVERIFY(game.afterPhraseDialog());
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
        QCOMPARE(t.sound.played.last(), hooray);
        QCOMPARE(game.guess(1).event, RoundEvent::Refused);
        QVERIFY(!game.ticking());
        QVERIFY(!game.resultSeen());  // a win passed no turn to anyone
        QCOMPARE(game.missCount(), 1);  // the quibbet popped this round stays empty in Choose Pictures

        // The result's "&Ok" draws the next phrase from the same choice: the
        // phrase played comes up first, a repeat, and the next draw gives the other.
        t.random = ScriptedRandom({0.0, 0.9});
        QStringList told;
        QCOMPARE(game.nextFromResult([&told](const QString &refusal) { told.append(refusal); }),
                 Game::FollowUp::Drawn);
        QVERIFY(told.isEmpty());
        QCOMPARE(phraseOnBoard(game), QStringLiteral("Early Bird"));

        // The win is in "HighScor.Dat", counted with five quibbets standing.
        const QByteArray scores = fileBytes(t.dir, ScoreFileName);
        QCOMPARE(scores.size(), ScoreRecordLength);
        QCOMPARE(scores.left(ScoreField::NameLength), QByteArray("Ann").leftJustified(ScoreField::NameLength));
        QCOMPARE(scores.mid(ScoreField::GamesWon, 2), QByteArray("\x01\x00", 2));
        QCOMPARE(scores.mid(tallyOffset(5), 2), QByteArray("\x01\x00", 2));
        // The Scores dialog's table: this match and the file's best.
        const ScoreTable table = game.scoreTable();
        QVERIFY(table.read);
        QCOMPARE(table.playerOneName, QStringLiteral("Ann"));
        QCOMPARE(table.playerOneWins, std::optional<int>(1));
        QVERIFY(!table.playerTwoWins.has_value());
        QCOMPARE(table.top.size(), std::size_t(1));
        QCOMPARE(table.top.front().gamesWon, 1);
        QCOMPARE(trimBlanks(table.top.front().name), QStringLiteral("Ann"));

        // The strip chosen in Choose Pictures is kept by Save Setup, and so
        // are the switches as the game holds them.
        game.setPictureFile(QStringLiteral("faces.pcx"));
        game.setTimerOn(true);
        QVERIFY(game.saveSetup());
        QCOMPARE(fileBytes(t.dir, SettingsFiles::ConfigFileName).left(2), QByteArray("\x01\x00", 2));
        QCOMPARE(fileBytes(t.dir, SettingsFiles::ConfigFileName).mid(14, 2), QByteArray("\x01\x00", 2));
    }

    // A new start on the same folder plays with what was saved.
    const QString hoorayAgain = QDir(t.dir.path()).filePath(QStringLiteral("Hooray.wav"));
    Game again(t.folder, t.sound, t.random);
    again.load();
    QVERIFY(again.settings().soundOn);
    QVERIFY(again.settings().keepScore);
    QVERIFY(!again.settings().twoPlayers);
    QVERIFY(!again.settings().showButtons);  // saved as 1, so inverted at this start
    QCOMPARE(again.state().categoryNumber, 1);
    QCOMPARE(again.settings().timer, TimerSettings{});
    QVERIFY(again.settings().timerOn);
    QCOMPARE(again.startupPicture(), QStringLiteral("faces.pcx"));
    // The saved strip is the strip of every round, and the picture file
    // until the player chooses another: the next Save Setup keeps it.
    QCOMPARE(again.roundPictures(), QStringLiteral("faces.pcx"));
    QCOMPARE(again.settings().pictureFile, QStringLiteral("faces.pcx"));
    QVERIFY(again.saveSetup());
    QCOMPARE(fileBytes(t.dir, SoundFile::Name).mid(500, 100), QByteArray("faces.pcx").leftJustified(100));
    QCOMPARE(trimBlanks(again.settings().sounds[GameSound::Win]), hoorayAgain);
    // The names are the players file's, not the settings': asked for again,
    // the Players dialog offering the one remembered.
    QVERIFY(again.namesMissing());
    const Game::PlayersForm form = again.playersForm();
    QCOMPARE(form.shown.one, QStringLiteral("Ann").leftJustified(25));
    QCOMPARE(form.shown.two, QStringLiteral("Ann").leftJustified(25));
    QVERIFY(form.keepScore);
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
    QVERIFY(game.confirmPlayerNames({QStringLiteral("Ann"), QString()}).saved);
    game.listCatalogs();
    QVERIFY(game.chooseCatalog(0));
    QCOMPARE(game.drawPhrase(1, 0).outcome, Game::DrawOutcome::Drawn);

    const RoundStep step = guessAll(game, QStringLiteral("go"));

    QCOMPARE(step.event, RoundEvent::Won);
    QVERIFY(!step.scoreResult.ok());
    QCOMPARE(step.scoreResult.file, ScoreFileName);
    const QString told = fileFailureMessage(step.scoreResult, FileAction::Write);
    QVERIFY2(told.contains(ScoreFileName), qPrintable(told));
    // The match counts the win all the same, and the next draw plays on.
    QCOMPARE(game.state().playerOneWins, std::optional<int>(1));
    QCOMPARE(game.drawPhrase(1, 0).outcome, Game::DrawOutcome::Drawn);
    QVERIFY(!game.state().phraseOver);
}

void WholeGameTest::twoPlayersTypeForEachOther()
{
    Table t;
    Game game(t.folder, t.sound, t.random);
    game.load();
    game.setKeepScore(true);
    QVERIFY(game.confirmPlayerNames({QStringLiteral("Ann"), QString()}).saved);
    // Choosing two players asks for the second name.
    QVERIFY(game.setTwoPlayers(true));
    QVERIFY(game.namesMissing());
    QVERIFY(game.confirmPlayerNames({QStringLiteral("Ann"), QStringLiteral("Bob")}).saved);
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

    // The result's "&Ok" asks for the next phrase, which Bob types for Ann.
    QCOMPARE(game.nextFromResult({}), Game::FollowUp::AskForPhrase);
    QVERIFY(game.enterPhrase(QStringLiteral("Ok"), 2, QString()).kept.ok());
    QCOMPARE(game.afterEntry(), Game::FollowUp::Drawn);
    QCOMPARE(phraseOnBoard(game), QStringLiteral("Ok"));
    QCOMPARE(game.turnCaption(), QStringLiteral("Bob"));

    // A lost round passes the turn once its result is seen.
    QCOMPARE(guessAll(game, QStringLiteral("abcdef")).event, RoundEvent::Lost);
    QCOMPARE(game.turnCaption(), QStringLiteral("Bob"));
    QVERIFY(game.resultSeen());
    QCOMPARE(game.turnCaption(), QStringLiteral("Ann"));
    QVERIFY(!game.state().playerTwoWins.has_value());
    // Once only.
    QVERIFY(!game.resultSeen());
    QCOMPARE(game.turnCaption(), QStringLiteral("Ann"));

    // A cancelled entry leaves the finished round on the board.
    QCOMPARE(game.nextFromResult({}), Game::FollowUp::AskForPhrase);
    QCOMPARE(game.afterEntry(), Game::FollowUp::Drawn);
    QCOMPARE(phraseOnBoard(game), QStringLiteral("Ok"));
}

void WholeGameTest::timeRunsOutOnTheSecondPhrase()
{
    Table t;
    t.makeCatalog({QStringLiteral("Quibbets"), QStringLiteral("Early Bird")});
    Game game(t.folder, t.sound, t.random);
    game.load();
    QVERIFY(game.setTimerSettings({3, TimerReset::AnyLetter}));
    game.setTimerOn(true);
    game.listCatalogs();
    QVERIFY(game.chooseCatalog(0));
    QCOMPARE(game.drawPhrase(1, 0).outcome, Game::DrawOutcome::Drawn);
    QCOMPARE(phraseOnBoard(game), QStringLiteral("Quibbets"));
    // The phrase played is drawn again, a repeat, and the next draw gives the other.
    t.random = ScriptedRandom({0.0, 0.9});
    QCOMPARE(game.drawPhrase(1, 0).outcome, Game::DrawOutcome::Drawn);
    QCOMPARE(t.random.seeds, 2);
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

// The editor opens where Select Style left the choice, falls back to the last
// catalog when that one has gone, and what is chosen in it is the catalog and
// category the game draws from next.
void WholeGameTest::theEditorsChoiceIsTheGames()
{
    Table t;
    t.makeCatalog({QStringLiteral("Quibbets")});
    Game game(t.folder, t.sound, t.random);
    game.load();
    game.listCatalogs();
    QVERIFY(game.chooseCatalog(0));
    // Select Style's last draw: category 1 of the fourth catalog of its list.
    QCOMPARE(game.drawPhrase(1, 3).outcome, Game::DrawOutcome::Drawn);
    const QString config = SettingsFiles::ConfigFileName;
    {
        // Only one catalog is left: the last one, unmarked, on category 1,
        // which is kept in the settings file.
        PhraseEditor editor = game.openPhraseEditor();
        const PhraseEditor::Listing opened = editor.open();
        QCOMPARE(opened.markedRow, -1);
        QVERIFY(opened.shown);
        QVERIFY(opened.stored);
        QCOMPARE(editor.catalogs().categoryNumber(), 1);
        QCOMPARE(fileBytes(t.dir, config).mid(20), QByteArray("\0\0\x01\0", 4));
        // Another category chosen, and a phrase added to it.
        QVERIFY(!editor.canShowCategory(6));
        QVERIFY(editor.chooseCategory(4));
        QVERIFY(editor.add(QStringLiteral("Paris")));
        QCOMPARE(editor.catalogs().phraseCount(), 1);
    }
    QCOMPARE(game.categoryNumber(), 5);
    const QString catalog = game.state().catalogPath;
    QCOMPARE(QFileInfo(catalog).dir().path(), t.dir.path());
    QCOMPARE(QFileInfo(catalog).fileName().toLower(), QStringLiteral("sayings.cat"));
    // Select Style draws from that category now: the phrase added.
    QCOMPARE(game.drawPhrase(5, 0).outcome, Game::DrawOutcome::Drawn);
    QCOMPARE(phraseOnBoard(game), QStringLiteral("Paris"));
    {
        // Opened on catalog 1, category 5: marked, shown, not kept.
        PhraseEditor editor = game.openPhraseEditor();
        const PhraseEditor::Listing opened = editor.open();
        QCOMPARE(opened.markedRow, 0);
        QCOMPARE(editor.catalogs().categoryNumber(), 5);
        QCOMPARE(editor.catalogs().phraseCount(), 1);
        QCOMPARE(fileBytes(t.dir, config).mid(20), QByteArray("\0\0\x01\0", 4));
    }

    // A folder without catalogs: none is chosen, the folder alone.
    QVERIFY(QFile::remove(catalog));
    PhraseEditor empty = game.openPhraseEditor();
    QVERIFY(empty.open().shown);
    QVERIFY(!empty.hasCatalog());
    QCOMPARE(empty.catalogs().catalogCount(), 0);
    QCOMPARE(game.state().catalogPath, t.dir.path() + u'/');
    QCOMPARE(game.drawPhrase(5, 0).outcome, Game::DrawOutcome::Empty);
}

// "&Print List": the export command appends the list to "Tempered.TXT";
// anything else prints it, or saves it as a PDF beside the catalog when no
// printer takes it, and says where.
void WholeGameTest::printingAndExportingTheList()
{
    Table t;
    t.makeCatalog({QStringLiteral("Slow Going"), QStringLiteral("Early Bird")});
    Game game(t.folder, t.sound, t.random);
    game.load();
    PhraseEditor editor = game.openPhraseEditor();
    QVERIFY(editor.open().shown);
    FakePrinter printer;

    PhraseEditor::Printout printout = editor.printList(QStringLiteral(" >file "), printer);
    QVERIFY(printout.done);
    QVERIFY(printout.failure);
    QVERIFY(printout.notice.isEmpty());
    QCOMPARE(fileBytes(t.dir, QStringLiteral("Tempered.TXT")),
             QByteArray("Early Bird").leftJustified(25) + "\r\n" + QByteArray("Slow Going").leftJustified(25) + "\r\n");
    QVERIFY(printer.printed.isEmpty());

    printout = editor.printList(QStringLiteral("print"), printer);
    QCOMPARE(printer.printed.size(), 1);
    QCOMPARE(printer.printed.first().last(), QStringLiteral(" 2 ") + QStringLiteral("Slow Going").leftJustified(25));
    QVERIFY(printout.notice.isEmpty());

    printer.printerReady = false;
    printout = editor.printList(QString(), printer);
    const QString pdf = PhraseListPrintout::pdfPath(game.state().catalogPath, 1);
    QVERIFY(pdf.startsWith(t.dir.path() + u'/'));
    QCOMPARE(printer.savedPdfs.size(), 1);
    QCOMPARE(printer.savedPdfs.first().first, pdf);
    QCOMPARE(printout.notice, QStringLiteral("No printer could take the list.\rIt was saved as %1").arg(pdf));
    printer.pdfWritable = false;
    printout = editor.printList(QString(), printer);
    QVERIFY(!printout.failure.ok());
    QVERIFY(printout.notice.isEmpty());
    QVERIFY(fileFailureMessage(printout.failure, printout.action)
                .startsWith(QStringLiteral("No printer could take the list, and it could not be saved as %1.").arg(pdf)));
    QVERIFY(printout.shown);
    QCOMPARE(editor.catalogs().phraseCount(), 2);

    // An empty category prints nothing.
    QVERIFY(editor.chooseCategory(1));
    printout = editor.printList(QStringLiteral(">FILE"), printer);
    QVERIFY(!printout.done);
    QCOMPARE(printer.printed.size(), 1);
}

QUIBBETS_TEST_GUILESS_MAIN(WholeGameTest)
} // namespace whole_game_test
#include "whole_game_test.moc"
