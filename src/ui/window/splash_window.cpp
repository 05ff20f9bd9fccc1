#include "ui/window/splash_window.h"

#include "ui/widgets/centre_form.h"

#include <QPainter>

SplashWindow::SplashWindow() : QFrame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Loading"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setFixedSize(198, 56);  // 2970 x 840 twips
    centreForm(this, nullptr, CentreOn::Screen);
}

QString SplashWindow::text()
{
    return QStringLiteral("Loading Quibbets 3 (32 Bit)");
}

void SplashWindow::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // Drawn rather than laid out in a label: the splash is up for moments
    // only, and nothing of it should slow the start.
    QPainter painter(this);
    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(13.5);
    painter.setFont(bold);
    painter.drawText(contentsRect().adjusted(6, 2, -6, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
}
