/*
 * Checks when GameStyle asks the style it wraps for an icon. A CountingStyle over Fusion is handed
 * to GameStyle, and its counter is read before and after an icon is drawn. The two toolbar
 * overflow arrows must cost no request until they are drawn, while another icon is requested at
 * once. A second, plain Fusion style supplies the expected pixels, so that making them does not
 * disturb the counter.
 */
#include "ui/window/game_style.h"

#include "quibbets_test.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <QTest>

namespace {

// The desktop's style, counting the icons asked of it.
class CountingStyle : public QProxyStyle
{
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const override
    {
        ++asked;
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }

    // Mutable because standardIcon() is const and still has to count.
    mutable int asked = 0;
};

QImage drawn(const QIcon &icon)
{
    // A fixed size and a pixel ratio of 1.0 make two icons comparable pixel by pixel, whatever the
    // screen's scale.
    return icon.pixmap(QSize(16, 16), 1.0).toImage();
}

} // namespace

class TestGameStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void overflowArrowsAreReadWhenFirstDrawn_data();
    void overflowArrowsAreReadWhenFirstDrawn();
    void otherIconsComeStraightFromTheDesktopStyle();
};

void TestGameStyle::overflowArrowsAreReadWhenFirstDrawn_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("menu bar and horizontal toolbar") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("vertical toolbar") << int(QStyle::SP_ToolBarVerticalExtensionButton);
}

void TestGameStyle::overflowArrowsAreReadWhenFirstDrawn()
{
    QFETCH(int, which);
    const auto pixmap = static_cast<QStyle::StandardPixmap>(which);
    auto *desktop = new CountingStyle;
    GameStyle style(desktop);

    const QIcon arrow = style.standardIcon(pixmap);
    // Nothing was asked of the desktop style, yet the icon must not be null: a caller that tests
    // isNull() has to see an arrow there.
    QCOMPARE(desktop->asked, 0);
    QVERIFY(!arrow.isNull());

    // Drawn, it is the desktop style's own arrow, fetched once.
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage expected = drawn(plain->standardIcon(pixmap));
    QVERIFY(!expected.isNull());
    QCOMPARE(drawn(arrow), expected);
    QCOMPARE(drawn(QIcon(arrow)), expected);
    // The arrow and a copy of it have both been drawn by now, so a count of 1 shows that the copy
    // did not cause a second request.
    QCOMPARE(desktop->asked, 1);
}

void TestGameStyle::otherIconsComeStraightFromTheDesktopStyle()
{
    auto *desktop = new CountingStyle;
    GameStyle style(desktop);
    const QIcon warning = style.standardIcon(QStyle::SP_MessageBoxWarning);
    // Counted before anything is drawn, so the request came from standardIcon() itself.
    QCOMPARE(desktop->asked, 1);
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(drawn(warning), drawn(plain->standardIcon(QStyle::SP_MessageBoxWarning)));
}

QUIBBETS_TEST_MAIN(TestGameStyle)
#include "game_style_test.moc"
