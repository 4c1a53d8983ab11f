#pragma once

#include <QString>

namespace melodeck {

// Text sizes and diagram zoom share one scale: points for text (12 to 32), the diagram
// zoom times 18 for diagrams (9 to 36).
constexpr double diagramZoomScale = 18;

double clampPerformanceFontSize(double size);
double clampPreviewZoomSize(bool diagrams, double size);
// The size a pinch shows: the start size scaled by how far the fingers moved apart.
double pinchZoomSize(bool diagrams, double startSize, double startDistance, double currentDistance);
// Whether the label's displayed whole number differs between two sizes (percent for
// diagrams, points for text), so the label is rebuilt only then.
bool zoomLabelNumberChanges(bool diagrams, double shown, double next);
// The label's text: the diagram zoom in percent, or the text size in points.
QString zoomLabelText(bool diagrams, double size);

} // namespace melodeck
