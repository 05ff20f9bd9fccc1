/*
 * Keeps the full path in m_path and recomputes the displayed text from it when the path, the width
 * or the font changes, so a label that grows wider regains what an earlier cut removed.
 */
#include "ui/media/elided_path_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>

#include <algorithm>

ElidedPathLabel::ElidedPathLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ElidedPathLabel::setPath(const QString &path)
{
    m_path = path;
    setToolTip(path);
    setAccessibleDescription(path);
    elide();
}

QSize ElidedPathLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

QSize ElidedPathLabel::sizeHint() const
{
    return {0, QLabel::sizeHint().height()};
}

void ElidedPathLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedPathLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        elide();
}

void ElidedPathLabel::elide()
{
    const int width = contentsRect().width();
    // Margins wider than the label would give a width below 0, which counts as 0 here.
    setText(QFontMetrics(font()).elidedText(m_path, Qt::ElideMiddle, std::max(width, 0)));
}
