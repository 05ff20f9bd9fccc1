// "Set up new file"'s rule for OK, without a window.

#include "core/catalog/new_catalog_setup.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each test makes its own temporary folder, so no test sees the files of another. QTest runs
// decide() once per row of decide_data(), so its folder is built anew for each row.
class NewCatalogSetupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decide_data();
    void decide();
    void declineLeavesNoNewFile();
    void linksAreSeenAsTheFolderSeesThem();
    void writeKeepsPhrases();

private:
    // The six categories are filled here so that a refusal can only come from what the caller
    // passes in. A test that needs another category overwrites names[] afterwards.
    static NewCatalogSetup::Fields fields(const QString &title, const QString &fileName)
    {
        return {title, {"A", "B", "C", "D", "E", "F"}, fileName};
    }
};

void NewCatalogSetupTest::decide_data()
{
    using Step = NewCatalogSetup::Step;
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("category");  // category 3
    QTest::addColumn<QString>("typedName");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("fileName");
    // The euro sign is U+20AC, above 0xFF, so it has no Latin-1 byte. The accented letters of the
    // "Latin-1 title" row, U+00C9 and U+00E9, do have one and must be accepted.
    const QString euro = QString::fromUtf8("\u20acuro");
    QTest::newRow("new") << "My Words" << "C" << "MY_WORDS.CAT" << int(Step::AskCreate) << "" << "MY_WORDS.CAT";
    QTest::newRow("existing") << "x" << "C" << "OLD.CAT" << int(Step::Write) << "" << "OLD.CAT";
    // A file of zero bytes is treated like a missing one: the player is asked first, whereas
    // OLD.CAT with its 189 bytes goes straight to Write.
    QTest::newRow("existing but empty") << "x" << "C" << "EMPTY.CAT" << int(Step::AskCreate) << "" << "EMPTY.CAT";
    QTest::newRow("blank title") << "  " << "C" << "A.CAT" << int(Step::Refused) << "All fields must have an entry" << "";
    QTest::newRow("blank category") << "x" << " " << "A.CAT" << int(Step::Refused) << "All fields must have an entry" << "";
    QTest::newRow("title beyond one byte") << euro << "C" << "A.CAT" << int(Step::Refused)
                                           << refusedTextMessage("catalog name", euro, "a catalog") << "";
    // The category is typed with blanks around it, but the expected message quotes it without
    // them.
    QTest::newRow("category beyond one byte") << "x" << QString(" " + euro + " ") << "A.CAT" << int(Step::Refused)
                                              << refusedTextMessage("category name", euro, "a catalog") << "";
    QTest::newRow("Latin-1 title") << QString::fromUtf8("\u00c9t\u00e9") << "C" << "ETE.CAT" << int(Step::AskCreate) << ""
                                   << "ETE.CAT";
    QTest::newRow("invalid name") << "x" << "C" << "AB CD.CAT" << int(Step::Refused) << "Filename is not valid" << "";
    // Both the empty category and the file name would be refused here. The expected message fixes
    // the order: the fields are checked before the name.
    QTest::newRow("empty fields come first") << "x" << "" << "AB CD.CAT" << int(Step::Refused)
                                             << "All fields must have an entry" << "";
}

void NewCatalogSetupTest::decide()
{
    QFETCH(QString, title);
    QFETCH(QString, category);
    QFETCH(QString, typedName);
    QFETCH(int, step);
    QFETCH(QString, message);
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile old(dir.filePath("OLD.CAT"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // 189 bytes is the size of a header, seven records of 27 bytes. They are all blanks, so the
    // "existing" row also shows that Write does not depend on valid record codes.
    old.write(QByteArray(189, ' '));
    old.close();
    QFile empty(dir.filePath("EMPTY.CAT"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();

    const GameFolder folder(dir.path());
    NewCatalogSetup::Fields typed = fields(title, typedName);
    // names counts from 0, so category 3 of the table is names[2].
    typed.names[2] = category;
    const NewCatalogSetup::Decision decision = NewCatalogSetup::decide(folder, typed);
    QCOMPARE(int(decision.step), step);
    QCOMPARE(decision.message, message);
    QCOMPARE(decision.fileName, fileName);
    // No row types a name that has to be corrected. The correction text is checked in
    // declineLeavesNoNewFile().
    QVERIFY(decision.correction.isEmpty());
}

void NewCatalogSetupTest::declineLeavesNoNewFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const GameFolder folder(dir.path());
    QFile empty(dir.filePath("EMPTY.CAT"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile full(dir.filePath("FULL.CAT"));
    QVERIFY(full.open(QIODevice::WriteOnly));
    // One byte is enough to make the file count as content that a No must keep.
    full.write("x");
    full.close();
    // The three calls cover an empty file, which goes, a file with content, which stays, and a
    // name that does not exist, which must not be created by the call.
    NewCatalogSetup::declineCreate(folder, "EMPTY.CAT");
    NewCatalogSetup::declineCreate(folder, "FULL.CAT");
    NewCatalogSetup::declineCreate(folder, "NONE.CAT");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"FULL.CAT"});

    // The typed extension is replaced and the name put in capitals, so my.txt becomes MY.CAT. The
    // decision carries the new name and also a text that tells the player about it.
    const NewCatalogSetup::Decision corrected = NewCatalogSetup::decide(folder, fields("x", "my.txt"));
    QCOMPARE(corrected.fileName, QStringLiteral("MY.CAT"));
    QVERIFY(corrected.correction.endsWith("This file will be called MY.CAT"));
}

// A link is followed only as far as a write would follow it: an empty file
// outside the folder is no catalog to make here (the write says why), and the
// player's No never removes the link to it.
void NewCatalogSetupTest::linksAreSeenAsTheFolderSeesThem()
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    QVERIFY(dir.isValid() && elsewhere.isValid());
    const GameFolder folder(dir.path());
    QFile outside(elsewhere.filePath("EMPTY.CAT"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.close();
    QFile inside(dir.filePath("EMPTY.CAT"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.close();
    QVERIFY(QFile::link(elsewhere.filePath("EMPTY.CAT"), dir.filePath("OUT.CAT")));
    QVERIFY(QFile::link(dir.filePath("EMPTY.CAT"), dir.filePath("IN.CAT")));

    // The target is empty, yet the answer is Write and not AskCreate, because the link leads out
    // of the folder. IN.CAT leads to an equally empty file inside the folder and gives AskCreate.
    QCOMPARE(NewCatalogSetup::decide(folder, fields("x", "OUT.CAT")).step, NewCatalogSetup::Step::Write);
    QCOMPARE(NewCatalogSetup::write(folder, "OUT.CAT", fields("x", "OUT.CAT")).fault, FileFault::OutsideFolder);
    QCOMPARE(NewCatalogSetup::decide(folder, fields("x", "IN.CAT")).step, NewCatalogSetup::Step::AskCreate);
    NewCatalogSetup::declineCreate(folder, "OUT.CAT");
    NewCatalogSetup::declineCreate(folder, "IN.CAT");
    // Declining IN.CAT removes the link alone; its target EMPTY.CAT stays. QDir::System makes the
    // listing include links whose target is gone, so an IN.CAT left dangling would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System), (QStringList{"EMPTY.CAT", "OUT.CAT"}));
    QVERIFY(QFile::exists(elsewhere.filePath("EMPTY.CAT")));
}

void NewCatalogSetupTest::writeKeepsPhrases()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const GameFolder folder(dir.path());
    QVERIFY(NewCatalogSetup::write(folder, "NEW.CAT", fields("  New  ", "NEW.CAT")).ok());
    QFile made(dir.filePath("NEW.CAT"));
    QVERIFY(made.open(QIODevice::ReadOnly));
    QCOMPARE(made.size(), qint64(189));
    // Bytes 0 and 1 hold the record's code, so the title starts at byte 2 and fills 25 bytes. The
    // blanks typed around "New" are gone and padding follows it.
    QCOMPARE(made.readAll().mid(2, 25), QByteArray("New").leftJustified(25));
    made.close();
    // These 12 bytes stand for phrases behind the header and bring the file to 201 bytes. They
    // must be there before the second write, which has to replace the header and leave them in
    // place.
    QVERIFY(made.open(QIODevice::WriteOnly | QIODevice::Append));
    made.write("phrase bytes");
    made.close();
    QVERIFY(NewCatalogSetup::write(folder, "NEW.CAT", fields("Renamed", "NEW.CAT")).ok());
    QVERIFY(made.open(QIODevice::ReadOnly));
    const QByteArray bytes = made.readAll();
    QCOMPARE(bytes.mid(2, 25), QByteArray("Renamed").leftJustified(25));
    QVERIFY(bytes.endsWith("phrase bytes"));

    // A folder in the catalog's place cannot be written: the result says so.
    QVERIFY(QDir(dir.path()).mkdir("DIR.CAT"));
    const FileResult failed = NewCatalogSetup::write(folder, "DIR.CAT", fields("x", "DIR.CAT"));
    QVERIFY(!failed.ok());
    QCOMPARE(failed.file, QStringLiteral("DIR.CAT"));
}

QUIBBETS_TEST_GUILESS_MAIN(NewCatalogSetupTest)
#include "new_catalog_setup_test.moc"
