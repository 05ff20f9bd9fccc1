/*
 * Tests how ListDatFile stores a typed phrase as the first 25-byte record of its file. One test
 * writes through a folder and compares the whole file; the other hands a device-based write to
 * checkWriteFailures, once with no earlier bytes and once with a full record.
 */
#include "core/catalog/list_dat_file.h"
#include "core/files/fixed_text.h"
#include "temp_play_folder.h"
#include "write_failures.h"

#include "quibbets_test.h"

#include <QTest>

class ListDatFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedPhraseIsRecordOne_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("new file, padded") << QByteArray() << " Two words" << QByteArray(" Two words").leftJustified(25);
        QTest::newRow("cut to 25") << QByteArray() << "A phrase far too long for the board"
                                   << QByteArray("A phrase far too long for");
        // Of the 30 bytes the first 25 become the padded phrase and the last 5 must survive, so
        // the write may not truncate the file.
        QTest::newRow("only record one is replaced")
            << QByteArray(30, 'o') << "New" << QByteArray("New").leftJustified(25) + QByteArray(5, 'o');
    }

    void typedPhraseIsRecordOne()
    {
        QFETCH(QByteArray, original);
        QFETCH(QString, typed);
        QFETCH(QByteArray, expected);
        TempPlayFolder cwd;
        // An empty original means no file at all here, so the writer has to create it.
        if (!original.isEmpty())
            writeBytes(cwd.filePath(ListDatFile::FileName), original);
        QVERIFY(ListDatFile::writeTypedPhrase(cwd.folder(), typed));
        QCOMPARE(readBytes(cwd.filePath(ListDatFile::FileName)), expected);
    }

    void failedWritesKeepTheRecordWhole_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("an earlier phrase") << QByteArray("Earlier phrase").leftJustified(25);
    }

    void failedWritesKeepTheRecordWhole()
    {
        QFETCH(QByteArray, original);
        TempPlayFolder cwd;
        // The helper supplies the device, so this calls the overload that takes a QIODevice
        // instead of the folder one.
        checkWriteFailures(cwd.filePath(ListDatFile::FileName), original, ListDatFile::RecordLength, [&](QIODevice &device) {
            return ListDatFile::writeTypedPhrase(device, QStringLiteral("Typed"));
        });
    }
};

QUIBBETS_TEST_GUILESS_MAIN(ListDatFileTest)
#include "list_dat_file_test.moc"
