#include "ui/widgets/panel3d.h"

#include "core/files/fixed_text.h"
#include "ui/widgets/panel3d_accessible.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

Panel3D::Panel3D(QWidget *parent) : QWidget(parent), m_captionColor(palette().color(QPalette::ButtonText))
{
    static const bool accessible = (QAccessible::installFactory(&Panel3DAccessible::create), true);
    Q_UNUSED(accessible);
    // Not WA_OpaquePaintEvent: when a Wayland window gets Qt's own title bar
    // after it appeared (the compositor asks for client-side decorations),
    // its new buffer has an alpha channel and starts transparent, and the
    // opaque panels were left out of the repaint: they showed the desktop
    // through until drawn again. Without it, Qt paints the window beneath
    // each panel first; the panel still paints its whole face.
}

void Panel3D::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    updateToolTip();
    announceName();
    update();
}

void Panel3D::setAccessibleNameFormat(const QString &format, const QString &whenEmpty)
{
    m_nameFormat = format;
    m_nameWhenEmpty = whenEmpty;
    announceName();
}

QString Panel3D::accessibleText() const
{
    const QString caption = m_caption.trimmed();
    if (m_nameFormat.isEmpty())
        return caption;
    return m_nameFormat.arg(caption.isEmpty() ? m_nameWhenEmpty : caption);
}

void Panel3D::setElideLongCaption(bool elide, Qt::TextElideMode where, WholeCaption whole)
{
    m_elide = elide;
    m_elideWhere = where;
    m_whole = whole;
    updateToolTip();
    update();
}

QRect Panel3D::captionRect() const
{
    int inset = m_bevelOuter != None ? m_bevelWidth : 0;
    if (m_bevelInner != None)
        inset += 1 + m_bevelWidth;
    return rect().adjusted(inset + 2, inset, -inset - 2, -inset);
}

bool Panel3D::isCaptionElided() const
{
    return m_elide && QFontMetrics(font()).horizontalAdvance(trimTrailingBlanks(m_caption)) > captionRect().width();
}

int Panel3D::widthForCaption() const
{
    return QFontMetrics(font()).horizontalAdvance(trimTrailingBlanks(m_caption)) + width() - captionRect().width();
}

void Panel3D::updateToolTip()
{
    if (!m_elide)
        return;
    const QString whole = m_whole == WholeCaption::Always || isCaptionElided() ? m_caption.trimmed() : QString();
    setToolTip(whole);
    setAccessibleDescription(whole);
}

void Panel3D::announceName()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void Panel3D::announceLook(bool wasLive)
{
    if (!m_pressable || wasLive == isLiveLook() || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void Panel3D::setPressable(bool pressable)
{
    m_pressable = pressable;
    // Reached with Tab, never taken by a click: a panel clicked keeps no
    // focus for a later Space or Enter to press it again.
    setFocusPolicy(pressable ? Qt::TabFocus : Qt::NoFocus);
}

void Panel3D::keyPressEvent(QKeyEvent *event)
{
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (m_pressable && plain
        && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Panel3D::click()
{
    Q_EMIT pressed();
    Q_EMIT released();
    Q_EMIT clicked();
}

void Panel3D::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateToolTip();
}

void Panel3D::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateToolTip();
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
    const bool wasLive = isLiveLook();
    m_bevelOuter = Raised;
    m_bevelInner = Raised;
    m_captionStyle = CaptionStyle::RaisedHeavy;
    m_captionColor = palette().color(QPalette::ButtonText);
    announceLook(wasLive);
    update();
}

void Panel3D::setDeadLook()
{
    const bool wasLive = isLiveLook();
    m_bevelOuter = Inset;
    m_bevelInner = Inset;
    m_captionStyle = CaptionStyle::InsetHeavy;
    m_captionColor = palette().color(QPalette::Button);
    announceLook(wasLive);
    update();
}

bool Panel3D::isLiveLook() const
{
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
    for (int i = 0; i < m_bevelWidth && rect.width() > 2 && rect.height() > 2; ++i) {
        painter.setPen(topLeft);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
}

void Panel3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Qt paints nothing beneath the panel, so the face covers every device
    // pixel the window gives it. At a scale such as 1.5 the rectangle ends
    // inside a pixel that Qt still counts as the panel's (it rounds the
    // panel's area to whole pixels): the face reaches a pixel beyond on every
    // side, and the painter's clip keeps it to what is the panel's.
    painter.fillRect(rect().adjusted(-1, -1, 1, 1), palette().color(QPalette::Button));
    QRect r = rect();
    drawBevel(painter, r, m_bevelOuter);
    if (m_bevelInner != None) {
        r.adjust(1, 1, -1, -1);
        drawBevel(painter, r, m_bevelInner);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    if (m_caption.isEmpty())
        return;
    painter.setFont(font());
    const QRect text = r.adjusted(2, 0, -2, 0);
    const int flags = int(m_alignment) | Qt::TextSingleLine;
    const QString caption = m_elide && isCaptionElided()
                                ? painter.fontMetrics().elidedText(trimTrailingBlanks(m_caption), m_elideWhere,
                                                                   text.width())
                                : m_caption;
    if (m_captionStyle != CaptionStyle::Flat) {
        // The 3-D caption: a light and a dark copy, offset, behind the face.
        const bool raised = m_captionStyle == CaptionStyle::RaisedLight || m_captionStyle == CaptionStyle::RaisedHeavy;
        const int depth =
            (m_captionStyle == CaptionStyle::RaisedHeavy || m_captionStyle == CaptionStyle::InsetHeavy) ? 2 : 1;
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        painter.setPen(raised ? light : dark);
        painter.drawText(text.translated(-1, -1), flags, caption);
        painter.setPen(raised ? dark : light);
        for (int d = 1; d <= depth; ++d)
            painter.drawText(text.translated(d, d), flags, caption);
    }
    painter.setPen(m_captionColor);
    painter.drawText(text, flags, caption);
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
    if (event->button() != Qt::LeftButton || !m_down)
        return QWidget::mouseReleaseEvent(event);
    m_down = false;
    Q_EMIT released();
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
