// The phrase list editor's operations without a window.

#include "core/catalog/catalog_editor.h"
#include "core/files/game_folder.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A catalog record is 27 bytes: a two-byte code, low byte first, then 25 bytes of text. record(8,
// "Cat") gives 08 00, the three letters and 22 blanks. It is put together by hand so that expected
// bytes do not come from the code under test.
QByteArray record(qint16 code, const QByteArray &text)
{
    QByteArray bytes(2, '\0');
    bytes[0] = static_cast<char>(code & 0xff);
    bytes[1] = static_cast<char>((code >> 8) & 0xff);
    // The last argument lets leftJustified cut as well as pad, so a longer text cannot push later
    // records off their 27-byte positions.
    return bytes + text.leftJustified(25, ' ', true);
}

// Seven records, 189 bytes in all: the title under code 1, the category names under codes 2 to 7.
// Phrases follow with code 7 plus the category number, so 8 stands for Animals and 10 for Cities.
QByteArray header(const QByteArray &title)
{
    QByteArray bytes = record(1, title);
    const QList<QByteArray> names{"Animals", "Plants", "Cities", "Food", "Sports", "Music"};
    for (int k = 0; k < 6; ++k)
        bytes += record(static_cast<qint16>(k + 2), names[k]);
    return bytes;
}

// WORLD.CAT: category 1 holds "Cat" twice, "cat" once, " Dog" with a leading
// blank, "zebra" and "apple"; category 3 one phrase; a stray code 14 between.
QByteArray world()
{
    // The order matters to the tests below. Counted from 0, "zebra" is record 7 and the two copies
    // of "Cat" are records 8 and 12; several expected files are made by cutting or replacing at
    // these places.
    return header("  The World") + record(8, "zebra") + record(8, "Cat") + record(10, "Paris") + record(8, " Dog")
        + record(8, "cat") + record(8, "Cat") + record(14, "stray") + record(8, "apple");
}

// The form in which the editor hands out its texts: padded with blanks to 25 characters. A longer
// text would not be cut here, so pass at most 25.
QString stored(const char *text)
{
    return QString::fromLatin1(text).leftJustified(25);
}

} // namespace

// Each test builds its own editor on the two catalogs that init writes, so a test may change or
// delete them without touching the next one.
class CatalogEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and once more before each data row.
    void init();
    void listsAndOpens();
    void sortsCaseBlindKeepingFileOrder();
    void sortIsTheStringOrder();
    void addAppendsToShownCategory();
    void writesTreatNoCategoryAsFirst_data();
    void writesTreatNoCategoryAsFirst();
    void updateChangesFirstCopyOnly();
    void deleteDropsEveryCopy();
    void refusesTextBeyondOneByte_data();
    void refusesTextBeyondOneByte();
    void failedReadIsReported();
    void printoutAndExport();

private:
    QByteArray fileBytes(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes) const;

    // Declared before m_folder and therefore destroyed after it: the GameFolder built on this path
    // goes first.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<GameFolder> m_folder;
};

void CatalogEditorTest::init()
{
    // Replacing the old QTemporaryDir deletes its directory, so nothing an earlier test wrote is
    // left.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = std::make_unique<GameFolder>(m_dir->path());
    // AAA.CAT comes first in the editor's list and world.cat second; the tests open them as 0 and
    // 1. The lower-case extension has to be found too.
    write(QStringLiteral("AAA.CAT"), header("First"));
    write(QStringLiteral("world.cat"), world());
}

QByteArray CatalogEditorTest::fileBytes(const QString &name) const
{
    QFile file(m_dir->filePath(name));
    // A file that cannot be opened reads as an empty array, the same as an empty file. Tests that
    // care about the difference ask QFile::exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void CatalogEditorTest::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(m_dir->filePath(name));
    // A failing check here leaves write, not its caller; Qt Test still marks the test as failed.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void CatalogEditorTest::listsAndOpens()
{
    CatalogEditor editor(*m_folder);
    editor.listCatalogs();
    QCOMPARE(editor.catalogCount(), 2);
    QCOMPARE(editor.catalogShown(0), stored("First"));
    // The list keeps the title's leading blanks, while title() further down gives it trimmed.
    QCOMPARE(editor.catalogShown(1), stored("  The World"));
    QVERIFY(!editor.hasCatalog());
    // With no catalog open the path is the folder itself, ending in a slash.
    QCOMPARE(editor.catalogPath(), m_dir->path() + u'/');

    QVERIFY(editor.openCatalog(1).ok());
    QVERIFY(editor.hasCatalog());
    QCOMPARE(editor.title(), QStringLiteral("The World"));
    QCOMPARE(editor.categoryNames()[2], stored("Cities"));
    // Opening a catalog shows no category yet: number 0 and no phrases until showCategory is
    // called.
    QCOMPARE(editor.categoryNumber(), 0);
    QCOMPARE(editor.phraseCount(), 0);
    QCOMPARE(editor.catalogPath(), QDir(m_dir->path()).filePath(QStringLiteral("world.cat")));

    // showCategory takes an index from 0, categoryNumber counts from 1: index 2 is category 3,
    // whose phrases carry code 10.
    QVERIFY(editor.showCategory(2).ok());
    QCOMPARE(editor.categoryNumber(), 3);
    QCOMPARE(editor.phrases(), QStringList{stored("Paris")});
    // Plants has no phrases, so "Paris" from the category shown before must be gone from the list.
    QVERIFY(editor.showCategory(1).ok());
    QCOMPARE(editor.phraseCount(), 0);
}

void CatalogEditorTest::sortsCaseBlindKeepingFileOrder()
{
    CatalogEditor editor(*m_folder);
    editor.listCatalogs();
    QVERIFY(editor.openCatalog(1).ok());
    QVERIFY(editor.showCategory(0).ok());
    // " Dog" sorts first on its blank; the three cats keep file order.
    QCOMPARE(editor.phrases(), (QStringList{stored(" Dog"), stored("apple"), stored("Cat"), stored("cat"),
                                            stored("Cat"), stored("zebra")}));
    // phraseBytes gives the stored bytes at a position in the sorted list, not in the file: index
    // 2 is the first "Cat".
    QCOMPARE(QByteArray(editor.phraseBytes(2), 25), stored("Cat").toLatin1());
}

void CatalogEditorTest::sortIsTheStringOrder()
{
    // Latin-1 letters in both cases and texts that differ only past the
    // first four characters: the list's order is the case-blind string order.
    const QList<QByteArray> texts{"\xe9t\xe9", "\xc9T\xc9 x", "Ete", "\xb5m", "\xdf", "ss", "abcdZ",
                                  "ABCDa", "abcd", "Zulu", "\xff", "y", "[x", "_x", "ABCDEFGHIJKLMNOPQRSTUVWXY",
                                  "abcdefghijklmnopqrstuvwxa"};
    QByteArray bytes = header("Order");
    QStringList expected;
    for (const QByteArray &text : texts) {
        bytes += record(9, text);
        expected << QString::fromLatin1(text).leftJustified(25);
    }
    // The catalog is replaced before the editor lists it. Code 9 puts the texts in category 2,
    // shown below as index 1.
    write(QStringLiteral("AAA.CAT"), bytes);
    // Fifth characters decide among the texts starting with abcd: blank, a, e, e, z. So "abcd"
    // comes before "ABCDa", then the two long ones, split by their 25th character with a before Y,
    // then "abcdZ".
    std::stable_sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    CatalogEditor editor(*m_folder);
    editor.listCatalogs();
    QVERIFY(editor.openCatalog(0).ok());
    QVERIFY(editor.showCategory(1).ok());
    QCOMPARE(editor.phrases(), expected);
}

void CatalogEditorTest::addAppendsToShownCategory()
{
    CatalogEditor editor(*m_folder);
    editor.listCatalogs();
    QVERIFY(editor.openCatalog(1).ok());
    QVERIFY(editor.showCategory(2).ok());
    const QByteArray before = fileBytes(QStringLiteral("world.cat"));
    // As typed: leading blank and case kept, and a Latin-1 letter as one byte.
    QVERIFY(editor.add(QString::fromUtf8(" Caf\u00e9 Rome")).ok());
    // The file grows by one record at its end and its old bytes stay; sorting concerns the shown
    // list alone.
    QCOMPARE(fileBytes(QStringLiteral("world.cat")), before + record(10, " Caf\xe9 Rome"));
    QCOMPARE(editor.phrases(), (QStringList{QString::fromUtf8(" Caf\u00e9 Rome").leftJustified(25), stored("Paris")}));
}

void CatalogEditorTest::writesTreatNoCategoryAsFirst_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("add") << "add";
    QTest::newRow("update") << "update";
    QTest::newRow("delete") << "delete";
}

void CatalogEditorTest::writesTreatNoCategoryAsFirst()
{
    QFETCH(QString, operation);
    CatalogEditor editor(*m_folder);
    editor.listCatalogs();
    QVERIFY(editor.openCatalog(1).ok());
    // No category has been chosen at this point, and that is the case under test: the write must
    // go to category 1 and not fail.
    QCOMPARE(editor.categoryNumber(), 0);
    const QByteArray before = fileBytes(QStringLiteral("world.cat"));
    QByteArray expected;
    FileResult result;
    if (operation == u"add") {
        result = editor.add(QStringLiteral("yak"));
        expected = before + record(8, "yak");
    } else if (operation == u"update") {
        result = editor.update(QStringLiteral("zebra"), QStringLiteral("okapi"));
        expected = before;
        // 7 * 27 = 189 is the first byte behind the header, where "zebra" stands. The new record
        // has the same length, so nothing after it moves.
        expected.replace(7 * 27, 27, record(8, "okapi"));
    } else {
        result = editor.remove(QStringLiteral("zebra"));
        expected = before;
        // Removing takes the 27 bytes out and the later records move up; no blank record stays
        // behind.
        expected.remove(7 * 27, 27);
    }
    QVERIFY2(result.ok(), qPrintable(result.problem));
    QCOMPARE(fileBytes(QStringLiteral("world.cat")), expected);
    // The write also switches the editor to category 1 and loads its phrases, so the screen shows
    // what was changed.
    QCOMPARE(editor.categoryNumber(), 1);
    QCOMPARE(editor.phraseCount() > 0, true);
}

void CatalogEditorTest::updateChangesFirstCopyOnly()
{
    CatalogEditor editor(*m_folder);
    editor.listCatalogs();
    QVERIFY(editor.openCatalog(1).ok());
    QVERIFY(editor.showCategory(0).ok());
    QByteArray expected = fileBytes(QStringLiteral("world.cat"));
    // Held text is trimmed; the first "Cat" in file order (record 9) changes.
    QVERIFY(editor.update(QStringLiteral("  Cat "), QStringLiteral("Lynx")).ok());
    expected.replace(8 * 27, 27, record(8, "Lynx"));
    QCOMPARE(fileBytes(QStringLiteral("world.cat")), expected);
    // The second "Cat" remains, and so does "cat": the sort ignores case, but finding the phrase
    // to change does not.
    QCOMPARE(editor.phrases().count(stored("Cat")), 1);
    QCOMPARE(editor.phrases().count(stored("cat")), 1);
    // Nothing matches: the file stays as it is.
    QVERIFY(editor.update(QStringLiteral("Paris"), QStringLiteral("Rome")).ok());
    QCOMPARE(fileBytes(QStringLiteral("world.cat")), expected);
}

void CatalogEditorTest::deleteDropsEveryCopy()
{
    CatalogEditor editor(*m_folder);
    editor.listCatalogs();
    QVERIFY(editor.openCatalog(1).ok());
    QVERIFY(editor.showCategory(0).ok());
    QVERIFY(editor.remove(QStringLiteral("Cat")).ok());
    // Both copies of "Cat" are gone. The differently cased "cat" and the records of other codes
    // keep their order.
    const QByteArray expected = header("  The World") + record(8, "zebra") + record(10, "Paris") + record(8, " Dog")
        + record(8, "cat") + record(14, "stray") + record(8, "apple");
    QCOMPARE(fileBytes(QStringLiteral("world.cat")), expected);
    QCOMPARE(editor.phrases(), (QStringList{stored(" Dog"), stored("apple"), stored("cat"), stored("zebra")}));
    // A leading blank is found by its trimmed text.
    QVERIFY(editor.remove(QStringLiteral("Dog")).ok());
    QCOMPARE(editor.phraseCount(), 3);
}

void CatalogEditorTest::refusesTextBeyondOneByte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    // An empty second column means the text is accepted.
    QTest::newRow("Latin-1 kept") << QString::fromUtf8("Caf\u00e9 \u00e0 Paris") << QString();
    // The refusal names just the characters that do not fit, in the order typed and parted by
    // blanks, not the whole words.
    QTest::newRow("euro and omega") << QString::fromUtf8("\u20acuro \u03a9mega") << QString::fromUtf8("\u20ac \u03a9");
}

void CatalogEditorTest::refusesTextBeyondOneByte()
{
    QFETCH(QString, text);
    QFETCH(QString, named);
    const QString refusal = CatalogEditor::phraseRefusal(text);
    QCOMPARE(refusal.isEmpty(), named.isEmpty());
    if (!named.isEmpty())
        QVERIFY2(refusal.endsWith(QStringLiteral("Please type it without %1.").arg(named)), qPrintable(refusal));
}

void CatalogEditorTest::failedReadIsReported()
{
    CatalogEditor editor(*m_folder);
    editor.listCatalogs();
    // The file goes after the listing was made, so index 1 still leads to the name world.cat and
    // the open itself has to fail.
    QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("world.cat"))));
    const FileResult opened = editor.openCatalog(1);
    QVERIFY(!opened.ok());
    QCOMPARE(opened.file, QStringLiteral("world.cat"));
    QVERIFY(!editor.hasCatalog());
    // Nothing open: no write goes anywhere.
    QVERIFY(!editor.add(QStringLiteral("yak")).ok());
    // The refused add must not bring the deleted catalog back as a new file.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("world.cat"))));

    // A catalog that goes while open: the category read says so.
    QVERIFY(editor.openCatalog(0).ok());
    QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("AAA.CAT"))));
    const FileResult shown = editor.showCategory(0);
    QVERIFY(!shown.ok());
    QCOMPARE(shown.file, QStringLiteral("AAA.CAT"));
    QCOMPARE(editor.phraseCount(), 0);
}

void CatalogEditorTest::printoutAndExport()
{
    CatalogEditor editor(*m_folder);
    editor.listCatalogs();
    QVERIFY(editor.openCatalog(1).ok());
    QVERIFY(editor.showCategory(0).ok());
    const QStringList lines = editor.printout();
    QCOMPARE(lines.mid(0, 6), (QStringList{QStringLiteral(" File Name: ") + editor.catalogPath(), QString(),
                                           QStringLiteral(" Catalog: The World"), QString(),
                                           QStringLiteral(" Category: ") + stored("Animals"), QString()}));
    // Six heading lines, then one numbered line for each of the six phrases of category 1, in the
    // sorted order of the list.
    QCOMPARE(lines.size(), 6 + 6);
    QCOMPARE(lines[6], QStringLiteral(" 1 ") + stored(" Dog"));
    QCOMPARE(lines[11], QStringLiteral(" 6 ") + stored("zebra"));

    QVERIFY(editor.exportList().ok());
    // The second export adds to the file and does not replace it: 6 phrases of 25 bytes plus a
    // line end make 162 bytes, and two exports 324.
    QVERIFY(editor.exportList().ok());
    QByteArray once;
    for (const QString &phrase : editor.phrases())
        once += phrase.toLatin1() + "\r\n";
    QCOMPARE(fileBytes(QStringLiteral("Tempered.TXT")), once + once);
}

QUIBBETS_TEST_GUILESS_MAIN(CatalogEditorTest)
#include "catalog_editor_test.moc"
