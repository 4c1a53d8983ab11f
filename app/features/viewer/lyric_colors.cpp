/*
 * Derives the lyric and chord colours and the chord size from the viewer state, for
 * LyricRenderOptions::from to store. The functions keep no state, so a changed setting shows only
 * once the options are built again.
 */
#include "features/viewer/lyric_colors.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

QColor lyricColorForState(const SongPreviewState &state, bool chorus)
{
    const double alpha = state.dimLyrics ? (chorus ? 0.32 : 0.22) : (chorus ? 1.0 : 0.85);
    return QColor::fromRgbF(1, 1, 1, float(alpha));
}

QColor chordColorForState(const SongPreviewState &state)
{
    QColor color =
        state.chordColorIsWhite ? QColor(Qt::white) : chordColorForHue(state.chordColorHue);
    color.setAlphaF(float(std::clamp(state.chordOpacity, 0.35, 1.0)));
    return color;
}

QColor chordColorForHue(double hue)
{
    // NaN is tested first because std::clamp would pass it through. A hue of 240 becomes 240 / 360
    // = 0.667, the 0 to 1 range fromHsvF takes.
    const double degrees = std::isnan(hue) ? 0.0 : std::clamp(hue, 0.0, 360.0);
    return QColor::fromHsvF(float(degrees / 360.0), 0.68f, 1.0f).toRgb();
}

double chordSizeForLevel(double fontSize, int level)
{
    static constexpr double factors[] = {0.9, 1.08, 1.26, 1.44};
    return fontSize * (level >= 0 && level <= 3 ? factors[level] : factors[1]);
}

} // namespace melodeck
