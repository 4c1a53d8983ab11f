/*
 * Paints a soft rounded shadow by blurring an alpha mask and tinting it, and keeps finished
 * pictures in a process-wide cache. Each setter that sees a real change emits shapeChanged, which
 * schedules a repaint; paint() then derives the box from the item size and asks render() for the
 * picture. render() works in device pixels and depends only on its arguments and the cache, so
 * items with equal looks share one picture.
 */
#include "components/blurred_shadow_item.h"

#include "components/box_blur.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>

namespace melodeck {

namespace {

struct ShadowKey
{
    // Device pixels of the whole picture, margin included.
    int width, height;
    int radius, blur; // in hundredths, so near-equal values share an entry
    QRgb color;
    int scale;

    bool operator==(const ShadowKey &) const = default;
};

size_t qHash(const ShadowKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.width, key.height, key.radius, key.blur, key.color, key.scale);
}

// Up to about 32 MB of shadow pictures (the cost is their byte size in kB).
QCache<ShadowKey, QImage> &shadowCache()
{
    static QCache<ShadowKey, QImage> cache(32 * 1024);
    return cache;
}

} // namespace

BlurredShadowItem::BlurredShadowItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &BlurredShadowItem::shapeChanged, this, [this] { update(); });
}

void BlurredShadowItem::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT shapeChanged();
}

void BlurredShadowItem::setRadius(double radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    Q_EMIT shapeChanged();
}

void BlurredShadowItem::setBlur(double blur)
{
    if (qFuzzyCompare(blur, m_blur))
        return;
    m_blur = blur;
    Q_EMIT shapeChanged();
}

int BlurredShadowItem::extent() const
{
    return shadowExtent(m_blur);
}

// Returns a null image when there is nothing to draw. With blur 10 the extent is 19, so a 100 × 40
// box at scale 2 gives a picture of 276 × 156 pixels.
QImage BlurredShadowItem::render(const QSizeF &box, double radius, double blur, const QColor &color,
                                 double scale)
{
    const int extent = shadowExtent(blur);
    const int width = static_cast<int>(std::ceil((box.width() + 2 * extent) * scale));
    const int height = static_cast<int>(std::ceil((box.height() + 2 * extent) * scale));
    if (width <= 0 || height <= 0 || box.isEmpty() || color.alpha() == 0)
        return {};
    const ShadowKey key{width,
                        height,
                        static_cast<int>(std::lround(radius * 100)),
                        static_cast<int>(std::lround(blur * 100)),
                        color.rgba(),
                        static_cast<int>(std::lround(scale * 100))};
    if (const QImage *cached = shadowCache().object(key))
        return *cached;

    QImage alpha(width, height, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        // The inner scope ends the painter before the blur touches the mask's bytes.
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        // A radius above half the shorter side would not fit the box, so it is capped there.
        const double r = std::min({radius, box.width() / 2, box.height() / 2});
        QPainterPath shape;
        shape.addRoundedRect(QRectF(QPointF(extent, extent), box), r, r);
        painter.fillPath(shape, Qt::black);
    }
    // The mask is in device pixels, so the logical sigma has to be scaled as well.
    boxBlurAlpha(alpha, shadowSigma(blur) * scale);

    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(color);
    {
        QPainter painter(&picture);
        // DestinationIn keeps the flat colour only in proportion to the mask's alpha.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, alpha);
    }
    // Set only after painting, because a painter on an image with a ratio would scale its
    // coordinates.
    picture.setDevicePixelRatio(scale);
    const int cost = std::max<int>(1, static_cast<int>(picture.sizeInBytes() / 1024));
    // The cache owns the new copy and may drop it at any time, so the caller gets its own QImage.
    shadowCache().insert(key, new QImage(picture), cost);
    return picture;
}

void BlurredShadowItem::paint(QPainter *painter)
{
    const int margin = extent();
    // An item smaller than twice the margin yields an empty box, and nothing is drawn.
    const QSizeF box(width() - 2 * margin, height() - 2 * margin);
    const double scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QImage picture = render(box, m_radius, m_blur, m_color, scale);
    if (!picture.isNull())
        painter->drawImage(QPointF(0, 0), picture);
}

} // namespace melodeck
