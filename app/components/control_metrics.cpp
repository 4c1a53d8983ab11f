/*
 * Gives QML one object to call for numbers and colours that C++ helpers mostly work out, with a
 * few simple formulas computed right here. The object holds no state of its own. Structs from the
 * helpers are unpacked into maps and lists under string keys, while look maps from QML are packed
 * into the helpers' structs by position, so both the key names and the order of the entries
 * matter.
 */
#include "components/control_metrics.h"

#include "components/button_palette.h"
#include "components/chord_spans.h"
#include "components/floating_panel_shadow.h"
#include "components/refresh_indicator.h"
#include "components/responsive_layout.h"
#include "components/segmented_track.h"
#include "components/snap_scroll_physics.h"
#include "components/staged_top_reveal.h"
#include "components/tab_scroll.h"
#include "components/waveform_bars.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {
// A missing key, or a value that does not convert to a colour, gives an invalid QColor, which
// isValid() tells apart from a real colour, transparent included.
QColor colorAt(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    return value.isValid() ? value.value<QColor>() : QColor();
}
} // namespace

int ControlMetrics::waveformBarCount(int requested) const
{
    return WaveformBars::barCount(requested);
}

double ControlMetrics::waveformBarWidth(double size) const
{
    return WaveformBars::barWidth(size);
}

double ControlMetrics::waveformBarSideSpace(double size) const
{
    return WaveformBars::barSideSpace(size);
}

// The helper gives a share of the size: 0.5 at size 40 makes a bar 20 high.
double ControlMetrics::waveformBarHeight(int bar, double t, double size) const
{
    return WaveformBars::barHeightFraction(bar, t) * size;
}

int ControlMetrics::segmentedIndex(const QVariantList &values, const QVariant &selected) const
{
    return SegmentedTrack::selectedIndex(values, selected);
}

double ControlMetrics::segmentWidth(double trackWidth, int itemCount) const
{
    return SegmentedTrack::segmentWidth(trackWidth, itemCount);
}

double ControlMetrics::tabScrollTarget(double currentOffset, double viewportWidth, double tabLeft,
                                       double tabWidth, double minOffset, double maxOffset) const
{
    // The helper's empty result becomes NaN because a double has no empty state. Callers must test
    // it with isNaN(), since NaN equals nothing, itself included. The namespace qualifier is
    // needed: inside the class the bare name means this method.
    return melodeck::tabScrollTarget(currentOffset, viewportWidth, tabLeft, tabWidth, minOffset,
                                     maxOffset)
        .value_or(std::numeric_limits<double>::quiet_NaN());
}

// The physics object is built anew for each call, so no extent or spacing carries over.
double ControlMetrics::snapTarget(double pixels, double velocity, double itemExtent,
                                  double spacing) const
{
    return SnapScrollPhysics{itemExtent, spacing}.targetPixels(pixels, velocity);
}

int ControlMetrics::responsiveVariant(double width) const
{
    return ResponsiveLayout::variantFor(width);
}

bool ControlMetrics::isMobile(double screenWidth) const
{
    return ResponsiveLayout::isMobileScreen(screenWidth);
}

QRectF ControlMetrics::bottomShadowClip(double width, double height) const
{
    return melodeck::bottomShadowClip(QSizeF(width, height));
}

QVariantList ControlMetrics::panelShadows() const
{
    QVariantList list;
    // Shadows keep the helper's order, and each offset is split into two plain numbers for QML.
    for (const BoxShadow &shadow : floatingPanelShadows()) {
        list.append(QVariantMap{{u"color"_s, shadow.color},
                                {u"offsetX"_s, shadow.offset.x()},
                                {u"offsetY"_s, shadow.offset.y()},
                                {u"blurRadius"_s, shadow.blurRadius},
                                {u"spread"_s, shadow.spread}});
    }
    return list;
}

// Moves from two widths left at phase 0, through no offset at 0.5, to two widths right at phase 1:
// -200, 0 and 200 for a width of 100.
double ControlMetrics::shimmerOffset(double width, double phase) const
{
    return 4 * width * (phase - 0.5);
}

// At exactly 40 the title is still hidden.
bool ControlMetrics::appBarTitleVisible(double scrollOffset) const
{
    return scrollOffset > 40;
}

QVariantMap ControlMetrics::appButtonColors(const QVariantMap &look) const
{
    // The braces fill the helper's argument by position: four colours, then three flags. Swapping
    // two entries of the same type would still compile but mix up their roles. A flag missing from
    // `look` counts as false.
    const AppButtonColors colors = melodeck::appButtonColors(
        {colorAt(look, u"primary"_s), colorAt(look, u"secondary"_s), colorAt(look, u"color"_s),
         colorAt(look, u"textColor"_s), look.value(u"disabledLook"_s).toBool(),
         look.value(u"destructive"_s).toBool(), look.value(u"subtle"_s).toBool()});
    return {{u"fillStart"_s, colors.fillStart}, {u"fillEnd"_s, colors.fillEnd},
            {u"text"_s, colors.text},           {u"pressHighlight"_s, colors.pressHighlight},
            {u"border"_s, colors.border},       {u"borderWidth"_s, colors.borderWidth},
            {u"shadow"_s, colors.shadow}};
}

QVariantMap ControlMetrics::iconButtonColors(const QVariantMap &look) const
{
    // Here the order is one colour, six flags, then four colours; the same care with positions
    // applies.
    const AppIconButtonColors colors = melodeck::appIconButtonColors(
        {colorAt(look, u"secondary"_s), look.value(u"plain"_s).toBool(),
         look.value(u"filled"_s).toBool(), look.value(u"active"_s).toBool(),
         look.value(u"pressed"_s).toBool(), look.value(u"hovered"_s).toBool(),
         look.value(u"focused"_s).toBool(), colorAt(look, u"backgroundColor"_s),
         colorAt(look, u"iconColor"_s), colorAt(look, u"borderColor"_s),
         colorAt(look, u"pressedColor"_s)});
    return {{u"fill"_s, colors.fill},
            {u"icon"_s, colors.icon},
            {u"overlay"_s, colors.overlay},
            {u"border"_s, colors.border}};
}

// The radius grows with the button: a size of 40 gives 14.
double ControlMetrics::iconButtonRadius(double size) const
{
    return 0.35 * size;
}

QColor ControlMetrics::pressHighlight(const QColor &fill, const QColor &contrast) const
{
    return buttonPressHighlight(fill, contrast);
}

QColor ControlMetrics::textButtonForeground(const QColor &foreground,
                                            const QColor &disabledForeground, bool enabled,
                                            bool pressed, bool hovered, bool focused) const
{
    // The four flags are all bool, so only their order tells them apart; the compiler would not
    // notice a swap.
    return melodeck::textButtonForeground(foreground, disabledForeground, enabled, pressed, hovered,
                                          focused);
}

double ControlMetrics::refreshProgress(double pulled, double trigger) const
{
    return RefreshIndicator::progress(pulled, trigger);
}

double ControlMetrics::refreshDiameter(double progress) const
{
    return RefreshIndicator::diameter(progress);
}

// ChordTextLayout typesets chords from the same helper's spans, so a QML view using this list
// splits a chord in the same places.
QVariantList ControlMetrics::chordSpans(const QString &chord) const
{
    QVariantList list;
    for (const ChordSpan &span : melodeck::chordSpans(chord)) {
        list.append(QVariantMap{{u"text"_s, span.text},
                                {u"accidental"_s, span.accidental},
                                {u"sizeFactor"_s, span.sizeFactor}});
    }
    return list;
}

QVariantMap ControlMetrics::stagedTopReveal(double v, double slideDistance, double startScale,
                                            double midOpacity) const
{
    // Four doubles in a row: their order is the only thing that gives each its meaning.
    const StagedTopRevealFrame frame =
        stagedTopRevealFrame(v, slideDistance, startScale, midOpacity);
    return {{u"heightFactor"_s, frame.heightFactor},
            {u"opacity"_s, frame.opacity},
            {u"offsetY"_s, frame.offsetY},
            {u"scale"_s, frame.scale}};
}

} // namespace melodeck
