/*
 * Checks how a language is picked and what is loaded for it. GameLanguage::match reduces one
 * locale code to a language the game speaks or to an empty string, and choose applies the command
 * line first, then the desktop's list, then English. The other tests install a language and look
 * at two separate results, Qt's own translation and the game's. The button text is read back
 * through QCoreApplication to see what is really in force, as translators belong to the whole
 * application and outlive a test unless removed.
 */
#include "core/command/game_language.h"

#include "quibbets_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A text of Qt's own standard buttons, as Qt itself asks for it.
QString cancelButton()
{
    // Context and source text together are the key into Qt's catalog, so both must be spelled
    // exactly as here. With no translator that knows them, translate returns the source text,
    // "Cancel".
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

// The path of Qt's own file for a language, for example qtbase_de.qm. The tests that need it skip
// themselves where it is not installed.
QString qtTranslation(const QString &language)
{
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        .filePath(QStringLiteral("qtbase_%1.qm").arg(language));
}

} // namespace

class GameLanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codes_data()
    {
        // An empty language column means the code is not one the game speaks.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de" << "de";
        QTest::newRow("upper case") << "FR" << "fr";
        // Region, encoding and modifier are dropped: "de-AT" gives "de" and "es_ES.UTF-8" gives
        // "es". It is not a test of the first two letters, as "deu", "deutsch" and "de+AT" below
        // must all give nothing.
        QTest::newRow("region") << "de-AT" << "de";
        QTest::newRow("POSIX form") << "es_ES.UTF-8" << "es";
        QTest::newRow("modifier") << "fr_FR@euro" << "fr";
        QTest::newRow("Latin American Spanish") << "es-419" << "es";
        QTest::newRow("English") << "en_GB" << "en";
        QTest::newRow("not spoken") << "it" << "";
        QTest::newRow("C") << "C" << "";
        QTest::newRow("a word") << "deutsch" << "";
        QTest::newRow("a longer code") << "deu" << "";
        QTest::newRow("a stray sign") << "de+AT" << "";
        QTest::newRow("empty") << "" << "";
    }

    void codes()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        QCOMPARE(GameLanguage::match(code), language);
    }

    void desktopAndCommandLine_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("language");
        QTest::newRow("German desktop") << "" << QStringList{"de-DE", "de"} << "de";
        // "it-IT" and "it" match nothing and are passed over, and "fr-FR" is the first entry that
        // gives a language.
        QTest::newRow("first spoken one") << "" << QStringList{"it-IT", "it", "fr-FR", "fr"} << "fr";
        // English is a match like the others, so the search ends at "en-US" and never reaches
        // "de".
        QTest::newRow("English first") << "" << QStringList{"en-US", "de"} << "en";
        // match gives an empty string for "C", as the table above has it; here that must end as
        // English, so choose never hands on an empty language.
        QTest::newRow("C locale") << "" << QStringList{"C"} << "en";
        QTest::newRow("none spoken") << "" << QStringList{"pt-BR", "pt"} << "en";
        QTest::newRow("nothing known") << "" << QStringList{} << "en";
        QTest::newRow("asked over the desktop") << "es" << QStringList{"de-DE"} << "es";
        QTest::newRow("English asked") << "en" << QStringList{"fr-FR"} << "en";
    }

    void desktopAndCommandLine()
    {
        QFETCH(QString, asked);
        QFETCH(QStringList, desktop);
        QFETCH(QString, language);
        QCOMPARE(GameLanguage::choose(asked, desktop), language);
    }

    void englishLoadsNothing()
    {
        GameLanguage language;
        language.install(GameLanguage::English);
        QVERIFY(!language.qtTranslated());
        QVERIFY(!language.gameTranslated());
        QCOMPARE(cancelButton(), QStringLiteral("Cancel"));
    }

    // Qt's own words for its standard buttons come from Qt's translations
    // folder, while the translator is installed.
    void qtsOwnTranslation_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("de") << "de" << "Abbrechen";
        QTest::newRow("fr") << "fr" << "Annuler";
        QTest::newRow("es") << "es" << "Cancelar";
    }

    void qtsOwnTranslation()
    {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        if (!QFile::exists(qtTranslation(language)))
            QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
        {
            // The inner block ends the life of the object before the last comparison, which then
            // shows that its translator went with it. Left installed, it would turn the words of
            // later tests.
            GameLanguage installed;
            installed.install(language);
            QVERIFY(installed.qtTranslated());
            QCOMPARE(cancelButton(), cancel);
        }
        QCOMPARE(cancelButton(), QStringLiteral("Cancel"));
    }

    // The game's own translations are built into the program.
    void builtInTranslations_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("fr") << "fr";
        QTest::newRow("es") << "es";
    }

    void builtInTranslations()
    {
        QFETCH(QString, language);
#ifndef QUIBBETS_TRANSLATIONS_BUILT
        // QSKIP returns from the test, so in such a build the checks below are compiled but not
        // run.
        QSKIP("built without Qt6LinguistTools: English only");
#endif
        QVERIFY(QFile::exists(GameLanguage::gameTranslation(language)));
        GameLanguage installed;
        // The second argument is the folder searched for Qt's file. A folder that does not exist
        // makes Qt's part fail while the built-in part loads, so the two flags are seen to be
        // independent.
        installed.install(language, QStringLiteral("/nonexistent"));
        QVERIFY(installed.gameTranslated());
        QVERIFY(!installed.qtTranslated());
    }

    // Only the language's own file is loaded: with it missing, a file of a
    // shorter name (which QTranslator would try next) stays unread.
    void onlyTheLanguagesOwnFile()
    {
        if (!QFile::exists(qtTranslation(QStringLiteral("fr"))))
            QSKIP("Qt's translations are not installed (qt6-translations-l10n)");
        QTemporaryDir folder;
        // Asked for qtbase_de.qm, QTranslator would go on to qtbase_de and qtbase.qm when it is
        // missing. Both are laid out here with French content, so either one being read would
        // show.
        QVERIFY(QFile::copy(qtTranslation(QStringLiteral("fr")), folder.filePath(QStringLiteral("qtbase.qm"))));
        QVERIFY(QFile::copy(qtTranslation(QStringLiteral("fr")), folder.filePath(QStringLiteral("qtbase_de"))));
        GameLanguage language;
        language.install(QStringLiteral("de"), folder.path());
        QVERIFY(!language.qtTranslated());
        // A file loaded by mistake would give "Annuler" here, even if the flag above said
        // otherwise.
        QCOMPARE(cancelButton(), QStringLiteral("Cancel"));
    }
};

QUIBBETS_TEST_GUILESS_MAIN(GameLanguageTest)
#include "game_language_test.moc"
