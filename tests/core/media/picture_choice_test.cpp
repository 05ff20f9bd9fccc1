// Choose Pictures' choice without a window.

#include "core/media/picture_choice.h"

#include "quibbets_test.h"

#include <QTest>

// Checks PictureChoice, which works out which of six quibbets a new picture applies to, whether a
// strip is chosen, which file is shown and which name is handed back. The miss count given to the
// constructor decides the quibbets; fileLoaded, defaultChosen and select then change the choice,
// and the tests read the state after such calls.
class PictureChoiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void standingQuibbetsChange_data();
    void standingQuibbetsChange();
    void stripFollowsWhatWasPutIn();
    void pictureFileIsTheSelectedName_data();
    void pictureFileIsTheSelectedName();
};

void PictureChoiceTest::standingQuibbetsChange_data()
{
    QTest::addColumn<int>("missCount");
    QTest::addColumn<std::vector<int>>("changed");
    QTest::newRow("none popped") << 0 << std::vector<int>{0, 1, 2, 3, 4, 5};
    // Popped quibbets are the lowest numbers, so a count of 3 leaves 3, 4 and 5.
    QTest::newRow("three popped") << 3 << std::vector<int>{3, 4, 5};
    QTest::newRow("all popped") << 6 << std::vector<int>{};
    // Counts outside 0 to 6 act as the nearest end: 9 leaves none, -1 leaves all six.
    QTest::newRow("count past the quibbets") << 9 << std::vector<int>{};
    QTest::newRow("negative count") << -1 << std::vector<int>{0, 1, 2, 3, 4, 5};
}

void PictureChoiceTest::standingQuibbetsChange()
{
    QFETCH(int, missCount);
    QFETCH(std::vector<int>, changed);
    QCOMPARE(PictureChoice(missCount).quibbetsToChange(), changed);
}

void PictureChoiceTest::stripFollowsWhatWasPutIn()
{
    PictureChoice choice(0);
    QVERIFY(!choice.stripChosen());
    QVERIFY(choice.shownFile().isEmpty());
    choice.fileLoaded(QStringLiteral("strip.pcx"));
    QVERIFY(choice.stripChosen());
    QCOMPARE(choice.shownFile(), QStringLiteral("strip.pcx"));
    choice.defaultChosen();
    // Going back to the default clears the shown file but still counts as a strip chosen, unlike
    // the untouched state at the start.
    QVERIFY(choice.stripChosen());
    QVERIFY(choice.shownFile().isEmpty());
}

void PictureChoiceTest::pictureFileIsTheSelectedName_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("pictureFile");
    QTest::newRow("none") << "" << "";
    QTest::newRow("bare name") << "STRIP.BMP" << "STRIP.BMP";
    QTest::newRow("folder left out") << "/games/pics/strip.pcx" << "strip.pcx";
}

void PictureChoiceTest::pictureFileIsTheSelectedName()
{
    QFETCH(QString, selected);
    QFETCH(QString, pictureFile);
    QCOMPARE(PictureChoice::pictureFile(selected), pictureFile);
    // What the dialog hands back on OK.
    PictureChoice choice(0);
    // Loading another file first shows that the name handed back follows the selection, not the
    // last file loaded.
    choice.fileLoaded(QStringLiteral("other.pcx"));
    choice.select(selected);
    QCOMPARE(choice.pictureFile(), pictureFile);
}

QUIBBETS_TEST_GUILESS_MAIN(PictureChoiceTest)
#include "picture_choice_test.moc"
