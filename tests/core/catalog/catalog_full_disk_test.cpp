/*
 * Runs the catalog and List.Dat writers first in an ordinary folder and then on a small tmpfs that
 * is full or read-only, and compares the files byte for byte. The first run supplies the bytes
 * expected of a write that succeeds; a refused write must leave files and directory listing as
 * they were. setUpFiles gives both folders the same start, runWriter turns a row's writer name
 * into one call, and contents takes the snapshots.
 */
#include "core/catalog/catalog_file.h"
#include "core/catalog/list_dat_file.h"
#include "core/catalog/phrase_list_file.h"
#include "core/files/game_folder.h"
#include "core/files/fixed_text.h"
#include "core/state/records.h"

#include "catalog_maker.h"
#include "temp_play_folder.h"
#include "tmpfs_mount.h"

#include "quibbets_test.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// 151 records: 4077 bytes, 19 bytes short of a whole 4 KB page, so one more
// record needs a page the full disk does not have. "Cat" stands twice.
QByteArray catalog()
{
    QByteArray bytes = catalogHeaderBytes("Full", {"One", "Two", "Three", "Four", "Five", "Six"});
    for (int i = 1; i <= 142; ++i)
        bytes += catalogRecordBytes(8, "Phrase " + QByteArray::number(i));
    return bytes + catalogRecordBytes(8, "Cat") + catalogRecordBytes(8, "Cat");
}

// An earlier export 16 bytes short of a page.
QByteArray earlierExport()
{
    return QByteArray(4078, 'e') + "\r\n";
}

// NEW.CAT is not among the starting files; it is listed so that a snapshot shows it once a writer
// creates it.
const QStringList Files{"W.CAT", "NEW.CAT", "Tempered.TXT", ListDatFile::FileName};

void setUpFiles(const QDir &dir, bool listDat)
{
    writeBytes(dir.filePath("W.CAT"), catalog());
    writeBytes(dir.filePath("Tempered.TXT"), earlierExport());
    if (listDat)
        writeBytes(dir.filePath(ListDatFile::FileName), QByteArray("Earlier phrase").leftJustified(25));
}

// Names that match no branch, which is how both List.Dat rows arrive, go to the typed phrase and
// leave reason untouched, so a new writer needs a branch of its own.
bool runWriter(const QDir &dir, const QString &writer, QString &reason)
{
    const GameFolder folder(dir.path());
    FileResult result = FileResult::success();
    qint64 count = 0;
    bool ran = true;
    if (writer == u"add") {
        result = CatalogFile::appendPhrase(folder, "W.CAT", 2, "Added");
    } else if (writer == u"update") {
        result = PhraseListFile::updatePhrase(folder, "W.CAT", 1, "Phrase 10", "Changed", count);
    } else if (writer == u"delete") {
        result = PhraseListFile::deletePhrase(folder, "W.CAT", 1, "Cat", count);
    } else if (writer == u"header" || writer == u"new catalog") {
        result = CatalogFile::writeHeader(folder, writer == u"header" ? "W.CAT" : "NEW.CAT", "Renamed",
                                          {"A", "B", "C", "D", "E", "F"});
    } else if (writer == u"export") {
        QStringList phrases;
        for (int i = 1; i <= 144; ++i)
            phrases << QStringLiteral("Exported %1").arg(i);
        result = PhraseListFile::exportPhrases(folder, phrases);
    } else {
        ran = false;
    }
    if (ran) {
        reason = result.problem;
        // Update and delete also hand back count; a success that leaves it at 0 is treated as a
        // failure, so a row cannot pass by changing nothing.
        return result.ok() && (writer != u"update" && writer != u"delete" ? true : count > 0);
    }
    // The two-player entry goes on without a message when this copy fails.
    return ListDatFile::writeTypedPhrase(folder, QStringLiteral("Typed")).ok();
}

QMap<QString, QByteArray> contents(const QDir &dir)
{
    // A missing file gets no entry, which keeps it distinct from an empty one when snapshots are
    // compared.
    QMap<QString, QByteArray> files;
    for (const QString &name : Files) {
        if (QFile::exists(dir.filePath(name)))
            files.insert(name, readBytes(dir.filePath(name)));
    }
    return files;
}

} // namespace

// The catalog writers and "List.Dat" on a real full disk and a real
// read-only disk: a 64 KB tmpfs, filled up or remounted read-only. Needs
// root and mount, so it runs only when QUIBBETS_FULL_DISK=1 is set.
class CatalogFullDiskTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A skip in initTestCase skips the test functions as well, so no mount is attempted without
    // the variable.
    void initTestCase()
    {
        if (qEnvironmentVariable("QUIBBETS_FULL_DISK") != u"1")
            QSKIP("set QUIBBETS_FULL_DISK=1 (as root) to run on a real full disk");
    }

    void writersKeepEveryByte_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("written");  // what the disk allows

        // The flag is the outcome on the full disk. Update and an existing List.Dat keep their
        // file length and fit; add would take W.CAT from 4077 to 4104 bytes, past the 4096 of its
        // page. Delete is expected to be refused although it removes records.
        const QList<QPair<QString, bool>> onFullDisk{
            {"add", false},        {"update", true}, {"delete", false},   {"header", false},
            {"new catalog", false}, {"export", false}, {"List.Dat", true}, {"new List.Dat", false}};
        for (const auto &[writer, written] : onFullDisk) {
            QTest::addRow("%s, full disk", qPrintable(writer)) << writer << false << written;
            QTest::addRow("%s, read-only disk", qPrintable(writer)) << writer << true << false;
        }
    }

    void writersKeepEveryByte()
    {
        QFETCH(QString, writer);
        QFETCH(bool, readOnly);
        QFETCH(bool, written);
        TempPlayFolder cwd;
        const bool listDat = writer != u"new List.Dat";

        // What the writer does where there is room.
        const QDir roomy(cwd.filePath("roomy"));
        QVERIFY(QDir(cwd.path()).mkdir("roomy"));
        setUpFiles(roomy, listDat);
        QString reason;
        QVERIFY(runWriter(roomy, writer, reason));
        const QMap<QString, QByteArray> changed = contents(roomy);

        const QDir onDisk(cwd.filePath("disk"));
        QVERIFY(QDir(cwd.path()).mkdir("disk"));
        TmpfsMount disk(onDisk.path(), QStringLiteral("64k"));
        if (!disk.mounted())
            QSKIP("cannot mount a tmpfs here");
        // Has to follow the mount, which would otherwise hide these files, and to precede the
        // filling or remount, after which they could not be written.
        setUpFiles(onDisk, listDat);
        const QMap<QString, QByteArray> original = contents(onDisk);
        qint64 filled = 0;
        if (readOnly)
            QVERIFY(disk.makeReadOnly());
        else
            filled = fillDisk(onDisk.filePath("filler"));
        // Taken after the filling, so the filler counts as present before the write. Hidden files
        // are included to catch leftovers whose names start with a dot.
        const QStringList entries = onDisk.entryList(QDir::Files | QDir::Hidden);

        // Drops any text of the roomy run, so the message check below sees this run's reason.
        reason.clear();
        const bool ok = runWriter(onDisk, writer, reason);
        const QMap<QString, QByteArray> after = contents(onDisk);
        QStringList entriesAfter = onDisk.entryList(QDir::Files | QDir::Hidden);

        // Printed ahead of the comparisons, so a failing row has its sizes in the log too. A newly
        // created file shows 0 bytes before.
        QStringList sizes;
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            sizes << QStringLiteral("%1 %2 -> %3 bytes").arg(it.key()).arg(original.value(it.key()).size()).arg(it->size());
        qInfo("%s on a %s disk%s: %s; %s%s", qPrintable(writer), readOnly ? "read-only" : "full",
              readOnly ? "" : qPrintable(QStringLiteral(" (filled with %1 bytes)").arg(filled)),
              ok ? "written" : "refused", qPrintable(sizes.join(", ")),
              ok ? "" : qPrintable(" - " + reason));

        QCOMPARE(ok, written);
        if (ok) {
            QCOMPARE(after, changed);
        } else {
            // Every byte as it was, and no file left that was not there before.
            QCOMPARE(after, original);
            if (!writer.contains(ListDatFile::FileName))
                QVERIFY(!reason.isEmpty());
            QCOMPARE(entriesAfter, entries);
        }
    }
};

QUIBBETS_TEST_GUILESS_MAIN(CatalogFullDiskTest)
#include "catalog_full_disk_test.moc"
