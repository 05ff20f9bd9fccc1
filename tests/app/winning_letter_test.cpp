/*
 * Plays short rounds to their end, by key or by mouse, and looks at the letter buttons while the
 * result dialog is up. The handler set on the fixture does the looking, since it is called with
 * the dialog itself; the test body plays the letters and judges afterwards what the handler
 * gathered.
 */
#include "game_fixture.h"

#include "catalog_maker.h"
#include "platform/panel3d.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace {

// Buttons are numbered from 1, so 'A' gives LetBut1 and 'Z' gives LetBut26; the letter has to be a
// capital.
Panel3D *letterButton(const GameFixture &f, QChar letter)
{
    return f.find<Panel3D>(QStringLiteral("LetBut%1").arg(letter.unicode() - u'A' + 1));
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
        // "Go go" needs just G and O, so two letters win; neither losing row has a letter that
        // occurs in it.
        QTest::newRow("won by key") << false << "GO" << "Yippee";
        QTest::newRow("won by click") << true << "OG" << "Yippee";
        QTest::newRow("lost by key") << false << "ABCDEF" << "Sorry";
        QTest::newRow("lost by click") << true << "ZYXWVU" << "Sorry";
    }

    void lastLetterLooksUsedBeforeTheResult()
    {
        QFETCH(bool, byClick);
        QFETCH(QString, letters);
        QFETCH(QString, result);
        GameFixture f;
        makeCatalog(QStringLiteral("FIRST.CAT"), QStringLiteral("First"), {{QStringLiteral("Go go")}});
        f.start();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QStringList liveWhileShown;
        bool sawResult = false;
        // Live letters are gathered instead of asserted here, because a failing QVERIFY would
        // return from the lambda and let the test run on.
        f.onModal = [&](QDialog &dialog) {
            if (dialog.objectName() == QLatin1String("Styler")) {
                dialog.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
                return;
            }
            if (dialog.objectName() != result)
                return;
            sawResult = true;
            for (QChar letter : letters) {
                if (letterButton(f, letter)->isLiveLook())
                    liveWhileShown << QString(letter);
            }
        };
        f.window->nextPhrase();
        for (QChar letter : letters) {
            Panel3D *button = letterButton(f, letter);
            QVERIFY(button->isLiveLook());
            if (byClick)
                QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            else
                QTest::keyClick(f.window.get(), letter.toLatin1());
        }
        // Without this, a result dialog that never came up would leave the list empty and the next
        // check would pass.
        QVERIFY(sawResult);
        QCOMPARE(liveWhileShown, QStringList{});
    }
};

QTEST_MAIN(WinningLetterTest)
#include "winning_letter_test.moc"
