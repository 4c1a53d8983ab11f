/*
 * Paints the backdrop in layers, each over the one before: the glows, the band, then the shade
 * that darkens both. Positions are fractions of the item's size, so the picture scales with it.
 * The colour setters only schedule a repaint, and the drawing happens when the scene graph calls
 * paint.
 */
#include "features/setlists/screens/hero/next_set_hero_artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace melodeck {

namespace {

// Replaces the colour's own alpha instead of scaling it.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// The filled square just encloses the circle; its corners lie past the last stop and stay
// transparent.
void paintGlow(QPainter &painter, QPointF centre, double radius, const QColor &color)
{
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, withAlpha(color, 0.55));
    glow.setColorAt(1, withAlpha(color, 0));
    painter.fillRect(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2),
                     glow);
}

} // namespace

NextSetHeroArtwork::NextSetHeroArtwork(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void NextSetHeroArtwork::setPrimaryColor(const QColor &color)
{
    if (color == m_primary)
        return;
    m_primary = color;
    update();
    Q_EMIT colorsChanged();
}

void NextSetHeroArtwork::setSecondaryColor(const QColor &color)
{
    if (color == m_secondary)
        return;
    m_secondary = color;
    update();
    Q_EMIT colorsChanged();
}

void NextSetHeroArtwork::paint(QPainter *painter)
{
    const double w = width();
    const double h = height();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, w, h), m_radius, m_radius);
    // Set before any drawing, since it cuts every layer to the rounded outline.
    painter->setClipPath(outline);
    // At 400 by 200 this is centred on (344, 24) with a radius of 220.
    paintGlow(*painter, {w * 0.86, h * 0.12}, std::max(w, h) * 0.55, m_secondary);
    paintGlow(*painter, {0, h}, std::max(w, h) * 0.5, m_primary);

    // The band overshoots the left, right and bottom edges; the hero clips it.
    QPainterPath band;
    band.moveTo(-w * 0.1, h * 1.1);
    band.cubicTo(w * 0.25, h * 0.55, w * 0.6, h * 0.95, w * 1.1, h * 0.15);
    band.lineTo(w * 1.1, h * 0.45);
    band.cubicTo(w * 0.65, h * 1.15, w * 0.3, h * 0.8, -w * 0.1, h * 1.3);
    band.closeSubpath();
    QLinearGradient bandFill(QPointF(0, h), QPointF(w, 0));
    bandFill.setColorAt(0, withAlpha(Qt::white, 0.02));
    bandFill.setColorAt(0.5, withAlpha(Qt::white, 0.09));
    bandFill.setColorAt(1, withAlpha(Qt::white, 0.03));
    painter->fillPath(band, bandFill);

    // Before its start point the gradient keeps its first, transparent stop, so the upper left is
    // not darkened.
    QLinearGradient shade(QPointF(w * 0.4, h * 0.4), QPointF(w, h));
    shade.setColorAt(0, withAlpha(Qt::black, 0));
    shade.setColorAt(1, withAlpha(Qt::black, 0.35));
    painter->fillRect(QRectF(0, 0, w, h), shade);

    // Counted before the signal, so a reader of paintCount gets the new number.
    ++m_paintCount;
    Q_EMIT painted();
}

} // namespace melodeck
