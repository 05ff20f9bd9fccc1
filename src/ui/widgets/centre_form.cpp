/*
 * Centres a form by working out its left and top in twips, rounding there, then rounding again to
 * whole pixels for the move.
 */
#include "ui/widgets/centre_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {
constexpr double TwipsPerPixel = 15.0;
}

int roundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));  // the default rounding mode sends halves to even
}

int centredOffset(double outer, double inner, double origin)
{
    return roundHalfEven((outer - inner) / 2.0 + origin);
}

void centreForm(QWidget *form, const QWidget *mainWindow, CentreOn where)
{
    if (!form)
        return;
    // The frame counts, since move() places a window's outer corner, title bar included.
    const QSize size = form->frameGeometry().size();
    QRect outer;
    if (where == CentreOn::MainWindow && mainWindow) {
        outer = mainWindow->frameGeometry();
    } else {
        const QScreen *screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        outer = QRect(QPoint(0, 0), screen->size());
    }
    // A form 301 pixels wide in an outer width of 800 at 0 gives (12000 - 4515) / 2 = 3742.5,
    // rounded to the even 3742, then 249.47 pixels, so 249.
    const int left = centredOffset(outer.width() * TwipsPerPixel, size.width() * TwipsPerPixel,
                                   outer.left() * TwipsPerPixel);
    const int top = centredOffset(outer.height() * TwipsPerPixel, size.height() * TwipsPerPixel,
                                  outer.top() * TwipsPerPixel);
    form->move(roundHalfEven(left / TwipsPerPixel), roundHalfEven(top / TwipsPerPixel));
}
