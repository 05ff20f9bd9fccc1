// The two-player entry's rules without a window.

#include "core/catalog/two_player_entry.h"
#include "core/files/fixed_text.h"
#include "core/state/game_state.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The rules are static functions, so the tests call them without making an entry; only accept()
// needs a state, and a folder to write in.
class TwoPlayerEntryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categories_data();
    void categories();
    void check_data();
    void check();
    void acceptSetsTheRoundAndKeepsACopy();
};

// The caption is what the player is shown, the category what goes into the round. Options run from
// 1 to 7; the rows for 0 and 8 pin the empty answer on both sides of that range.
void TwoPlayerEntryTest::categories_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("category");
    QTest::newRow("1") << 1 << "Person / People" << "Person / People";
    QTest::newRow("2") << 2 << "Place" << "Place";
    QTest::newRow("3") << 3 << "Thing" << "Thing";
    QTest::newRow("4") << 4 << "Phrase" << "Phrase";
    QTest::newRow("5") << 5 << "Title" << "Title";
    // The two spellings differ and both are pinned, so one must not be replaced by the other.
    QTest::newRow("6 shown and stored apart") << 6 << "Potpourie" << "Potpourri";
    // The typed category comes back with its blanks: category() does not trim it.
    QTest::newRow("7 takes the typed text") << 7 << "Other (Enter below)" << " typed ";
    QTest::newRow("none") << 0 << "" << "";
    QTest::newRow("past the last") << 8 << "" << "";
}

void TwoPlayerEntryTest::categories()
{
    QFETCH(int, option);
    QFETCH(QString, caption);
    QFETCH(QString, category);
    QCOMPARE(TwoPlayerEntry::caption(option), caption);
    QCOMPARE(TwoPlayerEntry::category(option, QStringLiteral(" typed ")), category);
}

void TwoPlayerEntryTest::check_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("other");
    // The verdict travels as an int, so the enum needs no meta-type declaration to be a column.
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("message");
    // The euro sign, U+20AC, lies outside Latin-1 and cannot be held in one byte, which makes this
    // word the sample for refused text.
    const QString euro = QString::fromUtf8("\u20acuro");
    using V = TwoPlayerEntry::Verdict;
    QTest::newRow("plain") << "Paris" << 1 << "" << int(V::Accepted) << "";
    QTest::newRow("empty") << "" << 1 << "" << int(V::Blank) << "Enter a phrase";
    QTest::newRow("blanks") << "   " << 1 << "" << int(V::Blank) << "Enter a phrase";
    // Both the phrase and the typed category are wrong here; the row fixes that the blank phrase
    // is the one reported.
    QTest::newRow("blank comes first") << "  " << 7 << euro << int(V::Blank) << "Enter a phrase";
    QTest::newRow("phrase beyond one byte") << euro << 1 << "" << int(V::Refused)
                                            << refusedTextMessage("phrase", euro, "the game");
    QTest::newRow("typed category beyond one byte") << "Paris" << 7 << euro << int(V::Refused)
                                                    << refusedTextMessage("category", euro, "the game");
    // The typed category is looked at only under option 7; with option 2 the same euro word does
    // no harm.
    QTest::newRow("typed category not chosen") << "Paris" << 2 << euro << int(V::Accepted) << "";
    // The letter é is U+00E9 and fits one byte, so text beyond ASCII is accepted as long as it
    // stays within Latin-1.
    QTest::newRow("Latin-1 letters") << QString::fromUtf8("Caf\u00e9") << 7 << QString::fromUtf8("\u00e9t\u00e9")
                                     << int(V::Accepted) << "";
}

void TwoPlayerEntryTest::check()
{
    QFETCH(QString, typed);
    QFETCH(int, option);
    QFETCH(QString, other);
    QFETCH(int, verdict);
    QFETCH(QString, message);
    const TwoPlayerEntry::Check check = TwoPlayerEntry::check(typed, option, other);
    QCOMPARE(int(check.verdict), verdict);
    QCOMPARE(check.message, message);
}

void TwoPlayerEntryTest::acceptSetsTheRoundAndKeepsACopy()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    GameState state;
    state.folder = GameFolder(dir.path());
    const FileResult kept = TwoPlayerEntry::accept(state, QStringLiteral("  Caf\u00e9 Noir "), 6, QString());
    QVERIFY(kept.ok());
    // The round gets the phrase without its outer blanks: 9 characters, padded with 16 blanks to
    // 25. In the literal, the blank after \xe9 also ends the escape; a hex digit there would be
    // read as part of it.
    QCOMPARE(state.currentPhrase.bytes(), QByteArray("Caf\xe9 Noir").leftJustified(25));
    QCOMPARE(state.categoryCaption.text(), QStringLiteral("Potpourri").leftJustified(25));
    QCOMPARE(state.catalogTitle.text(), QStringLiteral("N/A in two player mode").leftJustified(25));
    QFile copy(dir.filePath(QStringLiteral("List.Dat")));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // The file keeps the phrase as typed, with two blanks before and one after: 12 bytes padded to
    // 25, and no line end.
    QCOMPARE(copy.readAll(), QByteArray("  Caf\xe9 Noir ").leftJustified(25));
    // Closed before the removal below, as some platforms do not remove a file that is open.
    copy.close();

    // A "List.Dat" that cannot be written: the round is set all the same.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("List.Dat"))));
    // A folder of the same name makes the writing fail for any user, even one whom file
    // permissions would not stop.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("List.Dat")));
    const FileResult failed = TwoPlayerEntry::accept(state, QStringLiteral("Rome"), 7, QStringLiteral("City"));
    QVERIFY(!failed.ok());
    QCOMPARE(failed.file, QStringLiteral("List.Dat"));
    // The state still held the first round, so these values show that the second accept() replaced
    // it despite the failed copy.
    QCOMPARE(state.currentPhrase.text(), QStringLiteral("Rome").leftJustified(25));
    QCOMPARE(state.categoryCaption.text(), QStringLiteral("City").leftJustified(25));
}

QUIBBETS_TEST_GUILESS_MAIN(TwoPlayerEntryTest)
#include "two_player_entry_test.moc"
