/*
 * Checks fixed-size records kept in a QIODevice, from single reads and writes to runs of records
 * and the 16-bit fields inside one. Records are numbered from 1, so record n starts at byte (n -
 * 1) * size; most tests use four-byte records to keep the tables readable. Plain cases run on a
 * QBuffer, while the failure cases put a device with planned faults over a real file and compare
 * the file's bytes afterwards. Reading past the end counts as success, whereas a device in the
 * wrong mode or record number 0 is a failure.
 */
#include "core/files/record_file.h"
#include "failing_device.h"
#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

class RecordFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("record");
        const QByteArray two("abcdefgh");
        QTest::newRow("first") << two << qint64(1) << true << QByteArray("abcd");
        QTest::newRow("last whole") << two << qint64(2) << true << QByteArray("efgh");
        // Record 5 would start at byte 16 of 8. That is no error: the caller gets a blank record
        // of full length.
        QTest::newRow("past the end reads zeros") << two << qint64(5) << true << QByteArray(4, '\0');
        // Record 2 starts at byte 4, where only "ef" is left. The expected value needs its
        // explicit length 4, as a plain literal would end at the first zero byte.
        QTest::newRow("partial trailing record, rest zero")
            << QByteArray("abcdef") << qint64(2) << true << QByteArray("ef\0\0", 4);
        // The read fails, yet the result is still four zero bytes and not what the caller had in
        // it before.
        QTest::newRow("record 0 does not exist") << two << qint64(0) << false << QByteArray(4, '\0');
    }

    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, n);
        QFETCH(bool, ok);
        QFETCH(QByteArray, record);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const RecordFile records(buffer, 4);
        // Five bytes, longer than a record: shows that read() replaces the content and the length,
        // on failure too.
        QByteArray got("stale");
        QCOMPARE(records.read(n, got), ok);
        QCOMPARE(got, record);
    }

    void readFrom_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<QByteArray>("read");
        QTest::newRow("all") << QByteArray("abcdefgh") << qint64(1) << QByteArray("abcdefgh");
        QTest::newRow("from the second") << QByteArray("abcdefgh") << qint64(2) << QByteArray("efgh");
        // Ten bytes make two whole records. Unlike read(), which pads a partial record with zeros,
        // readFrom() drops it.
        QTest::newRow("partial tail left out") << QByteArray("abcdefghij") << qint64(1) << QByteArray("abcdefgh");
        QTest::newRow("past the end") << QByteArray("abcdefgh") << qint64(3) << QByteArray();
        QTest::newRow("nothing whole") << QByteArray("abc") << qint64(1) << QByteArray();
    }

    void readFrom()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, first);
        QFETCH(QByteArray, read);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QByteArray got("stale bytes");
        // True in each row, also where nothing is returned: an empty result does not mean failure.
        QVERIFY(RecordFile(buffer, 4).readFrom(first, got));
        QCOMPARE(got, read);
        // Integer division, as a partial tail is not counted: ten bytes give 2, three bytes give
        // 0.
        QCOMPARE(RecordFile(buffer, 4).recordCount(), qint64(bytes.size() / 4));
    }

    void unreadableDeviceFails()
    {
        QByteArray bytes("abcdefgh");
        QBuffer buffer(&bytes);
        // Open, but not for reading. Both calls must say so, since zeros or an empty result with
        // success would pass for a missing record.
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QByteArray got;
        QVERIFY(!RecordFile(buffer, 4).read(1, got));
        QVERIFY(!RecordFile(buffer, 4).readFrom(1, got));
    }

    void write_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("overwrite touches its record only")
            << QByteArray("abcdefghijkl") << qint64(2) << QByteArray("WXYZ") << QByteArray("abcdWXYZijkl");
        QTest::newRow("short record zero-padded")
            << QByteArray("abcdefgh") << qint64(1) << QByteArray("W") << QByteArray("W\0\0\0efgh", 8);
        // The fifth byte is dropped; written out, it would spill into the next record.
        QTest::newRow("long record cut") << QByteArray("abcd") << qint64(1) << QByteArray("VWXYZ") << QByteArray("VWXY");
        QTest::newRow("append") << QByteArray("abcd") << qint64(2) << QByteArray("WXYZ") << QByteArray("abcdWXYZ");
        // Record 4 starts at byte 12 and the data ends at 4, so bytes 4 to 11 are filled with
        // eight zeros.
        QTest::newRow("gap filled with zeros")
            << QByteArray("abcd") << qint64(4) << QByteArray("WXYZ") << QByteArray("abcd") + QByteArray(8, '\0') + "WXYZ";
        // Record 3 starts at byte 8 and the data ends at 6: only bytes 6 and 7 are filled, and
        // "ef" stays.
        QTest::newRow("gap after a partial tail keeps the tail")
            << QByteArray("abcdef") << qint64(3) << QByteArray("WXYZ") << QByteArray("abcdef\0\0WXYZ", 12);
        QTest::newRow("over a partial tail")
            << QByteArray("abcdef") << qint64(2) << QByteArray("WXYZ") << QByteArray("abcdWXYZ");
        QTest::newRow("into an empty device")
            << QByteArray() << qint64(2) << QByteArray("WXYZ") << QByteArray(4, '\0') + "WXYZ";
    }

    void write()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, n);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, after);
        // Through a file and through memory: the same bytes.
        {
            QBuffer buffer(&bytes);
            QVERIFY(buffer.open(QIODevice::ReadWrite));
            // The buffer writes straight into bytes, so the starting content is saved here and put
            // back for the file pass below.
            QByteArray copy = bytes;
            QVERIFY(RecordFile(buffer, 4).write(n, record));
            QCOMPARE(buffer.data(), after);
            bytes = copy;
        }
        TempPlayFolder cwd;
        writeBytes(cwd.filePath(QStringLiteral("R.DAT")), bytes);
        QFile file;
        QVERIFY(cwd.folder().openForWriting(QStringLiteral("R.DAT"), FileKind::Settings, file));
        QVERIFY(RecordFile(file, 4).write(n, record));
        // Closing flushes what the file still buffers; readBytes() opens the file anew and could
        // otherwise miss it.
        file.close();
        QCOMPARE(readBytes(cwd.filePath(QStringLiteral("R.DAT"))), after);
    }

    void refusedWrites()
    {
        QByteArray bytes("abcd");
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QVERIFY(!RecordFile(buffer, 4).write(1, "WXYZ"));
        // Reopened for writing, so that the next refusal can only come from the record number 0.
        buffer.close();
        QVERIFY(buffer.open(QIODevice::ReadWrite));
        QVERIFY(!RecordFile(buffer, 4).write(0, "WXYZ"));
        QCOMPARE(bytes, QByteArray("abcd"));
    }

    void writeRecordsIsAllOrNothing_data()
    {
        QTest::addColumn<qint64>("failAt");
        QTest::addColumn<int>("after");
        // Places within the twelve bytes to be written: the first, both sides of the first record
        // boundary (3 and 4), one inside the third record and the last.
        for (qint64 n : {0, 3, 4, 9, 11})
            for (int after : {0, 1})
                QTest::addRow("fault at byte %lld, %s", n, after ? "clearing" : "lasting") << n << after;
    }

    void writeRecordsIsAllOrNothing()
    {
        QFETCH(qint64, failAt);
        QFETCH(int, after);
        TempPlayFolder cwd;
        // Records 2 and 3 exist, record 4 and a gap do not: the three records
        // written from record 2 on overwrite eight bytes and add four.
        const QByteArray original("abcdefghijkl");
        writeBytes(cwd.filePath(QStringLiteral("R.DAT")), original);
        {
            // The inner block ends the device's life before the file is read back, so nothing can
            // still be waiting in it.
            FailingDevice device(cwd.filePath(QStringLiteral("R.DAT")));
            device.failAtByte(failAt, after ? FailingDevice::After::Recover : FailingDevice::After::KeepFailing);
            QVERIFY(device.open(QIODevice::ReadWrite));
            QVERIFY(!RecordFile(device, 4).writeRecords(2, "MMMMNNNNOOOO"));
        }
        QCOMPARE(readBytes(cwd.filePath(QStringLiteral("R.DAT"))), original);
    }

    void fullDiskLeavesTheRecordsBefore()
    {
        TempPlayFolder cwd;
        // What used to happen: the failed write surfaced at the next one, the
        // size then read 0 and the gap fill wrote zeros over every record.
        const QByteArray original = QByteArray("names!").repeated(20);
        writeBytes(cwd.filePath(QStringLiteral("P.DAT")), original);
        FailingDevice device(cwd.filePath(QStringLiteral("P.DAT")));
        // The disk is full at exactly the present size. Record 21 starts at byte 120, so not one
        // byte of it fits.
        device.setCapacity(original.size());
        QVERIFY(device.open(QIODevice::ReadWrite));
        RecordFile records(device, 6);
        QVERIFY(!records.write(21, "first"));
        // Record 22 starts at byte 126, which would need a gap fill for record 21 first. The size
        // this relies on must still be right after the failed write.
        QVERIFY(!records.write(22, "second"));
        QCOMPARE(records.recordCount(), 20);
        device.close();
        QCOMPARE(readBytes(cwd.filePath(QStringLiteral("P.DAT"))), original);
    }

    // A device in memory is opened as asked; a file never is, so no reader
    // or writer can open one by its name past the play folder's checks.
    void onlyTheFolderOpensFiles()
    {
        TempPlayFolder cwd;
        writeBytes(cwd.filePath(QStringLiteral("R.DAT")), "records");
        QFile named(cwd.filePath(QStringLiteral("R.DAT")));
        QVERIFY(!ensureOpen(named));
        QVERIFY(!ensureOpen(named, QIODevice::ReadOnly));
        QVERIFY(!named.isOpen());
        QVERIFY(named.open(QIODevice::ReadOnly));
        // Already open in a mode that covers the request, so it is accepted. The next line asks
        // for more than the file was opened with and is refused.
        QVERIFY(ensureOpen(named, QIODevice::ReadOnly));
        QVERIFY(!ensureOpen(named, QIODevice::ReadWrite));
        QBuffer buffer;
        QVERIFY(ensureOpen(buffer));
        QVERIFY(buffer.isReadable() && buffer.isWritable());
    }

    void int16Fields()
    {
        QByteArray record(6, '\0');
        // Offsets count bytes, not fields. The low byte comes first: -2 is 0xFFFE and is stored as
        // FE FF, 300 is 0x012C and becomes 2C 01.
        putInt16(record, 0, -2);
        putInt16(record, 2, 300);
        putInt16(record, 4, 32767);
        QCOMPARE(record, QByteArray("\xfe\xff\x2c\x01\xff\x7f", 6));
        QCOMPARE(int16At(record, 0), qint16(-2));
        QCOMPARE(int16At(record, 2), qint16(300));
        QCOMPARE(int16At(record, 4), qint16(32767));
    }
};

QUIBBETS_TEST_GUILESS_MAIN(RecordFileTest)
#include "record_file_test.moc"
