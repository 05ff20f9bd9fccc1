// The three word-list readers: what each hands over from a file, and what
// each refuses.

#include "core/import/csv_list_reader.h"
#include "core/import/kvtml_list_reader.h"
#include "core/import/text_list_reader.h"
#include "peak_memory.h"
#include "recording_sink.h"

#include "quibbets_test.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

namespace {

// Feeds byte strings and fixture files to the three word-list readers and compares what they hand
// over with lists of strings. Each reader gets an open device and a RecordingSink, which turns a
// phrase into "category|text|length@line" and a line passed over into "text@line: reason", so one
// comparison covers text, length, line number and order. What the reader returns is checked apart
// from that: a file can be read as a whole while single lines of it are passed over. The sink only
// gathers and is not emptied, so each case starts with a new one.
QString fixture(const char *name)
{
    return QStringLiteral(QUIBBETS_IMPORT_DATA "/") + QString::fromLatin1(name);
}

// A fixture that cannot be opened comes back as no bytes, not as a failure here. The test using it
// then fails on its expectation: entities.kvtml would be refused as holding no KVTML instead of
// for its entities.
QByteArray fixtureBytes(const char *name)
{
    QFile file(fixture(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Read is a template parameter so that the static read function of each reader can be passed as it
// is. The buffer lives only for this call, so a reader has to be done with the device when it
// returns; what is left to look at is in the sink and the result.
template <typename Read>
FileResult readBytes(const QByteArray &bytes, RecordingSink &sink, Read read)
{
    QBuffer buffer;
    // The data has to be set before the buffer is opened: QBuffer ignores setData while it is
    // open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer, sink);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and takes a slot ending in _data
// as the table for the slot of the same name, not as a test. The class has no fields, so no test
// depends on one that ran before it.
class ListReaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textLines_data();
    void textLines();
    void textDecodesEachLineAsWhatItIs();
    void utf16WithoutItsMarkIsRefused();
    void textKeepsLongLinesBounded();
    void textStopsWhenToldTo();
    void csvRows_data();
    void csvRows();
    void csvQuotingFixture();
    void csvWithoutItsColumnsIsRefused_data();
    void csvWithoutItsColumnsIsRefused();
    void kvtmlLessonsAndEntries();
    void kvtmlWithoutLessons();
    void kvtmlRefusals_data();
    void kvtmlRefusals();
    void kvtmlUndeclaredEntityRefusesThePhrase();
    void kvtmlNestingIsBounded_data();
    void kvtmlNestingIsBounded();
};

void ListReaderTest::textLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("passed");

    // A note is no phrase, yet it is told and counted like every line passed over.
    QTest::newRow("LF, blanks and notes") << QByteArray("Apple\n\n# a note\n  Pear tree  \n   # indented note\nPlum")
                                          << QStringList{"-|Apple|5@1", "-|Pear tree|9@4", "-|Plum|4@6"}
                                          << QStringList{"# a note@3: a note, not a phrase",
                                                         "# indented note@5: a note, not a phrase"};
    // What --export writes for a phrase that would read as a note.
    QTest::newRow("phrases written with a backslash before them")
        << QByteArray("\\#1 Hit Song\n\\\\back\n\\plain\n#note\n")
        << QStringList{"-|#1 Hit Song|11@1", "-|\\back|5@2", "-|\\plain|6@3"}
        << QStringList{"#note@4: a note, not a phrase"};
    // The carriage return belongs to the line break and is not counted: "Two two" has 7
    // characters. The blank third line gives neither a phrase nor a line passed over.
    QTest::newRow("CR LF") << QByteArray("One\r\nTwo two\r\n\r\n") << QStringList{"-|One|3@1", "-|Two two|7@2"}
                           << QStringList{};
    // The mark must not become part of the first phrase, and lengths count characters, not bytes:
    // the first word takes six bytes in UTF-8 and is expected with length 5.
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBFSch\xC3\xB6n\nNa\xC3\xAFve\n")
                                                  << QStringList{"-|Sch\u00f6n|5@1", "-|Na\u00efve|5@2"} << QStringList{};
    // The size is given because the data holds zero bytes; without it QByteArray would end at the
    // first one. The literal is split after the mark because the C that follows would be read as
    // one more hexadecimal digit.
    QTest::newRow("UTF-16 little-endian with its mark")
        << QByteArray("\xFF\xFE" "C\0a\0f\0\xE9\0\r\0\n\0" "\x03\x26\n\0", 16) << QStringList{"-|Caf\u00e9|4@1", "-|\u2603|1@2"}
        << QStringList{};
    QTest::newRow("UTF-16 big-endian with its mark") << QByteArray("\xFE\xFF\0O\0k\0\n", 8)
                                                     << QStringList{"-|Ok|2@1"} << QStringList{};
    // The first three bytes are one character, so with the blank and the four letters the length
    // is 6.
    QTest::newRow("UTF-8 beyond one byte") << QByteArray("\xE2\x98\x83 snow\n") << QStringList{"-|\u2603 snow|6@1"}
                                             << QStringList{};
    // Each line is read as what it is: a list put together from UTF-8 and
    // Latin-1 lines keeps both right.
    QTest::newRow("UTF-8 and Latin-1 lines") << QByteArray("\xC3\xA9t\xC3\xA9\nCaf\xE9\nCaf\xC3\xA9\r\nna\xC3\xAFve")
                                             << QStringList{"-|\u00e9t\u00e9|3@1", "-|Caf\u00e9|4@2", "-|Caf\u00e9|4@3",
                                                            "-|na\u00efve|5@4"}
                                             << QStringList{};
    // 0xC3 begins a two-byte character whose second byte is not there. Only that line falls back
    // to Latin-1, where the byte is a character by itself; "Ok" before it is not touched.
    QTest::newRow("UTF-8 cut off at the end is Latin-1") << QByteArray("Ok\n\xC3")
                                                          << QStringList{"-|Ok|2@1", "-|\u00c3|1@2"} << QStringList{};
    // The two bytes would spell a slash in a longer form than needed, which UTF-8 forbids. They
    // are therefore read as two Latin-1 characters, and the length is 2.
    QTest::newRow("overlong form is not UTF-8") << QByteArray("\xC0\xAF") << QStringList{"-|\u00c0\u00af|2@1"} << QStringList{};
    QTest::newRow("a carriage return inside a line stays") << QByteArray("a\rb\n") << QStringList{"-|a\rb|3@1"} << QStringList{};
    // An empty text list is read without fault and gives nothing, while the CSV reader refuses an
    // empty file because its columns are missing.
    QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{};
}

void ListReaderTest::textLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    RecordingSink sink;
    QVERIFY(readBytes(bytes, sink, TextListReader::read).ok());
    QCOMPARE(sink.phrases, expected);
    // QTEST fetches the column by its name and compares in one step, so "passed" needs no QFETCH
    // of its own.
    QTEST(sink.passed, "passed");
}

// Runs the same four lines through the text and the CSV reader, as both have to choose the
// encoding line by line. The Latin-1 byte of the second line comes only after 70,000 plain
// letters, so the choice cannot be made from the line's beginning.
void ListReaderTest::textDecodesEachLineAsWhatItIs()
{
    // A Latin-1 line longer than the reader's chunks, then UTF-8 lines: each
    // decoded on its own, also where a chunk ends inside a line.
    QByteArray bytes = "Caf\xC3\xA9\n" + QByteArray(70000, 'a') + "\xE9\n";
    // This one goes on past the end of the second chunk.
    bytes += "\xC3\xA9" + QByteArray(2 * 65536 - bytes.size(), 'b') + "\n";
    // With 65,536 bytes to a chunk, the third line starts at byte 70,008, inside the second chunk.
    // Its 61,064 letters b carry it to byte 131,074, just past that chunk's end at 131,072.
    bytes += "na\xC3\xAFve\n";
    for (const char *reader : {"text", "csv"}) {
        RecordingSink sink;
        // The view compares the characters; comparing two plain char pointers would compare
        // addresses.
        const bool csv = reader == QByteArrayView("csv");
        QVERIFY(csv ? readBytes("category,phrase\n" + bytes, sink, CsvListReader::read).ok()
                    : readBytes(bytes, sink, TextListReader::read).ok());
        QCOMPARE(sink.phrases.size(), 4);
        const QString prefix = csv ? QString() : QStringLiteral("-|");
        const int first = csv ? 2 : 1;
        // Under the header "category,phrase" a row of one field fills the category and leaves the
        // phrase empty. The same line is thus "-|Café|4@1" from the text reader and "Café||0@2"
        // from the CSV reader.
        QCOMPARE(sink.phrases.at(0), prefix + QStringLiteral("Caf\u00e9") + (csv ? "||0@" : "|4@") + QString::number(first));
        // 70,000 letters and the accented one make 70,001. From CSV the long text is a category,
        // which is handed over without a length, so this check is for the text reader alone.
        QVERIFY(sink.phrases.at(1).contains(QStringLiteral("|70001@%1").arg(first + 1)) || csv);
        QVERIFY2(sink.phrases.at(2).startsWith(prefix + QStringLiteral("\u00e9bbb")), qPrintable(sink.phrases.at(2).left(20)));
        // Read as Latin-1, the two bytes of the first letter would show up as this character and
        // another one.
        QVERIFY(!sink.phrases.at(2).contains(u'\u00c3'));
        QCOMPARE(sink.phrases.at(3), prefix + QStringLiteral("na\u00efve") + (csv ? "||0@" : "|5@") + QString::number(first + 3));
    }
}

void ListReaderTest::utf16WithoutItsMarkIsRefused()
{
    // What a list saved as UTF-16 without its mark looks like, either way round.
    const QByteArray little("A\0p\0p\0l\0e\0\n\0P\0e\0a\0r\0\n\0", 22);
    // A zero put in front and the last zero taken off turn each pair of bytes round, and the size
    // stays at 22.
    const QByteArray big = QByteArray(1, '\0') + little.chopped(1);
    for (const QByteArray &bytes : {little, big}) {
        RecordingSink sink;
        FileResult result = readBytes(bytes, sink, TextListReader::read);
        QCOMPARE(result.fault, FileFault::Contents);
        QVERIFY2(result.problem.contains(QStringLiteral("UTF-16")), qPrintable(result.problem));
        // These bytes hold no header row either, so the CSV reader has to notice the encoding
        // before it complains of missing columns.
        result = readBytes(bytes, sink, CsvListReader::read);
        QVERIFY2(result.problem.contains(QStringLiteral("UTF-16")), qPrintable(result.problem));
        // One sink serves both readers, so this shows that neither handed over a phrase before
        // refusing.
        QVERIFY(sink.phrases.isEmpty());
    }
}

void ListReaderTest::textKeepsLongLinesBounded()
{
    // A line of 200,000 characters keeps its first characters and its whole
    // trimmed length; blanks after the kept part do not make it short, and
    // a character split by the reader's chunks arrives whole.
    QByteArray bytes = "   x" + QByteArray(100000, ' ') + "y" + QByteArray(99999, 'z') + "  \n";
    // The next line's first character starts on the last byte of a chunk.
    const qsizetype split = 4 * 65536 - 1;
    // The filler is a line of number signs, read as a note and not as a phrase. The long line
    // takes 200,007 bytes, and 62,135 signs with a line break bring the size to 262,143, the
    // position of the fourth chunk's last byte.
    bytes += QByteArray(split - bytes.size() - 1, '#') + "\n";
    QCOMPARE(bytes.size(), split);
    bytes += "\xC3\xA9t\xC3\xA9\n";
    RecordingSink sink;
    QVERIFY(readBytes(bytes, sink, TextListReader::read).ok());
    QCOMPARE(sink.phrases.size(), 2);
    const QString first = sink.phrases.at(0);
    QVERIFY(first.startsWith(QStringLiteral("-|x ")));
    // The length told is that of the whole trimmed line: 1 + 100,000 + 1 + 99,999 = 200,001,
    // without the three blanks before it and the two after it.
    QVERIFY(first.endsWith(QStringLiteral("|200001@1")));
    // The kept text has to be exactly KeptCharacters long. Blanks follow directly after the x, so
    // trimming the kept part again could shorten it.
    QCOMPARE(first.size(), QStringLiteral("-|").size() + WordListSink::KeptCharacters + QStringLiteral("|200001@1").size());
    QCOMPARE(sink.phrases.at(1), QStringLiteral("-|\u00e9t\u00e9|3@3"));
    // The last progress call has to report the whole size as done, in bytes, though much of the
    // first line was not kept.
    QCOMPARE(sink.lastDone, qint64(bytes.size()));
    QCOMPARE(sink.lastTotal, qint64(bytes.size()));
}

void ListReaderTest::textStopsWhenToldTo()
{
    QByteArray bytes;
    for (int i = 0; i < 30000; ++i)
        bytes += "phrase " + QByteArray::number(i) + "\n";
    RecordingSink sink;
    // The sink answers ++calls < stopAfter, so with 1 already the first progress call says to
    // stop.
    sink.stopAfter = 1;
    // Being told to stop is no fault: the result is still ok, and what was handed over until then
    // stays in the sink.
    QVERIFY(readBytes(bytes, sink, TextListReader::read).ok());
    // The reader must not ask again after a no. Some phrases may have been handed over before the
    // call, so only fewer than all 30,000 are expected.
    QCOMPARE(sink.calls, 1);
    QVERIFY(sink.phrases.size() < 30000);
}

// The category is the first part of each expected string. An empty one shows as nothing before the
// bar, unlike the "-" of a text list, which stands for a null category.
void ListReaderTest::csvRows_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("passed");

    // Columns are found by their names in the header, whatever the case, and the Note column is
    // left out.
    QTest::newRow("columns in any order and case")
        << QByteArray("Note,PHRASE,Category\nx,Apple,Fruit\ny,Rose,Flowers\n")
        << QStringList{"Fruit|Apple|5@2", "Flowers|Rose|4@3"} << QStringList{};
    // A row of blanks counts as blank, but its line is counted. A row with a category alone is
    // handed over with an empty phrase, as "Fruit||0@4", and one without a category with an empty
    // category.
    QTest::newRow("blank rows skipped, short rows kept")
        << QByteArray("category,phrase\n\n   \nFruit\n,Lone\n") << QStringList{"Fruit||0@4", "|Lone|4@5"}
        << QStringList{};
    // A doubled quote inside quotes stands for one, so the phrase has 8 characters. Text right
    // after a closing quote is joined to the field: "x" and y give xy.
    QTest::newRow("comma and quote inside quotes, text after a closing quote")
        << QByteArray("category,phrase\n\"A, B\",\"say \"\"no\"\"\"\nC,\"x\"y\n")
        << QStringList{"A, B|say \"no\"|8@2", "C|xy|2@3"} << QStringList{};
    // An opening quote with no line break after it, only the file's end, has its own wording,
    // apart from that for a quote left open on its line.
    QTest::newRow("quotes left open at the end")
        << QByteArray("category,phrase\nA,ok\nA,\"never closed") << QStringList{"A|ok|2@2"}
        << QStringList{"never closed@3: its quotes are not closed"};
    // A stray quote is told with its line, and the rows after it are read.
    QTest::newRow("a quote left open on its line")
        << QByteArray("category,phrase\nFruit,Apple\nFruit,\"Big Apple\nFruit,Pear\r\nFruit,\"Plum\"\n")
        << QStringList{"Fruit|Apple|5@2", "Fruit|Pear|4@4", "Fruit|Plum|4@5"}
        << QStringList{"Big Apple@3: its quote is not closed on its line"};
    QTest::newRow("no line break at the end") << QByteArray("category,phrase\r\nA,last") << QStringList{"A|last|4@2"}
                                              << QStringList{};
    QTest::newRow("Latin-1") << QByteArray("category,phrase\nCaf\xE9s,Cr\xE8me\n") << QStringList{"Caf\u00e9s|Cr\u00e8me|5@2"}
                             << QStringList{};
}

void ListReaderTest::csvRows()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, passed);
    RecordingSink sink;
    // A row with an open quote does not spoil the file: the result is ok, and the row is found in
    // passed.
    QVERIFY(readBytes(bytes, sink, CsvListReader::read).ok());
    QCOMPARE(sink.phrases, expected);
    QCOMPARE(sink.passed, passed);
}

void ListReaderTest::csvQuotingFixture()
{
    // Written as a spreadsheet writes it: CR LF, an empty quoted field, a
    // line break inside quotes. A phrase holds no line break: the quote still
    // open at its line's end is told, and the next line read as a row.
    RecordingSink sink;
    QVERIFY(readBytes(fixtureBytes("quoted.csv"), sink, CsvListReader::read).ok());
    // After the break the rest of the phrase is a row of one field, so it lands in the category
    // with an empty phrase. The quote at its end does not open the field and stays as text.
    QCOMPARE(sink.phrases, (QStringList{"Fruit|Apple|5@2", "Fruit|Pear, ripe|10@3", "Sayings|He said \"hi\"|12@4",
                                        "lines\"||0@7"}));
    QCOMPARE(sink.passed, QStringList{"Two@6: its quote is not closed on its line"});
}

void ListReaderTest::csvWithoutItsColumnsIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no phrase column") << QByteArray("category,text\nA,b\n");
    QTest::newRow("no header at all") << QByteArray("Apple\nPear\n");
    QTest::newRow("empty file") << QByteArray();
}

void ListReaderTest::csvWithoutItsColumnsIsRefused()
{
    QFETCH(QByteArray, bytes);
    RecordingSink sink;
    const FileResult result = readBytes(bytes, sink, CsvListReader::read);
    QVERIFY(!result.ok());
    // The text is taken from the reader itself, so a change of its wording does not break this
    // test.
    QCOMPARE(result.problem, CsvListReader::missingColumnsProblem());
    QVERIFY(sink.phrases.isEmpty());
}

void ListReaderTest::kvtmlLessonsAndEntries()
{
    RecordingSink sink;
    QFile file(fixture("animals.kvtml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(KvtmlListReader::read(file, sink).ok());
    QCOMPARE(sink.titles, QStringList{"Farm and Forest"});
    QCOMPARE(sink.categories, (QStringList{"Farm", "Forest"}));
    // Lesson by lesson; a lesson inside a lesson adds its entries where it
    // stands; only the first language; the line of each text.
    QCOMPARE(sink.phrases, (QStringList{"Farm|Cow|3@15", "Forest|Badger|6@21", "Forest|Hedgehog|8@27",
                                        "Forest|Fox & Hound|11@18"}));
    // Where a file has lessons, an entry that none of them names is passed over and told.
    QCOMPARE(sink.passed, QStringList{"Stray Cat@24: in no lesson"});
}

// With no lessons at all each entry is taken, under no category, where a file with lessons would
// pass it over.
void ListReaderTest::kvtmlWithoutLessons()
{
    const QByteArray bytes = "<kvtml version=\"2.0\"><entries>"
                             "<entry id=\"a\"><translation id=\"0\"><text>One</text></translation></entry>\n"
                             "<entry id=\"b\"><translation id=\"0\"><text/></translation></entry>\n"
                             "</entries></kvtml>";
    RecordingSink sink;
    QVERIFY(readBytes(bytes, sink, KvtmlListReader::read).ok());
    // An empty text element is still handed over, with length 0, and leaves it to the sink what to
    // make of it.
    QCOMPARE(sink.phrases, (QStringList{"-|One|3@1", "-||0@2"}));
    QVERIFY(sink.titles.isEmpty());
}

// The expected texts are beginnings of the messages, so a row can leave out what follows, such as
// the XML reader's own words.
void ListReaderTest::kvtmlRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");

    QTest::newRow("entities declared") << fixtureBytes("entities.kvtml") << QStringLiteral("It declares entities");
    // Without a DTD an unknown entity is an error of the XML itself and refuses the whole file;
    // with one, only the phrase is lost, as kvtmlUndeclaredEntityRefusesThePhrase shows.
    QTest::newRow("an entity never declared")
        << QByteArray("<kvtml version=\"2.0\"><entries><entry id=\"0\"><translation id=\"0\"><text>&x;</text>"
                      "</translation></entry></entries></kvtml>")
        << QStringLiteral("Its XML is damaged at line 1");
    QTest::newRow("another XML") << QByteArray("<html><body/></html>") << QStringLiteral("It is not a KVTML file.");
    // The root element has the right name but carries no version 2.0.
    QTest::newRow("KVTML 1") << QByteArray("<kvtml><e><o>x</o></e></kvtml>")
                             << QStringLiteral("It is not in KVTML 2.0");
    QTest::newRow("cut short") << QByteArray("<kvtml version=\"2.0\">\n<entries>\n<entry id=\"0\">")
                               << QStringLiteral("Its XML is damaged at line 3");
    QTest::newRow("not XML") << QByteArray("Apple\nPear\n") << QStringLiteral("Its XML is damaged");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("It holds no KVTML.");
}

void ListReaderTest::kvtmlRefusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    RecordingSink sink;
    const FileResult result = readBytes(bytes, sink, KvtmlListReader::read);
    QVERIFY2(result.problem.startsWith(problem), qPrintable(result.problem));
    QCOMPARE(result.fault, FileFault::Contents);
    QVERIFY(sink.phrases.isEmpty());
}

void ListReaderTest::kvtmlUndeclaredEntityRefusesThePhrase()
{
    // With a DTD (as every KVTML file has) the XML reader hands an entity it
    // does not know over unread; the phrase is not taken without it.
    const QByteArray bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
                             "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n<kvtml version=\"2.0\"><entries>\n"
                             "<entry id=\"0\"><translation id=\"0\"><text>Hello &undeclared; World</text>"
                             "</translation></entry>\n"
                             "<entry id=\"1\"><translation id=\"0\"><text>Fine</text></translation></entry>\n"
                             "</entries></kvtml>";
    RecordingSink sink;
    const FileResult result = readBytes(bytes, sink, KvtmlListReader::read);
    QVERIFY2(result.ok(), qPrintable(result.problem));
    // The file is still read: the entry after the refused one arrives, with its own line number.
    QCOMPARE(sink.phrases, QStringList{"-|Fine|4@5"});
    // The text told is what remains without the entity, so two blanks stand side by side.
    QCOMPARE(sink.passed, QStringList{"Hello  World@4: it holds \"&undeclared;\", which the list does not declare"});
}

void ListReaderTest::kvtmlNestingIsBounded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray start = "<kvtml version=\"2.0\"><entries><entry id=\"0\"><translation id=\"0\"><text>";
    QByteArray deep;
    deep.reserve(60000 * 7);
    for (int i = 0; i < 60000; ++i)
        deep += "<a>";
    // The first two tables of elements are closed again, so their XML is in order and nothing but
    // the depth can refuse them. The title's are left open, and the depth has to be noticed before
    // the closing tag that does not match.
    QByteArray deepEnd;
    for (int i = 0; i < 60000; ++i)
        deepEnd += "</a>";
    // 60,000 elements inside a phrase's text, read to find its text.
    QTest::newRow("nested in a text") << start + deep + "x" + deepEnd + "</text></translation></entry></entries></kvtml>";
    // The same inside an element the reader passes over.
    QTest::newRow("nested where it is skipped")
        << QByteArray("<kvtml version=\"2.0\"><other>") + deep + deepEnd + "</other></kvtml>";
    // In the title, which the import's dialog looks at first.
    QTest::newRow("nested in the title") << QByteArray("<kvtml version=\"2.0\"><information><title>") + deep
                                                + "</title></information></kvtml>";
    // 15 MB of elements never closed.
    QByteArray unclosed = "<kvtml version=\"2.0\"><entries>";
    // At three bytes each this makes more than five million open elements, so a reader without a
    // bound would have to remember them all.
    while (unclosed.size() < 15 * 1024 * 1024)
        unclosed += "<a>";
    QTest::newRow("elements never closed") << unclosed;
}

void ListReaderTest::kvtmlNestingIsBounded()
{
    QFETCH(QByteArray, bytes);
    // The peak is set back only after the bytes are fetched, so that building the table does not
    // hide what the reader itself needs.
    PeakMemory::reset();
    const qint64 before = PeakMemory::kilobytes();
    RecordingSink sink;
    const FileResult result = readBytes(bytes, sink, KvtmlListReader::read);
    QCOMPARE(result.fault, FileFault::Contents);
    // Naming the bound in the check keeps damaged XML, which would also be refused with
    // FileFault::Contents, from passing for it.
    QVERIFY2(result.problem.contains(QStringLiteral("nested deeper than 256")), qPrintable(result.problem));
    QVERIFY(sink.phrases.isEmpty());
    // Far less than the file's size again beside the file itself.
    if (before > 0)
        QVERIFY2(PeakMemory::kilobytes() - before < 64 * 1024, qPrintable(QString::number(PeakMemory::kilobytes() - before)));
}

QUIBBETS_TEST_GUILESS_MAIN(ListReaderTest)
#include "list_reader_test.moc"
