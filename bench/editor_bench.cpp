// The phrase list editor against plain Qt doing the same visible work:
// - filling the phrase list with a 20,000-phrase category (read, sort, show,
//   painted once) against a bare QListWidget given the same strings already
//   sorted, painted once; the editor should take at most 1.5 times as long.
//   listFillRatio times the two turn about in one run and prints the ratio
//   of their medians, so a busy machine slows both alike;
// - deleting a phrase from a 100,000-record catalog (whole file written
//   beside it and swapped in) against a plain copy of that file; at most
//   3 times as long.

#include "game_probe.h"
#include "core/catalog/catalog_file.h"
#include "ui/catalog/phrase_editor_dialog.h"
#include "ui/catalog/phrase_editor_dialog_names.h"
#include "core/catalog/phrase_list_file.h"
#include "core/game/game.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/state/game_state.h"

#include "test_services.h"

#include <QAbstractItemView>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include "bench_mode.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const int ListPhrases = benchSize(20000, 1000);
const int CatalogRecords = benchSize(100000, 2000);

QByteArray record(qint16 code, const QByteArray &text)
{
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(code & 0xff);
    bytes[1] = static_cast<char>(code >> 8);
    return bytes + text.leftJustified(CatalogFile::TextLength, ' ', true);
}

QByteArray header()
{
    QByteArray bytes = record(1, "Benchmark");
    for (int k = 2; k <= 7; ++k)
        bytes += record(static_cast<qint16>(k), "Category " + QByteArray::number(k - 1));
    return bytes;
}

// Phrases in no order, in mixed case, like a catalog typed over the years.
QByteArray phrase(QRandomGenerator &random)
{
    static const char *words[] = {"apple", "Bird", "cloud", "Drum", "eagle", "Fern", "grape", "House",
                                  "island", "Jam", "kite", "Lamp", "moon", "Nest", "ocean", "Park"};
    QByteArray text;
    while (text.size() < 18)
        text += QByteArray(words[random.bounded(16)]) + ' ';
    return text.left(25);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class EditorBench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void plainListFill();
    void editorListFill();
    void listFillRatio_data();
    void listFillRatio();
    void plainCopy();
    void editorDelete();

private:
    QTemporaryDir m_dir;
    QStringList m_sorted;
};

void EditorBench::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QRandomGenerator random(7);
    QByteArray list = header();
    QStringList phrases;
    for (int n = 0; n < ListPhrases; ++n) {
        const QByteArray text = phrase(random);
        list += record(8, text);
        phrases << QString::fromLatin1(text.leftJustified(25));
        list += record(9, phrase(random));  // another category between them
    }
    QVERIFY(writeFile(m_dir.filePath("LIST.CAT"), list));
    std::stable_sort(phrases.begin(), phrases.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    m_sorted = phrases;

    QByteArray big = header();
    for (int n = 8; n <= CatalogRecords; ++n) {
        if (n == CatalogRecords / 2)
            big += record(13, "Only once");
        else
            big += record(static_cast<qint16>(8 + n % 6), phrase(random));
    }
    QVERIFY(writeFile(m_dir.filePath("BIG.CAT"), big));
}

void EditorBench::plainListFill()
{
    QListWidget list;
    list.show();
    QBENCHMARK {
        list.clear();
        list.addItems(m_sorted);
        list.viewport()->repaint();
    }
    QCOMPARE(list.count(), ListPhrases);
}

void EditorBench::editorListFill()
{
    TestServices services;
    GameFolder folder(m_dir.path());
    Game game(folder, services.sound, services.random);
    GameProbe::state(game).catalogIndex = 1;  // BIG.CAT, LIST.CAT
    GameProbe::state(game).categoryOption = 1;
    PhraseEditorDialog editor(game, services.services, nullptr);
    editor.show();
    auto *list = editor.findChild<QAbstractItemView *>(QString::fromLatin1(PhraseEditorNames::PhraseList));
    QBENCHMARK {
        editor.selectCategory(0);
        list->viewport()->repaint();
    }
    const QAbstractItemModel *model = list->model();
    QCOMPARE(model->rowCount(), ListPhrases);
    // Same order as the plain list, case ignored.
    for (int i = 0; i < ListPhrases; i += 997)
        QCOMPARE(model->index(i, 0).data().toString().compare(m_sorted[i], Qt::CaseInsensitive), 0);
}

void EditorBench::listFillRatio_data()
{
    QTest::addColumn<bool>("paint");
    QTest::newRow("filled") << false;
    QTest::newRow("filled and painted") << true;
}

void EditorBench::listFillRatio()
{
    QFETCH(bool, paint);
    TestServices services;
    GameFolder folder(m_dir.path());
    Game game(folder, services.sound, services.random);
    GameProbe::state(game).catalogIndex = 1;
    GameProbe::state(game).categoryOption = 1;
    PhraseEditorDialog editor(game, services.services, nullptr);
    editor.show();
    auto *editorList = editor.findChild<QAbstractItemView *>(QString::fromLatin1(PhraseEditorNames::PhraseList));
    QListWidget plain;
    plain.show();

    constexpr int Rounds = 21;
    std::vector<qint64> plainTimes;
    std::vector<qint64> editorTimes;
    QElapsedTimer timer;
    for (int round = 0; round < Rounds; ++round) {
        timer.start();
        plain.clear();
        plain.addItems(m_sorted);
        if (paint)
            plain.viewport()->repaint();
        plainTimes.push_back(timer.nsecsElapsed());

        timer.start();
        editor.selectCategory(0);
        if (paint)
            editorList->viewport()->repaint();
        editorTimes.push_back(timer.nsecsElapsed());
    }
    QCOMPARE(editorList->model()->rowCount(), ListPhrases);
    auto median = [](std::vector<qint64> times) {
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    };
    const double plainMs = median(plainTimes) / 1e6;
    const double editorMs = median(editorTimes) / 1e6;
    qInfo("list %s, median of %d: plain QListWidget %.2f ms, editor %.2f ms, ratio %.2f", QTest::currentDataTag(), Rounds, plainMs,
          editorMs, editorMs / plainMs);
}

void EditorBench::plainCopy()
{
    const QString source = m_dir.filePath("BIG.CAT");
    const QString target = m_dir.filePath("COPY.CAT");
    QBENCHMARK {
        QFile::remove(target);
        QVERIFY(QFile::copy(source, target));
    }
    QFile::remove(target);
}

void EditorBench::editorDelete()
{
    const QString path = m_dir.filePath("BIG.CAT");
    const GameFolder folder(m_dir.path());
    QBENCHMARK {
        qint64 dropped = 0;
        QVERIFY(PhraseListFile::deletePhrase(folder, "BIG.CAT", 6, QStringLiteral("Only once"), dropped));
        QCOMPARE(dropped, qint64(1));
        // Put it back for the next round: one record appended, a small part of the time.
        QVERIFY(CatalogFile::appendPhrase(folder, "BIG.CAT", 6, QStringLiteral("Only once")));
    }
    QCOMPARE(QFile(path).size(), qint64(CatalogRecords) * CatalogFile::RecordLength);
}

QTEST_MAIN(EditorBench)
#include "editor_bench.moc"
