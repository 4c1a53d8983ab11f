/*
 * Draws flags from simple shapes scaled to the requested area. paintLanguageFlag looks the code up
 * in a table of painters and hands the match a FlagCanvas, which joins the QPainter with the
 * area's size and centre. Plain stripe flags are lambdas in the table, the others have their own
 * functions. Most measures are fractions of width or height, but some line widths and the star
 * dots are fixed, so they look heavier on small flags. Shapes go from back to front, so the order
 * of calls matters.
 */
#include "theme/language_flag_painter.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <numbers>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// Drawing helpers for one paint call. They change the painter's pen, brush and antialiasing
// without putting them back, so the caller has to save and restore the painter around the whole
// flag. The painter is held by reference and must outlive the canvas.
class FlagCanvas
{
public:
    FlagCanvas(QPainter &painter, QSizeF size)
        : p(painter), w(size.width()), h(size.height()), cx(w / 2), cy(h / 2)
    {
    }

    void fill(QRgb color) { rect(0, 0, w, h, color); }
    // Rectangles snap to whole pixels: blended edges of neighbouring stripes would
    // let the background shine through between them.
    void rect(double x, double y, double width, double height, QRgb color)
    {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(x, y, width, height), QColor::fromRgba(color));
        // Switched on regardless of its earlier value, so discs, paths and lines drawn next get
        // smooth edges.
        p.setRenderHint(QPainter::Antialiasing, true);
    }
    void horizontalStripes(std::initializer_list<QRgb> colors)
    {
        const double n = static_cast<double>(colors.size());
        int i = 0;
        for (QRgb color : colors) {
            // The extra 0.1 makes stripes overlap, so rounding leaves no gap, and the next stripe
            // covers it. With h = 30 and three colours they start at 0, 10 and 20, each 10.1 high.
            rect(0, i * h / n, w, h / n + 0.1, color);
            ++i;
        }
    }
    void verticalStripes(std::initializer_list<QRgb> colors)
    {
        const double n = static_cast<double>(colors.size());
        int i = 0;
        for (QRgb color : colors) {
            rect(i * w / n, 0, w / n + 0.1, h, color);
            ++i;
        }
    }
    void disc(QPointF centre, double radius, QRgb color)
    {
        // Without a pen the radius is exact; one left over from line() would add an outline.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(color));
        p.drawEllipse(centre, radius, radius);
    }
    void path(const QPainterPath &shape, QRgb color)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(color));
        p.drawPath(shape);
    }
    void line(QPointF from, QPointF to, double width, QRgb color, Qt::PenCapStyle cap = Qt::FlatCap)
    {
        p.setPen(QPen(QColor::fromRgba(color), width, Qt::SolidLine, cap));
        p.drawLine(from, to);
    }
    // (x0, y0) to (x0 + sw, y0), down to (x0 + k·sw, y0 + m·sh), a curve through the
    // bottom to (x0 + (1 − k)·sw, y0 + m·sh).
    static QPainterPath shield(double x0, double y0, double sw, double sh, double k, double m)
    {
        QPainterPath shape;
        shape.moveTo(x0, y0);
        shape.lineTo(x0 + sw, y0);
        shape.lineTo(x0 + k * sw, y0 + m * sh);
        // With x0 = 10, y0 = 5, sw = 10, sh = 20, k = 0.88 and m = 0.72, the sides end at x 18.8
        // and 11.2, y 19.4. The control point is at y 25, but a quadratic curve goes just halfway
        // to it, so the tip lies at y 22.2.
        shape.quadTo(x0 + 0.5 * sw, y0 + sh, x0 + (1 - k) * sw, y0 + m * sh);
        shape.closeSubpath();
        return shape;
    }

    QPainter &p;
    // Members initialise in declaration order and cx and cy are computed from w and h, so these
    // two must stay ahead of them.
    const double w;
    const double h;
    const double cx;
    const double cy;
};

void paintUs(FlagCanvas &c)
{
    for (int i = 0; i < 13; ++i)
        c.rect(0, i * c.h / 13, c.w, c.h / 13 + 0.1, i % 2 == 0 ? 0xFFB22234 : kWhite);
    const double cw = 0.43 * c.w;
    // Seven of the thirteen stripes, so the blue field ends on a stripe edge.
    const double ch = 7 * c.h / 13;
    c.rect(0, 0, cw, ch, 0xFF3C3B6E);
    // Four rows of five dots stand in for the stars. Column centres run from 0.6 / 5.2 to 4.6 /
    // 5.2 of the field, about 11.5% to 88.5%, which leaves equal margins left and right.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 5; ++j)
            c.disc({(j + 0.6) * cw / 5.2, (i + 0.55) * ch / 4.2}, 0.42, kWhite);
    }
}

void paintHr(FlagCanvas &c)
{
    c.horizontalStripes({0xFFFF0000, kWhite, 0xFF171796});
    // One cell of the 5 by 5 checkerboard. With h = 40 a cell is 3.8 and the board 19, centred in
    // the area.
    const double a = 0.095 * c.h;
    const double x0 = (c.w - 5 * a) / 2;
    const double y0 = (c.h - 5 * a) / 2;
    // Reaches 0.6 past the board on each side and is drawn first, so just its rim can show as a
    // frame.
    c.rect(x0 - 0.6, y0 - 0.6, 5 * a + 1.2, 5 * a + 1.2, 0xFF20457C);
    for (int i = 0; i < 5; ++i) {
        // Even sums are red, which makes the corners and the centre red: 13 red cells and 12
        // white.
        for (int j = 0; j < 5; ++j)
            c.rect(x0 + j * a, y0 + i * a, a + 0.1, a + 0.1,
                   (i + j) % 2 == 0 ? 0xFFE00034 : kWhite);
    }
}

void paintPt(FlagCanvas &c)
{
    c.rect(0, 0, 0.4 * c.w, c.h, 0xFF046A38);
    c.rect(0.4 * c.w, 0, 0.6 * c.w, c.h, 0xFFDA291C);
    const QPointF centre(0.4 * c.w, c.cy);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(QColor::fromRgba(0xFFFFC72C), 1.1));
    c.p.drawEllipse(centre, 0.25 * c.h, 0.25 * c.h);
    // The ring's pen has to go before the white shape, or that would get a yellow outline too.
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor::fromRgba(kWhite));
    c.p.drawEllipse(centre, 0.15 * c.h, 0.115 * c.h);
    c.disc(centre, 0.065 * c.h, 0xFF003399);
}

void paintBr(FlagCanvas &c)
{
    c.fill(0xFF009C3B);
    QPainterPath diamond;
    diamond.moveTo(0.5 * c.w, 0.1 * c.h);
    diamond.lineTo(0.9 * c.w, 0.5 * c.h);
    diamond.lineTo(0.5 * c.w, 0.9 * c.h);
    diamond.lineTo(0.1 * c.w, 0.5 * c.h);
    diamond.closeSubpath();
    c.path(diamond, 0xFFFFDF00);
    // Sized by height alone, so it stays round while the diamond stretches with the area.
    c.disc({c.cx, c.cy}, 0.22 * c.h, 0xFF002776);
}

void paintRs(FlagCanvas &c)
{
    c.horizontalStripes({0xFFC6363C, 0xFF0C4076, kWhite});
    const double x0 = 0.27 * c.w, y0 = 0.25 * c.h, sw = 0.16 * c.w, sh = 0.5 * c.h;
    c.path(FlagCanvas::shield(x0, y0, sw, sh, 0.88, 0.72), 0xFFC6363C);
    // The cross is measured in fractions of the shield's box, so it follows when the box is moved
    // or resized.
    c.line({x0 + 0.5 * sw, y0 + 0.08 * sh}, {x0 + 0.5 * sw, y0 + 0.72 * sh}, 0.8, kWhite);
    c.line({x0 + 0.18 * sw, y0 + 0.38 * sh}, {x0 + 0.82 * sw, y0 + 0.38 * sh}, 0.8, kWhite);
}

void paintSi(FlagCanvas &c)
{
    c.horizontalStripes({kWhite, 0xFF005DA4, 0xFFED1C24});
    const double x0 = 0.24 * c.w, y0 = 0.2 * c.h, sw = 0.19 * c.w, sh = 0.54 * c.h;
    c.path(FlagCanvas::shield(x0, y0, sw, sh, 0.88, 0.72), 0xFF005DA4);
    QPainterPath mountain;
    mountain.moveTo(x0 + 0.18 * sw, y0 + 0.58 * sh);
    mountain.lineTo(x0 + 0.5 * sw, y0 + 0.2 * sh);
    mountain.lineTo(x0 + 0.82 * sw, y0 + 0.58 * sh);
    // The way back along the foot is a zigzag: up to 0.46, down to 0.58 in the middle and up to
    // 0.46 again, which cuts two notches into the base.
    mountain.lineTo(x0 + 0.62 * sw, y0 + 0.46 * sh);
    mountain.lineTo(x0 + 0.5 * sw, y0 + 0.58 * sh);
    mountain.lineTo(x0 + 0.38 * sw, y0 + 0.46 * sh);
    mountain.closeSubpath();
    c.path(mountain, kWhite);
    c.line({x0 + 0.2 * sw, y0 + 0.7 * sh}, {x0 + 0.8 * sw, y0 + 0.7 * sh}, 0.7, kWhite);
}

void paintCz(FlagCanvas &c)
{
    c.rect(0, 0, c.w, c.h / 2, kWhite);
    c.rect(0, c.h / 2, c.w, c.h / 2, 0xFFD7141A);
    // Drawn after both halves because it covers their left ends; its tip is the centre of the
    // area.
    QPainterPath triangle;
    triangle.moveTo(0, 0);
    triangle.lineTo(0.5 * c.w, c.h / 2);
    triangle.lineTo(0, c.h);
    triangle.closeSubpath();
    c.path(triangle, 0xFF11457E);
}

void paintSk(FlagCanvas &c)
{
    c.horizontalStripes({kWhite, 0xFF0B4EA2, 0xFFEE1C25});
    const double x0 = 0.25 * c.w, y0 = 0.2 * c.h, sw = 0.2 * c.w, sh = 0.56 * c.h;
    c.path(FlagCanvas::shield(x0, y0, sw, sh, 0.9, 0.7), 0xFFEE1C25);
    // Round caps add half the line width, 0.35, beyond both ends of each stroke.
    c.line({x0 + 0.5 * sw, y0 + 0.12 * sh}, {x0 + 0.5 * sw, y0 + 0.67 * sh}, 0.7, kWhite,
           Qt::RoundCap);
    c.line({x0 + 0.22 * sw, y0 + 0.3 * sh}, {x0 + 0.78 * sw, y0 + 0.3 * sh}, 0.7, kWhite,
           Qt::RoundCap);
    c.line({x0 + 0.3 * sw, y0 + 0.48 * sh}, {x0 + 0.7 * sw, y0 + 0.48 * sh}, 0.7, kWhite,
           Qt::RoundCap);
}

void paintTr(FlagCanvas &c)
{
    c.fill(0xFFE30A17);
    c.disc({0.42 * c.w, c.cy}, 0.29 * c.h, kWhite);
    // The crescent is what this disc in the background red leaves of the white one. With w = 150
    // and h = 100 white spans x 34 to 92 and red 47.5 to 93.5, so the left rim is 13.5 thick and
    // the right side is open.
    c.disc({0.47 * c.w, c.cy}, 0.23 * c.h, 0xFFE30A17);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees in radians, starting at -90, which points up because y grows
        // downwards. Even points are the five tips, odd ones the notches between them.
        const double angle = i * 0.62832 - 1.5708;
        const double radius = (i % 2 == 0 ? 0.12 : 0.05) * c.h;
        const QPointF point(0.64 * c.w + radius * std::cos(angle), c.cy + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    c.path(star, kWhite);
}

void paintKr(FlagCanvas &c)
{
    c.fill(kWhite);
    const double d = 0.56 * c.h;
    const QRectF square(c.cx - d / 2, c.cy - d / 2, d, d);
    // Angles run clockwise from the x axis; QPainter counts 1/16 degrees counter-clockwise.
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(QColor::fromRgba(0xFFCD2E3A));
    // A positive span runs counter-clockwise from the right, so red fills the upper half; the
    // negative span below fills the lower half blue.
    c.p.drawPie(square, 0, 180 * 16);
    c.p.setBrush(QColor::fromRgba(0xFF0047A0));
    c.p.drawPie(square, 0, -180 * 16);
    // Drawn over the halves to bend their straight border: blue reaches up on the left, red
    // reaches down on the right.
    c.disc({c.cx - 0.25 * d, c.cy}, 0.125 * d, 0xFF0047A0);
    c.disc({c.cx + 0.25 * d, c.cy}, 0.125 * d, 0xFFCD2E3A);
    for (double x : {0.16 * c.w, 0.84 * c.w}) {
        // Square caps lengthen a bar by its own thickness: with w = 60 and h = 40 it is 8.4 plus
        // 2.2, so 10.6 long.
        for (double y : {c.cy - 0.12 * c.h, c.cy, c.cy + 0.12 * c.h})
            c.line({x - 0.07 * c.w, y}, {x + 0.07 * c.w, y}, 0.055 * c.h, 0xFF000000,
                   Qt::SquareCap);
    }
}

} // namespace

void paintLanguageFlag(QPainter &painter, const QSizeF &size, const QString &countryCode)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    FlagCanvas c(painter, size);
    // Built on the first call and reused by later ones. Keys match exactly, including case.
    static const QHash<QString, std::function<void(FlagCanvas &)>> flags{
        {u"US"_s, paintUs},
        {u"HR"_s, paintHr},
        {u"DE"_s,
         [](FlagCanvas &f) {
             f.horizontalStripes({0xFF000000, 0xFFDD0000, 0xFFFFCE00});
         }},
        {u"ES"_s,
         [](FlagCanvas &f) {
             f.fill(0xFFAA151B);
             // The middle half of the height, leaving a red quarter above and below.
             f.rect(0, 0.25 * f.h, f.w, 0.5 * f.h, 0xFFF1BF00);
         }},
        {u"IT"_s,
         [](FlagCanvas &f) {
             f.verticalStripes({0xFF009246, kWhite, 0xFFCE2B37});
         }},
        {u"FR"_s,
         [](FlagCanvas &f) {
             f.verticalStripes({0xFF0055A4, kWhite, 0xFFEF4135});
         }},
        {u"NL"_s,
         [](FlagCanvas &f) {
             f.horizontalStripes({0xFFAE1C28, kWhite, 0xFF21468B});
         }},
        {u"PT"_s, paintPt},
        {u"BR"_s, paintBr},
        {u"RS"_s, paintRs},
        {u"SI"_s, paintSi},
        {u"CZ"_s, paintCz},
        {u"SK"_s, paintSk},
        {u"PL"_s,
         [](FlagCanvas &f) {
             f.rect(0, 0, f.w, f.h / 2, kWhite);
             f.rect(0, f.h / 2, f.w, f.h / 2, 0xFFDC143C);
         }},
        {u"HU"_s,
         [](FlagCanvas &f) {
             f.horizontalStripes({0xFFCE2939, kWhite, 0xFF477050});
         }},
        {u"RU"_s,
         [](FlagCanvas &f) {
             f.horizontalStripes({kWhite, 0xFF0039A6, 0xFFD52B1E});
         }},
        {u"UA"_s,
         [](FlagCanvas &f) {
             f.horizontalStripes({0xFF0057B7, 0xFFFFD700});
         }},
        {u"TR"_s, paintTr},
        {u"RO"_s,
         [](FlagCanvas &f) {
             f.verticalStripes({0xFF002B7F, 0xFFFCD116, 0xFFCE1126});
         }},
        {u"KR"_s, paintKr},
        {u"ID"_s,
         [](FlagCanvas &f) {
             f.horizontalStripes({0xFFFF0000, kWhite});
         }},
    };
    if (const auto it = flags.constFind(countryCode); it != flags.constEnd())
        (*it)(c);
    else
        c.fill(0xFF9E9E9E);
    painter.restore();
}

} // namespace melodeck
