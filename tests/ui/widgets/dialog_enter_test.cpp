/*
 * Runs one check over a table of dialogs and buttons: a row opens its dialog through the main
 * window and sends Return to one button from inside the fixture's modal hook. The hook has to be
 * set before the action is triggered, because the dialog comes and goes while the trigger runs.
 * What the hook counted is judged only after the trigger has returned. Two of the commands are
 * markers, not action names, for dialogs that take a further step to reach.
 */
#include "game_fixture.h"

#include "ui/window/main_window_names.h"
#include "ui/catalog/new_catalog_dialog_names.h"
#include "ui/catalog/new_word_dialog_names.h"
#include "ui/catalog/phrase_editor_dialog_names.h"
#include "catalog_maker.h"
#include "ui/media/picture_setup_dialog_names.h"
#include "ui/media/sound_setup_dialog_names.h"
#include "ui/players/players_dialog_names.h"

#include "quibbets_test.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTest>

// Enter on a button that has the focus presses it, in every dialog (Enter in
// a text box keeps each dialog's own rule: see the dialogs' own tests).
class DialogEnterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("command");  // the menu entry that opens the dialog, or a way to it
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("button");
        const QString players = QLatin1String(MainWindowNames::PlayersEntry);
        // A marker, not an object name: the test compares it word for word, and with a different
        // spelling there it would fall through to the search for an action of that name.
        const QString nextPhrase = QStringLiteral("two players, next phrase");
        const QString sounds = QLatin1String(MainWindowNames::ChangeSoundsEntry);
        const QString pictures = QLatin1String(MainWindowNames::ChangePicturesEntry);
        const QString lists = QLatin1String(MainWindowNames::WordListsEntry);
        // A marker too: the new-file dialog is reached by way of the phrase lists dialog, whose
        // Catalogs button the hook clicks.
        const QString setup = QStringLiteral("word lists, Catalogs");
        QTest::newRow("Players, OK") << players << PlayersDialogNames::Dialog << PlayersDialogNames::Ok;
        QTest::newRow("Players, Cancel") << players << PlayersDialogNames::Dialog << PlayersDialogNames::Cancel;
        QTest::newRow("two-player entry, OK") << nextPhrase << NewWordNames::Dialog << NewWordNames::OkButton;
        QTest::newRow("two-player entry, Cancel") << nextPhrase << NewWordNames::Dialog << NewWordNames::CancelButton;
        QTest::newRow("Sound Setup, OK") << sounds << SoundSetupNames::Dialog << SoundSetupNames::OkButton;
        QTest::newRow("Sound Setup, Cancel") << sounds << SoundSetupNames::Dialog << SoundSetupNames::CancelButton;
        QTest::newRow("Sound Setup, Test") << sounds << SoundSetupNames::Dialog << SoundSetupNames::TestButton;
        QTest::newRow("Choose Pictures, OK") << pictures << PictureSetupNames::Dialog << PictureSetupNames::OkButton;
        QTest::newRow("Choose Pictures, Cancel") << pictures << PictureSetupNames::Dialog
                                                 << PictureSetupNames::CancelButton;
        QTest::newRow("Choose Pictures, Default") << pictures << PictureSetupNames::Dialog
                                                  << PictureSetupNames::DefaultButton;
        QTest::newRow("phrase lists, Exit") << lists << PhraseEditorNames::Dialog << PhraseEditorNames::ExitButton;
        QTest::newRow("phrase lists, Catalogs") << lists << PhraseEditorNames::Dialog
                                                << PhraseEditorNames::CatalogsButton;
        QTest::newRow("Set up new file, Cancel") << setup << NewCatalogNames::Dialog << NewCatalogNames::CancelButton;
        QTest::newRow("Set up new file, OK") << setup << NewCatalogNames::Dialog << NewCatalogNames::OkButton;
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        GameFixture f;
        // The catalog file is in the game's folder before start(), so the game finds it from the
        // beginning.
        makeCatalog(f.cwd.filePath(QStringLiteral("FIRST.CAT")), QStringLiteral("First"), {{QStringLiteral("Go")}});
        f.start();
        // -1 says the dialog has not been seen, 0 that its button was found, and above that the
        // value counts the clicks. The three kinds of failure can so be told apart at the end.
        int pressed = -1;
        bool catalogsOpened = false;
        // The hook holds references to the locals of this method, so it must not be called after
        // the method ends. A QVERIFY or QCOMPARE that fails in here leaves only the hook, not the
        // test method.
        f.onModal = [&](QDialog &shown) {
            // The test on pressed lets the key be sent once, even if a dialog of the same name is
            // shown again.
            if (shown.objectName() == dialog && pressed < 0) {
                auto *target = shown.findChild<QPushButton *>(button);
                QVERIFY(target);
                pressed = 0;
                // With the dialog as context object the connection ends when the dialog is
                // destroyed.
                connect(target, &QPushButton::clicked, &shown, [&pressed] { ++pressed; });
                // Keyboard focus belongs to the active window: until the dialog is active,
                // focusWidget() would not give the button, however often setFocus() is called.
                shown.show();
                shown.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&shown));
                target->setFocus(Qt::TabFocusReason);
                QCOMPARE(QApplication::focusWidget(), target);
                QTest::keyClick(target, Qt::Key_Return);
                shown.hide();
            } else if (shown.objectName() == QLatin1String(PhraseEditorNames::Dialog) && !catalogsOpened
                       && dialog == QLatin1String(NewCatalogNames::Dialog)) {
                // Set before the click, because the click can open the next dialog and so bring
                // control back into this hook before click() returns.
                catalogsOpened = true;
                shown.findChild<QPushButton *>(PhraseEditorNames::CatalogsButton)->click();
            }
        };
        if (command == QLatin1String("two players, next phrase")) {
            f.find<QAction>(MainWindowNames::TwoPlayersEntry)->trigger();
            f.window->nextPhrase();
        } else if (command == QLatin1String("word lists, Catalogs")) {
            f.find<QAction>(MainWindowNames::WordListsEntry)->trigger();
        } else {
            f.find<QAction>(command)->trigger();
        }
        // Exactly one click: -1 means the dialog never came, 0 that Return did nothing, 2 that one
        // key press clicked twice.
        QCOMPARE(pressed, 1);
    }

};

QUIBBETS_TEST_MAIN(DialogEnterTest)
#include "dialog_enter_test.moc"
