/*
 * Runs a writer again and again from the same starting file, each time with another fault, and
 * compares what is then on the disk with the original and with the result of one faultless run. A
 * writer that works in place may leave old and new records side by side; a replacing one must
 * leave everything as it was. Permissions, user ids and size limits are real settings of the
 * system, so inner blocks bound the guards and the results are checked after these are gone. A
 * failed QVERIFY only leaves its own function, hence the looks at QTest::currentTestFailed() after
 * helpers.
 */
#include "write_failures.h"

#include "failing_device.h"
#include "temp_play_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Counts records from 0. mid() clips at the end: the last record may come out short, and one past
// the end comes out empty.
QByteArray slice(const QByteArray &bytes, qsizetype i, int length)
{
    return bytes.mid(i * length, length);
}

void checkWholeRecords(const QByteArray &original, const QByteArray &written, const QByteArray &found,
                       int recordLength, const QString &how)
{
    // Goes as far as the longest of the three, so that a shortened file is noticed too. With
    // records of 4 bytes, 8 old bytes and 12 new ones, record index 2 may be empty (as before) or
    // whole (as new); a file of 10 bytes has 2 bytes there and matches neither.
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

// Root may write anywhere whatever the permissions say: while a permission
// is to be tried, the process acts as an ordinary user that owns the
// directory (real and effective ids, as access() looks at the real one),
// and becomes root again afterwards through the saved id.
class ActAsUser
{
public:
    explicit ActAsUser(const QString &directory)
    {
        // An ordinary user is bound by permissions already: nothing is switched and ok() stays
        // true.
        if (geteuid() != 0)
            return;
        constexpr uid_t Nobody = 65534;
        // The directory and the files directly in it change owner, so that a refused write comes
        // from the mode being tried and not from a foreign owner. The destructor restores the ids,
        // not the ownership.
        m_ok = chown(QFile::encodeName(directory).constData(), Nobody, Nobody) == 0;
        for (const QString &file : QDir(directory).entryList(QDir::Files | QDir::Hidden))
            m_ok = m_ok && chown(QFile::encodeName(QDir(directory).filePath(file)).constData(), Nobody, Nobody) == 0;
        // Comes last, because chown needs root; after a failed chown the ids are left alone.
        m_switched = m_ok && setresuid(Nobody, Nobody, 0) == 0;
        m_ok = m_switched;
    }
    ~ActAsUser()
    {
        // Going on under the wrong user would upset whatever runs next, and a destructor has no
        // result to return, so the process ends here.
        if (m_switched && setresuid(0, 0, 0) != 0)
            qFatal("cannot become root again");
    }
    ActAsUser(const ActAsUser &) = delete;
    ActAsUser &operator=(const ActAsUser &) = delete;

    bool ok() const { return m_ok; }

private:
    bool m_ok = true;
    // Kept apart from m_ok, which is also true when there was nothing to switch; the destructor
    // may only undo a real switch.
    bool m_switched = false;
};

// No file may grow past `bytes` while this lives: writes beyond fail with
// EFBIG (the signal that would end the process is ignored meanwhile).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // The signal is ignored before the limit drops, and the destructor raises the limit before
        // it restores the handler, so at no moment can a long write end the process.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        // Only the soft limit is lowered. The hard one stays, so that raising the soft one again
        // needs no privilege.
        limit.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool ok() const { return m_ok; }

private:
    rlimit m_previous{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_ok = false;
};

QStringList entriesOf(const QString &directory)
{
    // Hidden entries count as well, so that a leftover with a dotted name shows; the order by name
    // lets two lists be compared directly.
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Writers are handed their file open, as the play folder opens it: for
// reading and writing, unbuffered. One that failed to open is handed over
// closed, and the writer must say so.
bool openAsTheFolderDoes(FailingDevice &device)
{
    return device.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void setUp(const QString &path, const QByteArray &original)
{
    // Removed rather than overwritten, so that the owner and mode of an earlier run do not carry
    // over.
    QFile::remove(path);
    if (!original.isEmpty())
        writeBytes(path, original);
}

} // namespace

void checkReplaceFailures(const QString &path, const QByteArray &original,
                          const std::function<bool(QString &reason)> &write)
{
    const QString directory = QFileInfo(path).path();
    QByteArray written;
    {
        setUp(path, original);
        QString reason;
        QVERIFY2(write(reason), qPrintable("the writer fails without a fault: " + reason));
        written = readBytes(path);
        // If the writer changed nothing, the later checks for an unchanged file would prove
        // nothing.
        QVERIFY(written != original);
    }
    setUp(path, original);
    // Listed with the original in place again, since the faultless run may have created the file.
    const QStringList before = entriesOf(directory);

    const auto check = [&](const QString &how, bool ok, const QString &reason) {
        QVERIFY2(!ok, qPrintable(how + ": failure reported as success"));
        QVERIFY2(!reason.isEmpty(), qPrintable(how + ": no reason given"));
        QVERIFY2(readBytes(path) == original, qPrintable(how + ": the file changed"));
        // With an empty original the file must be absent, not merely empty.
        QVERIFY2(QFile::exists(path) == !original.isEmpty(), qPrintable(how + ": the file came or went"));
        QCOMPARE(entriesOf(directory), before);
    };

    // The mode is changed before the process gives up root and put back after it is root again;
    // only the writer runs as the ordinary user.
    const auto permissions = [&](const QString &how, const QString &target, mode_t mode) {
        setUp(path, original);
        // With an empty original there is no file to make read-only, so that case falls away.
        if (!QFile::exists(target))
            return;
        const QByteArray native = QFile::encodeName(target);
        struct stat was{};
        QVERIFY(stat(native.constData(), &was) == 0);
        QVERIFY(chmod(native.constData(), mode) == 0);
        bool ok = false;
        QString reason;
        {
            ActAsUser user(directory);
            QVERIFY2(user.ok(), "cannot act as an ordinary user");
            ok = write(reason);
        }
        // st_mode also holds the file type; the mask keeps just the bits that chmod takes.
        chmod(native.constData(), was.st_mode & 07777);
        check(how, ok, reason);
    };
    permissions(QStringLiteral("read-only directory"), directory, 0555);
    if (QTest::currentTestFailed())
        return;
    // Renaming over a file asks leave of the directory, not of the file. A writer that replaces by
    // renaming must therefore look at the file's own mode to fail here.
    permissions(QStringLiteral("read-only file"), path, 0444);
    if (QTest::currentTestFailed())
        return;

    // The new contents stop at their first byte, their second, half way and one byte short.
    for (const qsizetype limit : {qsizetype(0), qsizetype(1), written.size() / 2, written.size() - 1}) {
        // A limit with room for everything is no fault. Ten new bytes give the limits 0, 1, 5 and
        // 9; a single byte gives 0, 1, 0 and 0, of which the 1 is left out.
        if (limit >= written.size())
            continue;
        setUp(path, original);
        bool ok = false;
        QString reason;
        {
            FileSizeLimit full(static_cast<rlim_t>(limit));
            QVERIFY(full.ok());
            ok = write(reason);
        }
        check(QStringLiteral("writes failing at byte %1").arg(limit), ok, reason);
        if (QTest::currentTestFailed())
            return;
    }
}

void checkWriteFailures(const QString &path, const QByteArray &original, int recordLength,
                        const std::function<bool(FailingDevice &)> &write)
{
    writeBytes(path, original);
    qint64 total = 0;
    QByteArray written;
    {
        FailingDevice device(path);
        QVERIFY(openAsTheFolderDoes(device));
        QVERIFY2(write(device), "the writer fails without a fault");
        // Sets the number of fault points below: a total of 3 means faults at bytes 0, 1 and 2,
        // each tried as lasting and as passing, so six runs.
        total = device.bytesWritten();
    }
    written = readBytes(path);
    QVERIFY(total > 0);

    {
        writeBytes(path, original);
        FailingDevice device(path);
        device.failOnOpen();
        QVERIFY(!openAsTheFolderDoes(device));
        QVERIFY(!write(device));
        // Nothing could be written through a closed device, so here the whole file must match, not
        // just each record.
        QCOMPARE(readBytes(path), original);
    }

    // The fault that clears shows whether the writer remembers it although its later writes
    // succeed; the lasting one also hits whatever the writer tries afterwards to repair the file.
    for (const auto after : {FailingDevice::After::KeepFailing, FailingDevice::After::Recover}) {
        for (qint64 n = 0; n < total; ++n) {
            writeBytes(path, original);
            bool ok = false;
            {
                // The block ends the device before the file is read back, so that closing it is
                // part of the run.
                FailingDevice device(path);
                device.failAtByte(n, after);
                ok = openAsTheFolderDoes(device) && write(device);
            }
            const QString how = QStringLiteral("%1 at byte %2")
                                    .arg(after == FailingDevice::After::Recover ? "one fault" : "lasting fault")
                                    .arg(n);
            QVERIFY2(!ok, qPrintable(how + ": failure reported as success"));
            checkWholeRecords(original, written, readBytes(path), recordLength, how);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A writer that does not lengthen the file needs no more room, and a full disk would be no
    // failure for it.
    if (written.size() > original.size()) {
        writeBytes(path, original);
        bool ok = false;
        {
            FailingDevice device(path);
            device.setCapacity(original.size());
            ok = openAsTheFolderDoes(device) && write(device);
        }
        QVERIFY2(!ok, "full disk: failure reported as success");
        checkWholeRecords(original, written, readBytes(path), recordLength, QStringLiteral("full disk"));

        // The same on a real file the system lets grow by half a record,
        // opened as the writer asks, buffer and all.
        writeBytes(path, original);
        {
            // The limit outlives the device: closing it still meets the full disk.
            FileSizeLimit full(static_cast<rlim_t>(original.size() + recordLength / 2));
            // With 80 old bytes and records of 40 the limit is 100: 20 bytes of a new record fit,
            // and if they stayed, that record would be neither absent nor whole.
            FailingDevice device(path);
            device.keepBuffer();
            ok = full.ok() && openAsTheFolderDoes(device) && write(device);
        }
        QVERIFY2(!ok, "file size limit: failure reported as success");
        checkWholeRecords(original, written, readBytes(path), recordLength, QStringLiteral("file size limit"));
    }
}
