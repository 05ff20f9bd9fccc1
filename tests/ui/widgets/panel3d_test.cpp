/*
 * Sets up single panels and reads them back through Qt's accessibility interfaces, the clicked
 * signal, the tooltip and, in the last test, the pixels of a window. A panel counts as static text
 * until setPressable(true) makes it a button, and its accessible name is its caption put into a
 * format. The interfaces are asked again after a change of look or size, so they have to answer
 * from the panel's present state. The pixel test first records what a plain widget covers and then
 * holds the panel to the same area.
 */
#include "ui/widgets/panel3d.h"

#include "quibbets_test.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QBackingStore>
#include <QImage>
#include <QObject>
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
    void repaintInWindowLeavesNoHole();
};

void TestPanel3D::accessibleName_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("whenEmpty");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    // Without a format the name is the caption itself, less the spaces around it.
    QTest::newRow("plain caption") << QString() << QString() << QStringLiteral(" Around the World ")
                                   << QStringLiteral("Around the World");
    QTest::newRow("letter") << QStringLiteral("Letter %1") << QString() << QStringLiteral("A")
                            << QStringLiteral("Letter A");
    QTest::newRow("found position") << QStringLiteral("Position 3: %1") << QStringLiteral("hidden")
                                    << QStringLiteral("A") << QStringLiteral("Position 3: A");
    // An empty caption is replaced by the second text, which then goes into the format like a
    // caption.
    QTest::newRow("hidden position") << QStringLiteral("Position 3: %1") << QStringLiteral("hidden") << QString()
                                     << QStringLiteral("Position 3: hidden");
    // A caption of 26 spaces trims to nothing, and with no text for that case only the format's
    // own words stay. Its last space stays too: the caption is trimmed, not the finished name.
    QTest::newRow("status value, blank") << QStringLiteral("Catalog: %1") << QString() << QString(26, QLatin1Char(' '))
                                         << QStringLiteral("Catalog: ");
    QTest::newRow("status value") << QStringLiteral("Catalog: %1") << QString()
                                  << QStringLiteral(" Around the World         ")
                                  << QStringLiteral("Catalog: Around the World");
    // A percent sign from the caption has to come through as it is and not be taken for a place
    // marker.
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
    // The panel's own text and the name given to assistive tools have to be the same.
    QCOMPARE(panel.accessibleText(), name);
    // Qt keeps the interface and owns it, so it is not deleted here.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&panel);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

// One button is taken through its whole life: live, pressed through the accessibility action,
// dead, live again, then clicked by keyboard. The spy counts across all of it, so the expected
// counts are running totals.
void TestPanel3D::letterButton()
{
    Panel3D button;
    button.setPressable(true);
    button.setAccessibleNameFormat(QStringLiteral("Letter %1"));
    button.setCaption(QStringLiteral("Q"));
    // The look decides the disabled state in the interface, as the switch to dead and back further
    // down shows.
    button.setLiveLook();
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
    // The key offered is the bare caption, Q, not the formatted name "Letter Q".
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{QStringLiteral("Q")});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);

    button.setDeadLook();
    // The same interface pointer is asked again without a new query, so the state has to be worked
    // out at the time of the call.
    QVERIFY(iface->state().disabled);
    // how a letter was used is said in the name its board gives it
    QCOMPARE(iface->text(QAccessible::Description), QString());
    button.setLiveLook();
    QVERIFY(!iface->state().disabled);

    // the keyboard reaches it and clicks it; other keys pass on
    QVERIFY(iface->state().focusable);
    QTest::keyClick(&button, Qt::Key_Space);
    QTest::keyClick(&button, Qt::Key_Return);
    QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
    // One click from the accessibility action and one for each of Space, Return and keypad Enter:
    // 1 + 3 = 4.
    QCOMPARE(clicked.count(), 4);
    QTest::keyClick(&button, Qt::Key_X);
    QTest::keyClick(&button, Qt::Key_Space, Qt::ControlModifier);
    // Neither a letter key nor Space held with Ctrl adds to the total, so it is still 4.
    QCOMPARE(clicked.count(), 4);
}

// A panel that was never made pressable must offer nothing to press, and must not click even when
// asked to.
void TestPanel3D::textPanel()
{
    Panel3D panel;
    panel.setCaption(QStringLiteral("7"));
    QSignalSpy clicked(&panel, &Panel3D::clicked);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&panel);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QVERIFY(!iface->state().focusable);
    // Having no action interface is as good as having one with an empty list; the test accepts
    // either.
    QVERIFY(!iface->actionInterface() || iface->actionInterface()->actionNames().isEmpty());
    // The press is tried although it is not listed, since a tool may call it without looking at
    // the list first.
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

// Elision has to be worked out again on two occasions: when the caption changes in a panel already
// shown, and when the panel is resized. The test goes through both in that order.
void TestPanel3D::longCaption()
{
    QFETCH(QString, caption);
    QFETCH(bool, elided);
    Panel3D panel;
    panel.setBevels(Panel3D::Inset, Panel3D::None);
    panel.setAccessibleNameFormat(QStringLiteral("Category: %1"));
    // The width is measured in the panel's own font, so " Kitchen" fits and the long caption does
    // not, whatever font the machine has.
    panel.resize(QFontMetrics(panel.font()).horizontalAdvance(QStringLiteral(" Kitchen Kitchen")), 20);
    panel.setElideLongCaption(true);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // Set only now, with width, elision and window in place, so the result comes from the change
    // of caption.
    panel.setCaption(caption);
    QCOMPARE(panel.isCaptionElided(), elided);
    // The tooltip carries the whole caption without its leading space, and is empty when nothing
    // was cut.
    QCOMPARE(panel.toolTip(), elided ? caption.trimmed() : QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(&panel)->text(QAccessible::Description),
             elided ? caption.trimmed() : QString());
    // a screen reader hears the whole value either way
    QCOMPARE(QAccessible::queryAccessibleInterface(&panel)->text(QAccessible::Name),
             QStringLiteral("Category: ") + caption.trimmed());

    // widened until it fits, the tooltip goes
    panel.resize(QFontMetrics(panel.font()).horizontalAdvance(caption) + 20, 20);
    // Read straight after resize(), with no turn of the event loop between, so the panel cannot
    // put this off until later.
    QVERIFY(!panel.isCaptionElided());
    QCOMPARE(panel.toolTip(), QString());
}

// As Qt repaints a window: with the window's pixels filled
// with a colour nothing paints (what a translucent window, a Wayland one with
// Qt's own title bar, has where Qt clears the pixels it is about to repaint),
// a panel repaints itself alone and leaves none of the pixels Qt gives it
// unpainted: those a plain widget's own background fills in its place. Run at
// the scale of the test's environment (QT_SCALE_FACTOR: CTest runs it at 1.25,
// 1.5 and 2 too).
void TestPanel3D::repaintInWindowLeavesNoHole()
{
    const QColor sentinel(255, 0, 255);
    // These edges fall between device pixels at fractional scales: at 1.25 the first rectangle
    // ends at (1 + 25) * 1.25 = 32.5, just where the second begins. At such edges rounding decides
    // whether a pixel belongs to the panel.
    for (const QRect &geometry : {QRect(1, 3, 25, 17), QRect(26, 3, 26, 17), QRect(3, 2, 37, 21)}) {
        QWidget window;
        window.resize(200, 80);
        auto *reference = new QWidget(&window);
        reference->setAutoFillBackground(true);
        reference->setGeometry(geometry);
        auto *panel = new Panel3D(&window);
        panel->setGeometry(geometry);
        panel->setCaption(QStringLiteral("W"));
        // A widget hidden explicitly stays hidden when its parent is shown, so the first
        // measurement sees the reference alone.
        panel->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qreal scale = window.devicePixelRatio();
        // Gives the window's pixels after the widget alone was repainted over the sentinel. The
        // whole window is painted first, so that no older repaint is still waiting when the fill
        // comes. The result is a null image where the backing store does not paint into a QImage.
        const auto repainted = [&](QWidget *widget) {
            window.repaint();
            auto *image = dynamic_cast<QImage *>(window.backingStore()->paintDevice());
            if (!image)
                return QImage();
            image->fill(sentinel);
            // repaint() paints before it returns, unlike update(), so the pixels can be read at
            // once.
            widget->repaint();
            // Under a scale the paint device is a new view of the same pixels.
            auto *after = dynamic_cast<QImage *>(window.backingStore()->paintDevice());
            // A deep copy, because the next call fills the same pixels with the sentinel again and
            // the reference image must outlive that.
            return after ? after->copy() : QImage();
        };
        const QImage given = repainted(reference);
        QVERIFY(!given.isNull());
        // With the reference hidden, no pixel it would fill can cover up one the panel leaves out.
        reference->hide();
        panel->show();
        for (const bool live : {true, false}) {
            if (live)
                panel->setLiveLook();
            else
                panel->setDeadLook();
            const QImage painted = repainted(panel);
            QVERIFY(!painted.isNull());
            int pixels = 0;
            int holes = 0;
            for (int y = 0; y < given.height(); ++y) {
                for (int x = 0; x < given.width(); ++x) {
                    // A pixel still in the sentinel colour was not painted for the reference, so
                    // the panel owes nothing there.
                    if (given.pixelColor(x, y) == sentinel)
                        continue;
                    ++pixels;
                    if (painted.pixelColor(x, y) == sentinel)
                        ++holes;
                }
            }
            // Without this, a reference that painted nothing would leave no pixel to compare and
            // the test would pass empty.
            QVERIFY(pixels > 0);
            QVERIFY2(holes == 0, qPrintable(QStringLiteral("x%1: %2 of %3 pixels unpainted in a panel at %4, %5 by %6")
                                                .arg(scale)
                                                .arg(holes)
                                                .arg(pixels)
                                                .arg(geometry.x())
                                                .arg(geometry.width())
                                                .arg(geometry.height())));
        }
    }
}

QUIBBETS_TEST_MAIN(TestPanel3D)
#include "panel3d_test.moc"
