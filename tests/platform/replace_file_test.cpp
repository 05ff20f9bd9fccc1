/*
 * Tests the replacement of a file's contents as a whole: afterwards the path holds either the
 * complete new bytes or the untouched original, and nothing else is left in the folder. The new
 * contents come from a callback that writes to a device and returns whether it succeeded, or from
 * a ready byte array. Failures are provoked while writing, while putting the file in place and
 * while opening it.
 */
#include "platform/replace_file.h"
#include "temp_cwd.h"
#include "write_failures.h"

#include "quibbets_test.h"

#include <QDir>
#include <QIODevice>
#include <QTest>

namespace {

// Every name in the directory but the test's own, sorted.
QStringList filesIn(const QString &path)
{
    // Hidden files are listed too, so a leftover temporary file with a leading dot is noticed.
    return QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class ReplaceFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesTheWholeFile_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("over a longer file") << true;
        QTest::newRow("a new file") << false;
    }

    void replacesTheWholeFile()
    {
        QFETCH(bool, exists);
        TempCwd cwd;
        // The old file has 500 bytes and the new one 5, so any remainder of the old contents would
        // show in the comparison.
        if (exists)
            writeBytes(QStringLiteral("A.CAT"), QByteArray(500, 'o'));
        QString error;
        QVERIFY(replaceFileContents(QStringLiteral("A.CAT"),
                                    [](QIODevice &out) { return out.write("new", 3) == 3 && out.write("er") == 2; },
                                    &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(readBytes(QStringLiteral("A.CAT")), QByteArray("newer"));
        QCOMPARE(filesIn(cwd.path()), QStringList{"A.CAT"});
    }

    void failureKeepsTheOriginal_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("writer gives up half way") << "give up";
        QTest::newRow("folder gone before the rename") << "folder gone";
    }

    void failureKeepsTheOriginal()
    {
        QFETCH(QString, how);
        TempCwd cwd;
        QVERIFY(QDir().mkdir(QStringLiteral("sub")));
        const QString path = QStringLiteral("sub/A.CAT");
        const QByteArray original("original bytes");
        writeBytes(path, original);
        QString error;
        const bool ok = replaceFileContents(path, [&](QIODevice &out) {
            out.write("partial");
            // Some bytes are already written when the callback returns false, so they must be
            // dropped. In the other row the callback succeeds, and the failure has to come from
            // the step that puts the file in place.
            if (how == u"give up")
                return false;
            // The original moves away with its folder: the new contents can
            // then be neither renamed over it nor left behind.
            return QDir().rename(QStringLiteral("sub"), QStringLiteral("moved"));
        }, &error);
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        // The original is looked for where it ended up: its folder has been renamed in the second
        // case.
        const QString folder = how == u"give up" ? QStringLiteral("sub") : QStringLiteral("moved");
        QCOMPARE(readBytes(folder + QStringLiteral("/A.CAT")), original);
        QCOMPARE(filesIn(folder), QStringList{"A.CAT"});
    }

    void refusedWritesKeepTheOriginal()
    {
        // Read-only folder, read-only file, and a disk that takes no more
        // bytes, also when they are still buffered at the end.
        TempCwd cwd;
        checkReplaceFailures(QStringLiteral("A.CAT"), QByteArray("original bytes"), [](QString &reason) {
            return replaceFileContents(QStringLiteral("A.CAT"), QByteArray("the new, longer contents"), &reason);
        });
    }

    void unopenablePathFails()
    {
        TempCwd cwd;
        QString error;
        bool called = false;
        // The callback notes that it ran and would report success, so the failure can only come
        // from opening the path.
        QVERIFY(!replaceFileContents(QStringLiteral("no/such/dir/A.CAT"), [&](QIODevice &) { return called = true; },
                                     &error));
        QVERIFY(!called);
        QVERIFY(!error.isEmpty());
    }
};

QUIBBETS_TEST_GUILESS_MAIN(ReplaceFileTest)
#include "replace_file_test.moc"
