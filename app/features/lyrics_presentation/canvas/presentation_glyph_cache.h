#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRectF>

class QPainter;
class QRawFont;

namespace melodeck {

// Draws text with its shadow from glyph pictures it keeps. The raster engine draws glyphs of
// 64 pixels and more as outlines on every paint, and projection sizes are 70 to 90 pixels:
// here each glyph is filled once per size, colour and quarter-pixel position, over its shadow,
// and then only copied. One cache belongs to one painting thread.
class PresentationGlyphCache
{
public:
    // Draws `text` in `font` on one line, aligned horizontally in `box` and centred vertically
    // (as QPainter::drawText with Qt::AlignVCenter | Qt::TextDontClip places it), over its
    // shadow `shadowColor` moved down by `shadowOffset` (0: none).
    void drawText(QPainter &painter, const QRectF &box, Qt::Alignment alignment, const QFont &font,
                  const QColor &color, const QString &text, const QColor &shadowColor,
                  double shadowOffset);

    qsizetype glyphCount() const { return m_glyphs.size(); }

private:
    struct Key
    {
        QString face;
        qreal pixelSize = 0;
        quint32 glyph = 0;
        QRgb color = 0;
        QRgb shadowColor = 0;
        int shadowOffset = 0;
        int subpixel = 0;
        int deviceScale = 0;
        int base = 0;

        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.face, key.pixelSize, key.glyph, key.color, key.shadowColor,
                          key.shadowOffset, key.subpixel, key.deviceScale, key.base);
    }
    struct Glyph
    {
        QImage image;
        QPoint origin; // the image's top left from the glyph's pixel origin
    };

    struct Look
    {
        QColor color;
        QColor shadowColor;
        int shadowOffset = 0; // device pixels
        qreal deviceScale = 1;
    };
    const Glyph &glyphFor(const QRawFont &font, const QString &face, quint32 glyph,
                          const Look &look, int subpixel, qreal base);

    QHash<Key, Glyph> m_glyphs;
    qsizetype m_bytes = 0;
};

} // namespace melodeck
