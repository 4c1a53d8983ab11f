/*
 * Computes tile and line widths in pixels, capping them at the space available.
 */
#include "features/chord_diagrams/sequence_metrics.h"

#include <algorithm>

namespace melodeck::SequenceMetrics {

double scaleFor(double zoom)
{
    return std::clamp(zoom, 0.5, 2.0);
}

double guitarTileWidth(double available, double scale)
{
    return std::min((available > 600 ? 90 : 88) * scale, available);
}

double pianoTileWidth(double available, double scale, int whiteKeys)
{
    // Uses the compact key width of 13 plus 8 spare: eight keys need 112 at scale 1.
    return std::min(((whiteKeys > 0 ? whiteKeys : 8) * 13 + 8) * scale, available);
}

double wrapWidth(double available, double scale, bool guitar)
{
    if (!guitar || available > 600)
        return available;
    // At scale 1 this is 3 × 88 + 8 = 272.
    return std::min(available, 3 * guitarTileWidth(available, scale) + 8 * scale);
}

} // namespace melodeck::SequenceMetrics
