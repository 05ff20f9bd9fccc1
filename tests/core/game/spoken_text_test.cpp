/*
 * Checks the exact sentences built for speech about a round: the new phrase, a guess, the board,
 * the quibbets and seconds left, the win and the letter buttons. Round lays a phrase out and plays
 * guesses through RoundFlow, so the texts are made from a state the rules produced, not one filled
 * in by hand. Each guess first changes the state, and its step is then put into words. A few cases
 * use a bare GameState instead, to see what is said before there is a phrase.
 */
#include "core/game/phrase_board.h"
#include "core/game/round_flow.h"
#include "core/game/spoken_text.h"
#include "core/state/game_state.h"

#include "fakes.h"

#include "quibbets_test.h"

#include <QTest>

// The macro specialises a Qt template, so it has to stand at global scope, outside the namespace
// below, and before the enum is used as a data column.
Q_DECLARE_METATYPE(SpokenText::LetterUse)

// The helpers and the class stand in a namespace of their own: the folder's
// files are compiled together, and helpers of the same name elsewhere in the
// folder must not meet these.
namespace spoken_text_test {

using SpokenText::LetterUse;


namespace {

// A round played through the rules, as the window plays it.
struct Round {
    // flow is built from state and sound, so both must be declared before it.
    GameState state;
    FakeSoundPlayer sound;
    RoundFlow flow{state, sound, {}};
    QString lastSpoken;

    explicit Round(const QString &phrase)
    {
        // Storing the text alone is not enough: layOutPhrase works from the stored phrase, so it
        // has to come second.
        state.currentPhrase.store(phrase);
        PhraseBoard::layOutPhrase(state);
    }

    // Guesses each letter of `letters` in turn; keeps what the last one said.
    void guess(const QString &letters)
    {
        for (QChar c : letters) {
            // Letters are numbered from 1, so 'A' gives 1 and 'Z' gives 26. Only capitals A to Z
            // may be passed, as nothing here converts case or skips blanks.
            const int i = c.unicode() - u'A' + 1;
            // flow.guess runs before the sentence is built, since it is an argument of that call.
            // That is why a first miss is spoken with 5 quibbets left, not 6.
            lastSpoken = SpokenText::guess(i, flow.guess(i), state);
        }
    }
};

int letter(char c)
{
    return c - 'A' + 1;
}

} // namespace

class SpokenTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newPhraseTellsTheShapeOnly_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("two words") << "Sea Salt" << "New phrase: 2 words, 7 letters";
        QTest::newRow("one letter") << "A" << "New phrase: 1 word, 1 letter";
        // Runs of blanks separate words without adding any, and outer blanks do not count: three
        // words of three letters give 9.
        QTest::newRow("blanks around and between") << "  BIG   RED BUS " << "New phrase: 3 words, 9 letters";
        QTest::newRow("digits shown at once") << "ROOM 101" << "New phrase: 2 words, 4 letters and 3 other characters shown";
        // A character that is not a letter does not split a word, so IT'S stays one word with 3
        // letters and one other character.
        QTest::newRow("an apostrophe") << "IT'S" << "New phrase: 1 word, 3 letters and 1 other character shown";
    }

    void newPhraseTellsTheShapeOnly()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, spoken);
        Round round(phrase);
        const QString said = SpokenText::newPhrase(round.state);
        QCOMPARE(said, spoken);
    }

    // What each guess says, what F3 then reads of the board and what F4 says.
    void aRoundSpoken_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("standing");
        QTest::newRow("a hit") << "SEA SALT" << "S" << "S: 2 found" << "S blank blank, S blank blank blank"
                               << "6 quibbets left";
        QTest::newRow("a miss") << "SEA SALT" << "SZ" << "Z: not in the phrase, 5 quibbets left"
                                << "S blank blank, S blank blank blank" << "5 quibbets left";
        // The last S is a repeat, so it finds nothing new and costs nothing. On the board, blanks
        // part the characters of a word and a comma parts the words.
        QTest::newRow("already used") << "SEA SALT" << "SAS" << "S: already used" << "S blank A, S A blank blank"
                                      << "6 quibbets left";
        // Only the first Q costs a quibbet, 6 to 5; the repeat leaves the count alone and its
        // sentence does not mention it.
        QTest::newRow("a used miss") << "SEA SALT" << "QQ" << "Q: already used" << "blank blank blank, blank blank blank blank"
                                     << "5 quibbets left";
        QTest::newRow("the winning letter") << "SEA SALT" << "SEALT" << "T: 1 found" << "S E A, S A L T"
                                            << "6 quibbets left";
        // Five misses leave 6 - 5 = 1, which needs the singular. The sixth, in the next row, is
        // spoken as "no quibbets", never as a 0.
        QTest::newRow("one quibbet left") << "SEA SALT" << "BCDFG" << "G: not in the phrase, 1 quibbet left"
                                          << "blank blank blank, blank blank blank blank" << "1 quibbet left";
        QTest::newRow("the sixth miss") << "SEA SALT" << "BCDFGH" << "H: not in the phrase, no quibbets left"
                                        << "blank blank blank, blank blank blank blank" << "no quibbets left";
        QTest::newRow("digits read as they stand") << "ROOM 101" << "O" << "O: 2 found"
                                                   << "blank O O blank, 1 0 1" << "6 quibbets left";
    }

    void aRoundSpoken()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, guesses);
        QFETCH(QString, spoken);
        QFETCH(QString, board);
        QFETCH(QString, standing);
        Round round(phrase);
        round.guess(guesses);
        QCOMPARE(round.lastSpoken, spoken);
        QCOMPARE(SpokenText::board(round.state), board);
        // No seconds are passed, so the sentence ends after the quibbets.
        QCOMPARE(SpokenText::standing(round.state, std::nullopt), standing);
    }

    void aRefusedGuessSaysNothing()
    {
        GameState state;
        FakeSoundPlayer sound;
        RoundFlow flow(state, sound, {});
        // Nothing has been laid out, so the rules refuse the letter. The spoken text is then
        // empty, and the board and the standing ask for a phrase, even with 30 seconds passed in.
        const RoundStep step = flow.guess(letter('E'));
        QCOMPARE(step.event, RoundEvent::Refused);
        QVERIFY(SpokenText::guess(letter('E'), step, state).isEmpty());
        QCOMPARE(SpokenText::board(state), QStringLiteral("No phrase on the board. Press F2 for a phrase."));
        QCOMPARE(SpokenText::standing(state, 30), QStringLiteral("No phrase on the board. Press F2 for a phrase."));
    }

    void standingWithTheTimer_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("standing");
        QTest::newRow("many") << 42 << "6 quibbets left, 42 seconds left";
        QTest::newRow("one") << 1 << "6 quibbets left, 1 second left";
    }

    void standingWithTheTimer()
    {
        QFETCH(int, seconds);
        QFETCH(QString, standing);
        Round round(QStringLiteral("GO"));
        QCOMPARE(SpokenText::standing(round.state, seconds), standing);
    }

    void theTimerAndTheWin()
    {
        QCOMPARE(SpokenText::timeWarning(10), QStringLiteral("10 seconds left"));
        QCOMPARE(SpokenText::timeUp(), QStringLiteral("Time's up!"));
        Round round(QStringLiteral("  Sea salt "));
        QCOMPARE(SpokenText::won(), QStringLiteral("You win!"));
        // The outer blanks go, but the phrase keeps the case it was stored in. No letter has been
        // guessed here, so the text does not depend on the round being won.
        QCOMPARE(SpokenText::phraseFound(round.state), QStringLiteral("The phrase: Sea salt"));
        QCOMPARE(SpokenText::switched(QStringLiteral("Timer"), true), QStringLiteral("Timer on"));
        QCOMPARE(SpokenText::switched(QStringLiteral("Sound"), false), QStringLiteral("Sound off"));
        QCOMPARE(SpokenText::player(QStringLiteral(" Ann  ")), QStringLiteral("Player: Ann"));
        // A name of blanks only gives no text at all, rather than a "Player:" with nothing after
        // it.
        QVERIFY(SpokenText::player(QStringLiteral("   ")).isEmpty());
    }

    void positionsAndLetters_data()
    {
        QTest::addColumn<QString>("guesses");
        QTest::addColumn<int>("letter");
        QTest::addColumn<SpokenText::LetterUse>("use");
        QTest::addColumn<QString>("name");
        QTest::newRow("untried") << "SZ" << letter('A') << LetterUse::Unused << "Letter A";
        QTest::newRow("right") << "SZ" << letter('S') << LetterUse::Right << "Letter S: used, right";
        QTest::newRow("wrong") << "SZ" << letter('Z') << LetterUse::Wrong << "Letter Z: used, wrong";
    }

    void positionsAndLetters()
    {
        QFETCH(QString, guesses);
        // This local variable hides the letter() function for the rest of the body, so the number
        // has to come from the data rows.
        QFETCH(int, letter);
        QFETCH(SpokenText::LetterUse, use);
        QFETCH(QString, name);
        Round round(QStringLiteral("SEA SALT"));
        round.guess(guesses);
        QCOMPARE(SpokenText::letterUse(round.state, letter), use);
        QCOMPARE(SpokenText::letterButton(letter, use), name);
    }

    void lettersBeforeAnyPhraseAreNotUsed()
    {
        GameState state;
        // Deadened letters cannot be guessed, yet none has been tried. The button must therefore
        // still read as unused, so a dead letter alone does not prove a used one.
        PhraseBoard::deadenLetters(state);
        QCOMPARE(SpokenText::letterUse(state, letter('E')), LetterUse::Unused);
        QCOMPARE(SpokenText::position(4, QStringLiteral(" ")), QStringLiteral("Position 4: blank"));
        QCOMPARE(SpokenText::position(3, QStringLiteral("S")), QStringLiteral("Position 3: S"));
    }
};

// The macro names the class unqualified, so it stays inside the namespace. The moc output names it
// in full and is included after the namespace closes.
QUIBBETS_TEST_GUILESS_MAIN(SpokenTextTest)
} // namespace spoken_text_test
#include "spoken_text_test.moc"
