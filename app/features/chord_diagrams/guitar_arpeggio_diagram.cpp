/*
 * Draws an arpeggio's notes as dots over the grid the base class paints.
 */
#include "features/chord_diagrams/guitar_arpeggio_diagram.h"

#include <QPainter>

namespace melodeck {

void GuitarArpeggioDiagram::setArpeggio(const GuitarArpeggio &arpeggio)
{
    // Equal positions end here without a signal, resize or repaint.
    if (arpeggio.positions() == m_arpeggio.positions())
        return;
    m_arpeggio = arpeggio;
    Q_EMIT contentChanged();
}

void GuitarArpeggioDiagram::paintContent(QPainter &painter, const GuitarDiagramGeometry &g) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color());
    for (const GuitarArpeggioPosition &position : m_arpeggio.positions()) {
        // Fret 2 lands 1.5 spacings below the nut, midway between its fret lines; fret 0 goes
        // above the grid.
        const double y =
            position.fret > 0 ? g.top + (position.fret - 0.5) * g.fretSpacing : g.openArpeggioY;
        painter.drawEllipse(QPointF(g.stringX(position.string), y), g.dotRadius, g.dotRadius);
    }
}

} // namespace melodeck
