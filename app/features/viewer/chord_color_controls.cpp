/*
 * Maps slider values to thumb positions and pointer positions back to values, and derives the
 * colours shown beside them. Both directions share one track length, but the thumb functions
 * return a left edge while the pointer functions take x, so the latter first subtract half of the
 * track's inset. ChordColorMetrics forwards to the free functions so that QML follows the same
 * rules.
 */
#include "features/viewer/chord_color_controls.h"

#include "features/viewer/lyric_colors.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

namespace ChordColorControls {

double hueTrackLength(double width)
{
    // The floor of 1 keeps hueAt from dividing by zero when the bar is 28 wide or narrower.
    return std::max(width - 28, 1.0);
}

double hueThumbLeft(double hue, double width)
{
    return std::clamp(hue, 0.0, 360.0) / 360.0 * hueTrackLength(width);
}

double hueAt(double x, double width)
{
    // At width 388 the track is 360 long: x = 104 gives (104 - 14) / 360 * 360 = hue 90, whose
    // thumb's left edge is at 90. Pointers beyond either end stay at 0 or 360.
    return std::clamp((x - 14) / hueTrackLength(width), 0.0, 1.0) * 360.0;
}

double opacityTrackLength(double width)
{
    return std::max(width - 20, 1.0);
}

double opacityThumbLeft(double opacity, double width)
{
    const double shown = std::clamp(opacity, minOpacity, maxOpacity);
    const double t = std::clamp((shown - minOpacity) / (maxOpacity - minOpacity), 0.0, 1.0);
    return t * opacityTrackLength(width);
}

double opacityAt(double x, double width)
{
    // At width 150 the track is 130 long, so x = 75 is halfway and gives 0.5 * 0.65 + 0.35 =
    // 0.675.
    return std::clamp((x - 10) / opacityTrackLength(width), 0.0, 1.0) * (maxOpacity - minOpacity) +
           minOpacity;
}

QString opacityLabel(double opacity)
{
    return QString::number(std::lround(opacity * 100)) + u'%';
}

namespace {

double linear(double channel)
{
    // Undoes the sRGB transfer curve, because the luminance weights below apply to linear light.
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

bool checkMarkIsBlack(const QColor &color)
{
    // Alpha plays no part. Pure green scores 0.7152 and gets a black mark, pure red 0.2126 and a
    // white one.
    const double luminance = 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
                             0.0722 * linear(color.blueF());
    return luminance > 0.55;
}

} // namespace ChordColorControls

QVariantList ChordColorMetrics::spectrum() const
{
    // Built on the first read and shared by all later ones.
    static const QVariantList colors = [] {
        QVariantList list;
        for (int i = 0; i <= 6; ++i)
            list.append(chordColorForHue(i * 60.0));
        return list;
    }();
    return colors;
}

QColor ChordColorMetrics::hueColor(double hue) const
{
    return chordColorForHue(hue);
}

QColor ChordColorMetrics::stateColor(bool isWhite, double hue, double opacity) const
{
    // A throwaway state lets QML use the very rule that chordColorForState applies to a real
    // viewer state.
    SongPreviewState state;
    state.chordColorIsWhite = isWhite;
    state.chordColorHue = hue;
    state.chordOpacity = opacity;
    return chordColorForState(state);
}

double ChordColorMetrics::hueThumbLeft(double hue, double width) const
{
    return ChordColorControls::hueThumbLeft(hue, width);
}

double ChordColorMetrics::hueAt(double x, double width) const
{
    return ChordColorControls::hueAt(x, width);
}

double ChordColorMetrics::opacityThumbLeft(double opacity, double width) const
{
    return ChordColorControls::opacityThumbLeft(opacity, width);
}

double ChordColorMetrics::opacityAt(double x, double width) const
{
    return ChordColorControls::opacityAt(x, width);
}

QString ChordColorMetrics::opacityLabel(double opacity) const
{
    return ChordColorControls::opacityLabel(opacity);
}

QColor ChordColorMetrics::checkMarkColor(const QColor &color) const
{
    return ChordColorControls::checkMarkIsBlack(color) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace melodeck
