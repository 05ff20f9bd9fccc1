/*
 * Walks the accessibility tree of the main window and of three dialogs and looks controls up by
 * the name a screen reader would speak. walk() turns a tree into a hash from name to interface,
 * and control() picks by role where a name alone may not be enough. The hash keeps the names as
 * they were at the time of the walk, so the round test walks again after a guess has changed them.
 * Game state and settings are set directly in the fixture, and the window is then asked to lay
 * them out.
 */
#include "game_fixture.h"

#include "ui/catalog/new_word_dialog.h"
#include "ui/round/timer_dialog.h"
#include "ui/players/players_dialog.h"

#include "quibbets_test.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

namespace {
using Tree = QMultiHash<QString, QAccessibleInterface *>;

// Every interface under root, by accessible name.
Tree walk(QAccessibleInterface *root)
{
    // A multi-hash, because a frame or label can share its name with the field it belongs to.
    Tree found;
    QList<QAccessibleInterface *> todo{root};
    while (!todo.isEmpty()) {
        // Taken from the front and added at the back, the list goes through the tree level by
        // level, without recursion.
        QAccessibleInterface *iface = todo.takeFirst();
        const QString name = iface->text(QAccessible::Name);
        // An interface without a name is left out of the result, but its children are still
        // visited.
        if (!name.isEmpty())
            found.insert(name, iface);
        // A child can be null even below childCount(), so those are skipped.
        for (int i = 0; i < iface->childCount(); ++i)
            if (QAccessibleInterface *child = iface->child(i))
                todo.append(child);
    }
    return found;
}

Tree walk(QWidget *widget)
{
    return walk(QAccessible::queryAccessibleInterface(widget));
}

// The control of that name and role, or null.
QAccessibleInterface *control(const Tree &tree, const QString &name, QAccessible::Role role)
{
    // The role tells the field from others of the same name; looking up a single value would give
    // whichever was inserted last.
    for (QAccessibleInterface *iface : tree.values(name))
        if (iface->role() == role)
            return iface;
    return nullptr;
}
} // namespace

// What a screen reader finds in the main window and the dialogs, walked
// through Qt's accessibility interfaces as an assistive tool walks them.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mainWindowBeforeAPhrase();
    void boardAndLetterButtonsDuringARound();
    void dialogFieldsTakeTheirFramesText();
};

void AccessibilityTest::mainWindowBeforeAPhrase()
{
    GameFixture game;
    game.start();
    game.window->show();
    const auto tree = walk(game.window.get());
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString name = QStringLiteral("Letter ") + QLatin1Char(c);
        QVERIFY2(tree.contains(name), qPrintable(name));
        QCOMPARE(tree.value(name)->role(), QAccessible::Button);
        // before any phrase every letter is dead
        QVERIFY(tree.value(name)->state().disabled);
    }
    // Six quibbets, numbered from 1 in their names, all standing before a game.
    for (int k = 1; k <= 6; ++k)
        QVERIFY2(tree.contains(QStringLiteral("Quibbet %1: standing").arg(k)), qPrintable(QString::number(k)));
    // With no value yet the name is just the label, its last space included.
    QVERIFY(tree.contains(QStringLiteral("Catalog: ")));
    QVERIFY(tree.contains(QStringLiteral("Category: ")));
    QVERIFY(tree.contains(QStringLiteral("Press F2 or click the first picture for a phrase")));
}

void AccessibilityTest::boardAndLetterButtonsDuringARound()
{
    GameFixture game;
    game.start();
    game.settings.timerOn = true;
    game.settings.timer.seconds = 90;
    // Three letters and a gap: A, B and C are positions 1, 2 and 3, and no position 4 may be
    // visible.
    game.state.currentPhrase.store(QStringLiteral("AB C"));
    game.state.catalogTitle.store(QStringLiteral("Sayings and Pastimes"));
    game.state.categoryCaption.store(QStringLiteral("Proverbs"));
    // Called after the timer, phrase and titles are set, since it lays the round out from them.
    game.window->layOutPhrase();
    game.window->show();

    auto tree = walk(game.window.get());
    // the positions count the letters; the gap between the words is none
    QVERIFY(tree.contains(QStringLiteral("Position 1: blank")));
    QVERIFY(tree.contains(QStringLiteral("Position 2: blank")));
    QVERIFY(tree.contains(QStringLiteral("Position 3: blank")));
    // A panel for a further position may exist, as long as its state says invisible.
    for (QAccessibleInterface *iface : tree)
        QVERIFY2(!iface->text(QAccessible::Name).startsWith(QStringLiteral("Position 4")) || iface->state().invisible,
                 qPrintable(iface->text(QAccessible::Name)));
    QVERIFY(tree.contains(QStringLiteral("Catalog: Sayings and Pastimes")));
    QVERIFY(tree.contains(QStringLiteral("Category: Proverbs")));
    QVERIFY(tree.contains(QStringLiteral("Time left: 90 seconds")));
    QVERIFY(!tree.contains(QStringLiteral("Press F2 or click the first picture for a phrase"))
            || tree.value(QStringLiteral("Press F2 or click the first picture for a phrase"))->state().invisible);

    // the press action guesses the letter, as a click does
    QAccessibleInterface *letterB = tree.value(QStringLiteral("Letter B"));
    // Kept over the guess below: the interface stays the same while its name and state change.
    QVERIFY(letterB);
    QVERIFY(!letterB->state().disabled);
    QVERIFY(letterB->actionInterface());
    letterB->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Letters count from 1 here, so 2 is B.
    QVERIFY(game.state.deadLetter(2));
    QVERIFY(letterB->state().disabled);
    // The old tree still lists the names from before the guess, so it cannot show the new ones.
    tree = walk(game.window.get());
    QVERIFY(tree.contains(QStringLiteral("Position 2: B")));
    QVERIFY(tree.contains(QStringLiteral("Position 1: blank")));
    // a used letter says so, and whether it was right
    QCOMPARE(letterB->text(QAccessible::Name), QStringLiteral("Letter B: used, right"));

    // a wrong letter pops the first quibbet
    tree.value(QStringLiteral("Letter Z"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    tree = walk(game.window.get());
    QVERIFY(tree.contains(QStringLiteral("Quibbet 1: popped")));
    QVERIFY(tree.contains(QStringLiteral("Letter Z: used, wrong")));
    // One wrong letter costs one quibbet; the second must still stand.
    QVERIFY(tree.contains(QStringLiteral("Quibbet 2: standing")));
}

// The dialogs are walked without being shown, so their names have to be in place once they are
// constructed. Looking for the role as well makes sure that the input field itself has the name,
// not only the text around it.
void AccessibilityTest::dialogFieldsTakeTheirFramesText()
{
    GameFixture game;
    game.start();
    PlayersDialog players(game.game, game.fakes.services, {}, game.window.get());
    auto tree = walk(&players);
    QVERIFY(control(tree, QStringLiteral("Player 1"), QAccessible::ComboBox));
    QVERIFY(control(tree, QStringLiteral("Player 2"), QAccessible::ComboBox));

    TimerDialog timer(game.settings.timer, game.window.get());
    tree = walk(&timer);
    QVERIFY(control(tree, QStringLiteral("Length of time allowed"), QAccessible::Slider));

    NewWordDialog entry(game.game, game.prompts, game.window.get());
    tree = walk(&entry);
    QVERIFY(control(tree, QStringLiteral("Word / Phrase"), QAccessible::EditableText));
    QVERIFY(control(tree, QStringLiteral("Category"), QAccessible::EditableText));
}

QUIBBETS_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
