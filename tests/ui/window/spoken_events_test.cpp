/*
 * Listens to what the main window hands a screen reader and checks the sentences. An accessibility
 * update handler catches each show of the window's notification and adds its name and role to two
 * shared lists, which the tests compare with the expected text. The window speaks from the event
 * loop, so keys, ticks and triggers are followed by processEvents() before a comparison. Laying
 * out a phrase speaks too, so most tests clear the list again once their round is set up. Dialogs
 * met on the way are read or answered through the fixture's onModal hook.
 */
#include "accessibility_active.h"
#include "game_fixture.h"

#include "ui/window/main_window_names.h"
#include "ui/catalog/new_word_dialog_names.h"
#include "ui/catalog/styler_dialog_names.h"
#include "catalog_maker.h"
#include "core/files/fixed_text.h"
#include "ui/round/sorry_dialog_names.h"
#include "ui/round/yippee_dialog_names.h"

#include "quibbets_test.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// What the window gave the screen reader to speak, in order: the name of its
// notification each time it was shown.
QStringList spoken;
// Filled in step with spoken, but many tests clear only spoken; the indexes match only while both
// lists still start from init().
QList<QAccessible::Role> spokenRoles;

// A free function, because Qt takes the update handler as a plain function pointer; that is why
// its results go to file-level lists.
void recordEvent(QAccessibleEvent *event)
{
    // An accessibility event may carry no object, so that is tested before the name is read.
    if (event->type() != QAccessible::ObjectShow || !event->object()
        || event->object()->objectName() != QLatin1String(MainWindowNames::SpokenNote))
        return;
    QAccessibleInterface *iface = event->accessibleInterface();
    // A missing interface still adds an entry, so the notification is counted and the comparison
    // fails instead of passing over it.
    spoken.append(iface ? iface->text(QAccessible::Name) : QString());
    spokenRoles.append(iface ? iface->role() : QAccessible::NoRole);
}

// A round on "SEA SALT" in a shown, active main window, the timer off.
struct SpokenRound
{
    GameFixture f;

    SpokenRound()
    {
        // The window must be active before the phrase is laid out, since it holds its sentences
        // back while inactive. The first sentence goes out in the last step, so spoken already has
        // one entry when the constructor returns.
        f.start();
        f.window->show();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.state.currentPhrase.store(QStringLiteral("Sea Salt"));
        f.window->layOutPhrase();
        QCoreApplication::processEvents();
    }

    // Types each key and lets the window speak after it.
    void type(const QString &keys)
    {
        // Running the event loop after each key keeps the sentences apart; two keys in one turn
        // would be joined into a single notification.
        for (QChar c : keys) {
            QTest::keyClick(f.window.get(), c.toLatin1());
            QCoreApplication::processEvents();
        }
    }

    void press(Qt::Key key)
    {
        QTest::keyClick(f.window.get(), key);
        QCoreApplication::processEvents();
    }
};

} // namespace

class SpokenEventsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the test functions, so none runs without
        // accessibility.
        QVERIFY(turnAccessibilityOn());
        QAccessible::installUpdateHandler(&recordEvent);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    // Runs before each test function and also before each data row, so rows don't see one
    // another's sentences.
    void init()
    {
        spoken.clear();
        spokenRoles.clear();
    }

    void aPhraseLaidOutTellsItsShape()
    {
        SpokenRound round;
        // The shape counts letters without the space: SEA has 3 and SALT 4, which makes 7. This
        // sentence comes from the constructor, so the list is not cleared first.
        QCOMPARE(spoken, QStringList{QStringLiteral("New phrase: 2 words, 7 letters")});
        // a notification, which screen readers speak as it appears
        QCOMPARE(spokenRoles, QList<QAccessible::Role>{QAccessible::Notification});
    }

    // Each key sends one notification, after the board has changed.
    void keysSpeak_data()
    {
        QTest::addColumn<QString>("typed");
        // A key of 0 means that no function key follows the typed letters.
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("a hit") << "s" << 0 << QStringList{"S: 2 found"};
        // A round starts with 6 quibbets, so the first miss leaves 5.
        QTest::newRow("a miss") << "z" << 0 << QStringList{"Z: not in the phrase, 5 quibbets left"};
        QTest::newRow("a letter used") << "ss" << 0 << QStringList{"S: 2 found", "S: already used"};
        QTest::newRow("F3 before a guess") << "" << int(Qt::Key_F3)
                                           << QStringList{"blank blank blank, blank blank blank blank"};
        // F3 reads the board place by place, with a comma between words. S opens both words, and
        // the missed Z leaves no trace there.
        QTest::newRow("F3 after guesses") << "sz" << int(Qt::Key_F3)
                                          << QStringList{"S: 2 found", "Z: not in the phrase, 5 quibbets left",
                                                         "S blank blank, S blank blank blank"};
        QTest::newRow("F4 with the timer off") << "z" << int(Qt::Key_F4)
                                               << QStringList{"Z: not in the phrase, 5 quibbets left",
                                                              "5 quibbets left"};
    }

    void keysSpeak()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QStringList, said);
        SpokenRound round;
        spoken.clear();
        round.type(typed);
        if (key)
            round.press(static_cast<Qt::Key>(key));
        QCOMPARE(spoken, said);
    }

    void aRefusedGuessLeavesTheSpeakingToItsMessage()
    {
        // SpokenRound would lay out a phrase, so the bare fixture is used: with no phrase the
        // guess is refused, and the text is found in prompts instead of spoken.
        GameFixture f;
        f.start();
        f.window->show();
        QTest::keyClick(f.window.get(), 'e');
        QCoreApplication::processEvents();
        QCOMPARE(f.prompts.texts(), QStringList{QStringLiteral("There is no phrase to guess.")});
        QVERIFY(spoken.isEmpty());
    }

    void theWinIsInTheDialog()
    {
        SpokenRound round;
        QString name;
        QString description;
        QString picture;
        // The dialog is read while it is open, and its texts are copied out to be compared after
        // the guess returns.
        round.f.onModal = [&](QDialog &dialog) {
            if (dialog.objectName() != QLatin1String(YippeeDialogNames::Dialog))
                return;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&dialog);
            name = iface->text(QAccessible::Name);
            description = iface->text(QAccessible::Description);
            if (auto *label = dialog.findChild<QLabel *>(YippeeDialogNames::Picture))
                picture = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        };
        spoken.clear();
        // S, E, A and L uncover 2 + 1 + 2 + 1 = 6 of the 7 letters, so no dialog may open until T.
        round.type(QStringLiteral("seal"));
        QCOMPARE(round.f.modals.size(), 0);
        round.type(QStringLiteral("t"));
        QCOMPARE(round.f.modals, QStringList{YippeeDialogNames::Dialog});
        QCOMPARE(spoken.last(), QStringLiteral("T: 1 found"));
        QCOMPARE(name, QStringLiteral("You win!"));
        QCOMPARE(description, QStringLiteral("The phrase: Sea Salt"));
        QCOMPARE(picture, QStringLiteral("YOU WIN!"));
    }

    void twoPlayersHearWhoseTurnItIs()
    {
        SpokenRound round;
        round.f.settings.twoPlayers = true;
        round.f.state.playerOneName = QStringLiteral("Ann");
        round.f.state.playerTwoName = QStringLiteral("Bob");
        spoken.clear();
        round.type(QStringLiteral("sealt"));
        QCOMPARE(round.f.modals, QStringList{YippeeDialogNames::Dialog});
        // Ann won: the next phrase is Bob's to guess
        QCOMPARE(spoken.last(), QStringLiteral("T: 1 found. Player: Bob"));
    }

    void theTimerWarnsAndRunsOut()
    {
        SpokenRound round;
        // Seconds are set before the timer is switched on and the phrase laid out again, so the
        // new round counts down from 12.
        round.f.settings.timer.seconds = 12;
        round.f.window->findChild<QAction *>(MainWindowNames::TimerOnEntry)->trigger();
        round.f.window->layOutPhrase();
        round.type(QStringLiteral("s"));
        QVERIFY(round.f.window->turnTimerRunning());
        spoken.clear();
        // Ticks are called by hand, so the test need not wait real seconds: 12 becomes 11 here,
        // and the next tick reaches the warning at 10.
        round.f.window->turnTick();
        round.press(Qt::Key_F4);
        QCOMPARE(spoken, QStringList{QStringLiteral("6 quibbets left, 11 seconds left")});
        round.f.window->turnTick();
        QCoreApplication::processEvents();
        QCOMPARE(spoken.last(), QStringLiteral("10 seconds left"));
        // the warning is given once
        round.f.window->turnTick();
        QCoreApplication::processEvents();
        QCOMPARE(spoken.size(), 2);
        // The tick above left 9 seconds, so nine more reach zero. Whatever they say goes out in
        // one turn of the event loop, so an extra warning would show up in the last sentence.
        for (int s = 9; s > 0; --s)
            round.f.window->turnTick();
        QCoreApplication::processEvents();
        QCOMPARE(round.f.modals.last(), QLatin1String(SorryDialogNames::Dialog));
        QCOMPARE(spoken.last(), QStringLiteral("Time's up!"));
        QCOMPARE(spoken.size(), 3);
    }

    // However a phrase reaches the board, the player hears its shape: the
    // road is the same for every dialog that deals one.
    void everyDrawTellsTheNewPhrase_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("Select Style's Ok") << "styler";
        QTest::newRow("a result dialog's Ok") << "result";
        QTest::newRow("the two-player entry's OK") << "entry";
    }

    void everyDrawTellsTheNewPhrase()
    {
        QFETCH(QString, road);
        GameFixture f;
        // The catalog is written before start() and holds a single phrase, so a draw from it can
        // only give Sea Salt.
        makeCatalog(f.cwd.filePath(QStringLiteral("sea.cat")), QStringLiteral("Sea"), {{QStringLiteral("Sea Salt")}, {}, {}, {}, {}, {}});
        f.start();
        f.window->show();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        // Accepts each dialog a road may open; the two-player entry also needs its phrase typed
        // before OK is clicked.
        f.onModal = [](QDialog &dialog) {
            if (dialog.objectName() == QLatin1String(StylerNames::Dialog)) {
                dialog.findChild<QPushButton *>(StylerNames::OkButton)->click();
            } else if (dialog.objectName() == QLatin1String(NewWordNames::Dialog)) {
                dialog.findChild<QLineEdit *>(NewWordNames::PhraseBox)->setText(QStringLiteral("Sea Salt"));
                dialog.findChild<QPushButton *>(NewWordNames::OkButton)->click();
            } else if (dialog.objectName() == QLatin1String(YippeeDialogNames::Dialog)) {
                dialog.findChild<QPushButton *>(YippeeDialogNames::Ok)->click();
            }
        };
        if (road == QLatin1String("entry"))
            f.settings.twoPlayers = true;
        if (road == QLatin1String("result")) {
            // A round won, after which the result dialog deals the next one.
            f.state.currentPhrase.store(QStringLiteral("Go"));
            f.window->layOutPhrase();
            QTest::keyClicks(f.window.get(), QStringLiteral("g"));
            QCoreApplication::processEvents();
            // Drops the shape of "Go" and the answer to G, so that only the winning O and the
            // phrase dealt after it are counted.
            spoken.clear();
            QTest::keyClicks(f.window.get(), QStringLiteral("o"));
        } else {
            f.window->nextPhrase();
        }
        QCoreApplication::processEvents();
        QCOMPARE(trimBlanks(f.state.currentPhrase.text()), QStringLiteral("Sea Salt"));
        // Told once, last: after the guess that won, where there was one.
        QCOMPARE(spoken.size(), 1);
        // On the result road the winning guess shares the notification and stands first, so only
        // the end of the sentence is compared.
        QVERIFY2(spoken.last().endsWith(QStringLiteral("New phrase: 2 words, 7 letters")), qPrintable(spoken.last()));
    }

    // A phrase dealt as a dialog closes is told once the window is active
    // again: a screen reader passes over a notification of a window that is
    // not active.
    void aSentenceWaitsForTheWindowToComeBack()
    {
        SpokenRound round;
        spoken.clear();
        QApplication::setActiveWindow(nullptr);
        QTRY_VERIFY(!QApplication::activeWindow());
        round.f.window->layOutPhrase();
        // Gives a sentence sent too early 200 ms to turn up; an immediate check would pass even if
        // one were on its way.
        QTest::qWait(200);
        QVERIFY(spoken.isEmpty());
        round.f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(round.f.window.get()));
        QTRY_COMPARE(spoken, QStringList{QStringLiteral("New phrase: 2 words, 7 letters")});
    }

    void switchesByKeySayWhereTheyStand()
    {
        SpokenRound round;
        spoken.clear();
        // Both switches are triggered before the event loop runs, which is what joins their
        // sentences.
        round.f.window->findChild<QAction *>(MainWindowNames::TimerOnEntry)->trigger();
        round.f.window->findChild<QAction *>(MainWindowNames::SoundOnEntry)->trigger();
        QCoreApplication::processEvents();
        // sentences of one turn of the event loop go out together
        QCOMPARE(spoken, QStringList{QStringLiteral("Timer on. Sound on")});
        round.f.window->findChild<QAction *>(MainWindowNames::SoundOnEntry)->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(spoken.last(), QStringLiteral("Sound off"));
    }
};

// The moc file is included after it because a class with Q_OBJECT is defined in this source file,
// not in a header.
QUIBBETS_TEST_MAIN(SpokenEventsTest)
#include "spoken_events_test.moc"
