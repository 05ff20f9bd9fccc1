#include "ui/window/splash_window.h"

#include "ui/widgets/centre_form.h"

#include <QPainter>

#include <algorithm>

namespace {

// The text's room inside the frame.
constexpr QMargins TextMargins(6, 2, 6, 2);

const char Loading[] = QT_TRANSLATE_NOOP("SplashWindow", "Loading Quibbets 3 (32 Bit)");

QFont boldOf(QFont font)
{
    font.setBold(true);
    font.setPointSizeF(13.5);
    return font;
}

} // namespace

SplashWindow::SplashWindow() : QFrame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Loading"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    // 2970 x 840 twips, and wider only for a translated text that needs more
    // room: as wide as its lines need to fit the height, and taller only past
    // three times the width.
    QSize size(198, 56);
    const bool translated = text() != QLatin1String(Loading);
    const int frame = frameWidth();
    const QFontMetrics metrics(boldOf(font()));
    auto needed = [&](QSize at) {
        const QRect room = QRect(QPoint(0, 0), at).adjusted(frame, frame, -frame, -frame).marginsRemoved(TextMargins);
        const QRect text = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, SplashWindow::text());
        return QSize(std::max(0, text.width() - room.width()), std::max(0, text.height() - room.height()));
    };
    while (translated && needed(size).height() > 0 && size.width() < 3 * 198)
        size.rwidth() += 6;
    if (translated)
        size += needed(size);
    setFixedSize(size);
    centreForm(this, nullptr, CentreOn::Screen);
}

QString SplashWindow::text()
{
    return tr(Loading);
}

void SplashWindow::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // Drawn rather than laid out in a label: the splash is up for moments
    // only, and nothing of it should slow the start.
    QPainter painter(this);
    painter.setFont(boldOf(font()));
    painter.drawText(contentsRect().marginsRemoved(TextMargins), Qt::AlignCenter | Qt::TextWordWrap, text());
}
