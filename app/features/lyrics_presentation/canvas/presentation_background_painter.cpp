/*
 * Paints the background of one slide with a QPainter and keeps no state between calls, so the
 * picture follows from the style, the motion value, the image and the flags passed in. The main
 * painter lays down a gradient or a flat colour, adds either the image or the moving light layers,
 * darkens the result and, when framed, outlines it. Those layers draw in fractions of the area's
 * size, so their shapes follow its proportions. The motion value counts turns of one loop and
 * feeds sines and cosines. Each painter restores the QPainter state it changes, which lets the
 * steps be stacked in order.
 */
#include "features/lyrics_presentation/canvas/presentation_background_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace melodeck {

namespace {

constexpr double kPi = std::numbers::pi;

// Replaces the colour's alpha instead of scaling it, so a half-transparent style colour also ends
// up at exactly the given opacity. The clamp keeps products such as 0.8 * glow within 0..1.
QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

QColor transparent(QColor color)
{
    return withOpacity(color, 0);
}

// A horizontal gradient over the whole area with the colours at the stops.
QLinearGradient acrossArea(const QSizeF &size,
                           std::initializer_list<std::pair<double, QColor>> stops)
{
    // The gradient runs from x = 0, so the painter's origin must already be at the left edge of
    // the area. Shapes that reach past either edge take the colour of the nearest stop.
    QLinearGradient gradient(0, 0, size.width(), 0);
    for (const auto &[at, color] : stops)
        gradient.setColorAt(at, color);
    return gradient;
}

// A soft stroke: drawn at a quarter of the size and scaled up, which blurs it by about the
// stroke's own sigma without a blur pass per frame.
void strokeSoftly(QPainter &painter, const QSizeF &size, const QPainterPath &path,
                  const QBrush &brush, double width, double sigma)
{
    if (sigma <= 1) {
        painter.strokePath(path, QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        return;
    }
    // The reduction follows sigma, held between a half and an eighth. With a shorter side of 1080
    // the wide curve's sigma of 6.48 gives about 0.154, the thin one's 4.32 about 0.231.
    const double factor = std::clamp(1.0 / sigma, 0.125, 0.5);
    // The path's bounds leave out the pen, so a full stroke width is added on each side. The
    // intersection caps the layer at three times the area in each direction, however far the path
    // runs.
    const QRectF bounds = path.boundingRect()
                              .adjusted(-width, -width, width, width)
                              .intersected(QRectF(-size.width(), -size.height(), 3 * size.width(),
                                                  3 * size.height()));
    if (bounds.isEmpty())
        return;
    QImage layer((bounds.size() * factor).toSize() + QSize(2, 2),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before the stroke is blended in.
    layer.fill(Qt::transparent);
    {
        // The block ends this painter before the layer is drawn as a source.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(factor, factor);
        // Coming after the scale, this shift is in the path's own units. The brush goes through
        // the same transform, so its gradient still lines up with the area.
        p.translate(-bounds.topLeft());
        p.strokePath(path, QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The target size comes from the layer's real pixel size, not from the bounds: rounding and
    // the two spare pixels made the layer slightly larger, and using the bounds would squeeze the
    // stroke.
    painter.drawImage(QRectF(bounds.topLeft(), QSizeF(layer.size()) / factor), layer);
    painter.restore();
}

// Alignment coordinates (−1..1, the centre at 0) to a point of the area.
QPointF alignedPoint(const QRectF &area, double x, double y)
{
    return QPointF(area.center().x() + x * area.width() / 2,
                   area.center().y() + y * area.height() / 2);
}

// The radius is a fraction of the shorter side. In an area of 1920 by 1080 at the origin, cx
// -0.72, cy -0.58 and radius 1.18 give a centre of (268.8, 226.8) and a radius of 1274.4. Beyond
// that the last, fully transparent stop continues, so filling the whole rectangle leaves no edge.
void fillRadial(QPainter &painter, const QRectF &area, double cx, double cy, double radius,
                QColor color)
{
    const double shorter = std::min(area.width(), area.height());
    QRadialGradient gradient(alignedPoint(area, cx, cy), radius * shorter);
    gradient.setColorAt(0, color);
    gradient.setColorAt(1, transparent(color));
    painter.fillRect(area, gradient);
}

// A layer filling the area, scaled about its centre and shifted by fractions of its size.
template <typename Draw>
void driftLayer(QPainter &painter, const QRectF &area, double scale, double dx, double dy,
                Draw draw)
{
    painter.save();
    // The transforms apply to a point in reverse order: it is taken relative to the centre,
    // scaled, then moved to the shifted centre. The shift is therefore not multiplied by the
    // scale: dx 0.05 in a width of 1920 moves the layer 96 units at any scale.
    painter.translate(area.center() + QPointF(dx * area.width(), dy * area.height()));
    painter.scale(scale, scale);
    painter.translate(-area.center());
    draw();
    painter.restore();
}

// Three to five colours get uneven stops; other counts are spread evenly, so two give 0 and 1. A
// single colour sits at 0, which avoids dividing by zero. The result has one stop per colour,
// which the caller relies on when it indexes both lists together.
QList<double> gradientStops(qsizetype count)
{
    switch (count) {
    case 3:
        return {0.0, 0.52, 1.0};
    case 4:
        return {0.0, 0.28, 0.66, 1.0};
    case 5:
        return {0.0, 0.22, 0.48, 0.74, 1.0};
    default:
        break;
    }
    QList<double> stops;
    for (qsizetype i = 0; i < count; ++i)
        stops.append(count > 1 ? double(i) / double(count - 1) : 0.0);
    return stops;
}

void paintGeneratedAccents(QPainter &painter, const QRectF &area,
                           const LyricsPresentationStyle &style, double motion)
{
    const QList<QRgb> &g = style.backgroundGradientColors();
    const QColor bg = QColor::fromRgba(style.backgroundColor());
    // Each missing colour repeats the one before it: with two gradient colours c1 to c4 are all
    // g[1], and with fewer than two they are all the background colour. The first gradient colour
    // appears only in the base fill.
    const QColor c1 = g.size() >= 2 ? QColor::fromRgba(g[1]) : bg;
    const QColor c2 = g.size() >= 3 ? QColor::fromRgba(g[2]) : c1;
    const QColor c3 = g.size() >= 4 ? QColor::fromRgba(g[3]) : c2;
    const QColor c4 = g.size() >= 5 ? QColor::fromRgba(g[4]) : c3;
    const double glow = style.backgroundGlow();
    const double angle = style.backgroundGradientAngle();
    // One loop is one full turn, so motion 0 and 1 give the same picture and the loop closes
    // without a jump. Phase offsets may be added freely, but multiplying phi by anything but a
    // whole number would break this.
    const double phi = 2 * kPi * motion;
    const QSizeF size = area.size();
    // The curve and torch painters draw from the origin in a given size, while the radial fills
    // take the area itself. This moves the origin for the former.
    auto local = [&](auto paint) {
        painter.save();
        painter.translate(area.topLeft());
        paint();
        painter.restore();
    };
    // Later layers cover earlier ones, so the order matters. Their differing phase offsets keep
    // them from drifting in step.
    driftLayer(painter, area, 1.08, 0.05 * std::sin(phi), 0.032 * std::cos(phi),
               [&] { fillRadial(painter, area, -0.72, -0.58, 1.18, withOpacity(c1, 0.8 * glow)); });
    driftLayer(painter, area, 1.08, 0.045 * std::sin(phi + 0.62 * kPi),
               0.035 * std::cos(phi + 0.3 * kPi),
               [&] { fillRadial(painter, area, 0.84, 0.66, 1.12, withOpacity(c2, 0.68 * glow)); });
    driftLayer(painter, area, 1.06, 0.04 * std::sin(phi + 0.2 * kPi), 0.028 * std::cos(phi), [&] {
        local([&] { paintCurves(painter, size, angle, c3, c1, c4, glow, false, motion); });
    });
    driftLayer(painter, area, 1.07, 0.035 * std::sin(phi + kPi), 0.028 * std::cos(phi + 0.5 * kPi),
               [&] { fillRadial(painter, area, 0.12, -0.18, 0.82, withOpacity(c3, 0.44 * glow)); });
    driftLayer(
        painter, area, 1.07, 0.055 * std::sin(phi + 1.2 * kPi), 0.036 * std::cos(phi + 0.15 * kPi),
        [&] { local([&] { paintSunTorch(painter, size, angle, c4, c3, c2, glow, motion); }); });
    driftLayer(painter, area, 1.06, 0.045 * std::sin(phi + 1.7 * kPi),
               0.032 * std::cos(phi + 0.8 * kPi), [&] {
                   local([&] {
                       paintCurves(painter, size, angle + 0.42, c2, c4, Qt::white, 0.62 * glow,
                                   true, motion);
                   });
               });
    // Vignette, shade and the contrast scrim stay put.
    const double shorter = std::min(area.width(), area.height());
    // In an area of 1920 by 1080 the radius is 993.6: the middle stays clear out to 496.8, and the
    // corners, about 1101 away, get the full darkness.
    QRadialGradient vignette(area.center(), 0.92 * shorter);
    vignette.setColorAt(0.5, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, withOpacity(Qt::black, 0.48 * style.backgroundVignette()));
    painter.fillRect(area, vignette);
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setColorAt(0, withOpacity(Qt::black, 0.01));
    shade.setColorAt(1, withOpacity(Qt::black, 0.1));
    painter.fillRect(area, shade);
    if (style.backgroundContrastScrim() > 0)
        painter.fillRect(area, withOpacity(Qt::black, style.backgroundContrastScrim()));
}

} // namespace

size_t backgroundRenderSignature(const LyricsPresentationStyle &style)
{
    // Each colour is hashed together with the result so far, so the order of the colours counts as
    // well as their values.
    size_t colors = 0;
    for (const QRgb color : style.backgroundGradientColors())
        colors = qHashMulti(colors, color);
    // An unset optional hashes like an empty string or -1, so the two states are not told apart.
    // As with any hash, equal signatures do not prove equal styles.
    return qHashMulti(0, style.backgroundColor(), int(style.backgroundMode()), colors,
                      style.backgroundGradientAngle(), style.backgroundGlow(),
                      style.backgroundVignette(), style.backgroundContrastScrim(),
                      int(style.backgroundImageSource()), int(style.backgroundImageFit()),
                      style.backgroundTemplateId().value_or(QString()),
                      style.backgroundTemplateUrl().value_or(QString()),
                      style.uploadedBackgroundImageId().value_or(-1),
                      style.uploadedBackgroundImageUrl().value_or(QString()),
                      style.uploadedBackgroundImageBase64().value_or(QString()));
}

// Maps the time onto a loop of 30 seconds, from 0 up to but not including 1: 45000 ms gives 0.5.
double presentationMotionValue(qint64 elapsedMs)
{
    return double(elapsedMs % 30000) / 30000.0;
}

void paintPresentationBackground(QPainter &painter, const QRectF &area,
                                 const LyricsPresentationStyle &style, double motion, bool framed,
                                 bool useStyleImageFit, const QImage &image, double imageOpacity)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (framed) {
        QPainterPath rounded;
        rounded.addRoundedRect(area, 16, 16);
        painter.setClipPath(rounded);
    }
    const LyricsPresentationBackgroundMode mode = style.backgroundMode();
    const QList<QRgb> &colors = style.backgroundGradientColors();
    // With fewer than two colours generated mode falls back to the flat fill, but its accents are
    // still painted below.
    if (mode == LyricsPresentationBackgroundMode::generated && colors.size() >= 2) {
        // The angle is in turns, not degrees, and swings by 0.018 of a turn, about 6.5 degrees,
        // either way. The two ends lie half a turn apart, so the gradient passes through the
        // centre: 0 runs from the right edge to the left, 0.25 from the bottom to the top.
        const double theta = style.backgroundGradientAngle() + 0.018 * std::sin(2 * kPi * motion);
        QLinearGradient gradient(
            alignedPoint(area, std::cos(2 * kPi * theta), std::sin(2 * kPi * theta)),
            alignedPoint(area, std::cos(2 * kPi * (theta + 0.5)),
                         std::sin(2 * kPi * (theta + 0.5))));
        const QList<double> stops = gradientStops(colors.size());
        for (qsizetype i = 0; i < colors.size(); ++i)
            gradient.setColorAt(stops[i], QColor::fromRgba(colors[i]));
        painter.fillRect(area, gradient);
    } else {
        // This colour also lies under an image, and shows while the image fades in or where its
        // fit leaves bars.
        painter.fillRect(area, QColor::fromRgba(style.backgroundColor()));
    }
    int dim = style.solidBackgroundDimLevel();
    if (mode == LyricsPresentationBackgroundMode::image) {
        if (!image.isNull()) {
            const PresentationImageFit fit = useStyleImageFit
                                                 ? presentationImageFit(style.backgroundImageFit())
                                                 : PresentationImageFit::cover;
            painter.save();
            // Fitted images can overhang the area. Intersecting keeps the rounded clip of a framed
            // slide, which replacing the clip would lose.
            painter.setClipRect(area, Qt::IntersectClip);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // Multiplied in, so an opacity set by the caller still counts. The restore below ends
            // it before the dim, which is not faded with the image.
            painter.setOpacity(painter.opacity() * imageOpacity);
            painter.drawImage(fittedImageRect(image.size(), area, fit), image);
            painter.restore();
        }
        // Taken even while the image is null, so the dim does not jump when the picture arrives.
        dim = style.imageBackgroundDimLevel();
    } else if (mode == LyricsPresentationBackgroundMode::generated) {
        paintGeneratedAccents(painter, area, style, motion);
        dim = style.generatedBackgroundDimLevel();
    }
    paintGeneratedBackgroundDim(painter, area, dim);
    painter.restore();
    // Drawn after the restore, so the rounded clip does not cut the outline and the dim does not
    // darken it. The half-unit inset keeps the one-unit pen inside the area.
    if (framed) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(255, 255, 255, 26), 1));
        painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
        painter.restore();
    }
}

void paintSunTorch(QPainter &painter, const QSizeF &size, double angle, QColor first, QColor second,
                   QColor third, double intensity, double phase)
{
    const double W = size.width(), H = size.height();
    const double S = std::min(W, H), L = std::max(W, H), I = intensity;
    const double phi = 2 * kPi * phase, s = std::sin(phi), c = std::cos(phi);
    painter.save();
    // The pivot lies left of the area near its bottom, so turning swings the bands like a beam
    // from that corner. An angle of 0.5 means no turn; 0.75 gives 32.4 degrees.
    const QPointF pivot(-0.1 * W, 0.92 * H);
    painter.translate(pivot);
    painter.rotate((angle - 0.5) * 0.72 * 180);
    painter.translate(-pivot);
    const QColor colors[3] = {first, second, third};
    const double lifts[3] = {-0.34, -0.18, -0.52};
    const double thickness[3] = {0.20, 0.13, 0.10};
    const double bases[3] = {0.84, 0.72, 0.96};
    for (int k = 0; k < 3; ++k) {
        const double sk = std::sin(phi + 0.82 * k), ck = std::cos(phi + 0.82 * k);
        const double o = 0.0322 * sk, w = 0.04 * ck, b = 0.65 * o;
        const double h = thickness[k] + 0.014 * sk;
        const double Y = bases[k], Lk = lifts[k];
        // The upper edge runs left to right and the lower edge comes back, h below it at both ends
        // but only 0.46 h and 0.72 h at the control points, which narrows the middle. For the
        // first band at phase 0 the upper edge goes from 0.84 H to 0.602 H and the lower one from
        // 0.802 H back to 1.04 H.
        QPainterPath band(QPointF(-0.1 * W, (Y + o) * H));
        band.cubicTo((0.18 + 0.024 * ck) * W, (Y + Lk + w) * H, (0.48 - 0.028 * sk) * W,
                     (Y - 0.42 * Lk - o) * H, 1.18 * W, (Y + 0.7 * Lk + b) * H);
        band.lineTo(1.18 * W, (Y + 0.7 * Lk + h + b) * H);
        band.cubicTo((0.54 + 0.024 * sk) * W, (Y - 0.42 * Lk + 0.72 * h - o) * H,
                     (0.22 - 0.022 * ck) * W, (Y + Lk + w + 0.46 * h) * H, -0.1 * W,
                     (Y + h + o) * H);
        band.closeSubpath();
        const QColor color = colors[k];
        painter.fillPath(band, acrossArea(size, {{0.02, withOpacity(color, 0.02 * I)},
                                                 {0.22, withOpacity(color, 0.32 * I)},
                                                 {0.44, withOpacity(Qt::white, 0.12 * I)},
                                                 {0.66, withOpacity(color, 0.22 * I)},
                                                 {1.0, transparent(color)}}));
    }
    QPainterPath stroke(QPointF(0.03 * W, 0.82 * H));
    stroke.cubicTo((0.24 + 0.028 * s) * W, (0.42 + 0.028 * c) * H, (0.42 - 0.021 * c) * W,
                   (0.94 + 0.023 * s) * H, (0.72 + 0.023 * c) * W, (0.36 - 0.023 * s) * H);
    stroke.cubicTo((0.86 + 0.02 * s) * W, (0.10 + 0.028 * c) * H, (0.98 - 0.022 * s) * W,
                   (0.28 - 0.022 * c) * H, 1.08 * W, 0.16 * H);
    painter.strokePath(stroke, QPen(QBrush(acrossArea(size, {{0, transparent(first)},
                                                             {0.26, withOpacity(first, 0.58 * I)},
                                                             {0.5, withOpacity(Qt::white, 0.2 * I)},
                                                             {0.72, withOpacity(second, 0.42 * I)},
                                                             {1, transparent(second)}})),
                                    0.045 * S, Qt::SolidLine, Qt::RoundCap));
    // The disc takes colour only within the area-wide gradient's radius.
    QRadialGradient glow(QPointF(W / 2, H / 2), S / 2);
    glow.setColorAt(0, withOpacity(first, 0.34 * I));
    glow.setColorAt(0.42, withOpacity(second, 0.12 * I));
    glow.setColorAt(1, transparent(second));
    QPainterPath disc;
    disc.addEllipse(QPointF(0.12 * W, 0.84 * H), 0.12 * L, 0.12 * L);
    painter.fillPath(disc, glow);
    painter.restore();
}

void paintCurves(QPainter &painter, const QSizeF &size, double angle, QColor first, QColor second,
                 QColor third, double intensity, bool mirrored, double phase)
{
    const double W = size.width(), H = size.height();
    const double S = std::min(W, H), L = std::max(W, H), I = intensity;
    const double phi = 2 * kPi * phase, s = std::sin(phi), c = std::cos(phi);
    // Mirroring swaps the heights and reverses the rotation; the horizontal positions stay the
    // same, so it is not an exact flip.
    auto pick = [mirrored](double whenMirrored, double otherwise) {
        return mirrored ? whenMirrored : otherwise;
    };
    painter.save();
    painter.translate(W / 2, H / 2);
    painter.rotate((mirrored ? -1 : 1) * (angle - 0.5) * 0.55 * 180);
    painter.translate(-W / 2, -H / 2);
    QPainterPath ribbon(QPointF(-0.24 * L, (pick(0.78, 0.30) + 0.04 * s) * H));
    ribbon.cubicTo((0.12 + 0.04 * c) * W, (pick(1.14, -0.18) + 0.0405 * s) * H,
                   (0.52 - 0.0355 * s) * W, (pick(0.18, 0.58) + 0.04 * c) * H, 1.18 * W,
                   (pick(0.66, 0.12) - 0.0355 * s) * H);
    // The lower edge has no phase terms, so the ribbon changes its thickness as the upper edge
    // sways.
    ribbon.cubicTo(0.8 * W, pick(0.88, 0.38) * H, 0.34 * W, pick(0.54, 0.10) * H, -0.18 * L,
                   pick(0.98, 0.58) * H);
    ribbon.closeSubpath();
    painter.fillPath(ribbon, acrossArea(size, {{0.06, transparent(first)},
                                               {0.36, withOpacity(first, 0.48 * I)},
                                               {0.62, withOpacity(second, 0.58 * I)},
                                               {0.94, transparent(second)}}));
    QPainterPath wide(QPointF(-0.1 * L, (pick(0.68, 0.22) + 0.0355 * c) * H));
    wide.cubicTo((0.22 - 0.04 * s) * W, (pick(0.92, 0.02) + 0.04 * c) * H, (0.44 + 0.0405 * c) * W,
                 (pick(0.22, 0.52) - 0.0358 * s) * H, 1.08 * W, (pick(0.56, 0.28) + 0.035 * s) * H);
    strokeSoftly(painter, size, wide,
                 QBrush(acrossArea(size, {{0.1, transparent(third)},
                                          {0.42, withOpacity(third, 0.38 * I)},
                                          {0.58, withOpacity(first, 0.54 * I)},
                                          {0.9, transparent(first)}})),
                 0.1 * S, 0.006 * S);
    QPainterPath thin(QPointF(0.08 * W, (pick(0.40, 0.52) + 0.028 * c) * H));
    thin.quadTo((0.48 + 0.035 * s) * W, (pick(0.74, 0.18) - 0.035 * c) * H, 0.98 * W,
                (pick(0.30, 0.42) + 0.028 * s) * H);
    // With a shorter side of up to 250 this sigma is at most 1, and the line is stroked directly
    // without a layer.
    strokeSoftly(painter, size, thin, QBrush(withOpacity(third, 0.3 * I)), 0.026 * S, 0.004 * S);
    painter.restore();
}

void paintGeneratedBackgroundDim(QPainter &painter, const QRectF &area, int percent)
{
    // The percentage becomes the opacity of a multiply with a near-black colour. At 50 a white
    // pixel's red falls from 255 to about 131, while black stays black; 0 or less paints nothing.
    const double a = std::clamp(std::clamp(percent, 0, 100) * 0.01, 0.0, 1.0);
    if (a <= 0)
        return;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.setOpacity(a);
    painter.fillRect(area, QColor(0xFF08080Cu));
    painter.restore();
}

// Cover has no counterpart in the style; the background painter chooses it itself when the style's
// fit is not used.
PresentationImageFit presentationImageFit(LyricsPresentationDocumentFit fit)
{
    switch (fit) {
    case LyricsPresentationDocumentFit::fitWidth:
        return PresentationImageFit::fitWidth;
    case LyricsPresentationDocumentFit::fitHeight:
        return PresentationImageFit::fitHeight;
    case LyricsPresentationDocumentFit::fill:
        break;
    }
    return PresentationImageFit::fill;
}

QRectF fittedImageRect(const QSizeF &image, const QRectF &box, PresentationImageFit fit)
{
    // An empty image would divide by zero below, so it gets the whole box, as does the fill that
    // ignores the ratio.
    if (image.isEmpty() || box.isEmpty() || fit == PresentationImageFit::fill)
        return box;
    double scale = 1;
    switch (fit) {
    case PresentationImageFit::fitWidth:
        scale = box.width() / image.width();
        break;
    case PresentationImageFit::fitHeight:
        scale = box.height() / image.height();
        break;
    case PresentationImageFit::cover:
        scale = std::max(box.width() / image.width(), box.height() / image.height());
        break;
    case PresentationImageFit::fill:
        break;
    }
    // The result is centred and may be larger than the box, so the caller has to clip. A 400 by
    // 300 image in a 1600 by 900 box becomes 1600 by 1200 when fitted to the width or covering,
    // losing 150 at top and bottom; fitted to the height it is 1200 by 900, with 200 free on each
    // side.
    const QSizeF drawn = image * scale;
    return QRectF(box.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);
}

} // namespace melodeck
