#include "core/catalog/catalog_file.h"
#include "core/catalog/phrase_picker.h"
#include "core/state/game_state.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"

#include "fakes.h"
#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QDir>
#include <QSet>
#include <QTest>

// The helpers and the class stand in a namespace of their own: the folder's
// files are compiled together, and helpers of the same name elsewhere in the
// folder must not meet these.
namespace phrase_picker_test {

namespace {

const std::array<QString, 6> Names = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three"),
                                      QStringLiteral("Four"), QStringLiteral("Five"), QStringLiteral("Six")};

QByteArray stored(const QString &text)
{
    return fixedBytes(text, 25);
}

const QByteArray Cleared(25, '\0');

// A history of n distinct entries P0001, P0002, ...
QStringList numbered(int n)
{
    QStringList list;
    for (int k = 1; k <= n; ++k)
        list.append(QStringLiteral("P%1").arg(k, 4, 10, QLatin1Char('0')));
    return list;
}


} // namespace

class PhrasePickerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void draw_data();
    void draw();
    void picksRoundAfterRoundWithoutRepeats();
    void emptyCategoryChangesNothing();
};

void PhrasePickerTest::draw_data()
{
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QStringList>("history");      // entries 1.. of UsedPhrases; count = size
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("draws");  // numbers taken from the generator, each after a seeding
    QTest::addColumn<int>("count");                // UsedPhraseCount afterwards
    QTest::addColumn<QStringList>("expectedHistory");  // the entries in order; "" for a cleared entry

    QTest::newRow("one phrase, first pick")
        << QStringList{"Solo"} << QStringList{} << QList<double>{0.3} << 0 << 1 << 1 << QStringList{"Solo"};
    // From the second pick on the only phrase is a repeat: one repeat reaches
    // the category's size, so the next draw clears the history and takes the
    // phrase again behind the old entry.
    QTest::newRow("one phrase, played before")
        << QStringList{"Solo"} << QStringList{"Solo"} << QList<double>{0.3} << 0 << 2 << 2
        << QStringList{"", "Solo"};
    // Two phrases: both come up, the first in file order included.
    QTest::newRow("two phrases, repeat then the other")
        << QStringList{"First", "Second"} << QStringList{"First"} << QList<double>{0.1, 0.5} << 1 << 2
        << 2 << QStringList{"First", "Second"};
    QTest::newRow("two phrases, first in file order")
        << QStringList{"First", "Second"} << QStringList{"Second"} << QList<double>{0.0} << 0 << 1 << 2
        << QStringList{"Second", "First"};
    // A repeat is drawn again from all the phrases, not from the fresh ones only.
    QTest::newRow("two repeats, then a fresh one")
        << QStringList{"A", "B", "C", "D"} << QStringList{"B", "C"} << QList<double>{0.3, 0.5, 0.0} << 0 << 3
        << 3 << QStringList{"B", "C", "A"};
    // A, B and C played in a category of A, B and C: three repeats, then the
    // history is cleared and the fourth draw taken.
    QTest::newRow("three repeats, then a clearing")
        << QStringList{"A", "B", "C"} << QStringList{"A", "B", "C"} << QList<double>{0.0, 0.4, 0.9, 0.5}
        << 1 << 4 << 4 << QStringList{"", "", "", "B"};
    // A mostly played category can give a played phrase again: a clock that
    // has not moved on gives the same position after every seeding, and the
    // repeats count up to the category's size and clear the history.
    QTest::newRow("a clock that has not moved on")
        << QStringList{"A", "B", "C"} << QStringList{"A", "B"} << QList<double>{0.0} << 0 << 4 << 3
        << QStringList{"", "", "A"};
    // A draw per phrase played, then the clearing.
    QTest::newRow("all of many played")
        << numbered(900) << numbered(900) << QList<double>{0.5, 0.25} << 225 << 901 << 901
        << (QStringList(900, QString()) << "P0226");
    // The clearing empties every entry, other categories' phrases too.
    QTest::newRow("the clearing takes the whole history")
        << QStringList{"A", "B"} << QStringList{"X", "A", "B", "Y"} << QList<double>{0.0, 0.6, 0.6} << 1 << 3
        << 5 << QStringList{"", "", "", "", "B"};
    QTest::newRow("other phrases in the history stay")
        << QStringList{"A", "B"} << QStringList{"X", "B", "Y"} << QList<double>{0.6, 0.2} << 0 << 2 << 4
        << QStringList{"X", "B", "Y", "A"};
    // Comparison is exact: a leading blank makes another phrase.
    QTest::newRow("leading blank differs")
        << QStringList{" Lead"} << QStringList{"Lead"} << QList<double>{0.0} << 0 << 1 << 2
        << QStringList{"Lead", " Lead"};
    QTest::newRow("draw just below one takes the last")
        << QStringList{"A", "B", "C"} << QStringList{} << QList<double>{0.9999999999999999} << 2 << 1 << 1
        << QStringList{"C"};
    QTest::newRow("history has its last entry free")
        << QStringList{"New"} << numbered(999) << QList<double>{0.0} << 0 << 1 << 1000
        << (numbered(999) << "New");
    // No room for the 1001st phrase: the history starts again at its first entry.
    QTest::newRow("history full")
        << QStringList{"New"} << numbered(1000) << QList<double>{0.0} << 0 << 1 << 1 << QStringList{"New"};
}

void PhrasePickerTest::draw()
{
    QFETCH(QStringList, candidates);
    QFETCH(QStringList, history);
    QFETCH(QList<double>, script);
    QFETCH(int, position);
    QFETCH(int, draws);
    QFETCH(int, count);
    QFETCH(QStringList, expectedHistory);

    TempPlayFolder cwd;
    GameState state;
    state.folder = cwd.folder();
    QVERIFY(CatalogFile::writeHeader(cwd.folder(), "T.CAT", "Test", Names));
    QVERIFY(CatalogFile::appendPhrase(cwd.folder(), "T.CAT", 3, "Other category"));
    for (const QString &c : candidates)
        QVERIFY(CatalogFile::appendPhrase(cwd.folder(), "T.CAT", 4, c));
    for (int k = 0; k < history.size(); ++k)
        state.usedPhrases[k].store(history[k]);
    state.usedPhraseCount = static_cast<int>(history.size());

    PhrasePicker picker;
    QVERIFY(picker.readCategory(cwd.folder(), "T.CAT", 4));
    QCOMPARE(picker.count(), candidates.size());
    ScriptedRandom random(script);
    QCOMPARE(picker.draw(state, random), position);

    QCOMPARE(random.seeds, draws);
    QCOMPARE(random.position, draws);
    QCOMPARE(picker.selected(), position);
    QCOMPARE(state.currentPhrase.bytes(), stored(candidates[position]));
    QCOMPARE(state.usedPhraseCount, count);
    QCOMPARE(expectedHistory.size(), count);
    for (int k = 0; k < HistorySize; ++k) {
        // Entries past the count were never used or have been emptied.
        const QString expected = k < count ? expectedHistory[k] : QString();
        QCOMPARE(state.usedPhrases[k].bytes(), expected.isEmpty() ? Cleared : stored(expected));
    }
}

void PhrasePickerTest::picksRoundAfterRoundWithoutRepeats()
{
    TempPlayFolder cwd;
    GameState state;
    state.folder = cwd.folder();
    QVERIFY(CatalogFile::writeHeader(cwd.folder(), "T.CAT", "Test", Names));
    for (int n = 1; n <= 100; ++n)
        QVERIFY(CatalogFile::appendPhrase(cwd.folder(), "T.CAT", 1, QStringLiteral("Phrase %1").arg(n)));

    // With the real generator, re-seeded from the clock before every draw,
    // half a category is played without a repeat: a generator that gave the
    // same draw after each seeding would run into the history every time.
    ClockSeededRandom random;
    PhrasePicker picker;
    QVERIFY(picker.readCategory(cwd.folder(), "T.CAT", 1));
    QSet<QString> seen;
    for (int round = 0; round < 50; ++round) {
        QVERIFY(picker.draw(state, random) >= 0);
        seen.insert(state.currentPhrase.trimmed());
    }
    QCOMPARE(seen.size(), 50);
    QCOMPARE(state.usedPhraseCount, 50);
}

void PhrasePickerTest::emptyCategoryChangesNothing()
{
    TempPlayFolder cwd;
    GameState state;
    state.folder = cwd.folder();
    state.currentPhrase.store("Before");
    QVERIFY(CatalogFile::writeHeader(cwd.folder(), "T.CAT", "Test", Names));
    PhrasePicker picker;
    QVERIFY(picker.readCategory(cwd.folder(), "T.CAT", 2));
    ScriptedRandom random;
    QCOMPARE(picker.draw(state, random), -1);
    QCOMPARE(random.seeds, 0);
    QCOMPARE(state.currentPhrase.trimmed(), QStringLiteral("Before"));
    QCOMPARE(state.usedPhraseCount, 0);

    const FileResult missing = picker.readCategory(cwd.folder(), "MISSING.CAT", 2);
    QVERIFY(!missing.ok());
    QCOMPARE(missing.file, QStringLiteral("MISSING.CAT"));
    QCOMPARE(picker.count(), 0);
}

QUIBBETS_TEST_GUILESS_MAIN(PhrasePickerTest)
} // namespace phrase_picker_test
#include "phrase_picker_test.moc"
