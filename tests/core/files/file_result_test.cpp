/*
 * Checks that deviceResult turns a failed write with no stated reason into the full-disk problem
 * and keeps the file name it was given. The test repeats this with Qt's own translations
 * installed, as a comparison with the English error text would pass in English and fail in the
 * other languages.
 */
#include "core/files/file_result.h"

#include "quibbets_test.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QObject>
#include <QTest>
#include <QTranslator>

class FileResultTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A device that gives no reason for a failed write is told as a full
    // disk, also where Qt says its "Unknown error" in the player's language.
    void aDeviceWithoutAReasonIsAFullDisk_data()
    {
        QTest::addColumn<QString>("qtLanguage");
        QTest::newRow("English") << QString();
        QTest::newRow("Qt in German") << "de";
        QTest::newRow("Qt in French") << "fr";
    }

    void aDeviceWithoutAReasonIsAFullDisk()
    {
        QFETCH(QString, qtLanguage);
        QTranslator qt;
        if (!qtLanguage.isEmpty()) {
            const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
            if (!QFile::exists(QDir(folder).filePath(QStringLiteral("qtbase_%1.qm").arg(qtLanguage))))
                QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
            // load adds the .qm ending itself, while the existence check above has to spell it
            // out.
            QVERIFY(qt.load(QStringLiteral("qtbase_%1").arg(qtLanguage), folder));
            QVERIFY(QCoreApplication::installTranslator(&qt));
        }
        // The buffer is never opened and has met no error, so its error text is still Qt's default
        // one.
        QBuffer device;
        const FileResult result = deviceResult(false, QStringLiteral("HighScor.Dat"), device);
        // In the English row nothing was installed, and removing it then does nothing.
        QCoreApplication::removeTranslator(&qt);
        QVERIFY(!result.ok());
        QCOMPARE(result.file, QStringLiteral("HighScor.Dat"));
        QCOMPARE(result.problem, FullDisk::deviceGaveNoReason());
    }
};

QUIBBETS_TEST_GUILESS_MAIN(FileResultTest)
#include "file_result_test.moc"
