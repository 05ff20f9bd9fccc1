#include "catalog/catalog_file.h"
#include "catalog/phrase_picker.h"
#include "state/game_state.h"
#include "platform/fixed_text.h"
#include "platform/game_folder.h"

#include "fakes.h"
#include "temp_cwd.h"

#include "quibbets_test.h"

#include <QDir>
#include <QSet>
#include <QTest>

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

GameFolder here()
{
    return GameFolder(QDir::currentPath());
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
    QTest::addColumn<int>("draws");  // numbers taken from the generator, after one seeding
    QTest::addColumn<int>("count");                // UsedPhraseCount afterwards
    QTest::addColumn<QStringList>("expectedHistory");  // the entries in order; "" for a cleared entry

    QTest::newRow("one phrase, first pick")
        << QStringList{"Solo"} << QStringList{} << QList<double>{0.3} << 0 << 1 << 1 << QStringList{"Solo"};
    // From the second pick on the only phrase is a repeat: the history is
    // emptied and the phrase taken again behind the old entry.
    QTest::newRow("one phrase, played before")
        << QStringList{"Solo"} << QStringList{"Solo"} << QList<double>{0.3} << 0 << 2 << 2
        << QStringList{"", "Solo"};
    // A repeat: the next draw picks among the phrases not yet played.
    QTest::newRow("two phrases, repeat then the other")
        << QStringList{"First", "Second"} << QStringList{"First"} << QList<double>{0.1, 0.5} << 1 << 2
        << 2 << QStringList{"First", "Second"};
    QTest::newRow("repeat, then the second of the fresh ones")
        << QStringList{"A", "B", "C", "D"} << QStringList{"B", "C"} << QList<double>{0.3, 0.5} << 3 << 2
        << 3 << QStringList{"B", "C", "D"};
    QTest::newRow("two phrases, first in file order")
        << QStringList{"First", "Second"} << QStringList{"Second"} << QList<double>{0.0} << 0 << 1 << 2
        << QStringList{"Second", "First"};
    // Every phrase played: the history is emptied and the next draw is
    // taken whatever it is.
    QTest::newRow("repeat and clear")
        << QStringList{"A", "B", "C"} << QStringList{"A", "B", "C"} << QList<double>{0.0, 0.4, 0.9, 0.5}
        << 1 << 2 << 4 << QStringList{"", "", "", "B"};
    // However many phrases were played, one seeding and two draws.
    QTest::newRow("all of many played")
        << numbered(900) << numbered(900) << QList<double>{0.5, 0.25} << 225 << 2 << 901
        << (QStringList(900, QString()) << "P0226");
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

    TempCwd cwd;
    GameState state;
    state.folder = cwd.folder();
    QVERIFY(CatalogFile::writeHeader(here(), "T.CAT", "Test", Names));
    QVERIFY(CatalogFile::appendPhrase(here(), "T.CAT", 3, "Other category"));
    for (const QString &c : candidates)
        QVERIFY(CatalogFile::appendPhrase(here(), "T.CAT", 4, c));
    for (int k = 0; k < history.size(); ++k)
        state.usedPhrases[k].store(history[k]);
    state.usedPhraseCount = static_cast<int>(history.size());

    PhrasePicker picker;
    QVERIFY(picker.readCategory(here(), "T.CAT", 4));
    QCOMPARE(picker.count(), candidates.size());
    ScriptedRandom random(script);
    QCOMPARE(picker.draw(state, random), position);

    QCOMPARE(random.seeds, 1);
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
    TempCwd cwd;
    GameState state;
    state.folder = cwd.folder();
    QVERIFY(CatalogFile::writeHeader(here(), "T.CAT", "Test", Names));
    for (int n = 1; n <= 100; ++n)
        QVERIFY(CatalogFile::appendPhrase(here(), "T.CAT", 1, QStringLiteral("Phrase %1").arg(n)));

    // With the real generator, re-seeded from the clock before every draw,
    // half a category is played without a repeat: a generator that gave the
    // same draw after each seeding would run into the history every time.
    ClockSeededRandom random;
    PhrasePicker picker;
    QVERIFY(picker.readCategory(here(), "T.CAT", 1));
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
    TempCwd cwd;
    GameState state;
    state.folder = cwd.folder();
    state.currentPhrase.store("Before");
    QVERIFY(CatalogFile::writeHeader(here(), "T.CAT", "Test", Names));
    PhrasePicker picker;
    QVERIFY(picker.readCategory(here(), "T.CAT", 2));
    ScriptedRandom random;
    QCOMPARE(picker.draw(state, random), -1);
    QCOMPARE(random.seeds, 0);
    QCOMPARE(state.currentPhrase.trimmed(), QStringLiteral("Before"));
    QCOMPARE(state.usedPhraseCount, 0);

    const FileResult missing = picker.readCategory(here(), "MISSING.CAT", 2);
    QVERIFY(!missing.ok());
    QCOMPARE(missing.file, QStringLiteral("MISSING.CAT"));
    QCOMPARE(picker.count(), 0);
}

QUIBBETS_TEST_GUILESS_MAIN(PhrasePickerTest)
#include "phrase_picker_test.moc"
