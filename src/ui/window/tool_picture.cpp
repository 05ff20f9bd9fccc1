/*
 * Makes a label behave as a button whose clicked signal has three sources: a left release over the
 * resting place, Space or Enter, and the press action of assistive tools. Of these only the mouse
 * moves the picture, with m_down linking a press to its release.
 */
#include "ui/window/tool_picture.h"

#include "ui/widgets/packed_image.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

class ToolPictureAccessible : public QAccessibleWidget
{
public:
    explicit ToolPictureAccessible(ToolPicture *picture) : QAccessibleWidget(picture, QAccessible::Button)
    {
        // Objects connected to clicked() are reported to assistive tools as controlled by this
        // button.
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            Q_EMIT static_cast<ToolPicture *>(widget())->clicked();
    }
};

QAccessibleInterface *createToolPictureAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("ToolPicture"))
        if (auto *picture = qobject_cast<ToolPicture *>(object))
            return new ToolPictureAccessible(picture);
    return nullptr;
}

} // namespace

ToolPicture::ToolPicture(const QString &iconName, QPoint pressedPlace, QPoint releasedPlace, QWidget *parent)
    : QLabel(parent), m_pressedPlace(pressedPlace), m_releasedPlace(releasedPlace)
{
    // The static runs installFactory once, with the first picture, however many follow.
    static const bool accessible = (QAccessible::installFactory(&createToolPictureAccessible), true);
    Q_UNUSED(accessible);
    // twice as fine on a high-DPI screen
    setPixmap(QPixmap::fromImage(packedImage(iconName, devicePixelRatioF())));
    setFixedSize(32, 32);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
}

void ToolPicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    m_down = true;
    move(m_pressedPlace);
}

void ToolPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_down)
        return QLabel::mouseReleaseEvent(event);
    m_down = false;
    // Whether the release is over the picture is judged where it rests.
    const QPoint at = mapToParent(event->position().toPoint());
    // The point is mapped before this move, which changes what local points mean. If the picture
    // is pressed at x 76 and rests at 74, a release at local x 31 is parent x 107, past the
    // resting edge at 105, and is no click.
    move(m_releasedPlace);
    // Emitted last, so a slot finds the picture at rest and m_down cleared.
    if (geometry().contains(at))
        Q_EMIT clicked();
}

void ToolPicture::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the keypad carries KeypadModifier; with Ctrl, Alt or Shift held the key goes on
        // to QLabel.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            Q_EMIT clicked();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void ToolPicture::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
