#include "game_fixture.h"

#include "core/command/game_language.h"
#include "ui/widgets/help_window.h"
#include "ui/window/main_window_names.h"
#include "quibbets_test.h"
#include "window_reading.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QTextDocument>

namespace {

// The help page of a language as a reader sees it: its text without markup,
// every run of blanks and line breaks (no-break spaces too) made one blank.
QString helpText(const QString &language)
{
    QFile page(HelpWindow::pagePath(language));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(page.readAll()));
    return document.toPlainText().replace(QChar(0x00a0), QLatin1Char(' ')).simplified();
}

// Every menu's title and every command in it, as the window shows them.
QStringList menuCaptions(const MainWindow &window)
{
    QStringList captions;
    for (const QMenu *menu : window.findChildren<QMenu *>())
        captions << readCaption(menu->title());
    for (const QAction *action : menuCommands(window))
        captions << readCaption(action->text());
    return captions;
}

// The toolbar's switches: the players' options and the check boxes.
QStringList toolBarSwitches(const MainWindow &window)
{
    QStringList captions;
    const auto *toolBar = window.findChild<QWidget *>(QLatin1String(MainWindowNames::ToolBar));
    if (toolBar) {
        for (const QAbstractButton *button : toolBar->findChildren<QAbstractButton *>())
            captions << readCaption(button->text());
    }
    return captions;
}

} // namespace

// The help page of each language names the menus, commands, shortcuts,
// toolbar switches and windows as the game says them in that language, so a player who reads
// "Spiel > Beenden" finds it in the menu.
class TranslatedHelpPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Q_INIT_RESOURCE(resources); }

    void namesWhatTheGameShows_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("fr") << "fr";
        QTest::newRow("es") << "es";
    }

    void namesWhatTheGameShows()
    {
        QFETCH(QString, language);
        const QString help = helpText(language);
        QVERIFY(!help.isEmpty());
        QVERIFY(help != helpText(GameLanguage::English));

        QStringList english;
        {
            GameFixture f;
            f.start();
            english = menuCaptions(*f.window);
        }
        GameLanguage translation;
        translation.install(language);
        GameFixture f;
        f.start();
        const QStringList captions = menuCaptions(*f.window);
        if (!translation.gameTranslated() || captions == english)
            QSKIP("the game's menus are not translated into this language in this build yet");
        // the translation says its language, which chooses the page F1 opens
        QCOMPARE(HelpWindow::spokenLanguage(), language);

        QStringList missing;
        for (const QString &caption : captions) {
            if (!help.contains(caption))
                missing << caption;
        }
        const QStringList switches = toolBarSwitches(*f.window);
        QCOMPARE(switches.size(), 5);
        for (const QString &caption : switches) {
            if (!help.contains(caption))
                missing << caption;
        }
        for (const QAction *action : menuCommands(*f.window)) {
            for (const QKeySequence &key : action->shortcuts()) {
                // as the menu shows it (Strg+X in German), or as the key is marked
                const QString shown = key.toString(QKeySequence::NativeText);
                if (!help.contains(shown) && !help.contains(key.toString(QKeySequence::PortableText)))
                    missing << shown;
            }
        }
        const QSet<QString> titles = f.menuWindowTitles();
        QVERIFY(!titles.isEmpty());
        for (const QString &title : titles) {
            if (!help.contains(title.simplified()))
                missing << title;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not named in the %1 help page: %2")
                                                   .arg(language, missing.join(QStringLiteral(", ")))));
    }
};

QUIBBETS_TEST_MAIN(TranslatedHelpPageTest)
#include "translated_help_page_test.moc"
