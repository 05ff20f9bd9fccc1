/*
 * A picture that acts as a button: it shifts to one place while the left button is held, returns
 * to another on release, and emits clicked if the pointer is then over it. Other mouse buttons go
 * to QLabel.
 */
#include "app/tool_picture.h"

#include "platform/packed_image.h"

#include <QMouseEvent>
#include <QPixmap>

ToolPicture::ToolPicture(const QString &iconName, QPoint pressedPlace, QPoint releasedPlace, QWidget *parent)
    : QLabel(parent), m_pressedPlace(pressedPlace), m_releasedPlace(releasedPlace)
{
    // twice as fine on a high-DPI screen
    setPixmap(QPixmap::fromImage(packedImage(iconName, devicePixelRatioF())));
    setFixedSize(32, 32);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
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
    // The point was converted to the parent's coordinates before this move, which would shift the
    // result. Pressed at (12,12) and resting at (10,10), a release at local (31,31) is (43,43) in
    // the parent, outside the resting picture, so no click.
    move(m_releasedPlace);
    if (geometry().contains(at))
        Q_EMIT clicked();
}
