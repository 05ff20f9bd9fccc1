/*
 * Plays a whole round through the real window, by key or by mouse, and inspects the letter buttons
 * from inside the result dialog's callback. A data row gives the letters to play and the dialog
 * they should lead to. The callback gathers the played letters whose button still looks live, and
 * the test passes only if that dialog was seen and the list stayed empty.
 */
#include "game_fixture.h"

#include "catalog_maker.h"
#include "ui/catalog/styler_dialog_names.h"
#include "ui/window/board_view_names.h"
#include "ui/round/sorry_dialog_names.h"
#include "ui/round/yippee_dialog_names.h"
#include "ui/widgets/panel3d.h"

#include "quibbets_test.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace {

Panel3D *letterButton(const GameFixture &f, QChar letter)
{
    // Button names count from 1, so 'A' gives the prefix plus 1 and 'G' the prefix plus 7. Only
    // capital letters map correctly.
    return f.find<Panel3D>(QString::fromLatin1(BoardViewNames::LetterPrefix) + QString::number(letter.unicode() - u'A' + 1));
}

} // namespace

// When the result dialog comes up, the letter that ended the round looks
// used, as every letter tried before it does.
class WinningLetterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lastLetterLooksUsedBeforeTheResult_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<QString>("letters");  // the last one ends the round
        QTest::addColumn<QString>("result");
        QTest::newRow("won by key") << false << "GO" << YippeeDialogNames::Dialog;
        QTest::newRow("won by click") << true << "OG" << YippeeDialogNames::Dialog;
        // The phrase is "Go go", so none of these six letters is in it.
        QTest::newRow("lost by key") << false << "ABCDEF" << SorryDialogNames::Dialog;
        QTest::newRow("lost by click") << true << "ZYXWVU" << SorryDialogNames::Dialog;
    }

    void lastLetterLooksUsedBeforeTheResult()
    {
        QFETCH(bool, byClick);
        QFETCH(QString, letters);
        QFETCH(QString, result);
        GameFixture f;
        makeCatalog(f.cwd.filePath(QStringLiteral("FIRST.CAT")), QStringLiteral("First"), {{QStringLiteral("Go go")}});
        f.start();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QStringList liveWhileShown;
        bool sawResult = false;
        // Captures the locals by reference and must be in place before nextPhrase() runs.
        f.onModal = [&](QDialog &dialog) {
            if (dialog.objectName() == QLatin1String(StylerNames::Dialog)) {
                dialog.findChild<QPushButton *>(StylerNames::OkButton)->click();
                return;
            }
            if (dialog.objectName() != result)
                return;
            sawResult = true;
            // Collected rather than asserted here, because a failing QVERIFY would return from the
            // lambda only.
            for (QChar letter : letters) {
                if (letterButton(f, letter)->isLiveLook())
                    liveWhileShown << QString(letter);
            }
        };
        f.window->nextPhrase();
        for (QChar letter : letters) {
            Panel3D *button = letterButton(f, letter);
            // Shows that the later used look comes from this press.
            QVERIFY(button->isLiveLook());
            if (byClick)
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            else
                QTest::keyClick(f.window.get(), letter.toLatin1());
        }
        // Without this, a dialog that never opened would leave the list empty and pass.
        QVERIFY(sawResult);
        QCOMPARE(liveWhileShown, QStringList{});
    }
};

QUIBBETS_TEST_MAIN(WinningLetterTest)
#include "winning_letter_test.moc"
