/*
 * Lays a text out on one line, then copies a picture of each glyph to whole device pixels, with
 * the leftover fraction of a pixel built into the picture. drawText works out the positions and
 * the look, and glyphFor finds the picture by its key or fills a new one. The pictures share one
 * byte count, and passing the limit empties the whole cache before the next new picture.
 */
#include "features/lyrics_presentation/canvas/presentation_glyph_cache.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// A slide's glyphs in two colours at four positions take a few megabytes; past this the
// pictures are dropped and filled again as they are drawn.
constexpr qsizetype kMaxBytes = 48 * 1024 * 1024;
constexpr int kSubpixelSteps = 4;

QString faceOf(const QRawFont &font)
{
    return u"%1|%2|%3|%4"_s.arg(font.familyName(), font.styleName())
        .arg(font.weight())
        .arg(int(font.style()));
}

} // namespace

void PresentationGlyphCache::drawText(QPainter &painter, const QRectF &box, Qt::Alignment alignment,
                                      const QFont &font, const QColor &color, const QString &text,
                                      const QColor &shadowColor, double shadowOffset)
{
    if (text.isEmpty() || color.alpha() == 0)
        return;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return;
    const double width = line.naturalTextWidth();
    double x = box.left();
    if (alignment & Qt::AlignRight)
        x = box.right() - width;
    else if (alignment & Qt::AlignHCenter)
        x = box.left() + (box.width() - width) / 2;
    const QPointF origin(x, box.top() + (box.height() - line.height()) / 2);

    // Glyphs are placed in device pixels; the painted items only scale and move.
    const QTransform device = painter.deviceTransform();
    // The shadow moves by whole device pixels: an offset of 2 at a vertical scale of 1.08 is 2.16
    // and becomes 2.
    const Look look{color, shadowColor, int(std::lround(shadowOffset * device.m22())),
                    device.m11()};
    painter.save();
    // What stays after a reset is the device's own pixel ratio: the pictures carry it too.
    painter.resetTransform();
    const qreal base = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QString face = faceOf(raw);
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
            const QPointF at = device.map(origin + positions.at(i));
            int left = int(std::floor(at.x()));
            // The fraction goes to the nearest quarter: 10.3 gives pixel 10 and step 1, while 10.9
            // rounds to step 4 and carries to pixel 11, step 0. The vertical position is rounded
            // to a whole pixel instead.
            int subpixel = int(std::lround((at.x() - left) * kSubpixelSteps));
            if (subpixel == kSubpixelSteps) {
                ++left;
                subpixel = 0;
            }
            // The reference points into the hash, which the next call may clear or rehash, so it
            // must be used before then.
            const Glyph &glyph = glyphFor(raw, face, indexes.at(i), look, subpixel, base);
            // Dividing by the ratio undoes the scale the painter still applies: device pixel 101
            // at ratio 2 is drawn at 50.5.
            if (!glyph.image.isNull())
                painter.drawImage(QPointF(QPoint(left, int(std::lround(at.y()))) + glyph.origin) /
                                      base,
                                  glyph.image);
        }
    }
    painter.restore();
}

const PresentationGlyphCache::Glyph &
PresentationGlyphCache::glyphFor(const QRawFont &font, const QString &face, quint32 glyph,
                                 const Look &look, int subpixel, qreal base)
{
    // Both scales enter the key as whole thousandths, so values that round alike share a picture.
    const Key key{face,
                  font.pixelSize(),
                  glyph,
                  look.color.rgba(),
                  look.shadowColor.rgba(),
                  look.shadowOffset,
                  subpixel,
                  int(std::lround(look.deviceScale * 1000)),
                  int(std::lround(base * 1000))};
    const auto found = m_glyphs.constFind(key);
    if (found != m_glyphs.cend())
        return *found;
    // Tested before the new picture is added, so the total can pass the limit by one picture.
    if (m_bytes > kMaxBytes) {
        m_glyphs.clear();
        m_bytes = 0;
    }
    Glyph entry;
    const QPainterPath outline = font.pathForGlyph(glyph);
    if (!outline.isEmpty()) {
        // The glyph is scaled first and shifted second, so step 3 stays 0.75 device pixels at
        // every scale.
        QTransform place = QTransform::fromTranslate(double(subpixel) / kSubpixelSteps, 0);
        place.scale(look.deviceScale, look.deviceScale);
        const QPainterPath placed = place.map(outline);
        const bool shadowed = look.shadowColor.alpha() > 0;
        const QRectF bounds =
            placed.boundingRect().adjusted(0, 0, 0, shadowed ? look.shadowOffset : 0);
        const QRect pixels(
            QPoint(int(std::floor(bounds.left())) - 1, int(std::floor(bounds.top())) - 1),
            QPoint(int(std::ceil(bounds.right())) + 1, int(std::ceil(bounds.bottom())) + 1));
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-pixels.topLeft());
        if (shadowed)
            painter.fillPath(placed.translated(0, look.shadowOffset), look.shadowColor);
        painter.fillPath(placed, look.color);
        painter.end();
        // Set after painting, because a painter opened on an image with a ratio would scale by it
        // again.
        image.setDevicePixelRatio(base);
        m_bytes += image.sizeInBytes();
        entry = {std::move(image), pixels.topLeft()};
    }
    // A glyph without an outline, such as a space, is stored with a null image, so its outline is
    // not asked for again while the entry lasts.
    return *m_glyphs.insert(key, std::move(entry));
}

} // namespace melodeck
