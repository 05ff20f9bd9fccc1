#include "ui/window/status_line.h"
#include "ui/window/main_window_names.h"
#include "named_controls.h"

#include "core/catalog/catalog_file.h"
#include "core/files/game_folder.h"
#include "ui/widgets/panel3d.h"

#include "quibbets_test.h"

#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QWidget>

namespace {

// How the game hands a stored text to the status line: 25 characters, padded.
QString stored(const QString &text)
{
    return text.leftJustified(CatalogFile::TextLength, QLatin1Char(' '), true);
}

struct Shown
{
    QWidget client;
    StatusLine *line = nullptr;

    Shown()
    {
        client.setObjectName(QStringLiteral("ClientArea"));  // as the main window's
        client.setFixedSize(631, 428);
        line = new StatusLine(&client);
    }
    const Panel3D *catalog() const { return line->findChild<Panel3D *>(MainWindowNames::CatalogPanel); }
    const Panel3D *category() const { return line->findChild<Panel3D *>(MainWindowNames::CategoryPanel); }
    const QLabel *player() const { return line->findChild<QLabel *>(MainWindowNames::PlayerCaption); }
};

} // namespace

class StatusLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The names the game's controls are found by, spelled out, each in the
    // frame that holds it: a renamed or misplaced control fails here even
    // where every other test follows the header.
    void controlsHaveTheirNames_data()
    {
        addNamedControlColumns();
        QTest::addColumn<QString>("within");
        QTest::newRow("status line") << "Frame6" << &QFrame::staticMetaObject << "" << "ClientArea";
        QTest::newRow("catalog box") << "Frame3" << &QFrame::staticMetaObject << "" << "Frame6";
        QTest::newRow("catalog") << "Panel3D1" << &Panel3D::staticMetaObject << " Zoo Catalog" << "Frame3";
        QTest::newRow("player box") << "Frame7" << &QFrame::staticMetaObject << "" << "Frame6";
        QTest::newRow("player") << "PlayerCap" << &QLabel::staticMetaObject << "Ann" << "Frame7";
        QTest::newRow("category box") << "Frame4" << &QFrame::staticMetaObject << "" << "Frame6";
        QTest::newRow("category") << "Panel3D5" << &Panel3D::staticMetaObject << " Mammals" << "Frame4";
    }

    void controlsHaveTheirNames()
    {
        QFETCH(QString, name);
        QFETCH(ControlKind, kind);
        QFETCH(QString, caption);
        QFETCH(QString, within);
        Shown shown;
        shown.line->setCatalog(QStringLiteral("Zoo Catalog"));
        shown.line->setPlayer(QStringLiteral("Ann"));
        shown.line->setCategory(QStringLiteral("Mammals"));
        verifyNamedControl(shown.client, name, kind, caption);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(namedControls(shown.client, name).first()->parentWidget()->objectName(), within);
    }

    // Every title and category of the game's own catalogs shows whole, beside
    // a player's name, as does the two-player game's catalog caption.
    void sampleCatalogsShowWhole_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("player");
        const GameFolder samples{QStringLiteral(QUIBBETS_SAMPLE_CATALOGS)};
        const std::vector<CatalogFile::Listing> catalogs = CatalogFile::listCatalogs(samples);
        QVERIFY(catalogs.size() >= 3);
        for (const CatalogFile::Listing &listing : catalogs) {
            CatalogFile::Header header;
            QVERIFY(CatalogFile::readHeader(samples, listing.fileName, header).ok());
            for (const QString &name : header.names) {
                for (const QString &player : {QString(), QStringLiteral("Alexandra")}) {
                    QTest::addRow("%s %s %s", qPrintable(listing.fileName), qPrintable(name.trimmed()),
                                  qPrintable(player))
                        << stored(header.title) << stored(name) << player;
                }
                QTest::addRow("two players, %s", qPrintable(name.trimmed()))
                    << stored(QStringLiteral("N/A in two player mode")) << stored(name) << QStringLiteral("Alexandra");
            }
        }
    }

    void sampleCatalogsShowWhole()
    {
        QFETCH(QString, title);
        QFETCH(QString, category);
        QFETCH(QString, player);
        Shown shown;
        shown.line->setPlayer(player);
        shown.line->setCatalog(title);
        shown.line->setCategory(category);
        QVERIFY2(!shown.catalog()->isCaptionElided(), qPrintable(title));
        QVERIFY2(!shown.category()->isCaptionElided(), qPrintable(category));
        QCOMPARE(shown.player()->text(), player);
        QVERIFY(shown.player()->toolTip().isEmpty());
    }

    // When the values cannot all fit, the short ones keep what they need and
    // only the long ones are cut, each whole in its tooltip.
    void tooLongCutsOnlyTheLongValues()
    {
        Shown shown;
        const QString wide(CatalogFile::TextLength, QLatin1Char('W'));
        shown.line->setCatalog(wide);
        shown.line->setPlayer(wide);
        shown.line->setCategory(stored(QStringLiteral("Fruit")));
        QVERIFY(!shown.category()->isCaptionElided());
        QVERIFY(shown.catalog()->isCaptionElided());
        QCOMPARE(shown.catalog()->toolTip(), wide);
        QVERIFY(shown.player()->text() != wide);
        QCOMPARE(shown.player()->toolTip(), wide);
        // The two long ones share the room alike.
        const int catalogBox = shown.catalog()->parentWidget()->width();
        const int playerBox = shown.player()->parentWidget()->width();
        QVERIFY2(qAbs(catalogBox - playerBox) <= 16, qPrintable(QStringLiteral("%1 %2").arg(catalogBox).arg(playerBox)));
        // And the boxes stay inside the line, in order.
        const QWidget *category = shown.category()->parentWidget();
        QVERIFY(shown.catalog()->parentWidget()->geometry().right() < shown.player()->parentWidget()->x());
        QVERIFY(shown.player()->parentWidget()->geometry().right() < category->x());
        QVERIFY(category->geometry().right() < shown.line->width());
    }

    // A short name leaves its room to the others: the box it gets is no
    // wider than the others'.
    void shortValuesGiveTheirRoomAway()
    {
        Shown shown;
        shown.line->setCatalog(stored(QStringLiteral("Sayings and Pastimes")));
        shown.line->setPlayer(QStringLiteral("Al"));
        shown.line->setCategory(stored(QStringLiteral("Musical Instruments")));
        const int playerBox = shown.player()->parentWidget()->width();
        QVERIFY(playerBox < shown.catalog()->parentWidget()->width());
        QVERIFY(playerBox < shown.category()->parentWidget()->width());
        QVERIFY(!shown.catalog()->isCaptionElided());
        QVERIFY(!shown.category()->isCaptionElided());
    }
};

QUIBBETS_TEST_MAIN(StatusLineTest)
#include "status_line_test.moc"
