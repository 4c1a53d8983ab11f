#pragma once

namespace melodeck::SequenceMetrics {

// The drawing scale of the diagram sequence: the viewer's zoom within 0.5 to 2.0.
double scaleFor(double zoom);
// A guitar tile: 90 × s on wide lines, 88 × s at 600 px or less; never wider than the line.
double guitarTileWidth(double available, double scale);
// A piano tile fits the chord's white keys (8 when it has no voicing).
double pianoTileWidth(double available, double scale, int whiteKeys);
// At 600 px or less, three guitar tiles a line at most.
double wrapWidth(double available, double scale, bool guitar);

} // namespace melodeck::SequenceMetrics
