/*
 * Builds the real dialogs once for each language and measures them on screen. Each test first
 * turns to the language of its row, skipping the row when that fails, and only then sets up the
 * game and the dialogs, so that their captions are made in that language. English is the control:
 * there the known wording must appear, elsewhere it must not, which finds an untranslated caption
 * without listing any translation. Where a wording may be the same in two languages, another
 * caption is asked instead.
 */
#include "catalog_maker.h"
#include "game_fixture.h"

#include "ui/catalog/new_catalog_dialog.h"
#include "ui/catalog/new_word_dialog.h"
#include "ui/catalog/phrase_editor_dialog.h"
#include "ui/catalog/phrase_editor_dialog_names.h"
#include "ui/catalog/styler_dialog.h"
#include "ui/import/import_summary_dialog.h"
#include "ui/import/import_target_dialog.h"
#include "ui/media/elided_path_label.h"
#include "ui/media/picture_setup_dialog.h"
#include "ui/media/sound_setup_dialog.h"
#include "ui/players/players_dialog.h"
#include "ui/players/scores_dialog.h"
#include "ui/services/message_box_prompts.h"
#include "ui/widgets/panel3d.h"
#include "core/command/game_language.h"

#include "accelerators.h"
#include "game_languages.h"
#include "quibbets_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// No button, option, frame title, label or panel of the dialog is cut. A
// folder's path is shortened in its middle on purpose.
void verifyShownWhole(QWidget &dialog)
{
    // Widths are settled only when the dialog is shown and its layout has run; before that the
    // comparisons below would mean nothing.
    dialog.show();
    QCoreApplication::processEvents();
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    // The minimum size hint of a frame makes room for its title, which is all that matters here.
    for (const QGroupBox *frame : dialog.findChildren<QGroupBox *>())
        QVERIFY2(frame->width() >= frame->minimumSizeHint().width(), qPrintable(frame->title()));
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        // A label without text has no caption that could be cut.
        if (label->text().isEmpty() || qobject_cast<const ElidedPathLabel *>(label))
            continue;
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
    for (const Panel3D *panel : dialog.findChildren<Panel3D *>())
        QVERIFY2(panel->width() >= panel->widthForCaption(), qPrintable(panel->caption()));
    dialog.hide();
}

// For dialogs whose title differs from the English one in every other language. A failed check
// only leaves the helper it stands in, so the steps after it still run and may report more.
void verifyDialog(QWidget &dialog, const QString &code, const QString &englishTitle)
{
    verifyUniqueAccelerators(dialog);
    verifyShownWhole(dialog);
    if (code == GameLanguage::English)
        QCOMPARE(dialog.windowTitle(), englishTitle);
    else
        QVERIFY2(dialog.windowTitle() != englishTitle, qPrintable(englishTitle));
}

} // namespace

// Every dialog of the catalogs, the players, the sounds and pictures and the
// import in each language the game speaks: each caption shows whole, the
// accelerators stay unique within the dialog, and the words are the
// language's own.
class DialogLanguagesTest : public QObject
{
    Q_OBJECT

private:
    // A game over a folder with one catalog whose title and first category
    // name are as long as a catalog keeps them; category 1 holds one phrase,
    // category 2 two.
    static std::unique_ptr<GameFixture> game()
    {
        // The catalog is written before start(), so that it is there when the game first looks.
        // Its title and first category name have 25 characters each; the phrases are spread
        // unevenly so that the editor can show a count of one and a count of two.
        auto f = std::make_unique<GameFixture>();
        makeCatalog(f->cwd.filePath(QStringLiteral("LONG.CAT")), QStringLiteral("Twenty-five characters ok"),
                    {QStringLiteral("Greetings and good wishes"), QStringLiteral("Two"), QStringLiteral("Three"),
                     QStringLiteral("Four"), QStringLiteral("Five"), QStringLiteral("Six")},
                    {{1, QStringLiteral("Alone")}, {2, QStringLiteral("First")}, {2, QStringLiteral("Second")}});
        f->start();
        f->window->show();
        return f;
    }

private Q_SLOTS:
    // The one source of the language rows. Qt Test finds a test's data by its name with _data
    // added, so each test below has a function of its own that leads here.
    void languages_data() { addLanguageRows(); }

    void catalogDialogsShowEveryCaptionWhole_data() { languages_data(); }
    void catalogDialogsShowEveryCaptionWhole()
    {
        QFETCH(QString, code);
        // Declared before the game and the dialogs, so it is destroyed after them and stays in
        // force while they live.
        GameLanguage language;
        if (!speak(language, code))
            QSKIP("built without translations");
        const std::unique_ptr<GameFixture> f = game();

        // The dialogs stand on the stack after `f` and so go before the window they are handed,
        // which must outlive them.
        StylerDialog styler(f->game, f->prompts, f->window.get());
        verifyDialog(styler, code, QStringLiteral("Select Style"));

        // No title of its own: a screen reader names it.
        NewWordDialog entry(f->game, f->prompts, f->window.get(), f->window.get());
        verifyUniqueAccelerators(entry);
        verifyShownWhole(entry);
        const QString entryName = QStringLiteral("Type a phrase for the other player");
        // Two yes-or-no answers that have to agree: in English the name equals the text, in any
        // other language it must differ.
        QCOMPARE(entry.accessibleName() == entryName, code == GameLanguage::English);

        NewCatalogDialog newCatalog(f->game, f->prompts, f->window.get());
        verifyDialog(newCatalog, code, QStringLiteral("Set up new file"));

        PhraseEditorDialog editor(f->game, f->fakes.services, f->window.get());
        verifyDialog(editor, code, QStringLiteral("Add / Edit"));
    }

    // The phrase count says one phrase in the singular, where the language
    // has one; English keeps its "1 phrases".
    void editorCountsInTheLanguage_data() { languages_data(); }
    void editorCountsInTheLanguage()
    {
        QFETCH(QString, code);
        GameLanguage language;
        if (!speak(language, code))
            QSKIP("built without translations");
        const std::unique_ptr<GameFixture> f = game();
        PhraseEditorDialog editor(f->game, f->fakes.services, f->window.get());
        // Found by object name, as the captions change with the language.
        auto *frame = editor.findChild<QGroupBox *>(QLatin1String(PhraseEditorNames::PhraseFrame));
        auto *categories = editor.findChild<QListView *>(QLatin1String(PhraseEditorNames::CategoryList));
        QVERIFY(frame && categories);
        // It opens on the first category.
        const QString one = frame->title();
        // Row 1 is the second category, the one with two phrases. The title is read straight
        // afterwards with no events processed between, so it has to follow the selection at once.
        categories->setCurrentIndex(categories->model()->index(1, 0));
        const QString two = frame->title();
        // Makes sure that both counts are really shown as digits, which the replacement below
        // relies on.
        QVERIFY2(one.contains(u'1') && two.contains(u'2'), qPrintable(one + QStringLiteral(" / ") + two));
        if (code == GameLanguage::English) {
            QCOMPARE(one, QStringLiteral("List contains 1 phrases"));
            QCOMPARE(two, QStringLiteral("List contains 2 phrases"));
        } else {
            // Puts a 2 in the place of the 1 and expects a different sentence. "1 phrase" would
            // become "2 phrase", which is not "2 phrases"; a title with the plural in both places
            // would come out equal and fail.
            QVERIFY2(QString(one).replace(u'1', u'2') != two, qPrintable(one + QStringLiteral(" / ") + two));
        }
    }

    void playerAndMediaDialogsShowEveryCaptionWhole_data() { languages_data(); }
    void playerAndMediaDialogsShowEveryCaptionWhole()
    {
        QFETCH(QString, code);
        GameLanguage language;
        if (!speak(language, code))
            QSKIP("built without translations");
        const std::unique_ptr<GameFixture> f = game();

        PlayersDialog players(f->game, f->fakes.services, {}, f->window.get(), f->window.get());
        verifyDialog(players, code, QStringLiteral("Players"));

        // "Scores" is French too: the frame above the match says the language.
        ScoresDialog scores(f->game.scoreTable(), f->window.get());
        verifyUniqueAccelerators(scores);
        verifyShownWhole(scores);
        // value(0) gives null for an empty list, so a dialog without frames fails at the next line
        // instead of crashing.
        const QGroupBox *round = scores.findChildren<QGroupBox *>().value(0);
        QVERIFY(round);
        // Must be true for English and false for the rest, as with the name of the phrase entry
        // above.
        QCOMPARE(round->title() == QLatin1String("This round:"), code == GameLanguage::English);

        SoundSetupDialog sounds(f->game, f->folder.path(), f->fakes.services, f->window.get());
        verifyDialog(sounds, code, QStringLiteral("Sound Setup"));

        PictureSetupDialog pictures(QuibbetPictures{}, 0, f->folder, f->fakes.services, f->window.get());
        verifyDialog(pictures, code, QStringLiteral("Choose Pictures"));
    }

    void importDialogsShowEveryCaptionWhole_data() { languages_data(); }
    void importDialogsShowEveryCaptionWhole()
    {
        QFETCH(QString, code);
        GameLanguage language;
        if (!speak(language, code))
            QSKIP("built without translations");
        const std::unique_ptr<GameFixture> f = game();

        ImportTargetDialog target(f->folder, QStringLiteral("words.txt"), QStringLiteral("Words"), true, f->prompts,
                                  f->window.get());
        verifyDialog(target, code, QStringLiteral("Import Word List"));

        // Filled in by hand, without an import: a new catalog, three words taken, two skipped and
        // one line with its reason, so that the summary has both counts and details to lay out.
        WordListImport::Report report;
        report.created = true;
        report.catalog = QStringLiteral("WORDS.CAT");
        report.title = QStringLiteral("Words");
        report.imported = 3;
        report.skipped = 2;
        report.details.append({4, QStringLiteral("A line far too long"), QStringLiteral("too long")});
        ImportSummaryDialog summary(report, f->window.get());
        verifyDialog(summary, code, QStringLiteral("Import Word List"));
    }

    // The question's buttons and the box's own title in the language, the
    // buttons' accelerators apart.
    void messageBoxesSpeakTheLanguage_data() { languages_data(); }
    void messageBoxesSpeakTheLanguage()
    {
        QFETCH(QString, code);
        GameLanguage language;
        if (!speak(language, code))
            QSKIP("built without translations");
        MessageBoxPrompts prompts;
        QStringList buttons;
        QString title;
        // Set before the question is asked, because askYesNo() does not return while the box is
        // open. The timer fires in the box's own event loop, when the box is the active modal
        // window.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // With no box found the list of buttons stays empty, and the count after the question
            // fails.
            if (!box)
                return;
            // Only noted down here and compared after the box has closed: a failed QCOMPARE in
            // this function would leave it before done() and the box would stay open. The
            // accelerator check is a function of its own, so its failure still comes back here.
            title = box->windowTitle();
            for (QAbstractButton *button : box->buttons())
                buttons.append(button->text());
            verifyUniqueAccelerators(*box);
            // Closes the box so that askYesNo() returns; the answer itself is not looked at.
            box->done(0);
        });
        prompts.askYesNo(nullptr, QStringLiteral("x"), QString(), Prompts::Icon::None);
        QCOMPARE(buttons.size(), 2);
        if (code == GameLanguage::English) {
            QCOMPARE(title, ApplicationTitle);
            QVERIFY(buttons.contains(QStringLiteral("&Yes")) && buttons.contains(QStringLiteral("&No")));
        } else {
            // The game's name stays in front in every language, while the rest of the title has to
            // change.
            QVERIFY2(title.startsWith(QStringLiteral("Quibbets ")) && title != ApplicationTitle, qPrintable(title));
            // Only Yes is looked for, since No is spelled the same in several languages.
            QVERIFY2(!buttons.contains(QStringLiteral("&Yes")), qPrintable(buttons.join(u' ')));
        }
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the code that moc makes for it is included
// after it.
QUIBBETS_TEST_MAIN(DialogLanguagesTest)
#include "dialog_languages_test.moc"
