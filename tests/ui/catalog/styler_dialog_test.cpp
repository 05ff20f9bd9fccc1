#include "catalog_maker.h"
#include "core/catalog/catalog_file.h"
#include "ui/catalog/styler_dialog.h"
#include "ui/catalog/styler_dialog_names.h"
#include "core/game/game.h"
#include "game_probe.h"
#include "core/state/game_state.h"
#include "core/files/fixed_text.h"
#include "core/files/game_folder.h"

#include "fake_prompts.h"
#include "fakes.h"
#include "named_controls.h"
#include "temp_play_folder.h"

#include "quibbets_test.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

// The helpers and the class stand in a namespace of their own: the folder's
// files are compiled together, and helpers of the same name elsewhere in the
// folder must not meet these.
namespace styler_dialog_test {

namespace {

QString stored(const QString &text)
{
    return QString::fromLatin1(fixedBytes(text, 25));
}

const QString EmptyCategoryMessage =
    QStringLiteral("There are no entries in this list") + QChar(13) + QStringLiteral("Please try another category");

} // namespace

class StylerDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void controlsHaveTheirNames_data();
    void controlsHaveTheirNames();
    void creationChoosesFirstCatalog_data();
    void creationChoosesFirstCatalog();
    void okDrawsAndSetsTheChoice_data();
    void okDrawsAndSetsTheChoice();
    void okOnEmptyCategoryKeepsDialogOpen();
    void enterDealsThePhrase_data();
    void enterDealsThePhrase();
    void cancelAfterNewSelectionKeepsItsPath();
    void pickReadsTheEditorsCatalog();
    void noCatalogsAtAll();
    void focusChoosesNoCatalog_data();
    void focusChoosesNoCatalog();
    void unreadableCatalogSaysWhy();
    void listingAgainKeepsTheChoice();

private:
    StylerDialog &create();
    QListWidget *list2() { return m_dialog->findChild<QListWidget *>(StylerNames::CatalogList); }
    QRadioButton *option(int k) { return m_dialog->findChild<QRadioButton *>(QString::fromLatin1(StylerNames::OptionPrefix) + QString::number(k)); }
    QPushButton *button(const char *name) { return m_dialog->findChild<QPushButton *>(name); }

    GameState &state() { return GameProbe::state(*m_game); }

    std::unique_ptr<TempPlayFolder> m_cwd;
    FakePrompts m_prompts;
    FakeSoundPlayer m_sound;
    ScriptedRandom m_random;
    QWidget m_mainWindow;
    QStringList m_laidOut;  // CurrentPhrase at each phrase the game laid out
    std::unique_ptr<GameFolder> m_folder;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<StylerDialog> m_dialog;
};

void StylerDialogTest::init()
{
    m_cwd = std::make_unique<TempPlayFolder>();
    m_folder = std::make_unique<GameFolder>(m_cwd->path());
    m_game = std::make_unique<Game>(*m_folder, m_sound, m_random);
    QObject::connect(m_game.get(), &Game::phraseLaidOut, m_game.get(),
                     [this] { m_laidOut.append(state().currentPhrase.text()); });
    m_prompts.clear();
    m_random = ScriptedRandom({0.0});
    m_laidOut.clear();
    m_mainWindow.setGeometry(100, 100, 631, 428);
    // "b.CAT" sorts after "a.cat": file-name order, not title order.
    makeCatalog(m_cwd->filePath("b.CAT"), "Zoo Catalog",
                {"Mammals", "Birds", "Fish", "Insects", "Reptiles", "Exactly twenty-five chars"},
                {{1, "Lion"}, {2, "Robin"}, {1, "Tiger"}, {6, "Stag Beetle"}});
    makeCatalog(m_cwd->filePath("a.cat"), "  Food  ",
                {"Fruit", "Vegetables", "Nothing here", "Bread", "Cheese", "Drinks"},
                {{1, "Apple"}, {2, "Carrot"}, {1, "Banana"}, {6, "Cocoa"}});
}

void StylerDialogTest::cleanup()
{
    m_dialog.reset();
    m_game.reset();
    m_folder.reset();
    m_cwd.reset();
}

StylerDialog &StylerDialogTest::create()
{
    m_dialog = std::make_unique<StylerDialog>(*m_game, m_prompts, &m_mainWindow);
    return *m_dialog;
}

// The names the game's controls are found by, spelled out: a renamed
// control fails here even where every other test follows the header. The
// options carry the category names of the first catalog, "a.cat".
void StylerDialogTest::controlsHaveTheirNames_data()
{
    addNamedControlColumns();
    QTest::newRow("dialog") << "Styler" << &QDialog::staticMetaObject << "Select Style";
    QTest::newRow("catalog frame") << "Frame1" << &QGroupBox::staticMetaObject << "Catalog File";
    QTest::newRow("category frame") << "Frame2" << &QGroupBox::staticMetaObject << "Categorie";
    QTest::newRow("catalog list") << "List2" << &QListWidget::staticMetaObject << "Catalog File";
    const char *const categories[] = {"Fruit", "Vegetables", "Nothing here", "Bread", "Cheese", "Drinks"};
    for (int k = 1; k <= 6; ++k)
        QTest::addRow("category %d", k) << QStringLiteral("Option%1").arg(k) << &QRadioButton::staticMetaObject
                                        << categories[k - 1];
    QTest::newRow("ok") << "Command1" << &QPushButton::staticMetaObject << "&Ok";
    QTest::newRow("cancel") << "Command2" << &QPushButton::staticMetaObject << "&Cancel";
}

void StylerDialogTest::controlsHaveTheirNames()
{
    QFETCH(QString, name);
    QFETCH(ControlKind, kind);
    QFETCH(QString, caption);
    verifyNamedControl(create(), name, kind, caption);
}

void StylerDialogTest::creationChoosesFirstCatalog_data()
{
    QTest::addColumn<int>("categoryOption");
    QTest::addColumn<int>("checked");

    QTest::newRow("unset") << 0 << 1;
    QTest::newRow("set to 1 by the editor") << 1 << 1;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("6") << 6 << 6;
    QTest::newRow("out of range") << 7 << 1;
}

void StylerDialogTest::creationChoosesFirstCatalog()
{
    QFETCH(int, categoryOption);
    QFETCH(int, checked);
    state().categoryOption = categoryOption;
    StylerDialog &dialog = create();

    QCOMPARE(dialog.objectName(), QStringLiteral("Styler"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Style"));
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QVERIFY(!dialog.isVisible());

    QCOMPARE(list2()->count(), 2);
    QCOMPARE(list2()->item(0)->text(), stored("  Food  "));  // as stored
    QCOMPARE(list2()->item(1)->text(), stored("Zoo Catalog"));
    QCOMPARE(list2()->currentRow(), 0);
    QCOMPARE(state().catalogPath, m_cwd->path() + "/a.cat");
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(option(k)->isChecked(), k == checked);
    // After creation the captions and the title are trimmed.
    QCOMPARE(option(1)->text(), QStringLiteral("Fruit"));
    QCOMPARE(option(3)->text(), QStringLiteral("Nothing here"));
    QVERIFY(button(StylerNames::OkButton) && button(StylerNames::CancelButton));
    QCOMPARE(button(StylerNames::OkButton)->text(), QStringLiteral("&Ok"));
    QCOMPARE(button(StylerNames::CancelButton)->text(), QStringLiteral("&Cancel"));
    // Nothing is drawn yet.
    QCOMPARE(state().usedPhraseCount, 0);
    QVERIFY(state().currentPhrase.holdsNothing());
}

void StylerDialogTest::okDrawsAndSetsTheChoice_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("category");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");

    // Selecting a catalog gives its title and names as stored; creation had trimmed them.
    QTest::newRow("first catalog, first category") << 0 << 1 << 0.7 << "Banana" << "Food" << "Fruit";
    QTest::newRow("first catalog, sixth category") << 0 << 6 << 0.1 << "Cocoa" << "Food" << "Drinks";
    QTest::newRow("second catalog") << 1 << 1 << 0.2 << "Lion" << "Zoo Catalog" << "Mammals";
    QTest::newRow("second catalog, 25-character name")
        << 1 << 6 << 0.0 << "Stag Beetle" << "Zoo Catalog" << "Exactly twenty-five chars";
}

void StylerDialogTest::okDrawsAndSetsTheChoice()
{
    QFETCH(int, row);
    QFETCH(int, category);
    QFETCH(double, x);
    QFETCH(QString, phrase);
    QFETCH(QString, title);
    QFETCH(QString, caption);

    StylerDialog &dialog = create();
    dialog.show();
    list2()->setCurrentRow(row);
    option(category)->setChecked(true);
    m_random.values = {x};
    button(StylerNames::OkButton)->click();

    QCOMPARE(m_prompts.shown.size(), 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(m_laidOut, QStringList{stored(phrase)});
    QCOMPARE(state().currentPhrase.text(), stored(phrase));
    QCOMPARE(state().catalogTitle.text(), stored(title));
    QCOMPARE(state().categoryCaption.text(), stored(caption));
    QCOMPARE(state().categoryNumber, category);
    QCOMPARE(state().categoryOption, category);
    QCOMPARE(state().catalogIndex, row);
    QCOMPARE(state().usedPhraseCount, 1);
    QCOMPARE(state().usedPhrases[0].text(), stored(phrase));
    QCOMPARE(m_random.seeds, 1);  // once for the pick, which draws once
}

void StylerDialogTest::enterDealsThePhrase_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("catalog list") << QString::fromLatin1(StylerNames::CatalogList);
    QTest::newRow("category option") << QString::fromLatin1(StylerNames::OptionPrefix) + u'2';
}

void StylerDialogTest::enterDealsThePhrase()
{
    QFETCH(QString, focus);
    StylerDialog &dialog = create();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    QWidget *target = dialog.findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(m_laidOut.size(), 1);
    QVERIFY(!state().currentPhrase.text().trimmed().isEmpty());
    QCOMPARE(list2()->accessibleName(), QStringLiteral("Catalog File"));
}

void StylerDialogTest::okOnEmptyCategoryKeepsDialogOpen()
{
    StylerDialog &dialog = create();
    state().currentPhrase.store("Previous");
    state().categoryOption = 1;
    dialog.show();
    option(3)->setChecked(true);
    button(StylerNames::OkButton)->click();

    QCOMPARE(m_prompts.texts(), QStringList{EmptyCategoryMessage});
    QCOMPARE(m_prompts.shown.first().title, ApplicationTitle);
    QVERIFY(dialog.isVisible());
    // The previous phrase is laid out again.
    QCOMPARE(m_laidOut, QStringList{stored("Previous")});
    QCOMPARE(state().categoryNumber, 3);
    QCOMPARE(state().categoryCaption.text(), stored("Nothing here"));
    QCOMPARE(state().categoryOption, 1);
    QVERIFY(state().catalogTitle.holdsNothing());
    QCOMPARE(state().usedPhraseCount, 0);
}

void StylerDialogTest::cancelAfterNewSelectionKeepsItsPath()
{
    StylerDialog &dialog = create();
    dialog.pickPhrase();  // a first round from "Food", category 1
    QCOMPARE(state().catalogTitle.text(), stored("Food"));
    QCOMPARE(m_laidOut.size(), 1);
    m_laidOut.clear();

    dialog.show();
    list2()->setCurrentRow(1);
    QCOMPARE(state().catalogPath, m_cwd->path() + "/b.CAT");
    button(StylerNames::CancelButton)->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(state().catalogTitle.text(), stored("Food"));
    QCOMPARE(state().categoryCaption.text(), stored("Fruit"));
    QCOMPARE(state().catalogIndex, 0);
    QVERIFY(m_laidOut.isEmpty());

    // The next pick from a result dialog takes everything from the new catalog.
    QCOMPARE(m_game->nextFromResult({}), Game::FollowUp::Drawn);
    QCOMPARE(state().currentPhrase.text(), stored("Lion"));
    QCOMPARE(state().catalogTitle.text(), stored("Zoo Catalog"));
    QCOMPARE(state().categoryCaption.text(), stored("Mammals"));
    QCOMPARE(state().catalogIndex, 1);
    QVERIFY(!dialog.isVisible());
}

void StylerDialogTest::pickReadsTheEditorsCatalog()
{
    StylerDialog &dialog = create();
    // A catalog made after creation is not listed, but the editor may point
    // CatalogPath at it.
    makeCatalog(m_cwd->filePath("c.CAT"), "Editor's", {"E1", "E2", "E3", "E4", "E5", "E6"},
                {{1, "From the editor"}});
    state().catalogPath = m_cwd->path() + "/c.CAT";
    dialog.pickPhrase();

    QCOMPARE(list2()->count(), 2);
    QCOMPARE(state().currentPhrase.text(), stored("From the editor"));
    QCOMPARE(state().catalogTitle.text(), stored("Food"));
    QCOMPARE(state().categoryCaption.text(), stored("Fruit"));

    // Clicking the catalog already selected points CatalogPath back at it.
    dialog.show();
    const QRect rect = list2()->visualItemRect(list2()->item(0));
    QTest::mouseClick(list2()->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(state().catalogPath, m_cwd->path() + "/a.cat");
}

void StylerDialogTest::noCatalogsAtAll()
{
    QVERIFY(QFile::remove(m_cwd->filePath("a.cat")));
    QVERIFY(QFile::remove(m_cwd->filePath("b.CAT")));
    StylerDialog &dialog = create();
    QCOMPARE(list2()->count(), 0);
    QVERIFY(option(1)->isChecked());
    QVERIFY(state().catalogPath.isEmpty());

    dialog.show();
    button(StylerNames::OkButton)->click();
    QCOMPARE(m_prompts.texts(), QStringList{EmptyCategoryMessage});
    QVERIFY(dialog.isVisible());
    // Ok asks for the phrase on the board to be laid out again, but no
    // phrase was ever drawn: the board stays empty.
    QVERIFY(m_laidOut.isEmpty());
    QVERIFY(state().currentPhrase.holdsNothing());
    QVERIFY(!state().phraseReady);
}

void StylerDialogTest::focusChoosesNoCatalog_data()
{
    QTest::addColumn<QList<int>>("keys");  // typed in the catalog list once the focus is there
    QTest::addColumn<QString>("chosenPath");

    QTest::newRow("the focus alone") << QList<int>{} << "/c.CAT";
    QTest::newRow("an arrow key") << QList<int>{Qt::Key_Down} << "/b.CAT";
}

void StylerDialogTest::focusChoosesNoCatalog()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, chosenPath);
    // With CatalogIndex past the list no catalog is selected at creation, and
    // CatalogPath keeps the catalog the editor chose.
    state().catalogIndex = 5;
    state().catalogPath = m_cwd->path() + "/c.CAT";
    StylerDialog &dialog = create();
    QVERIFY(list2()->selectedItems().isEmpty());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    list2()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), list2());
    for (int key : keys)
        QTest::keyClick(list2(), static_cast<Qt::Key>(key));
    QCOMPARE(state().catalogPath, m_cwd->path() + chosenPath);
}

void StylerDialogTest::unreadableCatalogSaysWhy()
{
    StylerDialog &dialog = create();
    dialog.show();
    list2()->setCurrentRow(1);
    QVERIFY(QFile::remove(m_cwd->filePath("b.CAT")));
    state().currentPhrase.store("Previous");
    button(StylerNames::OkButton)->click();
    // Not "no entries": the player is told the file could not be read.
    QCOMPARE(m_prompts.shown.size(), 1);
    QVERIFY(m_prompts.texts().first().startsWith("The game could not read b.CAT."));
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_laidOut, QStringList{stored("Previous")});
    QCOMPARE(state().usedPhraseCount, 0);
}

// A catalog made while the dialog exists (a word list imported into a new
// one) joins the list; the catalog chosen and the one last drawn from keep
// their choice though their rows move.
void StylerDialogTest::listingAgainKeepsTheChoice()
{
    StylerDialog &dialog = create();
    dialog.show();
    list2()->setCurrentRow(1);
    option(1)->setChecked(true);
    m_random.values = {0.0};
    button(StylerNames::OkButton)->click();
    QCOMPARE(state().catalogIndex, 1);
    const QString chosenPath = state().catalogPath;

    makeCatalog(m_cwd->filePath("0NEW.CAT"), "Imported", {"Words", "", "", "", "", ""}, {{1, "Kettle"}});
    dialog.listCatalogsAgain();

    QCOMPARE(list2()->count(), 3);
    QCOMPARE(list2()->item(0)->text(), stored("Imported"));
    QCOMPARE(list2()->currentRow(), 2);
    QCOMPARE(state().catalogIndex, 2);
    QCOMPARE(state().catalogPath, chosenPath);
    QCOMPARE(option(1)->text(), stored("Mammals"));  // as the selection showed it

    // The next draw comes from the same catalog; choosing the new one draws from it.
    dialog.show();
    m_random = ScriptedRandom({0.0, 0.5});
    button(StylerNames::OkButton)->click();
    QCOMPARE(state().currentPhrase.text(), stored("Tiger"));  // "Lion" was played: a repeat, drawn again
    dialog.show();
    list2()->setCurrentRow(0);
    m_random.values = {0.0};
    button(StylerNames::OkButton)->click();
    QCOMPARE(state().currentPhrase.text(), stored("Kettle"));
    QCOMPARE(state().catalogIndex, 0);
}

QUIBBETS_TEST_MAIN(StylerDialogTest)
} // namespace styler_dialog_test
#include "styler_dialog_test.moc"
