// Accents are part of the game: a letter button reveals every accented form
// of its letter, and a letter of its own (Æ, Ø, ß) is shown at once.

#include "catalog_maker.h"
#include "fakes.h"
#include "core/game/game.h"
#include "core/game/letter_guess.h"
#include "core/game/phrase_board.h"
#include "core/game/spoken_text.h"
#include "core/state/game_state.h"
#include "temp_play_folder.h"

#include "board_text.h"
#include "quibbets_test.h"

#include <QTest>

using LetterGuess::Outcome;

namespace {

// The button number of an upper-case letter: A is 1, E is 5, Z is 26. Works for A to Z only, as a
// lower-case "a" would give 33. Number 0 stays free to mean "no button".
int letter(QChar c)
{
    return c.unicode() - u'A' + 1;
}

} // namespace

class AccentedLettersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Which button reveals a character; "" for a character shown at once.
    void letterForEachCharacter_data()
    {
        QTest::addColumn<QString>("characters");
        QTest::addColumn<QString>("button");
        QTest::newRow("E, upper case") << QStringLiteral("EÉÈÊË") << "E";
        QTest::newRow("E, lower case") << QStringLiteral("eéèêë") << "E";
        QTest::newRow("A") << QStringLiteral("AÀÁÂÃÄÅaàáâãäå") << "A";
        QTest::newRow("I") << QStringLiteral("IÌÍÎÏiìíîï") << "I";
        QTest::newRow("O") << QStringLiteral("OÒÓÔÕÖoòóôõö") << "O";
        QTest::newRow("U") << QStringLiteral("UÙÚÛÜuùúûü") << "U";
        QTest::newRow("N") << QStringLiteral("NÑnñ") << "N";
        QTest::newRow("C") << QStringLiteral("CÇcç") << "C";
        // ÿ upper-cases to Ÿ, which lies beyond Latin-1.
        QTest::newRow("Y") << QStringLiteral("YÝyýÿŸ") << "Y";
        QTest::newRow("letters of their own") << QStringLiteral("ÆæØøßÐðÞþ") << "";
        // Only canonical decompositions count: ª and ² are other characters.
        QTest::newRow("compatibility forms") << QStringLiteral("ª²º¹µ") << "";
        QTest::newRow("digits and signs") << QStringLiteral("0'\"-!×÷¿¡«»") << "";
    }

    void letterForEachCharacter()
    {
        QFETCH(QString, characters);
        QFETCH(QString, button);
        // 0 is what letterFor() returns for a character that no button reveals.
        const int expected = button.isEmpty() ? 0 : letter(button.at(0));
        for (const QChar c : characters) {
            QCOMPARE(PhraseBoard::letterFor(c), expected);
            // The two functions must agree: a character with a button has to be found, one without
            // is shown from the start. If they differed, a panel could stay hidden with no letter
            // to open it.
            QCOMPARE(PhraseBoard::kindOf(c),
                     expected ? PhraseBoard::CharKind::ToFind : PhraseBoard::CharKind::ShownAtOnce);
        }
    }

    // A phrase laid out and the letters pressed: the panels, how many
    // positions were to be found and how many the letters found.
    void boardsWithAccents_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("toFind");
        QTest::addColumn<int>("found");
        QTest::newRow("E reveals É") << QStringLiteral("Café") << "E" << "..........____..........."
                                     << "..........___É..........." << 4 << 1;
        // The space is neither shown as a letter nor counted, which leaves 11 of 12 characters. E
        // opens È and E in the first word, É and E in the second: four panels with one press.
        QTest::newRow("one letter, three forms") << QStringLiteral("crème brûlée") << "E"
                                                 << "......_____.______......."
                                                 << "......__È_E.____ÉE......." << 11 << 4;
        // Ñ decomposes to N plus a tilde, so one press opens both the first and the third panel.
        QTest::newRow("N reveals N and Ñ") << QStringLiteral("Niño") << "N" << "..........____..........."
                                           << "..........N_Ñ_..........." << 4 << 2;
        QTest::newRow("C reveals Ç") << QStringLiteral("Ça va") << "C" << "..........__.__.........."
                                     << "..........Ç_.__.........." << 4 << 1;
        // ß has no button and is left out of the count: 5 to find in six characters. Pressing S
        // finds the first letter only, and ß stays as it is instead of turning into SS.
        QTest::newRow("ß shown at once") << QStringLiteral("Straße") << "S" << "..........____ß_........."
                                         << "..........S___ß_........." << 5 << 1;
        // Two of the three characters need no guess, so R alone completes the board.
        QTest::newRow("Æ and Ø shown at once") << QStringLiteral("Ærø") << "R" << "...........Æ_Ø..........."
                                               << "...........ÆRØ..........." << 1 << 1;
        // Þ is a letter of its own, while ó belongs to the O button. That leaves Ó and R to find.
        QTest::newRow("Þ shown, Ó to find") << QStringLiteral("Þór") << "O" << "...........Þ__..........."
                                            << "...........ÞÓ_..........." << 2 << 1;
        QTest::newRow("a miss reveals no accent") << QStringLiteral("Café") << "B" << "..........____..........."
                                                  << "..........____..........." << 4 << 0;
    }

    void boardsWithAccents()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, letters);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, toFind);
        QFETCH(int, found);
        GameState state;
        state.currentPhrase.store(phrase);
        // Works from the phrase stored just above, fills the panels and sets lettersToFind, so it
        // has to run before any guess.
        PhraseBoard::layOutPhrase(state);
        QCOMPARE(boardText(state), before);
        QCOMPARE(state.lettersToFind, toFind);
        for (const QChar c : letters)
            LetterGuess::guessLetter(state, letter(c));
        QCOMPARE(boardText(state), after);
        QCOMPARE(state.lettersFound, found);
    }

    // A catalog phrase stored in Latin-1 bytes, drawn and played: C, A and F
    // leave the É hidden; E finds it and wins, and the board reads it.
    void cafeIsWonByE()
    {
        TempPlayFolder cwd;
        // The header takes the first seven records, hence number 8 for the phrase. The byte E9 is
        // é in Latin-1; in UTF-8 it would be two bytes.
        writeBytes(cwd.filePath(QStringLiteral("FRENCH.CAT")),
                   catalogHeaderBytes("Mots", {"Boissons", "B", "C", "D", "E", "F"})
                       + catalogRecordBytes(8, "Caf\xe9"));
        GameFolder folder = cwd.folder();
        FakeSoundPlayer sound;
        ScriptedRandom random;
        Game game(folder, sound, random);
        game.load();
        // The catalog is chosen by its place in the list, so the list is made first. 0 is the only
        // file in this folder.
        game.listCatalogs();
        QVERIFY(game.chooseCatalog(0));
        QCOMPARE(game.drawPhrase(1, 0).outcome, Game::DrawOutcome::Drawn);
        QCOMPARE(game.state().lettersToFind, 4);
        // É counts as a letter to be found, in speech as in lettersToFind.
        QCOMPARE(SpokenText::newPhrase(game.state()), QStringLiteral("New phrase: 1 word, 4 letters"));

        // Three of the four letters: each press is a hit, but none may end the phrase while É is
        // hidden.
        for (const QChar c : QStringLiteral("CAF"))
            QCOMPARE(game.guess(letter(c)).event, RoundEvent::Hit);
        QVERIFY(!game.state().phraseOver);
        // The hidden É is read as "blank", so the spoken board does not give away more than the
        // drawn one.
        QCOMPARE(SpokenText::board(game.state()), QStringLiteral("C A F blank"));
        QCOMPARE(SpokenText::letterUse(game.state(), letter(u'E')), SpokenText::LetterUse::Unused);

        // Finds the fourth of four letters, so the event is Won and no longer Hit. The step is
        // kept because the spoken result is made from it.
        const RoundStep step = game.guess(letter(u'E'));
        QCOMPARE(step.event, RoundEvent::Won);
        QVERIFY(game.state().phraseOver);
        QCOMPARE(boardText(game.state()), QStringLiteral("..........CAFÉ..........."));
        QCOMPARE(SpokenText::board(game.state()), QStringLiteral("C A F É"));
        // Speech names the button pressed, E, while the board reads the character found, É.
        QCOMPARE(SpokenText::guess(letter(u'E'), step, game.state()), QStringLiteral("E: 1 found"));
        QCOMPARE(SpokenText::letterUse(game.state(), letter(u'E')), SpokenText::LetterUse::Right);
        // The catalog keeps its Latin-1 byte (the phrase is its eighth record).
        QCOMPARE(readBytes(cwd.filePath(QStringLiteral("FRENCH.CAT"))).mid(7 * 27 + 2, 4), QByteArray("Caf\xe9"));
    }
};

QUIBBETS_TEST_GUILESS_MAIN(AccentedLettersTest)
#include "accented_letters_test.moc"
