/*
 * Builds a frameless raised panel with one bold, centred caption, fixing its size before
 * centreForm places it.
 */
#include "game/splash_window.h"

#include "platform/centre_form.h"

#include <QLabel>
#include <QVBoxLayout>

SplashWindow::SplashWindow() : QFrame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Loading"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    // At 15 twips to a pixel, 2970 / 15 = 198 and 840 / 15 = 56.
    setFixedSize(198, 56);  // 2970 x 840 twips
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Loading Quibbets 3 (32 Bit)"), this);
    label->setAlignment(Qt::AlignCenter);
    QFont bold = label->font();
    bold.setBold(true);
    bold.setPointSizeF(13.5);
    label->setFont(bold);
    label->setWordWrap(true);
    layout->addWidget(label);
    centreForm(this, nullptr, 2);
}
