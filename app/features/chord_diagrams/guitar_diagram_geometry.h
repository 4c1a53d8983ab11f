#pragma once

#include <QSizeF>

namespace melodeck {

// Where a guitar diagram draws, in unscaled units, for its form and size.
struct GuitarDiagramGeometry
{
    bool compact = false;
    int rows = 4;
    int firstFret = 1;
    double left = 0;
    double top = 0;
    double gridWidth = 0;
    double gridHeight = 0;
    double dotRadius = 0;
    double markerSize = 0;
    double markerY = 0;
    double openArpeggioY = 0;
    double nutThickness = 0;
    double positionX = 0;
    double positionSize = 0;
    double fingerSize = 0;
    double stringSpacing = 0;
    double fretSpacing = 0;

    static GuitarDiagramGeometry make(bool compact, const QSizeF &size, int rows, int firstFret);

    double stringX(int string) const { return left + string * stringSpacing; }
    // The middle of the fret's row.
    double noteY(int fret) const { return top + (fret - firstFret + 0.5) * fretSpacing; }
    double fretLineY(int line) const { return top + line * fretSpacing; }
    double stringNameY() const { return top + gridHeight + 18; }
};

// The view's size: compact tiles are fixed, normal diagrams follow the width given.
QSizeF guitarCompactSize(int rows, double scale);
double guitarNormalHeight(double width, int rows);

} // namespace melodeck
