/*
 * Holds the built-in help page against the running game. The page is read from the program's
 * resources and reduced to plain text; the menu captions, shortcuts and window titles are gathered
 * from a started GameFixture and looked up in that text. Further tests look for fixed phrases that
 * must or must not appear, and one plays through a cancelled Select Style before checking the
 * sentence that describes it.
 */
#include "catalog_maker.h"
#include "game_fixture.h"

#include "ui/catalog/styler_dialog_names.h"
#include "quibbets_test.h"
#include "window_reading.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextDocument>

namespace {

// The help page as a reader sees it: its text without markup, every run of
// blanks and line breaks made one blank.
QString helpText()
{
    QFile page(QStringLiteral(":/help/index.html"));
    // A page that cannot be opened gives an empty text, which namesEveryMenuCommandAndShortcut()
    // checks for before it compares anything.
    if (!page.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page.readAll()));
    // A sentence wrapped over several lines of the HTML would not be found by contains() without
    // simplified().
    return document.toPlainText().simplified();
}

} // namespace

// The help page keeps up with the game: every menu command, every shortcut
// and every window a command opens is named in it.
class HelpPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesEveryMenuCommandAndShortcut()
    {
        const QString help = helpText();
        QVERIFY(!help.isEmpty());
        GameFixture f;
        f.start();
        const QList<QAction *> commands = menuCommands(*f.window);
        // With no commands the loop below would have nothing to miss and the test would pass
        // without checking anything.
        QVERIFY(!commands.isEmpty());
        // Misses are collected instead of failing on the first, so one run names every caption and
        // shortcut the page lacks.
        QStringList missing;
        for (QAction *action : commands) {
            const QString caption = readCaption(action->text());
            if (!help.contains(caption))
                missing << caption;
            for (const QKeySequence &key : action->shortcuts()) {
                // PortableText gives the same spelling in every language and on every platform,
                // such as "Ctrl+X", which is how the page has to write it.
                const QString keys = key.toString(QKeySequence::PortableText);
                if (!help.contains(keys))
                    missing << keys;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void namesEveryWindowTheMenusOpen()
    {
        const QString help = helpText();
        GameFixture f;
        f.start();
        const QSet<QString> titles = f.menuWindowTitles();
        // Whatever the game grows, the windows it has today are among them.
        for (const char *known : {"Select Style", "Sound Setup", "Choose Pictures", "Set time functions", "Add / Edit",
                                  "Players", "Scores"})
            QVERIFY2(titles.contains(QString::fromLatin1(known)), known);
        QStringList missing;
        for (const QString &title : std::as_const(titles)) {
            if (!help.contains(title))
                missing << title;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void saysNothingIsMissing_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::newRow("this version") << "in this version";
        QTest::newRow("not part of") << "not part of";
        QTest::newRow("greyed") << "greyed";
        QTest::newRow("does nothing") << "does nothing";
    }

    void saysNothingIsMissing()
    {
        QFETCH(QString, phrase);
        // Case is ignored so that a phrase opening a sentence, such as "Greyed", is caught as
        // well.
        QVERIFY(!helpText().contains(phrase, Qt::CaseInsensitive));
    }

    void namesTheFoldersAndKeys_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::newRow("per-user folder") << "$XDG_DATA_HOME/quibbets";
        QTest::newRow("folder option") << "--folder DIR";
        QTest::newRow("folder variable") << "QUIBBETS_PLAY_DIR";
        QTest::newRow("new catalog dialog") << "Set up new file";
        QTest::newRow("board reading key") << "F3";
        QTest::newRow("time left key") << "F4";
    }

    void namesTheFoldersAndKeys()
    {
        QFETCH(QString, phrase);
        // Case counts here, unlike in saysNothingIsMissing(): options, variables and folders have
        // to be typed exactly as the page prints them.
        QVERIFY(helpText().contains(phrase));
    }

    // Cancel in Select Style lays the phrase on the board out again, every
    // letter live (the round starts again); the page says so.
    void saysWhatCancelInSelectStyleDoes()
    {
        GameFixture f;
        makeCatalog(f.cwd.filePath(QStringLiteral("FIRST.CAT")), QStringLiteral("First"), {{QStringLiteral("Go")}});
        f.start();
        // Runs on the dialog that nextPhrase() opens and presses OK, so the round starts with the
        // catalog's one phrase, "Go".
        f.onModal = [](QDialog &dialog) { dialog.findChild<QPushButton *>(StylerNames::OkButton)->click(); };
        f.window->nextPhrase();
        QTest::keyClick(f.window.get(), 'x');
        QTest::keyClick(f.window.get(), 'g');
        // X is not in "Go" and G is, so there is one miss and two dead letters for the cancelled
        // dialog to undo.
        QCOMPARE(f.state.missCount, 1);
        f.onModal = [](QDialog &dialog) { dialog.findChild<QPushButton *>(StylerNames::CancelButton)->click(); };
        f.window->nextPhrase();
        // Trimmed so that blanks around the stored phrase do not matter.
        QCOMPARE(f.state.currentPhrase.trimmed(), QStringLiteral("Go"));
        QCOMPARE(f.state.missCount, 0);
        for (int i = 1; i <= LetterCount; ++i)
            QVERIFY2(!f.state.deadLetter(i), qPrintable(QString::number(i)));

        // The game's behaviour is proved above; from here on the page's wording is held to it. If
        // Cancel is changed, both halves have to change together.
        const QString help = helpText();
        QVERIFY(help.contains(QStringLiteral("Cancel starts the phrase that was on the board again from the "
                                             "beginning, with every letter live and every quibbet standing")));
        QVERIFY(!help.contains(QStringLiteral("leaves the board as it was")));
    }
};

QUIBBETS_TEST_MAIN(HelpPageTest)
#include "help_page_test.moc"
