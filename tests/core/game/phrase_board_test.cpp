/*
 * Checks how a phrase is set on the 25-place board and how single letters are judged against it,
 * straight on a GameState with no sounds, timer or score file around it. A phrase is laid out
 * first, which leaves the counters at zero and the letters untried; letter numbers are then fed
 * in, and the results are read back from the same state. The table-driven tests take their phrases
 * and expected figures from the `_data` slot that shares their name.
 */
#include "core/state/game_state.h"
#include "core/game/letter_guess.h"
#include "core/game/phrase_board.h"

#include "board_text.h"
#include "quibbets_test.h"

#include <QRegularExpression>
#include <QTest>

using LetterGuess::Outcome;

namespace {

void layOut(GameState &state, const QString &phrase)
{
    state.currentPhrase.store(phrase);
    PhraseBoard::layOutPhrase(state);
}

// Letters are numbered from 1: 'A' gives 1 and 'Z' gives 26. Only capitals fit, as 'a' would give
// 33.
int letter(char c)
{
    return c - 'A' + 1;
}

} // namespace

class PhraseBoardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offsetTable_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("offset");
        // Half the free places, (25 - length) / 2, with a half rounded to the even neighbour:
        // length 2 leaves 11.5 and starts at 12, length 4 leaves 10.5 and starts at 10. Plain
        // integer division would give 11 for length 2 and fail here.
        const int offsets[] = {12, 12, 12, 11, 10, 10, 10, 9, 8, 8, 8, 7, 6, 6, 6, 5, 4, 4, 4, 3, 2, 2, 2, 1, 0, 0};
        for (int length = 0; length <= 25; ++length)
            QTest::addRow("%d", length) << length << offsets[length];
    }

    void offsetTable()
    {
        QFETCH(int, length);
        QFETCH(int, offset);
        QCOMPARE(PhraseBoard::phraseOffsetFor(length), offset);
    }

    // In `board` a dot is a blank place and an underscore a letter still hidden; digits, hyphens
    // and quotes show from the start and are not counted in `toFind`.
    void boards_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("toFind");
        QTest::newRow("HELLO WORLD") << "HELLO WORLD" << "......._____._____......." << 10;
        QTest::newRow("CATCH-22") << "CATCH-22" << "........_____-22........." << 5;
        QTest::newRow("25 characters") << "ABCDEFGHIJKLMNOPQRSTUVWXY" << "_________________________" << 25;
        QTest::newRow("24 characters") << "ABCDEFGHIJKLMNOPQRSTUVWX" << "________________________." << 24;
        // Outer blanks go before the length is taken, so this phrase counts 3 and starts at 11.
        // Inner blanks stay: "a  b" counts 4 and starts at 10.
        QTest::newRow("lower case, outer blanks") << "  Abc " << "...........___..........." << 3;
        QTest::newRow("inner blanks") << "a  b" << ".........._.._..........." << 2;
        QTest::newRow("quotes shown") << "\"HI\" 'YO'" << "........\"__\".'__'........" << 4;
        QTest::newRow("digits only") << "1995" << "..........1995..........." << 0;
        // In Latin-1 0xC9 is an E with an acute accent, which is hidden and counted like a plain
        // letter. The 0xC6 of the next row, the AE ligature, is shown at once, leaving only R and
        // E to find.
        QTest::newRow("accented letter to find") << QString::fromLatin1("CAF\xc9")
                                                 << QStringLiteral("..........____...........") << 4;
        QTest::newRow("letter of its own shown") << QString::fromLatin1("\xc6RE")
                                                 << QString::fromLatin1("...........\xc6__...........") << 2;
    }

    void boards()
    {
        QFETCH(QString, phrase);
        QFETCH(QString, board);
        QFETCH(int, toFind);
        GameState state;
        // With the letters dead beforehand, the loop at the end proves that laying out a phrase
        // revives them; on a fresh state it might pass without that.
        PhraseBoard::deadenLetters(state);
        layOut(state, phrase);
        // Rows hold the board with found-later letters masked.
        QString expected = board;
        QCOMPARE(boardText(state), expected.replace(QRegularExpression(QStringLiteral("[A-Z]")), QStringLiteral("_")));
        QCOMPARE(state.lettersToFind, toFind);
        QCOMPARE(state.lettersFound, 0);
        QCOMPARE(state.missCount, 0);
        QVERIFY(state.phraseReady);
        QVERIFY(!state.phraseOver);
        for (int i = 1; i <= LetterCount; ++i)
            QVERIFY(!state.deadLetter(i));
        QVERIFY(state.phraseOffset + state.phraseLength <= PhraseLength);
    }

    void guessing_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QByteArray>("letters");
        QTest::addColumn<Outcome>("last");
        QTest::addColumn<int>("misses");
        QTest::addColumn<int>("found");
        QTest::newRow("hit reveals every position") << "HELLO WORLD" << QByteArray("L") << Outcome::Hit << 0 << 3;
        QTest::newRow("repeated letter changes nothing") << "HELLO WORLD" << QByteArray("LL") << Outcome::AlreadyTried << 0 << 3;
        QTest::newRow("miss pops a quibbet") << "HELLO WORLD" << QByteArray("Z") << Outcome::Miss << 1 << 0;
        QTest::newRow("sixth miss loses") << "HELLO WORLD" << QByteArray("ZQXJKV") << Outcome::Lost << 6 << 0;
        // Z, Q, X, J and K are five misses, one short of a loss. C then fills two places and A, T
        // and H one each, which makes the five letters found.
        QTest::newRow("last letter wins after misses") << "CATCH-22" << QByteArray("ZQXJKCATH") << Outcome::Won << 5 << 5;
        // With nothing to find, the round is neither over at the start nor won by a miss; it can
        // still be lost.
        QTest::newRow("no letter wins digits") << "1995" << QByteArray("ABCDEF") << Outcome::Lost << 6 << 0;
        QTest::newRow("refused after the round") << "AB" << QByteArray("ABC") << Outcome::RoundOver << 0 << 2;
        QTest::newRow("lower-case phrase") << "ab ba" << QByteArray("BA") << Outcome::Won << 0 << 4;
    }

    void guessing()
    {
        QFETCH(QString, phrase);
        QFETCH(QByteArray, letters);
        QFETCH(Outcome, last);
        QFETCH(int, misses);
        QFETCH(int, found);
        GameState state;
        layOut(state, phrase);
        Outcome outcome = Outcome::NoPhrase;
        for (char c : letters)
            outcome = LetterGuess::guessLetter(state, letter(c));
        QCOMPARE(outcome, last);
        QCOMPARE(state.missCount, misses);
        QCOMPARE(state.lettersFound, found);
        // RoundOver belongs here too: the refused letter leaves the round ended, as the earlier
        // win left it.
        QCOMPARE(state.phraseOver, last == Outcome::Won || last == Outcome::Lost || last == Outcome::RoundOver);
    }

    void revealedLettersShowOnTheirPanels()
    {
        GameState state;
        layOut(state, QStringLiteral("hello world"));
        int revealed = 0;
        QCOMPARE(LetterGuess::guessLetter(state, letter('O'), &revealed), Outcome::Hit);
        // The count is of places, not letters: O stands twice in the phrase. The board shows it as
        // a capital although the phrase came in lower case.
        QCOMPARE(revealed, 2);
        QCOMPARE(boardText(state), QStringLiteral(".......____O._O___......."));
        QVERIFY(state.deadLetter(letter('O')));
    }

    void refusedBeforeAnyPhrase()
    {
        GameState state;
        // Even with the letters dead the answer is NoPhrase and not AlreadyTried, so the lack of a
        // phrase is judged first.
        PhraseBoard::deadenLetters(state);
        QCOMPARE(LetterGuess::guessLetter(state, 1), Outcome::NoPhrase);
        QCOMPARE(state.missCount, 0);
    }

    void winBookkeeping()
    {
        GameState state;
        layOut(state, QStringLiteral("AB"));
        LetterGuess::guessLetter(state, letter('Z'));
        LetterGuess::guessLetter(state, letter('Y'));
        // Two misses out of the six allowed leave four standing.
        QCOMPARE(LetterGuess::standingCount(state), 4);
        QVERIFY(!state.playerOneWins.has_value());
        // The win goes to whoever is the current player, so the turn must pass after the count,
        // not before. The other player's count stays empty until a first win.
        LetterGuess::countWin(state);
        QCOMPARE(state.playerOneWins, std::optional<int>(1));
        LetterGuess::passTurn(state);
        QCOMPARE(state.currentPlayer, 1);
        LetterGuess::countWin(state);
        QCOMPARE(state.playerTwoWins, std::optional<int>(1));
        LetterGuess::passTurn(state);
        QCOMPARE(state.currentPlayer, 0);
    }
};

QUIBBETS_TEST_GUILESS_MAIN(PhraseBoardTest)
#include "phrase_board_test.moc"
