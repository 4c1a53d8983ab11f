/*
 * Paints the fretboard shared by the guitar diagrams and keeps the item's implicit size in step
 * with its contents. Property setters emit appearanceChanged and subclasses emit contentChanged;
 * both lead to updateSize() and a repaint. paint() then lays out the geometry afresh, draws the
 * grid and the nut or position number, hands over to paintContent(), and ends with the string
 * names on a normal diagram.
 */
#include "features/chord_diagrams/guitar_canvas_item.h"

#include "theme/app_fonts.h"

#include <QPainter>

namespace melodeck {

GuitarCanvasItem::GuitarCanvasItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Sizing is left to the signal handlers because updateSize() calls rows(), which is still pure
    // virtual while this constructor runs.
    connect(this, &GuitarCanvasItem::appearanceChanged, this, [this] {
        updateSize();
        update();
    });
    connect(this, &GuitarCanvasItem::contentChanged, this, [this] {
        updateSize();
        update();
    });
}

void GuitarCanvasItem::setColor(const QColor &color)
{
    if (color != m_color) {
        m_color = color;
        Q_EMIT appearanceChanged();
    }
}

void GuitarCanvasItem::setCompact(bool compact)
{
    if (compact != m_compact) {
        m_compact = compact;
        Q_EMIT appearanceChanged();
    }
}

void GuitarCanvasItem::setDiagramScale(double scale)
{
    if (!qFuzzyCompare(scale, m_scale)) {
        m_scale = scale;
        Q_EMIT appearanceChanged();
    }
}

void GuitarCanvasItem::setStringNames(const QStringList &names)
{
    if (names != m_stringNames) {
        m_stringNames = names;
        Q_EMIT appearanceChanged();
    }
}

void GuitarCanvasItem::setSemanticLabel(const QString &label)
{
    if (label != m_semanticLabel) {
        m_semanticLabel = label;
        Q_EMIT appearanceChanged();
    }
}

void GuitarCanvasItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The normal height follows from the width, so a change of height alone, such as the one
    // setImplicitHeight() may cause, needs no new sizing.
    if (newGeometry.width() != oldGeometry.width())
        updateSize();
}

void GuitarCanvasItem::updateSize()
{
    if (m_compact) {
        const QSizeF size = guitarCompactSize(rows(), m_scale);
        setImplicitSize(size.width(), size.height());
    } else {
        setImplicitHeight(guitarNormalHeight(width(), rows()));
    }
}

QColor GuitarCanvasItem::lightGrey()
{
    return QColor(0xD0, 0xD0, 0xD8);
}

void GuitarCanvasItem::drawText(QPainter &painter, const QString &text, QPointF centre, double size,
                                int weight, const QColor &color) const
{
    QFont font(AppFonts::display());
    // QFont takes no pixel size of zero or less, so small text stops at 1.
    font.setPixelSize(qMax(1, qRound(size)));
    font.setWeight(QFont::Weight(weight));
    painter.setFont(font);
    painter.setPen(color);
    // The box is centred on the point: size 12 at (100, 50) spans 60..140 by 38..62.
    const QRectF box(centre.x() - 40, centre.y() - size, 80, 2 * size);
    painter.drawText(box, Qt::AlignCenter, text);
}

void GuitarCanvasItem::paint(QPainter *painter)
{
    const double scale = m_compact ? m_scale : 1;
    // Ends before the divisions by scale below, and before laying out a grid with no area.
    if (scale <= 0 || width() <= 0 || height() <= 0)
        return;
    painter->save();
    painter->scale(scale, scale);
    // The painter is already scaled, so the layout takes unscaled units: a compact tile with 4
    // rows at scale 2 is 160 by 132 and is laid out as 80 by 66.
    const GuitarDiagramGeometry g = GuitarDiagramGeometry::make(
        m_compact, QSizeF(width() / scale, height() / scale), rows(), firstFret());

    QColor grid(128, 128, 140);
    grid.setAlphaF(0.55);
    painter->setPen(QPen(grid, 1));
    for (int line = 0; line <= g.rows; ++line)
        painter->drawLine(QPointF(g.left, g.fretLineY(line)),
                          QPointF(g.left + g.gridWidth, g.fretLineY(line)));
    for (int string = 0; string < 6; ++string) {
        // Line width falls from 1.7 for string 0, the low E, to 0.9 for string 5.
        painter->setPen(QPen(grid, 1.7 - 0.16 * string));
        painter->drawLine(QPointF(g.stringX(string), g.top),
                          QPointF(g.stringX(string), g.top + g.gridHeight));
    }
    if (showsNut()) {
        painter->setPen(QPen(lightGrey(), g.nutThickness, Qt::SolidLine, Qt::FlatCap));
        painter->drawLine(QPointF(g.left, g.top), QPointF(g.left + g.gridWidth, g.top));
    } else {
        drawText(*painter, positionText(), QPointF(g.positionX, g.top + g.fretSpacing / 2),
                 g.positionSize, 600, lightGrey());
    }
    paintContent(*painter, g);
    if (!m_compact) {
        for (int string = 0; string < m_stringNames.size() && string < 6; ++string)
            drawText(*painter, m_stringNames[string], QPointF(g.stringX(string), g.stringNameY()),
                     12, 400, QColor(0x9A, 0x9A, 0xA8));
    }
    painter->restore();
}

} // namespace melodeck
