/*
 * Draws one voicing on the shared fretboard: barres first, then for each string a cross, a ring or
 * a dot with its finger number. The order lets the dots and numbers lie over the barres.
 */
#include "features/chord_diagrams/guitar_chord_diagram.h"

#include "features/chord_diagrams/diagram_contrast.h"

#include <QPainter>

namespace melodeck {

void GuitarChordDiagram::setVoicing(const GuitarVoicing &voicing)
{
    if (voicing == m_voicing)
        return;
    m_voicing = voicing;
    Q_EMIT contentChanged();
}

void GuitarChordDiagram::paintContent(QPainter &painter, const GuitarDiagramGeometry &g) const
{
    const double r = g.dotRadius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color());
    for (const GuitarBarre &barre : m_voicing.barres()) {
        // The bar reaches one radius past its outer strings, so its rounded ends coincide with the
        // dots drawn there.
        const double y = g.noteY(barre.fret);
        painter.drawRoundedRect(QRectF(QPointF(g.stringX(barre.firstString) - r, y - r),
                                       QPointF(g.stringX(barre.lastString) + r, y + r)),
                                r, r);
    }
    const QList<int> &frets = m_voicing.frets();
    const QList<int> &fingers = m_voicing.fingers();
    const QColor fingerColor = diagramContrastColor(color());
    for (int string = 0; string < frets.size() && string < 6; ++string) {
        const double x = g.stringX(string);
        const int fret = frets[string];
        if (fret <= 0) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(lightGrey(), 1.5, Qt::SolidLine, Qt::RoundCap));
            const double m = g.markerSize;
            if (fret < 0) {
                painter.drawLine(QPointF(x - m, g.markerY - m), QPointF(x + m, g.markerY + m));
                painter.drawLine(QPointF(x - m, g.markerY + m), QPointF(x + m, g.markerY - m));
            } else {
                painter.drawEllipse(QPointF(x, g.markerY), m, m);
            }
            continue;
        }
        const QPointF centre(x, g.noteY(fret));
        // Set again for each dot because a marker leaves an outline pen and no brush, and
        // drawText() leaves a text pen.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color());
        painter.drawEllipse(centre, r, r);
        // A missing entry counts as 0, and numbers outside 1..4 leave the dot blank.
        const int finger = string < fingers.size() ? fingers[string] : 0;
        if (finger >= 1 && finger <= 4)
            drawText(painter, QString::number(finger), centre, g.fingerSize, 600, fingerColor);
    }
}

} // namespace melodeck
