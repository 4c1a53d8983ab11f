/*
 * Keeps text size and diagram zoom within their ranges, turns a pinch into a size, and words the
 * label, with one flag choosing between the two scales.
 */
#include "features/viewer/song_zoom_rules.h"

#include "localization/translator.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

double clampPerformanceFontSize(double size)
{
    return std::clamp(size, 12.0, 32.0);
}

double clampPreviewZoomSize(bool diagrams, double size)
{
    return diagrams ? std::clamp(size, 9.0, 36.0) : clampPerformanceFontSize(size);
}

double pinchZoomSize(bool diagrams, double startSize, double startDistance, double currentDistance)
{
    // Guards the division below. Otherwise a start size of 16 with fingers going from 200 to 250
    // apart gives 20.
    if (startDistance <= 0)
        return clampPreviewZoomSize(diagrams, startSize);
    return clampPreviewZoomSize(diagrams, startSize * currentDistance / startDistance);
}

bool zoomLabelNumberChanges(bool diagrams, double shown, double next)
{
    const double factor = diagrams ? 100.0 / diagramZoomScale : 1.0;
    // Compares after rounding: for diagrams, 18 to 18.05 stays at 100, while 18.1 gives 101.
    return std::lround(shown * factor) != std::lround(next * factor);
}

QString zoomLabelText(bool diagrams, double size)
{
    if (diagrams)
        return Tr::t(u"chord_diagrams.zoom_label"_s,
                     {{u"zoom"_s, qlonglong(std::lround(size / diagramZoomScale * 100))}});
    // std::lround returns long, and std::clamp needs one common type, hence the L suffixes.
    return Tr::t(u"preview.text_size"_s) + u' ' +
           QString::number(std::clamp(std::lround(size), 12L, 32L));
}

} // namespace melodeck
