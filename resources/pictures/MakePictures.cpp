// Draws the ten pictures of the picture area and writes them, in their formats and pixel sizes,
// into the folder given:
//   make-pictures resources/pictures
// Every scene is drawn on one canvas of the picture box's proportions (818 × 690, twice the box)
// and scaled, unevenly where the file's proportions differ, onto the file's pixels: the window
// stretches each file back into the box, so round things come out round there.
// Flat illustration, one palette, no text, no fonts: the same Qt gives the same files.
#include "shell/PictureFiles.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Every scene draws in these canvas units, and Render scales them to the file's pixels. So x = 409
// is mid-canvas whatever the file's size.
constexpr double kW = 818;
constexpr double kH = 690;

// The palette every picture shares.
namespace ink {
// All ten scenes draw from this one set of colours. Some scenes also mix in colours of their own.
const QColor skyHigh(0x86, 0xB9, 0xDC), skyLow(0xE6, 0xF0, 0xF4);
const QColor sea(0x3A, 0x78, 0x98), seaDeep(0x1D, 0x4A, 0x63);
const QColor navy(0x17, 0x32, 0x4F), navyLight(0x2C, 0x4E, 0x74);
const QColor steel(0x8C, 0x99, 0xA6), steelLight(0xCB, 0xD3, 0xDA), steelDark(0x55, 0x62, 0x6E);
const QColor paper(0xF4, 0xF2, 0xEC), cream(0xEF, 0xE8, 0xDA);
const QColor orange(0xE5, 0x8A, 0x3A), red(0xC4, 0x47, 0x3A), yellow(0xF2, 0xC1, 0x4E);
const QColor grass(0x8A, 0xAC, 0x66), hill(0xA3, 0xBD, 0xA2), hillFar(0xBE, 0xCF, 0xC6);
const QColor concrete(0xC6, 0xBF, 0xB1), concreteDark(0x9E, 0x97, 0x8A), asphalt(0x70, 0x72, 0x77);
const QColor amber(0xD0, 0x8A, 0x25), amberDeep(0x9E, 0x5A, 0x14), brass(0xC9, 0xA2, 0x4A);
const QColor night(0x0B, 0x15, 0x28), nightLow(0x2B, 0x41, 0x66), glow(0xFF, 0xD9, 0x7A);
}  // namespace ink

// ---- drawing helpers (canvas units) ----

void Shape(QPainter& p, const QPolygonF& points, const QColor& colour)
{
    // Shape, Rect and Ellipse each set both pen and brush, so a fill never picks up an outline
    // left by an earlier call.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(points);
}

void Rect(QPainter& p, double x, double y, double w, double h, const QBrush& brush)
{
    // Gradients are given in the same canvas coordinates as the rectangle, not relative to it. A
    // gradient built for one span therefore lines up only where it was placed.
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawRect(QRectF(x, y, w, h));
}

void Ellipse(QPainter& p, QPointF centre, double rx, double ry, const QBrush& brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawEllipse(centre, rx, ry);
}

void Line(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width,
          Qt::PenCapStyle cap = Qt::FlatCap)
{
    // The cap defaults to flat, so a line ends exactly at its end points.
    p.setPen(QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.drawLine(a, b);
}

QLinearGradient Vertical(double top, double bottom, const QColor& a, const QColor& b)
{
    // Runs from colour a at y = top to colour b at y = bottom. Outside that band the end colours
    // carry on.
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// Light from the upper left: a cylinder lit on its left third, shaded on the right.
QLinearGradient Cylinder(double x0, double x1, const QColor& base)
{
    // Stops at 0, 0.3 and 1 across x0 to x1: a little dark at the left edge, brightest at 30% and
    // darkest at the right. For x0 = 90 and x1 = 370 the highlight falls at x = 174.
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, base.darker(108));
    g.setColorAt(0.3, base.lighter(112));
    g.setColorAt(1, base.darker(135));
    return g;
}

QLinearGradient CylinderAcross(double y0, double y1, const QColor& base)
{
    // The same shading turned a quarter, running top to bottom, for things lying horizontally such
    // as pipes and vessels. It is a little stronger at the ends than Cylinder.
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, base.darker(105));
    g.setColorAt(0.3, base.lighter(115));
    g.setColorAt(1, base.darker(140));
    return g;
}

void Sky(QPainter& p, double horizon, const QColor& high, const QColor& low)
{
    // Fills only from the top down to horizon; everything below is left for ground or sea.
    Rect(p, 0, 0, kW, horizon, Vertical(0, horizon, high, low));
}

void Cloud(QPainter& p, double x, double y, double s, int alpha = 210)
{
    // Paper colour made translucent; the default alpha of 210 lets the sky show through a little.
    QColor c = ink::paper;
    c.setAlpha(alpha);
    QPainterPath cloud;
    // The four ellipses overlap. Winding fill plus simplified() merges them into one outline, so
    // the translucent fill is laid down once and the overlaps do not come out darker.
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(QPointF(x, y), 42 * s, 16 * s);
    cloud.addEllipse(QPointF(x - 30 * s, y + 4 * s), 26 * s, 11 * s);
    cloud.addEllipse(QPointF(x + 20 * s, y - 10 * s), 28 * s, 16 * s);
    cloud.addEllipse(QPointF(x + 44 * s, y + 3 * s), 24 * s, 10 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(cloud.simplified());
}

// Rolling hills along a base line, from a few crest heights.
void Hills(QPainter& p, double base, std::initializer_list<double> crests, const QColor& colour)
{
    QPainterPath path(QPointF(0, base));
    // Needs two or more crests. They stand at equal steps across the whole canvas, the first at x
    // = 0 and the last at x = kW. Seven crests give a step of 818 / 6, about 136.3.
    const std::vector<double> h(crests);
    const double step = kW / double(h.size() - 1);
    path.lineTo(0, base - h[0]);
    for (size_t i = 1; i < h.size(); ++i) {
        const double x0 = step * double(i - 1), x1 = step * double(i);
        // Both control points sit at the crest heights, half a step in. Each crest is then a flat
        // top or trough, and each segment joins the next without a kink.
        path.cubicTo(x0 + step / 2, base - h[i - 1], x1 - step / 2, base - h[i], x1, base - h[i]);
    }
    // Closing down to the base line makes a filled band, so several calls can layer hills from far
    // to near.
    path.lineTo(kW, base);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

// A vertical storage tank standing on base: shell courses, a low cone roof, a stair up the shell.
void Tank(QPainter& p, double cx, double base, double w, double h, const QColor& body, bool flat = false)
{
    const double x0 = cx - w / 2;
    const double top = base - h;
    const double rim = w * 0.045;
    // shadow on the ground
    QColor shade(0, 0, 0, flat ? 255 : 45);
    // A flat tank uses an opaque darker body colour in place of translucent black, so its shadow
    // adds no blended shades.
    if (flat)
        shade = body.darker(175);
    // The shadow is offset to the right, away from the light on the upper left.
    Ellipse(p, QPointF(cx + w * 0.08, base), w * 0.58, rim * 1.2, shade);
    // the shell
    if (flat) {
        // The flat variant fakes the lit and shaded sides with three solid strips, where the other
        // variant uses the Cylinder gradient.
        Rect(p, x0, top, w, h, body);
        Rect(p, x0 + w * 0.08, top, w * 0.22, h, body.lighter(110));
        Rect(p, x0 + w * 0.72, top, w * 0.28, h, body.darker(118));
    } else {
        Rect(p, x0, top, w, h, Cylinder(x0, x0 + w, body));
    }
    QPainterPath bottom;
    bottom.addEllipse(QPointF(cx, base), w / 2, rim);
    p.setBrush(flat ? body.darker(118) : QBrush(Cylinder(x0, x0 + w, body.darker(104))));
    // Start 180° with span 180°, in Qt's sixteenths of a degree, draws the lower half of the
    // ellipse. The rounded base then shows beneath the shell's straight bottom edge.
    p.drawChord(QRectF(x0, base - rim, w, 2 * rim), 180 * 16, 180 * 16);
    // courses
    for (int i = 1; i < 5; ++i)
        Line(p, QPointF(x0, top + h * i / 5.0), QPointF(x0 + w, top + h * i / 5.0), body.darker(112), 1.2);
    // roof
    const QColor roof = body.darker(flat ? 125 : 118);
    // The roof rises w × 0.09 above the shell top. The narrower second triangle is its lit left
    // face.
    Shape(p, QPolygonF({QPointF(x0 - 2, top + 1), QPointF(cx, top - w * 0.09), QPointF(x0 + w + 2, top + 1)}), roof);
    Shape(p, QPolygonF({QPointF(x0 - 2, top + 1), QPointF(cx, top - w * 0.09), QPointF(cx - w * 0.1, top + 1)}),
          roof.lighter(112));
    Rect(p, x0 - 3, top - 1, w + 6, 4, body.darker(130));
    // a stair climbing the shell, with its handrail
    const QColor stair = body.darker(150);
    // The stair runs from 12% to 62% of the width, from just above the base to just under the top.
    // Its stroke never drops below 1.5 units, however small the tank.
    const double sx0 = x0 + w * 0.12, sx1 = x0 + w * 0.62;
    Line(p, QPointF(sx0, base - 2), QPointF(sx1, top + 4), stair, std::max(1.5, w * 0.012));
    Line(p, QPointF(sx0, base - 2 - h * 0.12), QPointF(sx1, top - h * 0.1), stair, std::max(1.0, w * 0.006));
    // Nine uprights, i = 0 to 8, stand at equal steps along the stringer and tie it to the
    // handrail above.
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        const QPointF a(sx0 + (sx1 - sx0) * t, base - 2 - (base - 2 - top - 4) * t);
        Line(p, a, a - QPointF(0, h * 0.11), stair, 1);
    }
    // handrail round the roof edge
    Line(p, QPointF(x0 + w * 0.55, top - h * 0.1), QPointF(x0 + w, top - h * 0.1), stair, 1.2);
}

// A pipe along a path, with a highlight along its upper edge.
void Pipe(QPainter& p, const QPolygonF& path, double width, const QColor& colour, bool highlight = true)
{
    // Draws three strokes on one path. The first is a darker outline two units wider. The body
    // goes on top of it. Last comes a thin lighter highlight shifted up and to the left.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour.darker(125), width + 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(path);
    if (highlight) {
        p.setPen(QPen(colour.lighter(135), width * 0.22, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPolyline(path.translated(-width * 0.2, -width * 0.22));
    }
}

// A flange pair across a pipe: vertical (for a horizontal pipe) or horizontal.
void Flange(QPainter& p, QPointF c, double size, const QColor& colour, bool acrossHorizontalPipe = true)
{
    // The plate is 0.56 × size thick and size long: a size of 70 gives 39.2 by 70, with a darker
    // seam down its middle.
    const double t = size * 0.28;
    if (acrossHorizontalPipe)
        Rect(p, c.x() - t, c.y() - size / 2, 2 * t, size, CylinderAcross(c.y() - size / 2, c.y() + size / 2, colour));
    else
        Rect(p, c.x() - size / 2, c.y() - t, size, 2 * t, Cylinder(c.x() - size / 2, c.x() + size / 2, colour));
    Line(p, c - QPointF(acrossHorizontalPipe ? 0 : size / 2, acrossHorizontalPipe ? size / 2 : 0),
         c + QPointF(acrossHorizontalPipe ? 0 : size / 2, acrossHorizontalPipe ? size / 2 : 0), colour.darker(150), 1);
}

// A gate valve on a pipe, its stem up and its hand wheel seen at a slant.
void GateValve(QPainter& p, QPointF c, double s, const QColor& body, const QColor& wheel)
{
    // The body is a trapezoid, wider at the top. The bonnet, stem and wheel stack upward, with the
    // wheel 2.1 × s above the centre.
    Shape(p, QPolygonF({c + QPointF(-s, -s * 0.55), c + QPointF(s, -s * 0.55), c + QPointF(s * 0.75, s * 0.6),
                        c + QPointF(-s * 0.75, s * 0.6)}),
          body);
    Rect(p, c.x() - s * 0.45, c.y() - s * 1.5, s * 0.9, s, Cylinder(c.x() - s * 0.45, c.x() + s * 0.45, body));
    Line(p, c - QPointF(0, s * 1.5), c - QPointF(0, s * 2.1), ink::steelDark, s * 0.14);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(wheel.darker(130), s * 0.22));
    // Two ellipses slightly apart, the darker under the lighter, give the hand wheel a rim
    // thickness when seen at a slant.
    p.drawEllipse(c - QPointF(0, s * 2.1), s * 0.95, s * 0.3);
    p.setPen(QPen(wheel, s * 0.16));
    p.drawEllipse(c - QPointF(0, s * 2.13), s * 0.95, s * 0.3);
    Line(p, c - QPointF(s * 0.9, s * 2.1), c - QPointF(-s * 0.9, s * 2.1), wheel.darker(115), s * 0.1);
}

// Small deterministic numbers for stars, waves and grit.
struct Lcg {
    unsigned state;
    double Next()
    {
        // Unsigned arithmetic wraps modulo 2^32. A given seed always yields the same sequence, so
        // the pictures come out the same on every run.
        state = state * 1664525u + 1013904223u;
        // Keeps the top 24 bits and divides by 2^24, so the result lies in [0, 1).
        return double(state >> 8) / double(1u << 24);
    }
};

void Waves(QPainter& p, double top, double bottom, const QColor& colour, int count, unsigned seed)
{
    Lcg r{seed};
    for (int i = 0; i < count; ++i) {
        // The power of 0.8 pushes more waves toward the near edge. Waves lower down are also
        // longer and thicker, with widths running from 1.5 at the top to 3.5 at the bottom.
        const double y = top + (bottom - top) * std::pow(r.Next(), 0.8);
        const double len = 10 + 40 * (y - top) / (bottom - top) * r.Next() + 8;
        const double x = r.Next() * kW;
        Line(p, QPointF(x, y), QPointF(x + len, y), colour, 1.5 + 2.0 * (y - top) / (bottom - top), Qt::RoundCap);
    }
}

// A handrail: top rail, knee rail and posts.
void Railing(QPainter& p, double x0, double x1, double floor, double height, const QColor& colour, double step)
{
    Line(p, QPointF(x0, floor - height), QPointF(x1, floor - height), colour, 2.2);
    Line(p, QPointF(x0, floor - height / 2), QPointF(x1, floor - height / 2), colour, 1.4);
    // Posts stand every step from x0. The 0.1 of slack lets a post still land on x1 when the span
    // is a whole number of steps: 540 to 650 by 22 gives six posts, the last at 650.
    for (double x = x0; x <= x1 + 0.1; x += step)
        Line(p, QPointF(x, floor), QPointF(x, floor - height), colour, 1.8);
}

// Seven-segment digits, so the density meter shows a reading without a font.
void SevenSegment(QPainter& p, QPointF at, double h, const QString& text, const QColor& on)
{
    // Segment a is the top, b and c the right side, d the bottom, e and f the left side and g the
    // middle. Only digits are listed.
    static const QHash<QChar, const char*> segments{{'0', "abcdef"}, {'1', "bc"},     {'2', "abged"},
                                                    {'3', "abgcd"},  {'4', "fgbc"},   {'5', "afgcd"},
                                                    {'6', "afgedc"}, {'7', "abc"},    {'8', "abcdefg"},
                                                    {'9', "abcdfg"}};
    // Width is half the height, and segments are 11% of the height thick. For h = 24, w is 12 and
    // each digit advances 16.2 units.
    const double w = h * 0.5, t = h * 0.11;
    double x = at.x();
    for (QChar c : text) {
        // A '.' draws a square dot at the baseline and advances only 0.35 × w, so the point does
        // not take a digit's width.
        if (c == '.') {
            Rect(p, x - w * 0.1, at.y() + h - t, t, t, on);
            x += w * 0.35;
            continue;
        }
        // A character missing from the table lights no segment but still takes a digit's width.
        const QString lit = QString::fromLatin1(segments.value(c, ""));
        auto seg = [&](char s, double x0, double y0, double x1, double y1) {
            if (lit.contains(QLatin1Char(s)))
                Rect(p, x0, y0, x1 - x0, y1 - y0, on);
        };
        const double y = at.y();
        seg('a', x + t, y, x + w - t, y + t);
        seg('g', x + t, y + h / 2 - t / 2, x + w - t, y + h / 2 + t / 2);
        seg('d', x + t, y + h - t, x + w - t, y + h);
        seg('f', x, y + t, x + t, y + h / 2 - t / 2);
        seg('b', x + w - t, y + t, x + w, y + h / 2 - t / 2);
        seg('e', x, y + h / 2 + t / 2, x + t, y + h - t);
        seg('c', x + w - t, y + h / 2 + t / 2, x + w, y + h - t);
        x += w * 1.35;
    }
}

// ---- the scenes ----

// 0: a meter skid: two meter runs on a steel base, with the flow computer beside them.
void MeterSkid(QPainter& p)
{
    // The wall gradient goes over the whole canvas first, then the floor from y = 520 down. Later
    // shapes paint over earlier ones, so the back-to-front order matters here and in every scene.
    Rect(p, 0, 0, kW, kH, Vertical(0, kH, ink::cream, ink::concrete));
    Rect(p, 0, 520, kW, 170, ink::concrete);
    Rect(p, 0, 520, kW, 6, ink::concreteDark);
    // steel base
    Rect(p, 40, 560, 620, 26, CylinderAcross(560, 586, ink::yellow));
    Rect(p, 40, 586, 620, 10, ink::yellow.darker(140));
    // Two identical meter runs at y = 330 and y = 450. Each has supports down to the base at y =
    // 560, then its pipe, then strainer, meter and valve along it.
    for (double y : {330.0, 450.0}) {
        for (double x : {90.0, 600.0})
            Rect(p, x - 8, y, 16, 560 - y, Cylinder(x - 8, x + 8, ink::yellow.darker(110)));
        // The pipe comes after the supports, so the supports appear behind it.
        Pipe(p, QPolygonF({QPointF(20, y), QPointF(680, y)}), 30, ink::steelLight);
        // strainer, meter, valve along the run
        Rect(p, 150, y - 30, 70, 60, CylinderAcross(y - 30, y + 30, ink::steel));
        Flange(p, QPointF(150, y), 70, ink::steel);
        Flange(p, QPointF(220, y), 70, ink::steel);
        Rect(p, 290, y - 38, 140, 76, CylinderAcross(y - 38, y + 38, ink::navyLight));
        Flange(p, QPointF(290, y), 86, ink::navyLight);
        Flange(p, QPointF(430, y), 86, ink::navyLight);
        Rect(p, 345, y - 70, 30, 32, ink::steelDark);  // pick-up head
        Line(p, QPointF(360, y - 70), QPointF(360, y - 100), ink::steelDark, 3);
        GateValve(p, QPointF(520, y), 24, ink::steel, ink::red);
    }
    // flow computer on its stand
    Rect(p, 712, 250, 12, 310, ink::steelDark);
    // The flow computer's box goes over its stand, which is drawn just before it.
    Rect(p, 670, 150, 110, 130, Vertical(150, 280, ink::steelLight, ink::steel));
    Rect(p, 684, 166, 82, 44, ink::navy);
    SevenSegment(p, QPointF(692, 176), 24, "412.6", ink::glow);
    // Three status lamps; only the first is lit.
    for (int i = 0; i < 3; ++i)
        Ellipse(p, QPointF(696 + 28 * i, 242), 7, 7, i == 0 ? ink::grass : ink::steelDark);
}

// 1: a distillation column with its platforms, a second column and a flare at dawn.
void RefineryColumn(QPainter& p)
{
    // Three stops: blue high up, pale at 70% and warm near the ground. The gradient ends at y =
    // 600 but the fill goes to 620, so the last 20 units keep the end colour.
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(0x7F, 0xAE, 0xD3));
    sky.setColorAt(0.7, QColor(0xDD, 0xE5, 0xE3));
    sky.setColorAt(1, QColor(0xF6, 0xD8, 0xAE));
    Rect(p, 0, 0, kW, 620, sky);
    Cloud(p, 160, 120, 1.3, 180);
    Cloud(p, 660, 200, 1.0, 160);
    // distant plant in haze
    const QColor haze(0xB4, 0xC0, 0xC8);
    // The distant plant is low boxes in the haze colour, each standing on y = 620.
    for (auto [x, w, h] : {std::tuple{40.0, 90.0, 60.0}, {600.0, 120.0, 70.0}, {720.0, 80.0, 40.0}})
        Rect(p, x, 620 - h, w, h, haze);
    Rect(p, 0, 560, kW, 60, haze.lighter(104));
    // flare stack
    Rect(p, 96, 120, 12, 500, Cylinder(96, 108, ink::steel));
    // Two cubic curves go from the stack tip up to a point and back to form the flame. The
    // drawPath below relies on the NoPen left by the Rect before it.
    QPainterPath flame;
    flame.moveTo(102, 118);
    flame.cubicTo(80, 100, 100, 70, 104, 48);
    flame.cubicTo(112, 72, 126, 96, 102, 118);
    QRadialGradient fire(QPointF(102, 96), 40);
    fire.setColorAt(0, ink::glow);
    fire.setColorAt(1, ink::orange);
    p.setBrush(fire);
    p.drawPath(flame);
    // second column
    Rect(p, 560, 260, 66, 360, Cylinder(560, 626, ink::steelLight));
    Ellipse(p, QPointF(593, 260), 33, 16, ink::steelLight.darker(110));
    for (double y : {340.0, 460.0}) {
        Rect(p, 540, y, 110, 6, ink::steelDark);
        Railing(p, 540, 650, y, 22, ink::yellow.darker(115), 22);
    }
    // main column: skirt, shell, dome, platforms, ladder cage
    const double x0 = 320, x1 = 430, top = 70;
    // The main column spans x = 320 to 430. Its shell runs from y = 70 down to 570, overlapping
    // the skirt that starts at 560.
    Shape(p, QPolygonF({QPointF(x0 - 12, 620), QPointF(x0, 560), QPointF(x1, 560), QPointF(x1 + 12, 620)}),
          ink::steelDark);
    Rect(p, x0, top, x1 - x0, 500, Cylinder(x0, x1, ink::steelLight));
    p.setBrush(Cylinder(x0, x1, ink::steelLight));
    // The upper half-ellipse, 0° to 180°, caps the shell as a dome. The brush is set on the line
    // above because drawChord uses whatever the painter holds.
    p.drawChord(QRectF(x0, top - 38, x1 - x0, 76), 0, 180 * 16);
    // Eleven seams at 40-unit spacing, from y = 110 to 510.
    for (int i = 1; i < 12; ++i)
        Line(p, QPointF(x0, top + 40.0 * i), QPointF(x1, top + 40.0 * i), ink::steel, 1);
    Rect(p, 458, 40, 5, 520, ink::steelDark);  // ladder rails
    Rect(p, 476, 40, 5, 520, ink::steelDark);
    for (double y = 50; y < 560; y += 14)
        Line(p, QPointF(458, y), QPointF(481, y), ink::steelDark, 1.5);
    p.setBrush(Qt::NoBrush);
    // Lower half-arcs every 30 units form the hoops of the ladder cage.
    for (double y = 60; y < 540; y += 30) {
        p.setPen(QPen(ink::yellow.darker(120), 2));
        p.drawArc(QRectF(450, y, 40, 16), 0, -180 * 16);
    }
    // Three platforms, each a deck bar with its railing along the top.
    for (double y : {150.0, 300.0, 450.0}) {
        Rect(p, x0 - 40, y, x1 - x0 + 110, 8, ink::steelDark);
        Railing(p, x0 - 40, x1 + 70, y, 26, ink::yellow, 25);
    }
    // overhead vapour line to an air cooler
    Pipe(p, QPolygonF({QPointF(375, top - 36), QPointF(375, 20), QPointF(700, 20), QPointF(700, 150)}), 18,
         ink::steelLight);
    // The air cooler sits where the overhead vapour line, drawn just before, comes down at x =
    // 700.
    Rect(p, 640, 150, 150, 40, CylinderAcross(150, 190, ink::steel));
    for (double x = 650; x < 790; x += 12)
        Line(p, QPointF(x, 152), QPointF(x, 188), ink::steelDark, 1.2);
    Rect(p, 650, 190, 8, 70, ink::steelDark);
    Rect(p, 772, 190, 8, 70, ink::steelDark);
    // side draws
    Pipe(p, QPolygonF({QPointF(430, 220), QPointF(520, 220), QPointF(520, 600)}), 12, ink::steel);
    // Two side draws leave the column, one to the right and one to the left, and run down to
    // grade.
    Pipe(p, QPolygonF({QPointF(320, 380), QPointF(260, 380), QPointF(260, 560)}), 12, ink::steel);
    // heat exchangers on saddles
    for (double y : {520.0, 575.0}) {
        // Two exchangers at y = 520 and 575, each with a darker end cap and a flange near its left
        // end.
        Rect(p, 40, y - 22, 190, 44, CylinderAcross(y - 22, y + 22, ink::navyLight));
        Ellipse(p, QPointF(230, y), 10, 22, ink::navyLight.darker(120));
        Flange(p, QPointF(70, y), 52, ink::navyLight.lighter(115));
    }
    Rect(p, 0, 620, kW, 70, Vertical(620, 690, ink::concrete, ink::concreteDark));
    Line(p, QPointF(0, 620), QPointF(kW, 620), ink::concreteDark, 2);
}

// 2: a hydrometer floating in a glass cylinder of crude, a thermometer beside it.
void HydrometerCylinder(QPainter& p)
{
    Rect(p, 0, 0, kW, 600, ink::cream);
    // A faint grid on the wall, 60 units apart each way.
    for (double y = 40; y < 600; y += 60)
        Line(p, QPointF(0, y), QPointF(kW, y), ink::cream.darker(106), 1.5);
    for (double x = 30; x < kW; x += 60)
        Line(p, QPointF(x, 0), QPointF(x, 600), ink::cream.darker(106), 1.5);
    // bench
    Rect(p, 0, 600, kW, 90, Vertical(600, 690, QColor(0x5F, 0x70, 0x7E), QColor(0x3E, 0x4B, 0x57)));
    Rect(p, 0, 598, kW, 8, QColor(0x7C, 0x8C, 0x99));

    // The cylinder's walls are at x = 310 and 500, its rim at y = 100 and its base at 585. The
    // liquid surface sits at level = 230.
    const double c0 = 310, c1 = 500, cTop = 100, cBase = 585, level = 230;
    // shadow and foot
    Ellipse(p, QPointF(410, 606), 150, 12, QColor(0, 0, 0, 50));
    Shape(p, QPolygonF({QPointF(c0 - 40, 602), QPointF(c0 - 20, cBase), QPointF(c1 + 20, cBase), QPointF(c1 + 40, 602)}),
          QColor(0xC9, 0xDC, 0xE2));
    // glass behind
    QColor glass(0xDD, 0xEC, 0xF1, 200);
    // The back of the glass is drawn first, so the hydrometer and thermometer appear inside it.
    Rect(p, c0, cTop, c1 - c0, cBase - cTop, glass);
    // the hydrometer: stem with its scale, body, ballast
    const double hx = 398;
    Rect(p, hx - 9, 40, 18, 300, QColor(0xF7, 0xF8, 0xF4));
    // 25 scale ticks, 10 units apart from y = 60. Every fifth is longer and heavier.
    for (int i = 0; i <= 24; ++i) {
        const double y = 60 + i * 10.0;
        Line(p, QPointF(hx - 9, y), QPointF(hx - (i % 5 == 0 ? -6 : 2), y), ink::navy, i % 5 == 0 ? 1.6 : 1);
    }
    Rect(p, hx - 9, 60, 4, 250, ink::red.lighter(120));
    QPainterPath body;
    body.addRoundedRect(QRectF(hx - 34, 330, 68, 200), 34, 34);
    p.setBrush(Cylinder(hx - 34, hx + 34, QColor(0xEE, 0xF2, 0xF2)));
    p.drawPath(body);
    Shape(p, QPolygonF({QPointF(hx - 9, 340), QPointF(hx + 9, 340), QPointF(hx + 26, 352), QPointF(hx - 26, 352)}),
          QColor(0xEE, 0xF2, 0xF2));
    p.setBrush(ink::steelDark);
    p.drawChord(QRectF(hx - 34, 460, 68, 70), 180 * 16, 180 * 16);
    Rect(p, hx - 30, 480, 60, 18, ink::steelDark);
    // thermometer leaning in the cylinder
    p.save();
    // save and restore bracket the translate and rotate. The leaning thermometer is drawn in its
    // own frame, and later shapes use the canvas frame again.
    p.translate(470, 560);
    p.rotate(8);
    Rect(p, -5, -500, 10, 480, QColor(0xF4, 0xF6, 0xF6));
    Rect(p, -2, -300, 4, 290, ink::red);
    Ellipse(p, QPointF(0, -14), 8, 14, ink::red);
    for (int i = 0; i < 20; ++i)
        Line(p, QPointF(-5, -480 + i * 22.0), QPointF(i % 2 ? -1 : 2, -480 + i * 22.0), ink::navy, 1);
    p.restore();
    // the liquid over what is in it, with its meniscus
    QLinearGradient oil(0, level, 0, cBase);
    // The translucent oil is drawn after the hydrometer and thermometer, so their lower parts show
    // through tinted, as if immersed.
    oil.setColorAt(0, QColor(0xD9, 0x95, 0x30, 200));
    oil.setColorAt(1, QColor(0x8E, 0x4C, 0x10, 225));
    QPainterPath liquid;
    // The surface curls up 8 units against each wall to form the meniscus.
    liquid.moveTo(c0, level - 8);
    liquid.quadTo(c0 + 12, level, c0 + 30, level);
    liquid.lineTo(c1 - 30, level);
    liquid.quadTo(c1 - 12, level, c1, level - 8);
    liquid.lineTo(c1, cBase);
    liquid.lineTo(c0, cBase);
    liquid.closeSubpath();
    p.setBrush(oil);
    p.drawPath(liquid);
    Line(p, QPointF(c0 + 30, level), QPointF(c1 - 30, level), QColor(0xF0, 0xC0, 0x70), 2);
    // glass front: rim, edges, highlights, graduation marks
    p.setPen(QPen(QColor(0x9F, 0xB7, 0xC0), 3));
    // The glass front goes on top of the liquid: edges, rim, lip and highlights.
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(c0, cTop), QPointF(c0, cBase));
    p.drawLine(QPointF(c1, cTop), QPointF(c1, cBase));
    // Ellipse resets the pen to NoPen, so the two wall lines must be drawn before it.
    Ellipse(p, QPointF((c0 + c1) / 2, cTop), (c1 - c0) / 2 + 10, 9, QColor(0xC4, 0xD8, 0xDF));
    Ellipse(p, QPointF((c0 + c1) / 2, cTop), (c1 - c0) / 2 - 2, 5, QColor(0xEE, 0xF5, 0xF7));
    Shape(p, QPolygonF({QPointF(c0 - 10, cTop), QPointF(c0 - 26, cTop - 10), QPointF(c0 + 10, cTop - 4)}),
          QColor(0xC4, 0xD8, 0xDF));
    Rect(p, c0 + 16, cTop + 20, 12, cBase - cTop - 40, QColor(255, 255, 255, 120));
    Rect(p, c0 + 34, cTop + 20, 4, cBase - cTop - 40, QColor(255, 255, 255, 90));
    for (int i = 0; i < 10; ++i)
        Line(p, QPointF(c1 - 30, 150 + i * 42.0), QPointF(c1 - 6, 150 + i * 42.0), QColor(255, 255, 255, 170), 2);
    // a sample bottle and a beaker on the bench
    Rect(p, 110, 440, 110, 160, Cylinder(110, 220, ink::amberDeep));
    Rect(p, 135, 400, 60, 42, ink::amberDeep.darker(115));
    Rect(p, 128, 380, 74, 26, Cylinder(128, 202, ink::navy));
    Rect(p, 118, 480, 94, 70, ink::paper);
    for (int i = 0; i < 3; ++i)
        Line(p, QPointF(130, 500 + i * 16.0), QPointF(196 - i * 16.0, 500 + i * 16.0), ink::steel, 3);
    Rect(p, 600, 470, 120, 130, QColor(0xDD, 0xEC, 0xF1, 200));
    Rect(p, 600, 530, 120, 70, QColor(0xD9, 0x95, 0x30, 170));
    p.setPen(QPen(QColor(0x9F, 0xB7, 0xC0), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(600, 470, 120, 130));
    Rect(p, 612, 480, 8, 110, QColor(255, 255, 255, 130));
}

// 3: a product tanker alongside a jetty, lines out, loading arms connected.
void TankerAtBerth(QPainter& p)
{
    // The horizon is at y = 400: sky above it, sea below.
    Sky(p, 400, ink::skyHigh, ink::skyLow);
    Ellipse(p, QPointF(660, 110), 46, 46, QColor(0xFF, 0xF4, 0xD6));
    Cloud(p, 160, 90, 1.4);
    Cloud(p, 470, 150, 1.0, 190);
    Cloud(p, 760, 230, 0.8, 170);
    // Far hills come first, then nearer, lower ones on the same base line.
    Hills(p, 400, {20, 38, 26, 44, 30, 22, 34}, ink::hillFar);
    Hills(p, 400, {8, 16, 24, 12, 6, 18, 10}, ink::hill);
    Rect(p, 0, 400, kW, 290, Vertical(400, 690, ink::sea, ink::seaDeep));
    // A fixed seed keeps the waves the same on every run.
    Waves(p, 405, 690, ink::sea.lighter(125), 120, 7);

    // reflection of the hull
    Rect(p, 80, 522, 620, 36, QColor(0x12, 0x28, 0x40, 120));
    // hull: boot top, topsides, sheer rising to the bow
    QPainterPath hull;
    // The hull has a flat deck line at y = 420, a sheer rising to the bow at x = 752, a straight
    // bottom at 522 and a rounded stern.
    hull.moveTo(58, 420);
    hull.lineTo(690, 420);
    hull.quadTo(735, 416, 752, 404);
    hull.lineTo(712, 522);
    hull.lineTo(96, 522);
    hull.quadTo(66, 500, 58, 420);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::navy);
    p.drawPath(hull);
    p.save();
    // Clipping to the hull keeps the full-width stripes inside its outline. restore drops the clip
    // for everything after.
    p.setClipPath(hull);
    Rect(p, 0, 496, kW, 40, ink::red);
    Rect(p, 0, 420, kW, 8, ink::navyLight);
    p.restore();
    // deck: catwalk, pipes, manifold crane
    Rect(p, 220, 410, 460, 10, ink::red.darker(110));
    Line(p, QPointF(222, 404), QPointF(680, 404), ink::steelLight, 3);
    // Stanchions every 40 units under the catwalk rail.
    for (double x = 240; x < 680; x += 40)
        Line(p, QPointF(x, 404), QPointF(x, 412), ink::steelLight, 2);
    Line(p, QPointF(580, 410), QPointF(580, 340), ink::paper, 5);
    Line(p, QPointF(580, 340), QPointF(640, 372), ink::paper, 4);
    Line(p, QPointF(640, 372), QPointF(640, 396), ink::steelDark, 1.5);
    // accommodation aft, funnel behind it
    Rect(p, 128, 272, 42, 70, ink::navy);
    Rect(p, 128, 290, 42, 14, ink::orange);
    Rect(p, 126, 268, 46, 8, ink::navy.darker(130));
    // The accommodation block stands in front of the funnel drawn above it.
    Rect(p, 80, 340, 140, 80, ink::paper);
    Rect(p, 70, 326, 164, 16, ink::paper.darker(104));
    Rect(p, 96, 306, 100, 22, ink::paper);
    for (int row = 0; row < 3; ++row)
        for (double x = 90; x < 212; x += 16)
            Rect(p, x, 352 + row * 20.0, 9, 8, ink::navyLight);
    for (double x = 100; x < 192; x += 12)
        Rect(p, x, 312, 9, 9, ink::navy);
    Line(p, QPointF(150, 306), QPointF(150, 262), ink::steelDark, 3);
    Line(p, QPointF(136, 276), QPointF(164, 276), ink::steelDark, 2);
    // foremast
    Line(p, QPointF(668, 410), QPointF(668, 350), ink::steelDark, 4);
    Line(p, QPointF(656, 362), QPointF(680, 362), ink::steelDark, 2);

    // jetty in front: deck, face, piles, fenders, bollards
    for (double x = 30; x < kW; x += 70)
        Rect(p, x, 600, 14, 90, Vertical(600, 690, ink::concreteDark, ink::seaDeep.darker(120)));
    // The deck is drawn after the piles so it covers their tops.
    Rect(p, 0, 570, kW, 12, ink::concrete);
    Rect(p, 0, 582, kW, 24, ink::concreteDark);
    for (double x = 120; x < kW; x += 190)
        Rect(p, x, 556, 26, 40, ink::steelDark);  // fenders
    // mooring lines to the bollards
    p.setBrush(Qt::NoBrush);
    // The brush was cleared just before this line. Otherwise drawPath would fill the area under
    // each curved mooring line.
    p.setPen(QPen(QColor(0x3A, 0x2F, 0x28), 2));
    for (auto [from, to] : {std::pair{QPointF(70, 430), QPointF(20, 568)}, {QPointF(110, 428), QPointF(170, 568)},
                            {QPointF(700, 420), QPointF(640, 568)}, {QPointF(740, 412), QPointF(800, 568)}}) {
        QPainterPath line(from);
        // Each line sags 30 units below the midpoint of its ends.
        line.quadTo((from + to) / 2 + QPointF(0, 30), to);
        p.drawPath(line);
    }
    for (double x : {20.0, 170.0, 640.0, 800.0}) {
        Rect(p, x - 6, 556, 12, 14, ink::navy);
        Ellipse(p, QPointF(x, 556), 9, 4, ink::navy);
    }
    // two loading arms from the jetty to the ship's manifold
    for (double x : {370.0, 450.0}) {
        // Each arm pivots on its riser at y = 372, peaks at the apex and comes down to the coupler
        // at the ship's deck. Two arms stand 80 units apart.
        const QPointF pivot(x, 372), apex(x + 34, 310), coupler(x + 62, 404);
        Rect(p, x - 12, 556, 24, 14, ink::steelDark);
        Rect(p, x - 7, pivot.y(), 14, 556 - pivot.y(), Cylinder(x - 7, x + 7, ink::paper));
        Line(p, pivot, QPointF(x - 26, 394), ink::paper.darker(112), 6);
        Rect(p, x - 38, 388, 22, 20, ink::steelDark);  // counterweight
        Line(p, pivot, apex, ink::paper, 9);
        Line(p, apex, coupler, ink::paper, 7);
        Ellipse(p, apex, 8, 8, ink::steelDark);
        Ellipse(p, pivot, 8, 8, ink::steelDark);
        Rect(p, coupler.x() - 6, coupler.y() - 4, 12, 10, ink::orange);
    }
}

// 6: a tank farm in its bunds: flat colours only, for a 256-colour file.
void TankFarm(QPainter& p)
{
    // Antialiasing is off, so no edge blends two colours. The picture then stays close to the
    // colours the code names, which ToPalette's 256 entries must cover.
    p.setRenderHint(QPainter::Antialiasing, false);
    Rect(p, 0, 0, kW, 170, QColor(0xB5, 0xD6, 0xEA));
    Rect(p, 0, 170, kW, 150, QColor(0xD3, 0xE6, 0xF0));
    Hills(p, 330, {30, 52, 40, 60, 44, 34, 50, 38}, ink::hillFar);
    Hills(p, 330, {10, 22, 14, 26, 12, 20, 16, 8}, ink::hill);
    Rect(p, 0, 330, kW, 360, ink::grass);
    // bunds: gravel floors inside low walls
    Shape(p, QPolygonF({QPointF(40, 470), QPointF(790, 470), QPointF(818, 640), QPointF(10, 640)}), ink::concrete);
    // The two bunds are gravel floors; the walls at y = 450 and 640 and the divider at x = 400 go
    // on top of them.
    Shape(p, QPolygonF({QPointF(60, 360), QPointF(780, 360), QPointF(790, 450), QPointF(40, 450)}),
          ink::concrete.lighter(104));
    for (double y : {450.0, 640.0})
        Rect(p, 0, y, kW, 10, ink::concreteDark);
    Rect(p, 400, 360, 10, 280, ink::concreteDark);
    // back row, then front row
    Tank(p, 190, 430, 230, 130, ink::paper, true);
    Tank(p, 470, 425, 190, 110, ink::steelLight, true);
    Tank(p, 680, 428, 160, 96, ink::paper, true);
    // pipe track between the rows
    for (int i = 0; i < 3; ++i) {
        const QColor c = i == 0 ? ink::yellow : i == 1 ? ink::steel : ink::orange;
        Rect(p, 0, 458 + i * 9.0, kW, 6, c);
    }
    // The front row comes after the pipe track and the back row, so it overlaps both.
    Tank(p, 250, 600, 210, 120, ink::steelLight, true);
    Tank(p, 580, 610, 250, 140, ink::paper, true);
    // control room and a lamp post
    Rect(p, 720, 560, 80, 60, ink::paper);
    Rect(p, 716, 552, 88, 10, ink::steelDark);
    Rect(p, 740, 582, 16, 38, ink::navyLight);
    Rect(p, 766, 578, 22, 16, ink::skyHigh);
    Rect(p, 30, 420, 5, 200, ink::steelDark);
    Rect(p, 20, 416, 25, 7, ink::steelDark);
    Rect(p, 0, 650, kW, 40, ink::grass.darker(110));
}

// 7: a marine loading arm coupled to a tanker's manifold.
void LoadingArm(QPainter& p)
{
    // The horizon is at y = 470, and the sea band ends at 590, where the jetty deck starts.
    Sky(p, 470, ink::skyHigh, ink::skyLow);
    Cloud(p, 240, 80, 1.5);
    Cloud(p, 520, 160, 1.0, 190);
    Hills(p, 470, {14, 26, 18, 30, 22}, ink::hillFar);
    Rect(p, 0, 470, kW, 120, Vertical(470, 590, ink::sea, ink::seaDeep));
    Waves(p, 475, 590, ink::sea.lighter(125), 60, 11);
    // the ship's side on the right, her rail and manifold
    Rect(p, 640, 330, 178, 260, ink::navy);
    Rect(p, 640, 330, 178, 12, ink::navyLight);
    Rect(p, 640, 520, 178, 70, ink::red);
    Railing(p, 640, 818, 330, 40, ink::paper, 30);
    for (double x : {700.0, 780.0})
        Rect(p, x, 312, 14, 18, ink::steelDark);  // manifold supports
    // The ship's manifold pipe runs in from the right edge and ends at the flange the arm couples
    // to.
    Pipe(p, QPolygonF({QPointF(818, 300), QPointF(620, 300)}), 26, ink::steelLight);
    Flange(p, QPointF(620, 300), 48, ink::steel);
    // jetty platform: deck, edge, handrail
    Rect(p, 0, 590, kW, 100, Vertical(590, 690, ink::concrete, ink::concreteDark));
    Rect(p, 0, 590, kW, 8, ink::concreteDark);
    Railing(p, 0, 180, 590, 40, ink::yellow, 45);
    // the arm: pedestal and riser, counterweight tail, inboard and outboard arms, swivels
    const QPointF base(220, 590), pivot(220, 250), apex(380, 110), coupler(600, 262);
    Rect(p, 190, 560, 60, 30, ink::steelDark);
    // The arm's pipes run from the riser to the pivot, to the apex, then down through the coupler
    // to x = 612, y = 300, next to the ship's flange at 620.
    Pipe(p, QPolygonF({QPointF(220, 560), pivot}), 30, ink::paper);
    Flange(p, QPointF(220, 520), 48, ink::paper, false);
    Line(p, pivot, QPointF(130, 330), ink::paper.darker(115), 14);
    Rect(p, 92, 316, 70, 56, Vertical(316, 372, ink::steel, ink::steelDark));
    Line(p, QPointF(130, 330), apex + QPointF(0, 18), ink::steelDark, 2);  // sheave cable
    Pipe(p, QPolygonF({pivot, apex}), 24, ink::paper);
    Pipe(p, QPolygonF({apex, coupler - QPointF(20, 12)}), 20, ink::paper);
    Pipe(p, QPolygonF({coupler - QPointF(20, 12), coupler - QPointF(20, -30), coupler + QPointF(0, 38)}), 18,
         ink::paper);
    Pipe(p, QPolygonF({coupler + QPointF(0, 38), QPointF(612, 300)}), 18, ink::paper);
    // Swivels are a dark disc with a smaller steel disc on top. They are drawn after the pipes so
    // they cover the joints.
    for (QPointF j : {pivot, apex, coupler - QPointF(20, 12)})
        Ellipse(p, j, 19, 19, ink::steelDark);
    for (QPointF j : {pivot, apex, coupler - QPointF(20, 12)})
        Ellipse(p, j, 9, 9, ink::steel);
    Rect(p, 600, 282, 16, 36, ink::orange);  // coupler clamp
    Line(p, base, base, ink::steelDark, 1);
    // drain grating and a bollard on the deck
    Rect(p, 380, 640, 160, 16, ink::steelDark);
    for (double x = 390; x < 540; x += 12)
        Line(p, QPointF(x, 642), QPointF(x, 654), ink::steel, 2);
    Rect(p, 560, 596, 22, 20, ink::navy);
    Ellipse(p, QPointF(571, 596), 15, 6, ink::navy);
}

// 4: a pipeline manifold: product headers, branch valves, a gauge.
void PipelineManifold(QPainter& p)
{
    // The horizon is at y = 430; the concrete apron fills everything below it.
    Sky(p, 430, ink::skyHigh, ink::skyLow);
    Cloud(p, 620, 90, 1.2, 190);
    Hills(p, 430, {16, 30, 20, 34, 24, 18}, ink::hillFar);
    // Distant sheds, each a box with a low gable 10 units high.
    for (auto [x, w, h] : {std::tuple{80.0, 160.0, 90.0}, {300.0, 120.0, 70.0}, {660.0, 140.0, 80.0}}) {
        Rect(p, x, 430 - h, w, h, ink::hillFar.lighter(105));
        Shape(p, QPolygonF({QPointF(x, 430 - h), QPointF(x + w / 2, 430 - h - 10), QPointF(x + w, 430 - h)}),
              ink::hillFar.lighter(105));
    }
    Rect(p, 0, 430, kW, 260, ink::concrete);
    // 400 specks of grit from seed 3. Each speck takes two draws, x first, then y.
    Lcg grit{3};
    for (int i = 0; i < 400; ++i)
        Ellipse(p, QPointF(grit.Next() * kW, 430 + grit.Next() * 260), 2, 1.3, ink::concreteDark);
    // product[i] colours header[i]. A branch's from field names the header it rises from and the
    // colour it takes.
    const QColor product[] = {ink::yellow, ink::orange, ink::steel};
    const double header[] = {470, 540, 610};
    // branches up to the top header, each with its valve
    const struct {
        double x;
        int from;
    } branches[] = {{110, 2}, {250, 1}, {390, 0}, {530, 2}, {670, 1}};
    Pipe(p, QPolygonF({QPointF(40, 230), QPointF(790, 230)}), 30, ink::steelLight);
    // Each branch rises from its header to the top header at y = 230. Branches are drawn before
    // the headers so the headers cover the branch ends.
    for (auto b : branches) {
        Pipe(p, QPolygonF({QPointF(b.x, header[b.from]), QPointF(b.x, 230)}), 22, product[b.from]);
        Flange(p, QPointF(b.x, 268), 40, product[b.from], false);
        GateValve(p, QPointF(b.x, 350), 22, product[b.from].darker(115), ink::red);
        Flange(p, QPointF(b.x, 380), 40, product[b.from], false);
        Ellipse(p, QPointF(b.x, 230), 20, 20, ink::steelLight.darker(112));
    }
    // pressure gauge on the top header
    Line(p, QPointF(740, 230), QPointF(740, 170), ink::steelDark, 5);
    Ellipse(p, QPointF(740, 150), 26, 26, ink::steelDark);
    Ellipse(p, QPointF(740, 150), 21, 21, ink::paper);
    Line(p, QPointF(740, 150), QPointF(752, 136), ink::red, 3, Qt::RoundCap);
    // headers and their sleepers
    for (int i = 0; i < 3; ++i) {
        Pipe(p, QPolygonF({QPointF(0, header[i]), QPointF(kW, header[i])}), 36, product[i]);
        // Flanges every 240 units, with each lower header shifted 40 more, so the flanges do not
        // line up vertically.
        for (double x = 60; x < kW; x += 240)
            Flange(p, QPointF(x + i * 40.0, header[i]), 52, product[i]);
        for (double x = 180; x < kW; x += 300)
            Rect(p, x + i * 30.0, header[i] + 18, 40, 14, ink::concreteDark);
    }
}

// 5: a road tanker loading under a gantry.
void RoadTankerLoading(QPainter& p)
{
    // The horizon is at y = 470. The two distant tanks stand on it, in front of the hills.
    Sky(p, 470, ink::skyHigh, ink::skyLow);
    Hills(p, 470, {18, 26, 16, 30, 20}, ink::hillFar);
    Tank(p, 90, 470, 120, 80, ink::paper.darker(104));
    Tank(p, 740, 470, 140, 90, ink::paper.darker(104));
    Rect(p, 0, 470, kW, 220, Vertical(470, 690, ink::asphalt.lighter(130), ink::asphalt));
    for (double x = 40; x < kW; x += 140)
        Rect(p, x, 640, 70, 8, ink::yellow);
    // gantry: columns, canopy, loading platform with its rail
    Rect(p, 110, 150, 22, 390, Cylinder(110, 132, ink::yellow.darker(105)));
    Rect(p, 700, 150, 22, 390, Cylinder(700, 722, ink::yellow.darker(105)));
    Shape(p, QPolygonF({QPointF(70, 140), QPointF(770, 140), QPointF(750, 110), QPointF(90, 110)}), ink::steel);
    Rect(p, 70, 140, 700, 22, ink::steelDark);
    Rect(p, 470, 300, 250, 12, ink::steelDark);
    Railing(p, 470, 720, 300, 36, ink::yellow, 31);
    // stair down to the apron: stringer, treads, handrail
    Line(p, QPointF(722, 306), QPointF(806, 540), ink::steelDark, 6);
    // Eight treads, i = 1 to 8, each stepping 9.3 right and 26 down along the stringer.
    for (int i = 1; i < 9; ++i)
        Line(p, QPointF(722 + i * 9.3, 306 + i * 26.0), QPointF(746 + i * 9.3, 306 + i * 26.0), ink::steelDark, 4);
    Line(p, QPointF(730, 270), QPointF(814, 504), ink::yellow, 3);
    // the truck: cab, chassis, barrel with manlids, wheels
    Rect(p, 90, 520, 600, 26, ink::navy);
    // The cab's drawPath relies on the NoPen left by the preceding Rect, and takes the red brush
    // set next.
    QPainterPath cab;
    cab.addRoundedRect(QRectF(80, 400, 130, 130), 12, 12);
    p.setBrush(ink::red);
    p.drawPath(cab);
    Rect(p, 92, 416, 80, 52, ink::skyHigh.darker(115));
    Shape(p, QPolygonF({QPointF(96, 420), QPointF(120, 420), QPointF(100, 464), QPointF(96, 464)}),
          QColor(255, 255, 255, 70));
    Rect(p, 180, 418, 24, 90, ink::red.darker(115));  // door
    Rect(p, 184, 460, 10, 4, ink::steelDark);
    Rect(p, 84, 480, 60, 30, ink::red.darker(110));   // grille and lamp
    for (double y = 484; y < 508; y += 6)
        Line(p, QPointF(88, y), QPointF(140, y), ink::steelDark, 2);
    Rect(p, 148, 486, 16, 10, ink::glow);
    Rect(p, 70, 516, 100, 14, ink::steelDark);        // bumper
    QPainterPath barrel;
    // The barrel's strongly rounded corners give it the round ends of a tank barrel. Its gradient
    // runs top to bottom across its 158-unit height.
    barrel.addRoundedRect(QRectF(228, 360, 440, 158), 60, 60);
    p.setBrush(CylinderAcross(360, 518, ink::steelLight));
    p.drawPath(barrel);
    for (double x : {330.0, 440.0, 550.0}) {
        Line(p, QPointF(x, 362), QPointF(x, 516), ink::steel, 2);
        Rect(p, x + 22, 348, 40, 14, ink::steelDark);
    }
    Railing(p, 260, 640, 350, 16, ink::steel, 38);
    // Four wheels: one under the cab, three under the barrel.
    for (double x : {140.0, 500.0, 560.0, 620.0}) {
        Ellipse(p, QPointF(x, 555), 30, 30, QColor(0x26, 0x28, 0x2C));
        Ellipse(p, QPointF(x, 555), 13, 13, ink::steel);
    }
    // top-loading arm down into the open hatch
    Pipe(p, QPolygonF({QPointF(640, 290), QPointF(640, 250), QPointF(490, 250), QPointF(490, 340)}), 14, ink::paper);
    // Swivel discs cover the arm's two bends.
    for (QPointF j : {QPointF(640, 250), QPointF(490, 250)})
        Ellipse(p, j, 11, 11, ink::steelDark);
    Rect(p, 476, 330, 28, 20, ink::orange);
}

// 8: the terminal at night: tanks and a flare against the sky, lights on the water.
void TerminalAtNight(QPainter& p)
{
    Sky(p, 430, ink::night, ink::nightLow);
    // 140 stars, four draws each: x, y within the upper 330 units, a size from 0.8 to 2.2 and an
    // alpha from 100 to 250.
    Lcg stars{21};
    for (int i = 0; i < 140; ++i) {
        const QPointF at(stars.Next() * kW, stars.Next() * 330);
        const double size = 0.8 + 1.4 * stars.Next();
        Ellipse(p, at, size, size, QColor(255, 255, 240, int(100 + 150 * stars.Next())));
    }
    QPainterPath moon;
    moon.addEllipse(QPointF(660, 100), 34, 34);
    QPainterPath bite;
    bite.addEllipse(QPointF(676, 90), 30, 30);
    p.setBrush(QColor(0xF6, 0xEE, 0xCC));
    // Subtracting an offset circle from the moon leaves a crescent.
    p.drawPath(moon.subtracted(bite));
    // flare with its glow
    QRadialGradient glow(QPointF(96, 150), 90);
    // The glow fades from half-opaque orange at the flare to fully transparent at radius 90.
    glow.setColorAt(0, QColor(255, 170, 60, 150));
    glow.setColorAt(1, QColor(255, 170, 60, 0));
    Ellipse(p, QPointF(96, 150), 90, 90, glow);
    Rect(p, 90, 160, 12, 270, QColor(0x0C, 0x16, 0x26));
    QPainterPath flame;
    flame.moveTo(96, 160);
    flame.cubicTo(76, 140, 92, 118, 98, 96);
    flame.cubicTo(106, 122, 118, 140, 96, 160);
    p.setBrush(ink::glow);
    p.drawPath(flame);
    // silhouettes of the tanks and the pipe rack
    const QColor shade(0x12, 0x1F, 0x34);
    // Tank silhouettes, each with four stair lights climbing left to right and a red light on the
    // roof.
    for (auto [cx, w, h] : {std::tuple{220.0, 170.0, 110.0}, {400.0, 140.0, 90.0}, {560.0, 190.0, 120.0},
                            {730.0, 120.0, 70.0}}) {
        Rect(p, cx - w / 2, 430 - h, w, h, shade);
        Shape(p, QPolygonF({QPointF(cx - w / 2, 430 - h), QPointF(cx, 430 - h - w * 0.08),
                            QPointF(cx + w / 2, 430 - h)}),
              shade);
        for (int i = 0; i < 4; ++i)  // stair lights
            Ellipse(p, QPointF(cx - w * 0.3 + i * w * 0.15, 425 - h * i / 4.0), 2.5, 2.5, ink::glow);
        Ellipse(p, QPointF(cx + w * 0.2, 430 - h - 4), 3, 3, QColor(255, 90, 70));
    }
    Rect(p, 0, 400, kW, 30, shade.darker(110));
    for (double x = 10; x < kW; x += 50)
        Rect(p, x, 392, 6, 38, shade.darker(110));
    // control building with lit windows, flood lights on poles
    Rect(p, 300, 380, 90, 50, QColor(0x1A, 0x2A, 0x44));
    for (double x = 308; x < 380; x += 18)
        Rect(p, x, 392, 11, 10, ink::glow);
    for (double x : {150.0, 480.0, 650.0}) {
        Rect(p, x - 2, 300, 4, 130, shade);
        QRadialGradient lamp(QPointF(x, 300), 40);
        lamp.setColorAt(0, QColor(255, 230, 160, 200));
        lamp.setColorAt(1, QColor(255, 230, 160, 0));
        Ellipse(p, QPointF(x, 300), 40, 40, lamp);
        Ellipse(p, QPointF(x, 300), 4, 3, ink::glow.lighter(115));
    }
    // the water and the lights' reflections
    Rect(p, 0, 430, kW, 260, Vertical(430, 690, QColor(0x17, 0x25, 0x3D), QColor(0x08, 0x10, 0x1E)));
    // Reflections under each light: 16 short strokes going down from y = 440, fading from alpha
    // 180 to 30. The flare's column at x = 96 keeps its orange.
    Lcg ripple{5};
    for (double x : {96.0, 150.0, 480.0, 650.0, 340.0}) {
        for (int i = 0; i < 16; ++i) {
            const double y = 440 + i * 14.0 + ripple.Next() * 6;
            const double half = 4 + ripple.Next() * 18;
            QColor c = x == 96.0 ? QColor(255, 170, 60) : ink::glow;
            c.setAlpha(int(180 - i * 10));
            Line(p, QPointF(x - half, y), QPointF(x + half, y), c, 2.5, Qt::RoundCap);
        }
    }
    // Waves go over the reflections so the strokes look broken up by the water.
    Waves(p, 440, 690, QColor(0x2E, 0x45, 0x6B), 70, 9);
    // the jetty head in the foreground with its lamps
    Rect(p, 0, 600, 300, 16, QColor(0x1C, 0x2B, 0x45));
    for (double x = 20; x < 300; x += 60) {
        Rect(p, x, 616, 8, 74, QColor(0x10, 0x1B, 0x2E));
        Ellipse(p, QPointF(x + 4, 596), 3, 3, ink::glow);
    }
}

// 9: the laboratory bench: density meter, sample thief, sample bottles, a flask; tanks outside.
void LaboratoryBench(QPainter& p)
{
    // The wall covers the whole canvas before anything else.
    Rect(p, 0, 0, kW, kH, QColor(0xDD, 0xE5, 0xE9));
    // window onto the terminal
    Rect(p, 60, 50, 300, 220, ink::steelLight);
    Rect(p, 72, 62, 276, 196, Vertical(62, 258, ink::skyHigh, ink::skyLow));
    p.save();
    // The clip keeps the cloud and tanks inside the window's glass. restore removes it before the
    // window bar and sill.
    p.setClipRect(QRectF(72, 62, 276, 196));
    Cloud(p, 150, 110, 0.9, 200);
    Tank(p, 130, 258, 110, 70, ink::paper);
    Tank(p, 270, 258, 150, 90, ink::steelLight);
    Rect(p, 72, 250, 276, 8, ink::grass);
    p.restore();
    Rect(p, 208, 62, 4, 196, ink::steelLight);
    Rect(p, 60, 268, 300, 10, ink::steelLight.darker(108));
    // wall shelf with reagent bottles
    Rect(p, 470, 150, 300, 10, ink::steel);
    // Five reagent bottles on the shelf, each with a steel cap.
    for (auto [x, c] : {std::pair{490.0, ink::amberDeep}, {540.0, ink::steelLight}, {590.0, ink::navyLight},
                        {650.0, ink::amberDeep}, {710.0, ink::paper}}) {
        Rect(p, x, 92, 36, 58, Cylinder(x, x + 36, c));
        Rect(p, x + 8, 80, 20, 14, ink::steelDark);
    }
    // the bench: worktop, edge, cupboards
    Rect(p, 0, 470, kW, 220, Vertical(470, 690, QColor(0x8D, 0x9A, 0xA6), QColor(0x6E, 0x7B, 0x87)));
    Rect(p, 0, 440, kW, 30, QColor(0x3E, 0x4B, 0x57));
    Rect(p, 0, 436, kW, 8, QColor(0x5C, 0x6B, 0x78));
    for (double x = 0; x < kW; x += 205) {
        Line(p, QPointF(x, 470), QPointF(x, 690), QColor(0x5F, 0x6B, 0x77), 3);
        Rect(p, x + 90, 500, 26, 6, ink::steelLight);
    }
    // density meter with its reading
    Ellipse(p, QPointF(230, 440), 150, 8, QColor(0, 0, 0, 40));
    Rect(p, 90, 290, 280, 148, Vertical(290, 438, ink::paper, ink::steelLight));
    Rect(p, 90, 290, 280, 10, ink::navyLight);
    Rect(p, 112, 318, 160, 64, QColor(0x1E, 0x33, 0x2A));
    // The reading is drawn as segments, with the decimal point taking its narrower advance.
    SevenSegment(p, QPointF(124, 330), 40, "0.8350", QColor(0x9C, 0xF0, 0x9A));
    for (int i = 0; i < 4; ++i)
        Rect(p, 290 + (i % 2) * 36.0, 320 + (i / 2) * 34.0, 26, 22, i == 0 ? ink::grass : ink::steel);
    Rect(p, 112, 400, 240, 16, ink::steel);  // sample port and tubing
    Pipe(p, QPolygonF({QPointF(340, 300), QPointF(340, 250), QPointF(400, 250)}), 5, ink::steelDark, false);
    // sample thief: brass tube with end valves, its cord coiled beside it
    Rect(p, 430, 210, 46, 226, Cylinder(430, 476, ink::brass));
    Rect(p, 424, 200, 58, 14, ink::brass.darker(125));
    Rect(p, 424, 420, 58, 14, ink::brass.darker(125));
    Line(p, QPointF(432, 200), QPointF(453, 170), ink::steelDark, 3);
    Line(p, QPointF(474, 200), QPointF(453, 170), ink::steelDark, 3);
    Rect(p, 438, 250, 10, 150, QColor(255, 255, 255, 70));
    p.setBrush(Qt::NoBrush);
    // Four ellipses, each smaller and 4 units higher than the last, form the coiled cord.
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(0x6E, 0x55, 0x3A), 3));
        p.drawEllipse(QPointF(520, 428 - i * 4.0), 34 - i * 2.0, 9);
    }
    p.setPen(QPen(QColor(0x6E, 0x55, 0x3A), 3));
    QPainterPath cord(QPointF(453, 170));
    cord.cubicTo(470, 150, 520, 300, 500, 420);
    p.drawPath(cord);
    // three sample bottles with labels
    for (int i = 0; i < 3; ++i) {
        // Three bottles 62 units apart; the middle one has a red cap.
        const double x = 600 + i * 62.0;
        Ellipse(p, QPointF(x + 24, 440), 30, 5, QColor(0, 0, 0, 40));
        Rect(p, x, 330, 48, 110, Cylinder(x, x + 48, ink::amberDeep));
        Rect(p, x + 10, 306, 28, 26, ink::amberDeep.darker(110));
        Rect(p, x + 6, 290, 36, 20, Cylinder(x + 6, x + 42, i == 1 ? ink::red : ink::navy));
        Rect(p, x + 5, 360, 38, 46, ink::paper);
        Line(p, QPointF(x + 10, 372), QPointF(x + 38, 372), ink::steel, 3);
        Line(p, QPointF(x + 10, 386), QPointF(x + 30, 386), ink::steel, 3);
        Rect(p, x + 6, 340, 6, 90, QColor(255, 255, 255, 60));
    }
}

// In the order of the picture area's elements, each drawn into kPictureFiles of its place.
struct Picture {
    // Passed to QImage::save as the format name, except "GIF", which goes to WriteGif.
    const char* format;
    // File size in pixels; Render scales the 818 × 690 canvas to it.
    int width;
    int height;
    std::function<void(QPainter&)> draw;
};

// Row k is written to kPictureFiles[k], and main asserts that both tables have the same length.
// The numbers in the scene comments are these positions, not the order in which the scene
// functions appear.
const Picture kPictures[] = {
    {"JPEG", 471, 407, MeterSkid},
    {"BMP", 677, 809, RefineryColumn},
    {"BMP", 688, 802, HydrometerCylinder},
    {"JPEG", 1152, 864, TankerAtBerth},
    {"BMP", 578, 376, PipelineManifold},
    {"BMP", 578, 382, RoadTankerLoading},
    {"GIF", 718, 547, TankFarm},
    {"JPEG", 907, 621, LoadingArm},
    {"JPEG", 773, 569, TerminalAtNight},
    {"JPEG", 1151, 1286, LaboratoryBench},
};

// ---- GIF: a 256-colour palette from the picture's own colours, LZW-packed ----

QImage ToPalette(const QImage& image)
{
    // Counts every pixel's colour with alpha forced to opaque, so colours that differ only in
    // alpha count as one.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] | 0xFF000000u];
    }
    std::vector<std::pair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.emplace_back(-it.value(), it.key());
    std::sort(byCount.begin(), byCount.end());
    QList<QRgb> palette;
    // Keeps at most the 256 most frequent colours, padding a shorter list with black. The table
    // then always has the 256 entries the GIF header declares.
    for (size_t i = 0; i < byCount.size() && i < 256; ++i)
        palette << byCount[i].second;
    while (palette.size() < 256)
        palette << qRgb(0, 0, 0);

    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    QHash<QRgb, uchar> nearest;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x] | 0xFF000000u;
            auto found = nearest.find(c);
            if (found == nearest.end()) {
                // Each new colour takes the palette entry at the smallest weighted squared
                // distance, with green weighted 4, red 3 and blue 2. Ties go to the earlier entry,
                // so a colour in the palette maps to its own first position.
                int best = 0, bestDistance = 1 << 30;
                for (int i = 0; i < palette.size(); ++i) {
                    const int dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
                              db = qBlue(c) - qBlue(palette[i]);
                    // The largest possible distance is 9 × 255², which is 585225, far below the 1
                    // << 30 start.
                    const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
                // Each distinct colour is searched once and cached, so repeated colours cost one
                // hash lookup.
                found = nearest.insert(c, uchar(best));
            }
            out[x] = *found;
        }
    }
    return indexed;
}

class BitWriter {
public:
    void Put(int code, int size)
    {
        // Puts the code's bits above those still pending, least significant first. count_ stays
        // below 8 between calls, so with codes of at most 12 bits the pending bits fit in 19.
        bits_ |= unsigned(code) << count_;
        count_ += size;
        while (count_ >= 8) {
            bytes.append(char(bits_ & 0xFF));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    void Flush()
    {
        // Writes any partial last byte padded with zero bits, then resets the pending bits.
        if (count_ > 0)
            bytes.append(char(bits_ & 0xFF));
        bits_ = 0;
        count_ = 0;
    }
    QByteArray bytes;

private:
    unsigned bits_ = 0;
    int count_ = 0;
};

QByteArray Lzw(const QImage& indexed)
{
    // Codes 0 to 255 are the palette indices, 256 is clear and 257 is end, so the first new code
    // is 258.
    constexpr int kClear = 256, kEnd = 257;
    BitWriter out;
    // The key packs the prefix code above the next index. A prefix up to 4095 keeps keys below
    // 2^20.
    QHash<int, int> table;  // (prefix << 8 | byte) -> code
    int size = 9, last = kEnd;
    out.Put(kClear, size);
    // -1 means no string has started; the first pixel only starts one.
    int prefix = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* line = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            const int c = line[x];
            if (prefix < 0) {
                prefix = c;
                continue;
            }
            const int key = prefix << 8 | c;
            auto found = table.constFind(key);
            // Extends the current string while the table knows it. Otherwise it emits the prefix's
            // code, adds prefix plus index as the next code and starts again from the index.
            if (found != table.cend()) {
                prefix = *found;
                continue;
            }
            out.Put(prefix, size);
            table.insert(key, ++last);
            // The code width grows once the newest code reaches the current limit: code 512 moves
            // the width from 9 to 10 bits.
            if (last >= (1 << size))
                ++size;
            // At code 4095 the table is full for 12-bit codes. A clear code goes out at the
            // current width, and the table, the width and the next code all start over.
            if (last == 4095) {
                out.Put(kClear, size);
                table.clear();
                size = 9;
                last = kEnd;
            }
            prefix = c;
        }
    }
    // The string still pending after the last pixel goes out, then the end code, then the partial
    // byte.
    out.Put(prefix, size);
    out.Put(kEnd, size);
    out.Flush();
    return out.bytes;
}

bool WriteGif(const QImage& image, const QString& path)
{
    const QImage indexed = ToPalette(image);
    auto word = [](QByteArray& b, int v) {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    };
    QByteArray gif("GIF89a");
    // Width and height are stored as 16-bit little-endian values, low byte first.
    word(gif, image.width());
    word(gif, image.height());
    gif.append(char(0xF7));  // a global table of 256 colours, 8 bits per primary
    // Background colour index 0, then a zero pixel aspect ratio byte.
    gif.append(char(0));
    gif.append(char(0));
    // 256 entries × 3 bytes of red, green and blue, in palette order.
    for (QRgb c : indexed.colorTable()) {
        gif.append(char(qRed(c)));
        gif.append(char(qGreen(c)));
        gif.append(char(qBlue(c)));
    }
    // An image descriptor at the origin covering the whole screen; its flags byte of 0 means no
    // local colour table and no interlace.
    gif.append(',');
    word(gif, 0);
    word(gif, 0);
    word(gif, image.width());
    word(gif, image.height());
    gif.append(char(0));
    gif.append(char(8));  // LZW minimum code size
    const QByteArray data = Lzw(indexed);
    // Data goes out in sub-blocks of at most 255 bytes, each preceded by its length. For example,
    // 600 bytes become blocks of 255, 255 and 90.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype n = std::min<qsizetype>(255, data.size() - at);
        gif.append(char(n));
        gif.append(data.mid(at, n));
    }
    // A zero-length block ends the image data, and ';' ends the file.
    gif.append(char(0));
    gif.append(';');
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(gif) != gif.size())
        return false;
    file.close();
    // The file must read back as exactly the colours written.
    const QImage back = QImage(path).convertToFormat(QImage::Format_RGB32);
    return back == indexed.convertToFormat(QImage::Format_RGB32);
}

QImage Render(const Picture& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    // Cleared to white, so any area a scene leaves unpainted is white rather than the new image's
    // uninitialised pixels.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scales x and y separately. For the meter skid's 471 × 407 file that is about 0.576 across
    // and 0.590 down.
    p.scale(picture.width / kW, picture.height / kH);
    picture.draw(p);
    return image;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The offscreen platform lets the tool run with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-pictures FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    int failures = 0;
    // Ties the two tables together at compile time, so a picture cannot be added to or removed
    // from only one of them.
    static_assert(std::size(kPictures) == std::size(zelvo::shell::kPictureFiles));
    for (std::size_t k = 0; k < std::size(kPictures); ++k) {
        const Picture& picture = kPictures[k];
        const char* file = zelvo::shell::kPictureFiles[k];
        const QString path = folder + '/' + QString::fromLatin1(file);
        const QImage image = Render(picture);
        // GIF goes through the writer above. Every other format is converted to 24-bit RGB and
        // saved at quality 90.
        const bool written = QByteArray(picture.format) == "GIF"
                                 ? WriteGif(image, path)
                                 : image.convertToFormat(QImage::Format_RGB888).save(path, picture.format, 90);
        QImageReader check(path);
        // A picture counts as done only if it was written and the file reports the intended pixel
        // size.
        const bool ok = written && check.size() == QSize(picture.width, picture.height);
        std::printf("%-28s %s %d x %d\n", file, ok ? "ok  " : "FAIL", picture.width, picture.height);
        failures += ok ? 0 : 1;
    }
    // Returns 1 if any picture failed; a wrong argument count already returned 2.
    return failures == 0 ? 0 : 1;
}
