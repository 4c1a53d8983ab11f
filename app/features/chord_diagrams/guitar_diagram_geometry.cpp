/*
 * Derives a diagram's drawing positions from its unscaled size and row count, with separate
 * margins for compact and normal ones.
 */
#include "features/chord_diagrams/guitar_diagram_geometry.h"

#include <algorithm>

namespace melodeck {

GuitarDiagramGeometry GuitarDiagramGeometry::make(bool compact, const QSizeF &size, int rows,
                                                  int firstFret)
{
    GuitarDiagramGeometry g;
    g.compact = compact;
    g.rows = rows;
    g.firstFret = firstFret;
    g.left = compact ? 20 : 38;
    g.top = compact ? 18 : 34;
    g.gridWidth = size.width() - g.left - (compact ? 6 : 22);
    g.gridHeight = size.height() - g.top - (compact ? 4 : 30);
    g.stringSpacing = g.gridWidth / 5;
    g.fretSpacing = g.gridHeight / rows;
    const double s = g.stringSpacing;
    // An 80 wide compact tile has spacing 54 / 5 = 10.8 and radius 4.9; at spacing 52 a normal
    // radius of 14.04 is held to 12.
    g.dotRadius = compact ? std::clamp(s / 2 - 0.5, 2.0, 5.0) : std::clamp(0.27 * s, 7.0, 12.0);
    g.markerSize = compact ? 2.5 : 4.5;
    g.markerY = g.top - (compact ? 10 : 14);
    g.openArpeggioY = g.top - (compact ? 12 : 16);
    g.nutThickness = compact ? 2.5 : 4;
    g.positionX = g.left - (compact ? 12 : 22);
    g.positionSize = compact ? 11 : 14;
    g.fingerSize = compact ? 9 : 11;
    return g;
}

QSizeF guitarCompactSize(int rows, double scale)
{
    // The 22 equals the compact top and bottom margins, 18 + 4, so a row is 11 high before
    // scaling.
    return QSizeF(80 * scale, (rows * 11 + 22) * scale);
}

double guitarNormalHeight(double width, int rows)
{
    return width * rows / 4.48;
}

} // namespace melodeck
