/*
 * Plays rounds through the main window and checks what the player would see and the game state
 * behind it. Each test has its own GameFixture and, where a phrase is drawn, writes a small
 * catalog before start. Dialogs are answered by the onModal handler, which runs while nextPhrase,
 * a key or a tick is still being handled, so it must be set before the action that opens the
 * dialog; modals records the names in order. Turn seconds pass by calling turnTick, not by
 * waiting.
 */
#include "catalog_maker.h"
#include "game_fixture.h"
#include "game/settings_files.h"

#include "catalog/catalog_file.h"
#include "platform/panel3d.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// A missing button fails the test and returns from this helper only; the calling test goes on.
void click(QDialog &dialog, const char *name)
{
    auto *button = dialog.findChild<QPushButton *>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    button->click();
}

void typeKeys(QWidget *window, const char *keys)
{
    for (const char *k = keys; *k; ++k)
        QTest::keyClick(window, *k);
}

// Gives one character per cell: a dot for a hidden panel, which covers both the margins and the
// gap between words, an underscore for a shown panel with no letter yet, else its letter. "Go
// Team" in 25 cells gives nine dots, two underscores, a dot, four underscores and nine dots.
QString boardText(const GameFixture &f)
{
    QString s;
    for (int k = 0; k < BoardSize; ++k) {
        auto *panel = f.find<Panel3D>(QStringLiteral("PhrLet%1").arg(k));
        s += panel->isHidden() ? QChar(u'.') : panel->caption().isEmpty() ? QChar(u'_') : panel->caption().at(0);
    }
    return s;
}

QProgressBar *turnBar(const GameFixture &f)
{
    return f.find<QProgressBar>(QStringLiteral("ProgressBar1"));
}

// Letter panels are numbered from 1, while board cells and quibbets count from 0.
int liveLetters(const GameFixture &f)
{
    int live = 0;
    for (int i = 1; i <= LetterCount; ++i)
        live += f.find<Panel3D>(QStringLiteral("LetBut%1").arg(i))->isLiveLook() ? 1 : 0;
    return live;
}

// A quibbet counts as standing while its label holds a pixmap.
int standingQuibbets(const GameFixture &f)
{
    int standing = 0;
    for (int k = 0; k < QuibbetCount; ++k)
        standing += f.find<QLabel>(QStringLiteral("QuibPic%1").arg(k))->pixmap().isNull() ? 0 : 1;
    return standing;
}

// Answers every modal dialog of a one-player game: "&Ok" in Select Style.
void pickFromStyler(QDialog &dialog)
{
    if (dialog.objectName() == QLatin1String("Styler"))
        click(dialog, "Command1");
}

} // namespace

class RoundFlowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lettersBeforeAnyPhraseAreRefused()
    {
        GameFixture f;
        f.start();
        f.window->show();
        QTest::keyClick(f.window.get(), 'e');
        QCOMPARE(f.prompts.texts(), QStringList{QStringLiteral("There is no phrase to guess.")});
        // A click on a letter panel is refused in the same way as a key, with a second prompt, and
        // neither starts the turn timer.
        QTest::mouseClick(f.find<QWidget>(QStringLiteral("LetBut1")), Qt::LeftButton);
        QCOMPARE(f.prompts.shown.size(), 2);
        QVERIFY(!f.window->turnTimerRunning());
    }

    void onePlayerWinLeadsToTheNextPhrase()
    {
        GameFixture f;
        // One phrase in the one filled category makes the draw certain, so the board can be
        // compared exactly.
        makeCatalog(QStringLiteral("FIRST.CAT"), QStringLiteral("First Catalog"), {{QStringLiteral("Go Team")}});
        f.start();
        f.window->show();
        f.window->findChild<QAction *>(QStringLiteral("ZMSoundOn"))->trigger();
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        QCOMPARE(f.modals, QStringList{QStringLiteral("Styler")});
        QCOMPARE(boardText(f), QStringLiteral(".........__.____........."));
        QCOMPARE(liveLetters(f), 26);
        QCOMPARE(f.find<Panel3D>(QStringLiteral("Panel3D1"))->caption(),
                 QStringLiteral(" First Catalog            "));
        QCOMPARE(f.find<Panel3D>(QStringLiteral("Panel3D5"))->caption(), QStringLiteral(" People                   "));
        QVERIFY(!f.window->turnTimerRunning());

        // Typed letters of either case are guesses; other keys are not.
        typeKeys(f.window.get(), "g1 z");
        QTest::keyClick(f.window.get(), Qt::Key_Return);
        // Only g and z counted: g is in the phrase and opens its cell, z is the one miss. That
        // leaves 26 - 2 = 24 letters live and 6 - 1 = 5 quibbets standing.
        QCOMPARE(boardText(f), QStringLiteral(".........G_.____........."));
        QCOMPARE(f.state.missCount, 1);
        QCOMPARE(standingQuibbets(f), 5);
        QCOMPARE(liveLetters(f), 24);
        // The first letter starts the timer; laying out the phrase did not.
        QVERIFY(f.window->turnTimerRunning());
        QCOMPARE(f.sound.played, (QStringList{QStringLiteral("Camclick.wav"), QStringLiteral("Pop.wav")}));

        bool sawWin = false;
        f.onModal = [&](QDialog &dialog) {
            if (dialog.objectName() != QLatin1String("Yippee"))
                return;
            // Checked after the typing, as the comparisons in this handler would prove nothing if
            // it never ran.
            sawWin = true;
            QVERIFY(f.state.phraseOver);
            QVERIFY(!f.window->turnTimerRunning());
            // The first two sounds belong to g and z. The five letters left to guess, O, T, E, A
            // and M, give five clicks before the winning sound.
            QCOMPARE(f.sound.played.mid(2),
                     (QStringList(5, QStringLiteral("Camclick.wav")) << QStringLiteral("OH-yeah.wav")));
            QCOMPARE(f.state.playerOneWins, std::optional<int>(1));
            // "&Ok" lays out the next phrase from the same catalog and category.
            click(dialog, "Command1");
            QVERIFY(!f.state.phraseOver);
            QCOMPARE(boardText(f), QStringLiteral(".........__.____........."));
        };
        typeKeys(f.window.get(), "OTEAM");
        QVERIFY(sawWin);
        QCOMPARE(f.modals, (QStringList{QStringLiteral("Styler"), QStringLiteral("Yippee")}));
        // Six again, because the next round was laid out from inside the dialog.
        QCOMPARE(standingQuibbets(f), 6);
        QVERIFY(!f.window->findChild<QDialog *>(QStringLiteral("Yippee"))->isVisible());
        // Nothing is recorded while scores are not kept.
        QVERIFY(!QFile::exists(QStringLiteral("HighScor.Dat")));
    }

    void sixthMissLosesAndShowsThePhrase()
    {
        GameFixture f;
        // The stored phrase starts with two blanks, and the prompts below show it without them.
        makeCatalog(QStringLiteral("FIRST.CAT"), QStringLiteral("First"), {{QStringLiteral("  Abc")}, {}});
        f.start();
        f.window->show();
        f.settings.soundOn = true;
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        f.onModal = [&](QDialog &dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("Sorry"));
            dialog.show();  // as a modal run would
            QCOMPARE(f.sound.played.last(), QStringLiteral("Uh-oh!.wav"));
            QCOMPARE(f.sound.played.count(QStringLiteral("Pop.wav")), 6);
            // Asked for twice to see that the phrase can be shown again; each click adds a prompt.
            click(dialog, "Command2");
            click(dialog, "Command2");
            QCOMPARE(f.prompts.texts(), (QStringList{QStringLiteral("Abc"), QStringLiteral("Abc")}));
            QCOMPARE(f.prompts.shown.last().title, QStringLiteral("Phrase"));
            QVERIFY(dialog.isVisible());  // showing the phrase leaves the result up
            click(dialog, "Command1");
            QVERIFY(!dialog.isVisible());
        };
        // None of the six letters is in Abc, so the sixth ends the round.
        typeKeys(f.window.get(), "ZYXWVU");
        QCOMPARE(f.modals.last(), QStringLiteral("Sorry"));
        QCOMPARE(f.state.missCount, 0);  // the next round is on the board
        QCOMPARE(standingQuibbets(f), 6);
        QTest::keyClick(f.window.get(), 'q');
        QCOMPARE(f.state.missCount, 1);
    }

    void refusedOnceTheRoundIsOver()
    {
        GameFixture f;
        makeCatalog(QStringLiteral("FIRST.CAT"), QStringLiteral("First"), {{QStringLiteral("Hi")}});
        f.start();
        f.window->show();
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        f.onModal = {};  // the result dialog is left open
        typeKeys(f.window.get(), "HI");
        QCOMPARE(f.modals.last(), QStringLiteral("Yippee"));
        QTest::keyClick(f.window.get(), 'a');
        QCOMPARE(f.prompts.texts(), QStringList{QStringLiteral("This phrase is over, try another")});
    }

    void emptyCategoryKeepsThePreviousPhrase()
    {
        GameFixture f;
        makeCatalog(QStringLiteral("FIRST.CAT"), QStringLiteral("First"), {{QStringLiteral("Hi")}, {}});
        f.start();
        f.window->show();
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        // Choose the empty category and cancel: the next pick from a result
        // dialog uses it.
        f.onModal = [&](QDialog &dialog) {
            dialog.findChild<QRadioButton *>(QStringLiteral("Option2"))->click();
            click(dialog, "Command2");
        };
        f.window->nextPhrase();
        // Cancelling drew nothing, so Hi is still on the board, while the choice of category is
        // kept.
        QCOMPARE(boardText(f), QStringLiteral("............__..........."));
        bool closed = false;
        f.onModal = [&](QDialog &dialog) {
            click(dialog, "Command1");
            closed = dialog.isHidden();
        };
        // The win's Ok draws from the empty category: the prompt appears, the dialog closes and Hi
        // is laid out again for guessing.
        typeKeys(f.window.get(), "HI");
        QCOMPARE(f.prompts.texts(), QStringList{twoLines(QStringLiteral("There are no entries in this list"),
                                                         QStringLiteral("Please try another category"))});
        QVERIFY(closed);
        QVERIFY(!f.state.phraseOver);  // the previous phrase laid out again
        QCOMPARE(boardText(f), QStringLiteral("............__..........."));
    }

    void twoPlayerEntryBelongsToTheMainWindow()
    {
        GameFixture f;
        f.start();
        f.settings.twoPlayers = true;
        QWidget *parent = nullptr;
        f.onModal = [&](QDialog &dialog) {
            if (dialog.objectName() == QLatin1String("NewWord"))
                parent = dialog.parentWidget();
        };
        f.window->nextPhrase();
        // A child of the main window, so window managers stack it above the game.
        QCOMPARE(parent, static_cast<QWidget *>(f.window.get()));
    }

    void noCatalogLaysOutNothing()
    {
        GameFixture f;
        f.start();
        // No catalog was written, so even a confirmed Styler has nothing to draw from.
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        QCOMPARE(f.prompts.texts(), QStringList{twoLines(QStringLiteral("There are no entries in this list"),
                                                         QStringLiteral("Please try another category"))});
        // The phrase never set is never laid out, and the status line shows no stray characters.
        QCOMPARE(boardText(f), QStringLiteral("........................."));
        QCOMPARE(liveLetters(f), 0);
        const auto *catalog = f.find<Panel3D>(QStringLiteral("Panel3D1"));
        QVERIFY(!catalog->caption().contains(QChar(u'\0')));
    }

    void timeRunningOutLosesWithoutASound()
    {
        GameFixture f;
        makeCatalog(QStringLiteral("FIRST.CAT"), QStringLiteral("First"), {{QStringLiteral("Slow Going")}});
        f.start();
        f.window->show();
        // Sound is on, so the empty list at the end means that the loss made none rather than that
        // sound was off.
        f.settings.soundOn = true;
        f.settings.timer.seconds = 3;
        f.window->findChild<QAction *>(QStringLiteral("ZMTimerOn"))->trigger();
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        f.window->turnTick();  // not counting before the first letter in real play
        QCOMPARE(turnBar(f)->value(), 2);
        // Laying the phrase out again refills the bar from 2 to 3.
        f.window->layOutPhrase();
        QCOMPARE(turnBar(f)->value(), 3);
        QTest::keyClick(f.window.get(), 's');
        QVERIFY(f.window->turnTimerRunning());
        // Drops the sounds of the guess, leaving the list to the ticks alone.
        f.sound.played.clear();
        f.onModal = {};
        f.window->turnTick();
        f.window->turnTick();
        // Two ticks leave 1 of the 3 seconds and only Styler has opened; the third tick loses the
        // round.
        QCOMPARE(f.modals.size(), 1);
        f.window->turnTick();
        QCOMPARE(f.modals.last(), QStringLiteral("Sorry"));
        QVERIFY(f.state.phraseOver);
        QVERIFY(!f.window->turnTimerRunning());
        QVERIFY(f.sound.played.isEmpty());
    }

    void refillRulesOnTheBar_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("afterHit");
        QTest::addColumn<int>("afterMiss");
        // The turn is 10 seconds. Two ticks leave 8 before the hit, and a third tick comes before
        // the miss. Mode 1 refills on neither: 8, then 7. Mode 2 refills on a hit: 10, then 9.
        // Mode 3 refills on both: 10, down to 9, then 10.
        QTest::newRow("1") << 1 << 8 << 7;
        QTest::newRow("2") << 2 << 10 << 9;
        QTest::newRow("3") << 3 << 10 << 10;
    }

    void refillRulesOnTheBar()
    {
        QFETCH(int, mode);
        QFETCH(int, afterHit);
        QFETCH(int, afterMiss);
        GameFixture f;
        makeCatalog(QStringLiteral("FIRST.CAT"), QStringLiteral("First"), {{QStringLiteral("Hello World")}});
        f.start();
        f.window->show();
        f.settings.timer.seconds = 10;
        f.settings.timer.reset = SettingsFiles::resetFromStored(mode);
        f.window->findChild<QAction *>(QStringLiteral("ZMTimerOn"))->trigger();  // sound stays off
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        QTest::keyClick(f.window.get(), 'q');
        f.window->turnTick();
        f.window->turnTick();
        QTest::keyClick(f.window.get(), 'h');
        QCOMPARE(turnBar(f)->value(), afterHit);
        f.window->turnTick();
        QTest::keyClick(f.window.get(), 'z');
        QCOMPARE(turnBar(f)->value(), afterMiss);
    }

    void winIsRecordedWithTheQuibbetsStanding()
    {
        GameFixture f;
        makeCatalog(QStringLiteral("FIRST.CAT"), QStringLiteral("First"), {{QStringLiteral("Ok")}});
        f.start();
        f.window->show();
        f.settings.keepScore = true;
        // With scores kept and no name, the Players dialog would come before Styler.
        f.state.playerOneName = QStringLiteral("Ann");
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        f.onModal = {};
        // Z is a miss, so the win comes with five quibbets standing.
        typeKeys(f.window.get(), "ZOK");
        const QByteArray record = readBytes(QStringLiteral("HighScor.Dat"));
        QCOMPARE(record.size(), 45);
        // The name fills 25 bytes, padded with blanks: 3 letters and 22 spaces.
        QCOMPARE(record.left(25), QByteArray("Ann") + QByteArray(22, ' '));
        // The count is two bytes, low byte first. The length is given because the second byte is
        // zero, where a plain C string would end.
        QCOMPARE(record.mid(27, 2), QByteArray("\x01\x00", 2));  // GamesWon
        QCOMPARE(record.mid(31, 2), QByteArray("\x01\x00", 2));  // Tally5: five quibbets stood
        QCOMPARE(f.find<QLabel>(QStringLiteral("PlayerCap"))->text(), QStringLiteral("Ann"));
    }

    void refusedWinIsToldOnceBeforeTheResult()
    {
        GameFixture f;
        makeCatalog(QStringLiteral("FIRST.CAT"), QStringLiteral("First"), {{QStringLiteral("Ok")}});
        // A folder where the score file should be: no win can be stored.
        QVERIFY(QDir(f.cwd.path()).mkdir(QStringLiteral("HighScor.Dat")));
        f.start();
        f.window->show();
        f.settings.keepScore = true;
        f.state.playerOneName = QStringLiteral("Ann");
        f.onModal = pickFromStyler;
        f.window->nextPhrase();
        // Copied while Yippee opens, which proves that the message came before the result.
        QStringList toldBeforeResult;
        f.onModal = [&](QDialog &dialog) {
            if (dialog.objectName() == QLatin1String("Yippee"))
                toldBeforeResult = f.prompts.texts();
        };
        typeKeys(f.window.get(), "OK");
        QCOMPARE(f.modals.last(), QStringLiteral("Yippee"));
        QCOMPARE(toldBeforeResult.size(), 1);
        QVERIFY2(toldBeforeResult.first().startsWith(QStringLiteral("The game could not write HighScor.Dat.")),
                 qPrintable(toldBeforeResult.first()));
        QCOMPARE(f.prompts.texts().size(), 1);
        // The win counts in the running game though it could not be stored.
        QCOMPARE(f.state.playerOneWins, std::optional<int>(1));
    }

    void namesAreAskedForWhileScoresAreKept()
    {
        GameFixture f;
        makeCatalog(QStringLiteral("FIRST.CAT"), QStringLiteral("First"), {{QStringLiteral("Ok")}});
        f.start();
        f.settings.keepScore = true;
        int asked = 0;
        f.onModal = [&](QDialog &dialog) {
            // The counter goes up only for the Players dialog. The first is closed by Command2
            // without a name, so the game asks again; the second gets Ann and Command1.
            if (dialog.objectName() == QLatin1String("Players") && ++asked == 2) {
                dialog.findChild<QComboBox *>(QStringLiteral("Combo1"))->setEditText(QStringLiteral("Ann"));
                click(dialog, "Command1");
            } else if (dialog.objectName() == QLatin1String("Players")) {
                click(dialog, "Command2");
            }
            pickFromStyler(dialog);
        };
        f.window->nextPhrase();
        QCOMPARE(f.modals, (QStringList{QStringLiteral("Players"), QStringLiteral("Players"), QStringLiteral("Styler")}));
        QCOMPARE(f.find<QLabel>(QStringLiteral("PlayerCap"))->text(), QStringLiteral("Ann"));
    }

    void twoPlayerTurnsPass()
    {
        GameFixture f;
        f.start();
        f.window->show();
        f.settings.twoPlayers = true;
        f.state.playerOneName = QStringLiteral("Ann");
        f.state.playerTwoName = QStringLiteral("Bob");
        // The handler reads this by reference when an entry opens, so a new word must be set
        // before the key that ends the round.
        QString typed = QStringLiteral("cat");
        QStringList capWhileOpen;
        f.onModal = [&](QDialog &dialog) {
            const QString name = dialog.objectName();
            if (name == QLatin1String("NewWord")) {
                auto *text2 = dialog.findChild<QLineEdit *>(QStringLiteral("Text2"));
                // An entry after the first must open with an empty field, not with the last
                // player's word.
                QVERIFY(text2->text().isEmpty() || f.modals.size() == 1);
                text2->setText(typed);
                click(dialog, "Command1");
                return;
            }
            capWhileOpen << f.find<QLabel>(QStringLiteral("PlayerCap"))->text();
            click(dialog, "Command1");
        };
        f.window->nextPhrase();
        QCOMPARE(f.find<Panel3D>(QStringLiteral("Panel3D1"))->caption(), QStringLiteral(" N/A in two player mode   "));
        QCOMPARE(f.find<QLabel>(QStringLiteral("PlayerCap"))->text(), QStringLiteral("Ann"));

        // Ann wins: the turn passes before Yippee opens.
        typed = QStringLiteral("dog");
        // The t ends the round, and within that one key Yippee opens, is answered and leads to the
        // entry of dog.
        typeKeys(f.window.get(), "cat");
        QCOMPARE(capWhileOpen, QStringList{QStringLiteral("Bob")});
        QCOMPARE(f.state.playerOneWins, std::optional<int>(1));
        QCOMPARE(f.state.currentPlayer, 1);
        QCOMPARE(f.modals, (QStringList{QStringLiteral("NewWord"), QStringLiteral("Yippee"), QStringLiteral("NewWord")}));

        // Bob loses by misses: the turn passes after Sorry closes.
        typeKeys(f.window.get(), "zqxjkv");
        QCOMPARE(capWhileOpen.last(), QStringLiteral("Bob"));
        QCOMPARE(f.find<QLabel>(QStringLiteral("PlayerCap"))->text(), QStringLiteral("Ann"));
        // None of the six letters typed is in dog, so the loss takes currentPlayer from 1 back to
        // 0.
        QCOMPARE(f.state.currentPlayer, 0);
        // A player without a win has no count at all, rather than 0.
        QVERIFY(!f.state.playerTwoWins.has_value());

        // Ann loses on time: she keeps the turn.
        f.settings.timer.seconds = 1;
        // The turn is now one second, so a single tick after the first letter loses the round.
        f.window->findChild<QAction *>(QStringLiteral("ZMTimerOn"))->trigger();
        QTest::keyClick(f.window.get(), 'd');
        f.window->turnTick();
        // Sorry stands before the last entry, since its Command1 has already led to the next word
        // entry.
        QCOMPARE(f.modals.last(), QStringLiteral("NewWord"));
        QCOMPARE(f.modals.at(f.modals.size() - 2), QStringLiteral("Sorry"));
        QCOMPARE(f.state.currentPlayer, 0);
        QCOMPARE(f.find<QLabel>(QStringLiteral("PlayerCap"))->text(), QStringLiteral("Ann"));
    }
};

QTEST_MAIN(RoundFlowTest)
#include "window_round_test.moc"
