// Draws the game's own pictures: the quibbet strip, the YOU WIN picture, the
// toolbar icons, the window icon and the desktop menu's icons. Run by
// build_and_run.sh; the outputs are committed under resources/, so the game
// itself never runs this.
//
// Usage: make_art <resources directory>

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// The strip's 16 colours. Everything in the strip is drawn from these, and
// antialiased edges are snapped back onto them afterwards.
namespace pal {
// Paper doubles as the strip's background, and Ink is the colour of the outlines that inkPen()
// makes.
constexpr QRgb Paper = qRgb(250, 246, 232);
constexpr QRgb Ink = qRgb(34, 30, 40);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Grey = qRgb(140, 138, 150);
constexpr QRgb Red = qRgb(226, 56, 52);
constexpr QRgb Maroon = qRgb(128, 24, 40);
constexpr QRgb Pink = qRgb(255, 150, 172);
constexpr QRgb Orange = qRgb(246, 142, 36);
constexpr QRgb Yellow = qRgb(252, 214, 48);
constexpr QRgb Green = qRgb(88, 186, 70);
constexpr QRgb DarkGreen = qRgb(30, 112, 56);
constexpr QRgb Blue = qRgb(58, 108, 224);
constexpr QRgb Sky = qRgb(112, 204, 236);
constexpr QRgb Purple = qRgb(152, 82, 204);
constexpr QRgb Brown = qRgb(138, 88, 48);
constexpr QRgb Shadow = qRgb(214, 208, 192);
} // namespace pal

// The position in this list becomes the pixel value in the indexed strip, so Paper is 0 and Ink is
// 1. Reordering the entries changes the stored indices but not the look, except that toPalette()
// settles ties in favour of the earlier entry.
const QList<QRgb> kPalette = {pal::Paper, pal::Ink,       pal::White, pal::Grey, pal::Red,    pal::Maroon,
                              pal::Pink,  pal::Orange,    pal::Yellow, pal::Green, pal::DarkGreen, pal::Blue,
                              pal::Sky,   pal::Purple,    pal::Brown, pal::Shadow};

// The quibbets below are drawn in these units with the origin at their cell's top left corner, so
// x 47 is the middle of a cell. Three columns and two rows make a strip of 282 x 244.
constexpr int CellWidth = 94;
constexpr int CellHeight = 122;
constexpr double Outline = 2.2;

QColor c(QRgb rgb) { return QColor::fromRgb(rgb); }

QPen inkPen(double width = Outline)
{
    // Round joins keep sharp corners such as ear tips from growing long spikes, and round caps
    // soften the ends of open strokes such as mouths and whiskers.
    QPen pen(c(pal::Ink), width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void shape(QPainter &p, const QPainterPath &path, QRgb fill, double width = Outline)
{
    // The stroke is centred on the path, so the default outline reaches 1.1 units beyond the
    // shape. The pen and brush stay set on the painter afterwards, so code that draws directly has
    // to choose its own.
    p.setPen(inkPen(width));
    p.setBrush(c(fill));
    p.drawPath(path);
}

void ellipse(QPainter &p, QPointF centre, double rx, double ry, QRgb fill, double width = Outline)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    shape(p, path, fill, width);
}

void blob(QPainter &p, QPointF centre, double rx, double ry, QRgb fill)
{
    // No outline, which makes this fit for cheeks, highlights and for painting over outlines drawn
    // earlier. The painter is left without a pen, so a line drawn next needs setPen() first.
    p.setPen(Qt::NoPen);
    p.setBrush(c(fill));
    p.drawEllipse(centre, rx, ry);
}

// A round eye with its pupil moved by (dx, dy) and a glint.
void eye(QPainter &p, QPointF centre, double r, double dx = 0, double dy = 1)
{
    // All parts scale with r: for r = 9 the white is 9 by 9.72 and the pupil 4.68 by 5.04. That
    // leaves about 4 units of sideways shift before the pupil touches the rim.
    ellipse(p, centre, r, r * 1.08, pal::White, 1.8);
    const QPointF pupil = centre + QPointF(dx, dy);
    blob(p, pupil, r * 0.52, r * 0.56, pal::Ink);
    blob(p, pupil + QPointF(-r * 0.2, -r * 0.25), r * 0.18, r * 0.18, pal::White);
}

// The window icon stands on nothing, so it leaves the ground shadow out.
bool g_groundShadows = true;

void groundShadow(QPainter &p, double width = 58)
{
    if (!g_groundShadows)
        return;
    // Centred in the cell at foot level. It has to be drawn first, since the feet stand on top of
    // it.
    blob(p, QPointF(47, 112), width / 2, 5, pal::Shadow);
}

// 0: a round red ball with antennae, wide-eyed and grinning.
void drawBobble(QPainter &p)
{
    groundShadow(p);
    ellipse(p, {35, 106}, 9, 5, pal::Red);
    ellipse(p, {59, 106}, 9, 5, pal::Red);
    // The antennae start at y 44, just inside the ball, and are drawn before it so that the body
    // hides their lower ends.
    p.setPen(inkPen(2.4));
    p.drawLine(QPointF(37, 44), QPointF(27, 18));
    p.drawLine(QPointF(57, 44), QPointF(67, 18));
    ellipse(p, {27, 17}, 5.5, 5.5, pal::Yellow);
    ellipse(p, {67, 17}, 5.5, 5.5, pal::Yellow);
    ellipse(p, {47, 73}, 33, 32, pal::Red);
    blob(p, {34, 56}, 7, 4, pal::Pink);
    blob(p, {25, 82}, 5.5, 3.5, pal::Pink);
    blob(p, {69, 82}, 5.5, 3.5, pal::Pink);
    eye(p, {36, 66}, 9, 1, 1.5);
    eye(p, {58, 66}, 9, -1, 1.5);
    QPainterPath mouth;
    mouth.moveTo(33, 81);
    mouth.cubicTo(36, 98, 58, 98, 61, 81);
    mouth.closeSubpath();
    shape(p, mouth, pal::Maroon, 2.0);
    // The tongue reaches down to y 95 while the mouth ends near 93.75, so it is clipped to the
    // mouth. The save and restore pair keeps that clip from cutting whatever is drawn later.
    p.save();
    p.setClipPath(mouth);
    blob(p, {47, 91}, 8, 4, pal::Pink);
    p.restore();
}

// 1: a blue wisp with one big eye and a surprised little mouth.
void drawWisp(QPainter &p)
{
    groundShadow(p, 50);
    // arms
    ellipse(p, {19, 74}, 7, 5, pal::Blue);
    ellipse(p, {75, 74}, 7, 5, pal::Blue);
    QPainterPath body;
    body.moveTo(19, 60);
    // Qt counts arc angles anticlockwise, so a sweep of -180 from the left end runs over the top
    // to the right end at (75, 56). The lines on either side of the arc form the straight flanks.
    body.arcTo(QRectF(19, 24, 56, 64), 180, -180);
    body.lineTo(75, 104);
    // scalloped hem
    const double hem = 104;
    // Walks the hem from right to left in four waves of 14 units, each a dip below y 104 followed
    // by a rise above it. The first goes from x 75 through 68 to 61 and the last ends at 19,
    // directly under the start of the path, so closing it draws the left flank.
    for (int i = 0; i < 4; ++i) {
        const double x0 = 75 - i * 14;
        body.quadTo(x0 - 3.5, hem + 6, x0 - 7, hem);
        body.quadTo(x0 - 10.5, hem - 6, x0 - 14, hem);
    }
    body.closeSubpath();
    shape(p, body, pal::Blue);
    // curl of hair on top
    QPainterPath curl;
    curl.moveTo(47, 25);
    curl.cubicTo(44, 14, 56, 10, 57, 17);
    curl.cubicTo(58, 22, 51, 22, 52, 18);
    p.setPen(inkPen(2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curl);
    blob(p, {32, 40}, 5, 7, pal::Sky);
    eye(p, {47, 54}, 14, 0, 2);
    blob(p, {33, 74}, 4.5, 3, pal::Pink);
    blob(p, {61, 74}, 4.5, 3, pal::Pink);
    ellipse(p, {47, 83}, 5, 6.5, pal::Maroon, 2.0);
}

// 2: a green frog-like hopper with eyes on top and a long grin.
void drawHopper(QPainter &p)
{
    groundShadow(p, 70);
    ellipse(p, {25, 105}, 11, 6, pal::DarkGreen);
    ellipse(p, {69, 105}, 11, 6, pal::DarkGreen);
    // The eye bumps go down before the body, whose fill covers their lower halves.
    ellipse(p, {31, 56}, 14, 14, pal::Green);
    ellipse(p, {63, 56}, 14, 14, pal::Green);
    QPainterPath body;
    body.addEllipse(QPointF(47, 82), 38, 25);
    shape(p, body, pal::Green);
    // hide the bumps' outlines inside the body so head and eyes read as one
    blob(p, {31, 60}, 12.5, 9, pal::Green);
    blob(p, {63, 60}, 12.5, 9, pal::Green);
    blob(p, {47, 68}, 20, 8, pal::Green);
    blob(p, {22, 90}, 4, 3, pal::DarkGreen);
    blob(p, {73, 92}, 3.5, 2.5, pal::DarkGreen);
    blob(p, {66, 98}, 2.5, 2, pal::DarkGreen);
    eye(p, {31, 55}, 8.5, 1.5, 0.5);
    eye(p, {63, 55}, 8.5, -1.5, 0.5);
    blob(p, {24, 80}, 5, 3, pal::Pink);
    blob(p, {70, 80}, 5, 3, pal::Pink);
    QPainterPath grin;
    grin.moveTo(27, 78);
    grin.cubicTo(36, 92, 58, 92, 67, 78);
    p.setPen(inkPen(2.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(grin);
    blob(p, {43, 72}, 1.3, 1.3, pal::Ink);
    blob(p, {51, 72}, 1.3, 1.3, pal::Ink);
}

// 3: an orange tabby with pointed ears, slit eyes and whiskers.
void drawTabby(QPainter &p)
{
    groundShadow(p, 62);
    // tail behind the body
    QPainterPath tail;
    tail.moveTo(70, 96);
    tail.cubicTo(92, 92, 90, 62, 80, 56);
    // Stroking the same curve twice makes an outlined tube: 10 units of ink, then 6 of orange on
    // top, leave 2 units of ink showing on each side. The wide stroke must come first.
    QPen tailPen = inkPen(10);
    p.setPen(tailPen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    tailPen.setColor(c(pal::Orange));
    tailPen.setWidthF(6);
    p.setPen(tailPen);
    p.drawPath(tail);
    // Both ears are subpaths of one path. Their bases lie inside the body, which is drawn later
    // and covers the lower outlines.
    QPainterPath ears;
    ears.moveTo(20, 56);
    ears.lineTo(24, 24);
    ears.lineTo(46, 46);
    ears.closeSubpath();
    ears.moveTo(74, 56);
    ears.lineTo(70, 24);
    ears.lineTo(48, 46);
    ears.closeSubpath();
    shape(p, ears, pal::Orange);
    QPainterPath inner;
    inner.moveTo(25, 46);
    inner.lineTo(27, 32);
    inner.lineTo(37, 43);
    inner.closeSubpath();
    inner.moveTo(69, 46);
    inner.lineTo(67, 32);
    inner.lineTo(57, 43);
    inner.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c(pal::Pink));
    p.drawPath(inner);
    QPainterPath body;
    body.addRoundedRect(QRectF(17, 40, 60, 68), 26, 26);
    shape(p, body, pal::Orange);
    // stripes
    p.setPen(QPen(c(pal::Brown), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(47, 43), QPointF(47, 52));
    p.drawLine(QPointF(39, 44), QPointF(41, 51));
    p.drawLine(QPointF(55, 44), QPointF(53, 51));
    p.drawLine(QPointF(19, 88), QPointF(27, 90));
    p.drawLine(QPointF(75, 88), QPointF(67, 90));
    p.drawLine(QPointF(20, 97), QPointF(28, 98));
    p.drawLine(QPointF(74, 97), QPointF(66, 98));
    // eyes: green with slit pupils
    for (double x : {35.0, 59.0}) {
        ellipse(p, {x, 65}, 8, 8.5, pal::Green, 1.8);
        blob(p, {x, 65}, 2, 6.5, pal::Ink);
        blob(p, {x - 2.5, 62}, 1.6, 1.6, pal::White);
    }
    QPolygonF nose({QPointF(43, 74), QPointF(51, 74), QPointF(47, 79)});
    p.setPen(inkPen(1.4));
    p.setBrush(c(pal::Pink));
    p.drawPolygon(nose);
    QPainterPath mouth;
    mouth.moveTo(39, 82);
    mouth.quadTo(43, 87, 47, 80);
    mouth.quadTo(51, 87, 55, 82);
    p.setPen(inkPen(2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    p.setPen(inkPen(1.3));
    p.drawLine(QPointF(30, 76), QPointF(8, 72));
    p.drawLine(QPointF(30, 79), QPointF(9, 81));
    p.drawLine(QPointF(64, 76), QPointF(86, 72));
    p.drawLine(QPointF(64, 79), QPointF(85, 81));
    // paws
    ellipse(p, {36, 106}, 7, 4.5, pal::Orange, 1.8);
    ellipse(p, {58, 106}, 7, 4.5, pal::Orange, 1.8);
}

// 4: a purple puffball, all fuzz, with a toothy open grin.
void drawFuzz(QPainter &p)
{
    groundShadow(p, 64);
    ellipse(p, {33, 106}, 8, 5, pal::Purple);
    ellipse(p, {61, 106}, 8, 5, pal::Purple);
    // little yellow horns
    QPainterPath horns;
    horns.moveTo(30, 46);
    horns.quadTo(22, 28, 30, 22);
    horns.quadTo(34, 34, 40, 42);
    horns.closeSubpath();
    horns.moveTo(64, 46);
    horns.quadTo(72, 28, 64, 22);
    horns.quadTo(60, 34, 54, 42);
    horns.closeSubpath();
    shape(p, horns, pal::Yellow);
    constexpr int points = 22;
    const QPointF centre(47, 72);
    QPainterPath fuzz;
    // Alternates between an outer radius of 38 and an inner one of 31, which gives 22 spikes in 44
    // steps. Starting at -pi/2 puts the first spike at the top, because y grows downwards, and
    // step 44 comes back to it. The factor 0.94 flattens the ball slightly, so the top spike is at
    // about y 36.3.
    for (int i = 0; i <= points * 2; ++i) {
        const double angle = std::numbers::pi * i / points - std::numbers::pi / 2;
        const double r = (i % 2 == 0) ? 38.0 : 31.0;
        const QPointF pt = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r * 0.94);
        if (i == 0)
            fuzz.moveTo(pt);
        else
            fuzz.lineTo(pt);
    }
    fuzz.closeSubpath();
    shape(p, fuzz, pal::Purple, 2.0);
    eye(p, {36, 62}, 8, 0, -2.5);
    eye(p, {58, 62}, 8, 0, -2.5);
    // eyebrows
    p.setPen(inkPen(2.4));
    p.drawLine(QPointF(29, 49), QPointF(40, 51));
    p.drawLine(QPointF(65, 49), QPointF(54, 51));
    QPainterPath mouth;
    mouth.moveTo(31, 78);
    mouth.lineTo(63, 78);
    mouth.cubicTo(62, 100, 32, 100, 31, 78);
    mouth.closeSubpath();
    shape(p, mouth, pal::Maroon, 2.0);
    // Clipped for the same reason as Bobble's tongue: this one reaches y 100, but the mouth ends
    // at 94.5.
    p.save();
    p.setClipPath(mouth);
    blob(p, {47, 95}, 10, 5, pal::Pink);
    p.restore();
    p.setPen(inkPen(1.4));
    p.setBrush(c(pal::White));
    // The teeth hang from the mouth's straight upper edge at y 78, with a gap from x 45 to 49
    // centred on the face. They are drawn after the clip is gone, so their outlines stay whole.
    p.drawRect(QRectF(38, 78, 7, 6));
    p.drawRect(QRectF(49, 78, 7, 6));
}

// 5: a sky-blue bunny with long floppy ears, happy shut eyes and buck teeth.
void drawFloppy(QPainter &p)
{
    groundShadow(p, 54);
    ellipse(p, {36, 107}, 8, 4.5, pal::Sky);
    ellipse(p, {58, 107}, 8, 4.5, pal::Sky);
    // ears, each tilted outwards
    for (int side : {-1, 1}) {
        p.save();
        // Moves the origin to the root of the ear, so the rotation swings the tip and leaves the
        // root in place. Positive angles turn clockwise on screen, so side 1 leans right and side
        // -1 left. The root at y 56 lies inside the head, which is drawn afterwards and hides it.
        p.translate(47 + side * 11, 56);
        p.rotate(side * 16);
        ellipse(p, {0, -24}, 8.5, 24, pal::Sky);
        blob(p, {0, -24}, 4, 17, pal::Pink);
        p.restore();
    }
    ellipse(p, {47, 80}, 30, 29, pal::Sky);
    // shut, smiling eyes
    p.setPen(inkPen(2.6));
    p.setBrush(Qt::NoBrush);
    for (double x : {36.0, 58.0}) {
        QPainterPath lid;
        lid.moveTo(x - 6, 73);
        lid.quadTo(x, 64, x + 6, 73);
        p.drawPath(lid);
    }
    blob(p, {28, 84}, 5, 3.2, pal::Pink);
    blob(p, {66, 84}, 5, 3.2, pal::Pink);
    ellipse(p, {47, 81}, 3.5, 2.6, pal::Pink, 1.4);
    QPainterPath mouth;
    mouth.moveTo(40, 86);
    mouth.quadTo(43.5, 90, 47, 86);
    mouth.quadTo(50.5, 90, 54, 86);
    p.setPen(inkPen(1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    p.setPen(inkPen(1.4));
    p.setBrush(c(pal::White));
    // The two teeth share the edge at x 47, so a single line separates them.
    p.drawRect(QRectF(43, 88.5, 4, 6));
    p.drawRect(QRectF(47, 88.5, 4, 6));
    // a round belly patch
    blob(p, {47, 101}, 9, 4, pal::White);
}

using DrawFn = void (*)(QPainter &);
// The index decides the cell in the strip, so changing the order moves the pictures. makeStrip()
// relies on there being six entries.
constexpr std::array<DrawFn, 6> kQuibbets = {drawBobble, drawWisp, drawHopper, drawTabby, drawFuzz, drawFloppy};

// Maps every pixel onto its nearest palette colour, without dithering, which
// only makes noise at this size.
QImage toPalette(const QImage &image, const QList<QRgb> &palette)
{
    // The source must be in a 32-bit format, because its scan lines are read as QRgb below. The
    // result has the same number of pixels but a device pixel ratio of 1.
    QImage out(image.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            int best = 0;
            // A negative value means that no colour has been tried yet, since a real distance is
            // never below 0.
            long bestDistance = -1;
            for (int i = 0; i < palette.size(); ++i) {
                const long dr = qRed(src[x]) - qRed(palette[i]);
                const long dg = qGreen(src[x]) - qGreen(palette[i]);
                const long db = qBlue(src[x]) - qBlue(palette[i]);
                // A squared distance is enough for comparing, so no root is taken. The weights
                // count green most and blue least: being off by 10 costs 400 in green, 300 in red
                // and 200 in blue. The largest possible sum is 585225, which fits even a 32-bit
                // long.
                const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (bestDistance < 0 || d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            // The index is stored in one byte, so the palette may hold at most 256 colours.
            dst[x] = uchar(best);
        }
    }
    return out;
}

// scale 2 draws the same picture with twice the pixels, for high-DPI screens:
// the painter works in the same coordinates on an image of device pixel ratio 2.
QImage makeStrip(int scale = 1)
{
    // The size is in real pixels: 282 x 244 at scale 1 and 564 x 488 at scale 2. RGB32 is one of
    // the layouts that toPalette() can read.
    QImage strip(CellWidth * 3 * scale, CellHeight * 2 * scale, QImage::Format_RGB32);
    // Has to be set before the painter is opened, which takes its coordinate scaling from the
    // image.
    strip.setDevicePixelRatio(scale);
    strip.fill(pal::Paper);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 6; ++k) {
        p.save();
        // Fills the cells row by row: k = 4 goes to column 1, row 1, which is an offset of (94,
        // 122).
        p.translate((k % 3) * CellWidth, (k / 3) * CellHeight);
        // Keeps a stroke that runs past its cell out of the neighbouring picture.
        p.setClipRect(0, 0, CellWidth, CellHeight);
        kQuibbets[k](p);
        p.restore();
    }
    p.end();
    return toPalette(strip, kPalette);
}

// Drawn afresh at each size, so the desktop's menu icons stay sharp.
QImage makeWindowIcon(int size = 64)
{
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the icon measures 64 x 64 units whatever its size in pixels.
    p.scale(size / 64.0, size / 64.0);
    // Bobble spans about x 13..81, y 11..111 of its cell.
    const double scale = 62.0 / 100.0;
    // Points are scaled first and then moved, although the calls stand the other way round. The
    // cell's middle at x 47 lands on 32, y 11 lands on 1 and y 111 on 63, which leaves a margin of
    // one unit above and below.
    p.translate(32 - 47 * scale, 1 - 11 * scale);
    p.scale(scale, scale);
    // Switched back on after the drawing, because the flag is shared and a strip drawn later needs
    // its shadows.
    g_groundShadows = false;
    drawBobble(p);
    g_groundShadows = true;
    return icon;
}

QImage makeYouWin()
{
    QImage image(145, 105, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setItalic(true);
    // A size in pixels rather than points, so the lettering does not depend on the screen's
    // resolution.
    font.setPixelSize(44);
    QPainterPath words;
    const QString you = QStringLiteral("YOU");
    const QString win = QStringLiteral("WIN!");
    // Only the offset between the two lines matters, 18 across and 42 down, because the whole
    // block is moved afterwards.
    words.addText(QPointF(30, 0), font, you);
    words.addText(QPointF(12, 42), font, win);
    // centre the two lines as one block
    const QRectF box = words.boundingRect();
    // (72.5, 52.5) is the middle of the 145 x 105 picture.
    words.translate(QPointF(72.5, 52.5) - box.center());
    QPen edge(Qt::white, 5);
    edge.setJoinStyle(Qt::RoundJoin);
    // The order builds the edge. The white stroke reaches 2.5 units outside the letters, the fill
    // then covers its inner half, and the thin rim takes another 0.5, so 2 units of white remain
    // visible.
    p.strokePath(words, edge);
    p.fillPath(words, QColor(0, 200, 40));
    QPen rim(QColor(0, 90, 20), 1);
    p.strokePath(words, rim);
    p.end();
    // a 256-colour picture, like the rest of the game's bitmaps
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

// --- toolbar icons, 32 x 32 on transparency ---

// The scale the toolbar icons are drawn at (1, or 2 for high-DPI screens).
int g_iconScale = 1;

QImage blankIcon()
{
    // Gives 32 or 64 pixels a side, while the pixel ratio keeps the drawing coordinates at 0 to 32
    // in both cases. g_iconScale must therefore be set before an icon function is called.
    QImage icon(32 * g_iconScale, 32 * g_iconScale, QImage::Format_ARGB32_Premultiplied);
    icon.setDevicePixelRatio(g_iconScale);
    icon.fill(Qt::transparent);
    return icon;
}

QPen iconPen(double width = 1.6) { return inkPen(width); }

QImage iconNextPhrase()
{
    QImage icon = blankIcon();
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    // three letter tiles
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(10);
    p.setFont(font);
    const char *letters[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        // Tiles are 9 wide and start 9.5 apart, at x 1.5, 11 and 20.5, so the last one ends at
        // 29.5.
        const QRectF tile(1.5 + i * 9.5, 3.5, 9, 11);
        p.setPen(iconPen(1.2));
        p.setBrush(c(pal::Yellow));
        p.drawRoundedRect(tile, 1.5, 1.5);
        // drawText() takes its colour from the pen, not the brush.
        p.setPen(c(pal::Ink));
        p.drawText(tile, Qt::AlignCenter, QString::fromLatin1(letters[i]));
    }
    QPainterPath arrow;
    arrow.moveTo(4, 19);
    arrow.lineTo(18, 19);
    arrow.lineTo(18, 14.5);
    arrow.lineTo(29.5, 23);
    arrow.lineTo(18, 31.5);
    arrow.lineTo(18, 27);
    arrow.lineTo(4, 27);
    arrow.closeSubpath();
    p.setPen(iconPen(1.5));
    p.setBrush(c(pal::Green));
    p.drawPath(arrow);
    return icon;
}

QImage iconSetupTimer()
{
    QImage icon = blankIcon();
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(iconPen(1.4));
    p.setBrush(c(pal::Grey));
    p.drawRoundedRect(QRectF(13, 1, 6, 4), 1, 1);
    p.drawRect(QRectF(14.5, 4, 3, 3));
    p.save();
    // With the origin at the centre of the dial, the rotation carries the side button 40 degrees
    // clockwise round the case. The case is drawn later and covers the button's inner end.
    p.translate(16, 19);
    p.rotate(40);
    p.drawRoundedRect(QRectF(-2, -15, 4, 4), 1, 1);
    p.restore();
    const QPointF centre(16, 19);
    p.setPen(iconPen(1.6));
    p.setBrush(c(pal::Red));
    p.drawEllipse(centre, 12.5, 12.5);
    p.setBrush(c(pal::White));
    p.drawEllipse(centre, 9.5, 9.5);
    p.setPen(QPen(c(pal::Ink), 1.1));
    for (int i = 0; i < 12; ++i) {
        // Measured clockwise from twelve o'clock, hence sine for x and negative cosine for y: i =
        // 3 gives a quarter turn and points right. Quarter marks start at radius 6.8 instead of
        // 7.8, so they come out longer.
        const double a = i * std::numbers::pi / 6;
        const double r0 = (i % 3 == 0) ? 6.8 : 7.8;
        p.drawLine(centre + QPointF(std::sin(a) * r0, -std::cos(a) * r0),
                   centre + QPointF(std::sin(a) * 9, -std::cos(a) * 9));
    }
    p.setPen(iconPen(1.8));
    p.drawLine(centre, centre + QPointF(0, -7));
    p.setPen(QPen(c(pal::Red), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(5, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(c(pal::Ink));
    p.drawEllipse(centre, 1.6, 1.6);
    return icon;
}

QImage iconChangeSounds()
{
    QImage icon = blankIcon();
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath speaker;
    speaker.moveTo(2, 12);
    speaker.lineTo(8, 12);
    speaker.lineTo(15, 5);
    speaker.lineTo(15, 27);
    speaker.lineTo(8, 20);
    speaker.lineTo(2, 20);
    speaker.closeSubpath();
    p.setPen(iconPen(1.5));
    p.setBrush(c(pal::Blue));
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c(pal::Ink), 1.8, Qt::SolidLine, Qt::RoundCap));
    // drawArc() counts in sixteenths of a degree. From -55 over a span of 110, the arc opens
    // evenly to the right, and both waves are centred on y 16, level with the speaker.
    p.drawArc(QRectF(11, 11, 8, 10), -55 * 16, 110 * 16);
    p.drawArc(QRectF(10, 8, 13, 16), -55 * 16, 110 * 16);
    // a note beside the waves
    p.setPen(iconPen(1.4));
    p.setBrush(c(pal::Orange));
    p.drawEllipse(QPointF(25.5, 27), 3.2, 2.5);
    p.drawLine(QPointF(28.5, 26.5), QPointF(28.5, 15));
    p.drawLine(QPointF(28.5, 15), QPointF(31, 18.5));
    return icon;
}

QImage iconNewPictures()
{
    QImage icon = blankIcon();
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(iconPen(1.4));
    p.setBrush(c(pal::Brown));
    p.drawRect(QRectF(1.5, 4.5, 29, 23));
    p.setBrush(c(pal::Sky));
    p.drawRect(QRectF(5.5, 8.5, 21, 15));
    p.save();
    // The hills are whole ellipses reaching below the picture, the first down to y 34. The clip
    // cuts them off at y 23, inside the frame.
    p.setClipRect(QRectF(6, 9, 20, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(c(pal::Yellow));
    p.drawEllipse(QPointF(21, 13), 3, 3);
    p.setBrush(c(pal::Green));
    p.drawEllipse(QPointF(11, 26), 11, 8);
    p.setBrush(c(pal::DarkGreen));
    p.drawEllipse(QPointF(24, 27), 9, 7);
    p.restore();
    return icon;
}

QImage iconEditLists()
{
    QImage icon = blankIcon();
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(iconPen(1.4));
    p.setBrush(c(pal::White));
    p.drawRect(QRectF(3.5, 3.5, 20, 26));
    p.setBrush(c(pal::Red));
    p.drawRect(QRectF(3.5, 1.5, 20, 4));
    p.setPen(QPen(c(pal::Blue), 1.2));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(6.5, 10.5 + i * 4), QPointF(i % 2 ? 17 : 20.5, 10.5 + i * 4));
    // pencil lying across the page
    p.save();
    // The pencil is drawn upright around the origin with its point downwards. Turning it by 45
    // degrees sends the point to the lower left, to about (16.6, 24.4).
    p.translate(24, 17);
    p.rotate(45);
    p.setPen(iconPen(1.2));
    p.setBrush(c(pal::Yellow));
    p.drawRect(QRectF(-2.8, -12, 5.6, 17));
    p.setBrush(c(pal::Pink));
    p.drawRect(QRectF(-2.8, -15, 5.6, 3));
    QPolygonF tip({QPointF(-2.8, 5), QPointF(2.8, 5), QPointF(0, 10.5)});
    p.setBrush(c(pal::Shadow));
    p.drawPolygon(tip);
    p.setPen(Qt::NoPen);
    p.setBrush(c(pal::Ink));
    // The lead shares its apex with the wooden tip and is about as wide as the tip is at y 8.6, so
    // it fills just the end.
    p.drawPolygon(QPolygonF({QPointF(-1, 8.6), QPointF(1, 8.6), QPointF(0, 10.5)}));
    p.restore();
    return icon;
}

QImage iconPlayers()
{
    QImage icon = blankIcon();
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    // Draws the shoulders first so that the head overlaps them. The body is placed relative to the
    // head, with its base 19 units below the head's centre.
    auto person = [&](QPointF head, QRgb shirt) {
        p.setPen(iconPen(1.4));
        p.setBrush(c(shirt));
        QPainterPath body;
        body.moveTo(head.x() - 8, head.y() + 19);
        body.cubicTo(head.x() - 8, head.y() + 7, head.x() + 8, head.y() + 7, head.x() + 8, head.y() + 19);
        body.closeSubpath();
        p.drawPath(body);
        // This colour is not in kPalette, which is fine here because the toolbar icons do not go
        // through toPalette().
        p.setBrush(c(qRgb(248, 206, 160)));
        p.drawEllipse(head, 5, 5.5);
    };
    // The figure at the back comes first, so the one in front overlaps it.
    person(QPointF(21, 7.5), pal::Green);
    person(QPointF(11, 11.5), pal::Blue);
    return icon;
}

QImage iconSaveSetup()
{
    QImage icon = blankIcon();
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath disk;
    disk.moveTo(2.5, 2.5);
    disk.lineTo(25, 2.5);
    disk.lineTo(29.5, 7);
    disk.lineTo(29.5, 29.5);
    disk.lineTo(2.5, 29.5);
    disk.closeSubpath();
    p.setPen(iconPen(1.4));
    p.setBrush(c(pal::Blue));
    p.drawPath(disk);
    // The shutter shares the disk's top edge at y 2.5, and the label below shares its bottom edge
    // at 29.5, so the outlines merge.
    p.setBrush(c(pal::Shadow));
    p.drawRect(QRectF(8.5, 2.5, 14, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(c(pal::Ink));
    p.drawRect(QRectF(17, 4, 3, 6));
    p.setPen(iconPen(1.2));
    p.setBrush(c(pal::White));
    p.drawRect(QRectF(6.5, 16.5, 19, 13));
    p.setPen(QPen(c(pal::Grey), 1));
    p.drawLine(QPointF(9, 20.5), QPointF(23, 20.5));
    p.drawLine(QPointF(9, 24.5), QPointF(23, 24.5));
    return icon;
}

QImage iconExitGame()
{
    QImage icon = blankIcon();
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    // door frame and open door
    p.setPen(iconPen(1.4));
    // The ink fill becomes the dark doorway: the open door covers it up to x 13 and the rest stays
    // visible behind the arrow.
    p.setBrush(c(pal::Ink));
    p.drawRect(QRectF(3.5, 2.5, 16, 27));
    QPolygonF door({QPointF(3.5, 2.5), QPointF(13, 5.5), QPointF(13, 32), QPointF(3.5, 29.5)});
    p.setBrush(c(pal::Brown));
    p.drawPolygon(door);
    p.setPen(Qt::NoPen);
    p.setBrush(c(pal::Yellow));
    p.drawEllipse(QPointF(11, 18), 1.3, 1.3);
    QPainterPath arrow;
    arrow.moveTo(15, 14);
    arrow.lineTo(22, 14);
    arrow.lineTo(22, 9.5);
    arrow.lineTo(31, 17.5);
    arrow.lineTo(22, 25.5);
    arrow.lineTo(22, 21);
    arrow.lineTo(15, 21);
    arrow.closeSubpath();
    p.setPen(iconPen(1.4));
    p.setBrush(c(pal::Red));
    p.drawPath(arrow);
    return icon;
}

bool save(const QImage &image, const QString &path)
{
    // PNG is lossless, so the quality argument affects the file's size and not its pixels. A
    // failure is reported and returned rather than ending the program, so the caller can go on
    // with the other pictures.
    if (!image.save(path, "PNG", 9)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(path), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before any text is drawn, since Qt's fonts depend on it. The YOU WIN picture and
    // the letter tiles both need them.
    QGuiApplication app(argc, argv);
    // Wrong usage exits with 2, which keeps it apart from 1 for a picture that could not be
    // written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_art <resources directory>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath() also succeeds if the directory is already there. Its result is not checked, because
    // a missing directory makes the saves into it fail.
    out.mkpath(QStringLiteral("pictures"));
    out.mkpath(QStringLiteral("icons"));
    bool ok = save(makeStrip(), out.filePath(QStringLiteral("pictures/quibbets.png")));
    // The call stands before && so that it runs even after an earlier failure. Written the other
    // way round, the first failure would skip all later pictures.
    ok = save(makeStrip(2), out.filePath(QStringLiteral("pictures/quibbets@2x.png"))) && ok;
    ok = save(makeYouWin(), out.filePath(QStringLiteral("pictures/you_win.png"))) && ok;
    ok = save(makeWindowIcon(), out.filePath(QStringLiteral("icons/quibbets.png"))) && ok;
    // The desktop menu's icon, one picture per size of the hicolor theme.
    out.mkpath(QStringLiteral("icons/hicolor"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = save(makeWindowIcon(size), out.filePath(QStringLiteral("icons/hicolor/quibbets-%1.png").arg(size))) && ok;
    // Pairs a file's base name with the function that draws it. The functions take no arguments,
    // so the scale reaches them through g_iconScale.
    const struct {
        const char *name;
        QImage (*draw)();
    } icons[] = {
        {"next_phrase", iconNextPhrase}, {"setup_timer", iconSetupTimer}, {"change_sounds", iconChangeSounds},
        {"new_pictures", iconNewPictures}, {"edit_lists", iconEditLists}, {"players", iconPlayers},
        {"save_setup", iconSaveSetup},   {"exit_game", iconExitGame},
    };
    for (int scale : {1, 2}) {
        // Set before the inner loop, because blankIcon() reads it each time an icon is drawn.
        g_iconScale = scale;
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        for (const auto &icon : icons)
            ok = save(icon.draw(), out.filePath(QStringLiteral("icons/%1%2.png").arg(QLatin1String(icon.name), suffix))) &&
                 ok;
    }
    return ok ? 0 : 1;
}
