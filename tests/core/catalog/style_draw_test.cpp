// Select Style's pick without a window.

#include "core/catalog/style_draw.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"
#include "core/state/game_state.h"

#include "fakes.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The helpers and the class stand in a namespace of their own: the folder's
// files are compiled together, and helpers of the same name elsewhere in the
// folder must not meet these.
namespace style_draw_test {

namespace {

// Builds one 27-byte catalog record: a two-byte code with the low byte first, then 25 bytes of
// text. Code 8 becomes the bytes 08 00. The last argument of leftJustified() cuts longer text, so
// a record keeps its length whatever the text.
QByteArray record(qint16 code, const QByteArray &text)
{
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(code & 0xff);
    bytes[1] = static_cast<char>((code >> 8) & 0xff);
    return bytes + text.leftJustified(25, ' ', true);
}

// Lays out a whole catalog: the title under code 1, six category captions under codes 2 to 7, then
// the phrases under 7 plus their category. A phrase of category 1 so gets code 8, one of category
// 2 gets 9.
QByteArray catalog(const QByteArray &title, const QList<QByteArray> &names, const QList<QPair<int, QByteArray>> &phrases)
{
    QByteArray bytes = record(1, title);
    // The header has six captions even when fewer names are given: value() answers an empty array
    // past the end of the list, which record() turns into 25 blanks.
    for (int k = 0; k < 6; ++k)
        bytes += record(static_cast<qint16>(k + 2), names.value(k));
    for (const auto &[category, text] : phrases)
        bytes += record(static_cast<qint16>(7 + category), text);
    return bytes;
}

// Passes an expected text through the 25-byte form, so that a comparison covers the padding too
// and not just the words.
QString stored(const QString &text)
{
    return QString::fromLatin1(fixedBytes(text, 25));
}

} // namespace

class StyleDrawTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void listsInFileNameOrder();
    void captionsTrimmedOrAsStored_data();
    void captionsTrimmedOrAsStored();
    void pickTakesCaptionFromHeaderAndSeedsOnce();
    void emptyCategoryIsNotAFailure();
    void unreadableCatalogIsAFailure();
    void noCatalogChosenIsEmpty();

private:
    void write(const QString &name, const QByteArray &bytes) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<GameFolder> m_folder;
    GameState m_state;
    ScriptedRandom m_random;
};

// Qt Test calls this before each test function and each data row, so a test may delete files or
// change the state without touching the next one.
void StyleDrawTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = std::make_unique<GameFolder>(m_dir->path());
    m_state = GameState();
    // A new source for every test: the seeds counted in one must not add to those another checks.
    m_random = ScriptedRandom({0.0});
    // "b.CAT" is written before "a.cat", and the endings differ in case, so the order expected
    // below comes from the file names and not from the order of writing. Food is catalog 0 and Zoo
    // is catalog 1.
    write("b.CAT", catalog("Zoo", {"Mammals", "Birds"}, {{1, "Lion"}, {2, "Robin"}}));
    // The blanks around "Food" and "Fruit" tell trimmed captions from stored ones. Category 3 has
    // a caption but no phrase, which emptyCategoryIsNotAFailure() needs.
    write("a.cat", catalog("  Food  ", {" Fruit ", "Veg", "Empty"}, {{1, "Apple"}, {2, "Carrot"}}));
}

// A check that fails in here returns from this helper only; the test is marked as failed, but its
// caller runs on.
void StyleDrawTest::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(m_dir->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void StyleDrawTest::listsInFileNameOrder()
{
    StyleDraw draw(*m_folder);
    draw.listCatalogs();
    QCOMPARE(draw.catalogCount(), 2);
    QCOMPARE(draw.catalogShown(0), stored("  Food  "));
    QCOMPARE(draw.catalogShown(1), stored("Zoo"));
    QCOMPARE(draw.catalogPath(1), QDir(m_dir->path()).filePath("b.CAT"));
    // Two catalogs have the indexes 0 and 1, so 2 is the first one past the end and answers an
    // empty path.
    QCOMPARE(draw.catalogPath(2), QString());
}

void StyleDrawTest::captionsTrimmedOrAsStored_data()
{
    QTest::addColumn<bool>("trimmed");
    QTest::newRow("made") << true;
    QTest::newRow("chosen") << false;
}

void StyleDrawTest::captionsTrimmedOrAsStored()
{
    QFETCH(bool, trimmed);
    StyleDraw draw(*m_folder);
    draw.listCatalogs();
    QVERIFY(draw.readCaptions(draw.catalogPath(0),
                              trimmed ? StyleDraw::Captions::Trimmed : StyleDraw::Captions::AsStored).ok());
    QCOMPARE(draw.title(), trimmed ? QStringLiteral("Food") : stored("  Food  "));
    QCOMPARE(draw.caption(1), trimmed ? QStringLiteral("Fruit") : stored(" Fruit "));
    // The sixth caption has no name in init(), so its record is all blanks: nothing is left of it
    // when trimmed, while the stored form keeps its width.
    QCOMPARE(draw.caption(6), trimmed ? QString() : stored(""));
    // Captions count from 1 to 6. The numbers on either side answer an empty text in both forms,
    // not a blank field.
    QCOMPARE(draw.caption(0), QString());
    QCOMPARE(draw.caption(7), QString());
}

void StyleDrawTest::pickTakesCaptionFromHeaderAndSeedsOnce()
{
    StyleDraw draw(*m_folder);
    draw.listCatalogs();
    m_state.catalogPath = draw.catalogPath(1);
    QVERIFY(draw.readCaptions(m_state.catalogPath, StyleDraw::Captions::AsStored).ok());
    // Category 2 of catalog 1 holds a single phrase, so the draw can only give "Robin" and the
    // state can be compared exactly.
    const StyleDraw::Pick pick = draw.pick(m_state, m_random, 2, 1);
    QCOMPARE(pick.outcome, StyleDraw::Outcome::Drawn);
    QCOMPARE(m_state.currentPhrase.text(), stored("Robin"));
    QCOMPARE(m_state.categoryCaption.text(), stored("Birds"));
    QCOMPARE(m_state.catalogTitle.text(), stored("Zoo"));
    QCOMPARE(m_state.categoryNumber, 2);
    QCOMPARE(m_state.categoryOption, 2);
    QCOMPARE(m_state.catalogIndex, 1);
    QCOMPARE(m_random.seeds, 1);
}

void StyleDrawTest::emptyCategoryIsNotAFailure()
{
    StyleDraw draw(*m_folder);
    draw.listCatalogs();
    m_state.catalogPath = draw.catalogPath(0);
    QVERIFY(draw.readCaptions(m_state.catalogPath, StyleDraw::Captions::Trimmed).ok());
    // An earlier phrase is put in place to show that a draw from an empty category leaves it
    // standing.
    m_state.currentPhrase.store("Previous");
    const StyleDraw::Pick pick = draw.pick(m_state, m_random, 3, 0);
    QCOMPARE(pick.outcome, StyleDraw::Outcome::Empty);
    QVERIFY(pick.result.ok());
    // The category is taken, nothing else changes.
    QCOMPARE(m_state.categoryNumber, 3);
    QCOMPARE(m_state.categoryCaption.text(), stored("Empty"));
    QCOMPARE(m_state.categoryOption, 0);
    QCOMPARE(m_state.currentPhrase.text(), stored("Previous"));
    QCOMPARE(m_state.usedPhraseCount, 0);
}

void StyleDrawTest::unreadableCatalogIsAFailure()
{
    StyleDraw draw(*m_folder);
    draw.listCatalogs();
    m_state.catalogPath = draw.catalogPath(1);
    // The captions are read once while the file still exists, so that there is something to keep
    // when the second reading fails.
    QVERIFY(draw.readCaptions(m_state.catalogPath, StyleDraw::Captions::AsStored).ok());
    QVERIFY(QFile::remove(m_dir->filePath("b.CAT")));
    // Reading the captions again fails and keeps those shown.
    const FileResult captions = draw.readCaptions(m_state.catalogPath, StyleDraw::Captions::Trimmed);
    QVERIFY(!captions.ok());
    QCOMPARE(captions.file, QStringLiteral("b.CAT"));
    // Still the padded text of the first reading, although the failed one asked for trimmed
    // captions.
    QCOMPARE(draw.caption(1), stored("Mammals"));

    const StyleDraw::Pick pick = draw.pick(m_state, m_random, 1, 1);
    QCOMPARE(pick.outcome, StyleDraw::Outcome::Unreadable);
    QCOMPARE(pick.result.file, QStringLiteral("b.CAT"));
    QVERIFY(!pick.result.problem.isEmpty());
    QCOMPARE(m_state.usedPhraseCount, 0);
    // The pick was given index 1, but the state keeps the 0 it started with, since nothing was
    // drawn.
    QCOMPARE(m_state.catalogIndex, 0);
}

void StyleDrawTest::noCatalogChosenIsEmpty()
{
    StyleDraw draw(*m_folder);
    QCOMPARE(draw.pick(m_state, m_random, 1, -1).outcome, StyleDraw::Outcome::Empty);
    // A path that ends in a slash names a folder and no file. It counts as no catalog chosen, just
    // like the empty path above, and not as an unreadable one.
    m_state.catalogPath = m_dir->path() + u'/';
    QCOMPARE(draw.pick(m_state, m_random, 1, -1).outcome, StyleDraw::Outcome::Empty);
}

QUIBBETS_TEST_GUILESS_MAIN(StyleDrawTest)
} // namespace style_draw_test
#include "style_draw_test.moc"
