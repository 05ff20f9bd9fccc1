#include "write_failures.h"

#include "failing_device.h"
#include "temp_cwd.h"

#include <QTest>

#include <algorithm>

namespace {

QByteArray slice(const QByteArray &bytes, qsizetype i, int length)
{
    return bytes.mid(i * length, length);
}

void checkWholeRecords(const QByteArray &original, const QByteArray &written, const QByteArray &found,
                       int recordLength, const QString &how)
{
    const qsizetype longest = std::max({original.size(), written.size(), found.size()});
    QVERIFY2(found.size() <= std::max(original.size(), written.size()), qPrintable(how + ": file grew"));
    for (qsizetype i = 0; i * recordLength < longest; ++i) {
        const QByteArray got = slice(found, i, recordLength);
        const bool whole = got == slice(original, i, recordLength) || got == slice(written, i, recordLength);
        QVERIFY2(whole, qPrintable(QStringLiteral("%1: record %2 is %3, was %4, new %5")
                                       .arg(how).arg(i + 1)
                                       .arg(QString::fromLatin1(got.toHex()),
                                            QString::fromLatin1(slice(original, i, recordLength).toHex()),
                                            QString::fromLatin1(slice(written, i, recordLength).toHex()))));
    }
}

} // namespace

void checkWriteFailures(const QString &name, const QByteArray &original, int recordLength,
                        const std::function<bool(QIODevice &)> &write)
{
    writeBytes(name, original);
    qint64 total = 0;
    QByteArray written;
    {
        FailingDevice device(name);
        QVERIFY2(write(device), "the writer fails without a fault");
        total = device.bytesWritten();
    }
    written = readBytes(name);
    QVERIFY(total > 0);

    {
        writeBytes(name, original);
        FailingDevice device(name);
        device.failOnOpen();
        QVERIFY(!write(device));
        QCOMPARE(readBytes(name), original);
    }

    for (const auto after : {FailingDevice::After::KeepFailing, FailingDevice::After::Recover}) {
        for (qint64 n = 0; n < total; ++n) {
            writeBytes(name, original);
            bool ok = false;
            {
                FailingDevice device(name);
                device.failAtByte(n, after);
                ok = write(device);
            }
            const QString how = QStringLiteral("%1 at byte %2")
                                    .arg(after == FailingDevice::After::Recover ? "one fault" : "lasting fault")
                                    .arg(n);
            QVERIFY2(!ok, qPrintable(how + ": failure reported as success"));
            checkWholeRecords(original, written, readBytes(name), recordLength, how);
            if (QTest::currentTestFailed())
                return;
        }
    }

    if (written.size() > original.size()) {
        writeBytes(name, original);
        bool ok = false;
        {
            FailingDevice device(name);
            device.setCapacity(original.size());
            ok = write(device);
        }
        QVERIFY2(!ok, "full disk: failure reported as success");
        checkWholeRecords(original, written, readBytes(name), recordLength, QStringLiteral("full disk"));
    }
}
