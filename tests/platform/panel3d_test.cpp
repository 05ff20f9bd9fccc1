/*
 * Tests a panel from three sides: what it tells assistive tools, how it shortens a caption that
 * does not fit, and whether painting fills its whole rectangle. The accessibility tests query the
 * interface Qt hands to screen readers, so they cover the route a real client takes as well as the
 * panel's own getters. The same panel class serves as a button once setPressable is called and as
 * plain text otherwise. The painting test renders into a pixmap at several scales and counts the
 * pixels left untouched.
 */
#include "platform/panel3d.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QTransform>
#include <QSignalSpy>
#include <QTest>

// What assistive tools get from a panel, and its long captions.
class TestPanel3D : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void accessibleName_data();
    void accessibleName();
    void letterButton();
    void textPanel();
    void longCaption_data();
    void longCaption();
    void paintCoversItsRectangle_data();
    void paintCoversItsRectangle();
};

void TestPanel3D::accessibleName_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("whenEmpty");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    // With an empty format the name is just the caption, without its outer blanks.
    QTest::newRow("plain caption") << QString() << QString() << QStringLiteral(" Around the World ")
                                   << QStringLiteral("Around the World");
    QTest::newRow("letter") << QStringLiteral("Letter %1") << QString() << QStringLiteral("A")
                            << QStringLiteral("Letter A");
    QTest::newRow("found position") << QStringLiteral("Position 3: %1") << QStringLiteral("hidden")
                                    << QStringLiteral("A") << QStringLiteral("Position 3: A");
    // The caption is empty, so the second text takes its place in the format.
    QTest::newRow("hidden position") << QStringLiteral("Position 3: %1") << QStringLiteral("hidden") << QString()
                                     << QStringLiteral("Position 3: hidden");
    // 26 blanks trim down to nothing, and with no replacement text given, the name ends right
    // after the prefix and its space.
    QTest::newRow("status value, blank") << QStringLiteral("Catalog: %1") << QString() << QString(26, QLatin1Char(' '))
                                         << QStringLiteral("Catalog: ");
    QTest::newRow("status value") << QStringLiteral("Catalog: %1") << QString()
                                  << QStringLiteral(" Around the World         ")
                                  << QStringLiteral("Catalog: Around the World");
    // A percent sign that arrives with the caption is plain text and must come through unchanged,
    // not be taken for a place marker.
    QTest::newRow("percent sign in the caption") << QStringLiteral("Position 1: %1") << QStringLiteral("hidden")
                                                 << QStringLiteral("%") << QStringLiteral("Position 1: %");
}

void TestPanel3D::accessibleName()
{
    QFETCH(QString, format);
    QFETCH(QString, whenEmpty);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    Panel3D panel;
    panel.setAccessibleNameFormat(format, whenEmpty);
    panel.setCaption(caption);
    QCOMPARE(panel.accessibleText(), name);
    // Qt keeps ownership of the interface it returns, so the tests never delete it.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&panel);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void TestPanel3D::letterButton()
{
    Panel3D button;
    button.setPressable(true);
    button.setAccessibleNameFormat(QStringLiteral("Letter %1"));
    button.setCaption(QStringLiteral("Q"));
    button.setLiveLook();
    // The spy counts clicks from the accessible action and from the keyboard together, so the
    // expected totals below are running ones.
    QSignalSpy clicked(&button, &Panel3D::clicked);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Letter Q"));
    QVERIFY(!iface->state().disabled);
    QCOMPARE(iface->text(QAccessible::Description), QString());
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // The key announced for the press action is the button's caption.
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{QStringLiteral("Q")});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);

    // The interface fetched earlier is asked again, so it has to follow the panel's present look
    // and not a state saved when it was created.
    button.setDeadLook();
    QVERIFY(iface->state().disabled);
    // how a letter was used is said in the name its board gives it
    QCOMPARE(iface->text(QAccessible::Description), QString());
    button.setLiveLook();
    QVERIFY(!iface->state().disabled);

    // the keyboard reaches it and clicks it; other keys pass on
    QVERIFY(iface->state().focusable);
    QTest::keyClick(&button, Qt::Key_Space);
    QTest::keyClick(&button, Qt::Key_Return);
    // The keypad's Enter carries a modifier of its own, so key handling that insisted on no
    // modifiers would miss it. One click from the action and three from the keys make four.
    QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicked.count(), 4);
    QTest::keyClick(&button, Qt::Key_X);
    // Space with Ctrl held is not a press, so the total stays at four.
    QTest::keyClick(&button, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(clicked.count(), 4);
}

void TestPanel3D::textPanel()
{
    Panel3D panel;
    panel.setCaption(QStringLiteral("7"));
    QSignalSpy clicked(&panel, &Panel3D::clicked);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&panel);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QVERIFY(!iface->state().focusable);
    // A text panel may have no action interface or one that offers no actions. Where there is one,
    // pressing through it must still do nothing.
    QVERIFY(!iface->actionInterface() || iface->actionInterface()->actionNames().isEmpty());
    if (iface->actionInterface())
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 0);
}

void TestPanel3D::longCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("elided");
    QTest::newRow("fits") << QStringLiteral(" Kitchen") << false;
    QTest::newRow("too long") << QStringLiteral(" Sayings and Pastimes and Some More Words") << true;
}

void TestPanel3D::longCaption()
{
    QFETCH(QString, caption);
    QFETCH(bool, elided);
    Panel3D panel;
    panel.setBevels(Panel3D::Inset, Panel3D::None);
    panel.setAccessibleNameFormat(QStringLiteral("Category: %1"));
    // The width is measured in the panel's own font, so the short caption fits and the long one
    // does not, whatever font the machine has.
    panel.resize(QFontMetrics(panel.font()).horizontalAdvance(QStringLiteral(" Kitchen Kitchen")), 20);
    panel.setElideLongCaption(true);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.setCaption(caption);
    // This follows setCaption directly, with no wait for a repaint, so the elision must be settled
    // as soon as the caption changes.
    QCOMPARE(panel.isCaptionElided(), elided);
    // The full text, without its outer blanks, is offered as tooltip and description only while
    // the caption is cut short.
    QCOMPARE(panel.toolTip(), elided ? caption.trimmed() : QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(&panel)->text(QAccessible::Description),
             elided ? caption.trimmed() : QString());
    // a screen reader hears the whole value either way
    QCOMPARE(QAccessible::queryAccessibleInterface(&panel)->text(QAccessible::Name),
             QStringLiteral("Category: ") + caption.trimmed());

    // widened until it fits, the tooltip goes
    panel.resize(QFontMetrics(panel.font()).horizontalAdvance(caption) + 20, 20);
    // Again read without waiting for a repaint: the resize itself has to bring the elision and the
    // tooltip up to date.
    QVERIFY(!panel.isCaptionElided());
    QCOMPARE(panel.toolTip(), QString());
}

void TestPanel3D::paintCoversItsRectangle_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QSize>("size");
    // Four scales, three offsets and two sizes give 24 rows. The odd sizes and offsets make the
    // panel's edges fall inside device pixels at the fractional scales.
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        for (const QPoint &offset : {QPoint(0, 0), QPoint(1, 1), QPoint(3, 2)}) {
            QTest::addRow("x%.2f at %d,%d, 25 by 25", scale, offset.x(), offset.y()) << scale << offset << QSize(25, 25);
            QTest::addRow("x%.2f at %d,%d, 37 by 17", scale, offset.x(), offset.y()) << scale << offset << QSize(37, 17);
        }
    }
}

// The panel paints opaquely (Qt paints nothing beneath it), so each paint
// covers every device pixel the window gives it, at every scale: at 1.5 the
// panel's rectangle ends inside a pixel that is still the panel's to paint.
// A pixel left unpainted shows whatever was there, the desktop through a
// translucent window. Drawn as Qt draws a window, into a picture of that
// scale filled with a colour the panel never uses.
void TestPanel3D::paintCoversItsRectangle()
{
    QFETCH(qreal, scale);
    QFETCH(QPoint, offset);
    QFETCH(QSize, size);
    const QColor sentinel(255, 0, 255);
    for (const bool live : {true, false}) {
        Panel3D panel;
        panel.resize(size);
        panel.setCaption(QStringLiteral("W"));
        if (live)
            panel.setLiveLook();
        else
            panel.setDeadLook();
        QVERIFY(panel.testAttribute(Qt::WA_OpaquePaintEvent));

        // The picture reaches past the panel by its offset and a margin of 4, so the pixels
        // examined below lie inside it.
        const QSize whole = size + QSize(offset.x(), offset.y()) + QSize(4, 4);
        // The pixmap is sized in device pixels. Setting its ratio afterwards lets render() go on
        // working in the panel's logical coordinates.
        QPixmap picture(whole * scale);
        picture.setDevicePixelRatio(scale);
        picture.fill(sentinel);
        // An empty region stands for the whole widget. The empty flags replace the defaults, which
        // would draw the window background first and hide the gaps this test looks for.
        panel.render(&picture, offset, QRegion(), QWidget::RenderFlags());

        // The device pixels the window gives the panel: its rectangle as Qt scales it.
        const QRect given = QTransform::fromScale(scale, scale).mapRect(QRect(offset, size));
        const QImage image = picture.toImage();
        int left = 0;
        // bottom() and right() of a QRect are the last row and column inside it, hence the
        // inclusive comparisons.
        for (int y = given.top(); y <= given.bottom(); ++y) {
            for (int x = given.left(); x <= given.right(); ++x) {
                if (image.pixelColor(x, y) == sentinel)
                    ++left;
            }
        }
        QVERIFY2(left == 0, qPrintable(QStringLiteral("%1 pixels of %2 by %3 unpainted (%4 look)")
                                           .arg(left)
                                           .arg(given.width())
                                           .arg(given.height())
                                           .arg(live ? QStringLiteral("live") : QStringLiteral("dead"))));
    }
}

QTEST_MAIN(TestPanel3D)
#include "panel3d_test.moc"
