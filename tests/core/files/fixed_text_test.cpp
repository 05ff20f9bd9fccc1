/*
 * Checks the fixed-length, one-byte-per-character text the game stores, and the rules around it:
 * padding, cutting, trimming, case folding and the refusal of characters that do not fit.
 * FixedText is tested by its exact bytes, since a field never stored holds zeros while one stored
 * as empty holds blanks. The case-blind functions are held against QString's own comparison over
 * all of Latin-1, so they cannot drift from it. The refusal messages are built from the same list
 * of characters that decides whether a text fits, and are checked in English and German.
 */
#include "core/files/fixed_text.h"

#include "core/command/game_language.h"

#include "quibbets_test.h"

#include <QTest>

class FixedTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void neverStoredIsAllZero()
    {
        FixedText text(5);
        QCOMPARE(text.bytes(), QByteArray(5, '\0'));
        QVERIFY(text.holdsNothing());
        // Zeros are not blanks, so trimmed returns all five of them. trimStored in the next check
        // does remove them, which makes it the one to use where a field may never have been
        // stored.
        QCOMPARE(text.trimmed(), QString(5, QChar(0)));
        QCOMPARE(trimStored(text.text()), QString());
        text.store(QStringLiteral("ab"));
        // clear goes back to zeros. Storing an empty text would leave five blanks instead, as the
        // store table below shows.
        text.clear();
        QCOMPARE(text.bytes(), QByteArray(5, '\0'));
        // Both fields hold nothing but zeros, and the different length alone makes them unequal.
        QVERIFY(!(text == FixedText(4)));
        QVERIFY(text == FixedText(5));
    }

    void caseBlindOrderIsTheStringOrder()
    {
        // Every pair of Latin-1 characters, and a tie broken further on.
        for (int i = 0; i < 256; ++i) {
            // The second characters differ the other way round, 'b' against 'a'. For 'A' and 'a'
            // the first characters tie, so "Ab" has to come after "aa"; a comparison that stopped
            // at the tie would return 0 and fail.
            for (int j = 0; j < 256; ++j) {
                const char a[2] = {static_cast<char>(i), 'b'};
                const char b[2] = {static_cast<char>(j), 'a'};
                const int expected = QString::compare(QString::fromLatin1(a, 2), QString::fromLatin1(b, 2),
                                                      Qt::CaseInsensitive);
                const int got = compareCaseBlind(a, b, 2);
                // Only the sign is compared, as neither function promises a particular size for
                // its result.
                if ((got < 0) != (expected < 0) || (got == 0) != (expected == 0))
                    QFAIL(qPrintable(QStringLiteral("%1 against %2").arg(i).arg(j)));
            }
        }
    }

    void upperEachCharacterKeepsPositions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<bool>("fits");
        QTest::newRow("plain") << "Ann b" << "ANN B" << true;
        // Full upper-casing turns the sharp s into "SS", so six characters would become seven and
        // each later position would shift. Working character by character leaves it as it is.
        QTest::newRow("sharp s stays one character") << QString::fromUtf8("Straße") << QString::fromUtf8("STRAßE") << true;
        QTest::newRow("accented Latin-1") << QString::fromUtf8("élodie") << QString::fromUtf8("ÉLODIE") << true;
        // Upper-casing also works outside Latin-1; whether the text can be stored is a separate
        // question, and here the answer is no.
        QTest::newRow("beyond Latin-1") << QString::fromUtf8("Łukasz") << QString::fromUtf8("ŁUKASZ") << false;
    }

    void upperEachCharacterKeepsPositions()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QFETCH(bool, fits);
        QCOMPARE(upperEachCharacter(text), upper);
        QCOMPARE(fitsLatin1(text), fits);
    }

    void charactersBeyondOneByteAreNamed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("plain") << "Euro Omega" << QStringList();
        QTest::newRow("Latin-1 letters are kept") << QString::fromUtf8("Café Noël ÿ µ") << QStringList();
        // The euro sign stands at both ends of the text but is listed once, at the place where it
        // first came up.
        QTest::newRow("each once, in order") << QString::fromUtf8("€uro Ωmega €")
                                             << QStringList{QString::fromUtf8("€"), QString::fromUtf8("Ω")};
        // A character outside the basic plane is one character, not two halves.
        QTest::newRow("surrogate pair") << QString::fromUtf8("a😀b😀")
                                        << QStringList{QString::fromUtf8("😀")};
    }

    void charactersBeyondOneByteAreNamed()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, refused);
        QCOMPARE(charactersBeyondOneByte(text), refused);
        // The two functions must agree, or a text could be refused with no character to name.
        QCOMPARE(fitsLatin1(text), refused.isEmpty());
        if (refused.isEmpty())
            return;
        const QString message = refusedTextMessage(QStringLiteral("phrase"), text, QStringLiteral("the catalog"));
        // The message separates its two lines with a carriage return, character 13, not with a
        // line feed.
        const QStringList lines = message.split(QChar(13));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("The phrase \"%1\" holds characters the catalog cannot keep.").arg(text));
        QCOMPARE(lines[1], QStringLiteral("Please type it without %1.").arg(refused.join(u' ')));
    }

    // The refusals every field that stores text gives: in English each reads
    // as it always did; in another language each is said whole in it.
    void everyRefusalIsOneSentence_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("keeper");
        QTest::newRow("a typed phrase") << "phrase" << "the game";
        QTest::newRow("a typed category") << "category" << "the game";
        QTest::newRow("an edited phrase") << "phrase" << "a catalog";
        QTest::newRow("an imported title") << "title" << "a catalog";
        QTest::newRow("a new catalog's name") << "catalog name" << "a catalog";
        QTest::newRow("a new category's name") << "category name" << "a catalog";
        QTest::newRow("a player's name") << "name" << "the players and score files";
    }

    void everyRefusalIsOneSentence()
    {
        QFETCH(QString, what);
        QFETCH(QString, keeper);
        // The typed text holds a place marker of its own. Filled in by one arg call after another,
        // its "%2" would be replaced by the next value, so this checks that what the player typed
        // comes back untouched.
        const QString typed = QString::fromUtf8("Snow \u2603 %2");
        // The arg call with several strings replaces all markers in one pass, which leaves the
        // "%2" inside the typed text alone.
        const QString english = QStringLiteral("The %1 \"%2\" holds characters %3 cannot keep.").arg(what, typed, keeper)
                                + QChar(13) + QString::fromUtf8("Please type it without \u2603.");
        QCOMPARE(refusedTextMessage(what, typed, keeper), english);
#ifndef QUIBBETS_TRANSLATIONS_BUILT
        QSKIP("built without Qt6LinguistTools: English only");
#endif
        GameLanguage german;
        // The folder for Qt's own file does not exist on purpose: only the game's translations
        // matter here, so the test does not depend on Qt's being installed.
        german.install(QStringLiteral("de"), QStringLiteral("/nonexistent"));
        const QStringList lines = refusedTextMessage(what, typed, keeper).split(QChar(13));
        QCOMPARE(lines.size(), 2);
        // Each line has to differ from the English as a whole, so a message with only one of its
        // two sentences translated fails too.
        QVERIFY2(!english.contains(lines[0]) && !english.contains(lines[1]), qPrintable(lines.join(u'\n')));
        QVERIFY2(lines[0].contains(typed) && lines[1].contains(QString::fromUtf8("\u2603")),
                 qPrintable(lines.join(u'\n')));
    }

    void foldingIsTheStringCompareFolding()
    {
        // The one case-blind rule: equal folds are exactly the pairs the
        // case-blind string compare finds equal.
        for (int i = 0; i < 256; ++i) {
            // Equality works both ways, so j can start at i: the pair 65 and 97 is tried once, not
            // again as 97 and 65.
            for (int j = i; j < 256; ++j) {
                const bool sameFold = foldedLatin1(static_cast<unsigned char>(i)) == foldedLatin1(static_cast<unsigned char>(j));
                // The first 256 code points are Latin-1, so the number i stands for the same
                // character here as the byte does above.
                const bool sameText = QString::compare(QString(QChar(char16_t(i))), QString(QChar(char16_t(j))),
                                                       Qt::CaseInsensitive) == 0;
                if (sameFold != sameText)
                    QFAIL(qPrintable(QStringLiteral("%1 against %2").arg(i).arg(j)));
            }
        }
    }

    void store_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("nothing");
        QTest::newRow("padded with blanks") << "ab" << QByteArray("ab   ") << false;
        QTest::newRow("exactly five") << "abcde" << QByteArray("abcde") << false;
        QTest::newRow("cut to five") << "abcdefg" << QByteArray("abcde") << false;
        // These bytes differ from the zeros of a field never stored, yet holdsNothing must be true
        // for both.
        QTest::newRow("empty is five blanks") << "" << QByteArray("     ") << true;
        QTest::newRow("leading blanks kept") << "  x" << QByteArray("  x  ") << false;
        // This counts as nothing although an x follows: the first byte, 9, already lies below a
        // blank, 32, and the zeros of a new field lie below it in the same way.
        QTest::newRow("control character sorts below a blank") << "\tx" << QByteArray("\tx   ") << true;
        // Four characters become four bytes and one blank. In UTF-8 the accented letter would take
        // two bytes and use up the padding.
        QTest::newRow("Latin-1 one byte each") << QString::fromLatin1("caf\xe9") << QByteArray("caf\xe9 ") << false;
    }

    void store()
    {
        QFETCH(QString, stored);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, nothing);
        FixedText text(5);
        text.store(stored);
        QCOMPARE(text.bytes(), bytes);
        QCOMPARE(text.length(), 5);
        QCOMPARE(text.holdsNothing(), nothing);
        // The free function must pad and cut just as store does, so bytes made by either can be
        // compared.
        QCOMPARE(fixedBytes(stored, 5), bytes);
    }

    void storeBytes_data()
    {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("short padded with blanks") << QByteArray("ab") << QByteArray("ab   ");
        QTest::newRow("long cut") << QByteArray("abcdefgh") << QByteArray("abcde");
        // The length is given because a QByteArray made from the literal alone would end at its
        // first zero. Five bytes already fill the field, so no zero may be turned into a blank.
        QTest::newRow("zeros kept as read") << QByteArray("a\0\0\0\0", 5) << QByteArray("a\0\0\0\0", 5);
    }

    void storeBytes()
    {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, bytes);
        FixedText text(5);
        text.storeBytes(given);
        QCOMPARE(text.bytes(), bytes);
    }

    void trimming_data()
    {
        // One column for each function, as they differ in what they remove: trimBlanks takes
        // blanks at both ends, trimTrailingBlanks at the end only, and trimStored takes tabs and
        // zeros as well.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("blanks");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("trailing");
        QTest::newRow("blanks both ends") << "  a b  " << "a b" << "a b" << "  a b";
        // trimBlanks keeps the leading tab and drops only the blank at the end, while trimStored
        // reduces the same text to "a".
        QTest::newRow("tab is no blank") << "\ta " << "\ta" << "a" << "\ta";
        QTest::newRow("zeros") << QStringLiteral("a") + QString(2, QChar(0)) << QStringLiteral("a") + QString(2, QChar(0))
                               << "a" << QStringLiteral("a") + QString(2, QChar(0));
        QTest::newRow("all blanks") << "   " << "" << "" << "";
    }

    void trimming()
    {
        QFETCH(QString, text);
        QFETCH(QString, blanks);
        QFETCH(QString, stored);
        QFETCH(QString, trailing);
        QCOMPARE(trimBlanks(text), blanks);
        QCOMPARE(trimStored(text), stored);
        QCOMPARE(trimTrailingBlanks(text), trailing);
    }
};

QUIBBETS_TEST_GUILESS_MAIN(FixedTextTest)
#include "fixed_text_test.moc"
