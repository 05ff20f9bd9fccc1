/*
 * Draws a bevelled panel with a one-line caption and makes it act as a button. The setters store
 * the look and ask for a repaint; paintEvent() then works inwards from the face through the outer
 * and inner bevels to the caption. The mouse handlers share m_down to pair a release with its
 * press, and they do not consult the look, so a panel with the dead look still emits its signals.
 */
#include "platform/panel3d.h"

#include <QMouseEvent>
#include <QPainter>

Panel3D::Panel3D(QWidget *parent) : QWidget(parent), m_captionColor(palette().color(QPalette::ButtonText))
{
    // Qt then skips erasing the background, which holds only while paintEvent() fills the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel3D::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void Panel3D::setBevels(int outer, int inner)
{
    m_bevelOuter = outer;
    m_bevelInner = inner;
    update();
}

void Panel3D::setBevelWidth(int width)
{
    m_bevelWidth = width;
    update();
}

void Panel3D::setCaptionStyle(CaptionStyle style)
{
    m_captionStyle = style;
    update();
}

void Panel3D::setCaptionColor(const QColor &color)
{
    m_captionColor = color;
    update();
}

void Panel3D::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Panel3D::setLiveLook()
{
    m_bevelOuter = Raised;
    m_bevelInner = Raised;
    m_captionStyle = CaptionStyle::RaisedHeavy;
    m_captionColor = palette().color(QPalette::ButtonText);
    update();
}

void Panel3D::setDeadLook()
{
    m_bevelOuter = Inset;
    m_bevelInner = Inset;
    m_captionStyle = CaptionStyle::InsetHeavy;
    // The face of the caption takes the panel's own colour, so the text shows only through its
    // light and dark copies.
    m_captionColor = palette().color(QPalette::Button);
    update();
}

bool Panel3D::isLiveLook() const
{
    // The caption colour is not compared, so changing it alone leaves a panel live.
    return m_bevelOuter == Raised && m_bevelInner == Raised && m_captionStyle == CaptionStyle::RaisedHeavy;
}

void Panel3D::drawBevel(QPainter &painter, QRect &rect, int bevel) const
{
    if (bevel == None)
        return;
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor topLeft = bevel == Raised ? light : dark;
    const QColor bottomRight = bevel == Raised ? dark : light;
    // Each pass draws a one-pixel frame and shrinks the caller's rectangle, so the next part
    // starts inside it. A side of 5 with width 3 goes 5, 3, 1 and stops after two frames.
    for (int i = 0; i < m_bevelWidth && rect.width() > 2 && rect.height() > 2; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        // Drawn second, so the top right and bottom left corners take this colour.
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
}

void Panel3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    QRect r = rect();
    drawBevel(painter, r, m_bevelOuter);
    if (m_bevelInner != None) {
        // Leaves a one-pixel ring of face colour between the two bevels.
        r.adjust(1, 1, -1, -1);
        drawBevel(painter, r, m_bevelInner);
    }
    if (m_caption.isEmpty())
        return;
    painter.setFont(font());
    const QRect text = r.adjusted(2, 0, -2, 0);
    const int flags = int(m_alignment) | Qt::TextSingleLine;
    if (m_captionStyle != CaptionStyle::Flat) {
        // The 3-D caption: a light and a dark copy, offset, behind the face.
        const bool raised = m_captionStyle == CaptionStyle::RaisedLight || m_captionStyle == CaptionStyle::RaisedHeavy;
        const int depth =
            (m_captionStyle == CaptionStyle::RaisedHeavy || m_captionStyle == CaptionStyle::InsetHeavy) ? 2 : 1;
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        painter.setPen(raised ? light : dark);
        painter.drawText(text.translated(-1, -1), flags, m_caption);
        painter.setPen(raised ? dark : light);
        // The heavy styles draw this copy at offsets 1 and 2, the light ones at 1 only.
        for (int d = 1; d <= depth; ++d)
            painter.drawText(text.translated(d, d), flags, m_caption);
    }
    painter.setPen(m_captionColor);
    painter.drawText(text, flags, m_caption);
}

void Panel3D::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_down = true;
    Q_EMIT pressed();
}

void Panel3D::mouseReleaseEvent(QMouseEvent *event)
{
    // A left release counts only after a left press on this panel.
    if (event->button() != Qt::LeftButton || !m_down)
        return QWidget::mouseReleaseEvent(event);
    m_down = false;
    Q_EMIT released();
    // Letting go outside the panel cancels the click, though released() has already gone out.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
