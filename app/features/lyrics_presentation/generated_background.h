#pragma once

#include "features/lyrics_presentation/lyrics_presentation_style.h"
#include "features/lyrics_presentation/presentation_random.h"

#include <QList>

namespace melodeck {

// The ten fixed palettes of five colours that generated backgrounds vary.
const QList<QList<QRgb>> &generatedBackgroundPalettes();

// A hue clamped (not wrapped) to 0..359.999.
double normalizePresentationHue(double hue);
// The colour of a hue: HSV at saturation 0.68 and value 1, opaque.
QRgb presentationColorFromHue(double hue);
// The hue a chosen colour gives its hue control, or none when the colour is too grey (below
// saturation 0.08) to move it.
std::optional<double> presentationHueOfColor(QRgb color);

// New colours: a random palette shifted as a whole, a random angle, vignette and glow, and the
// scrim those colours need. The background mode is left to the caller.
LyricsPresentationStyle generatedBackgroundStyle(const LyricsPresentationStyle &style,
                                                 PresentationRandom &random);
QList<QRgb> shiftGeneratedPalette(const QList<QRgb> &palette, PresentationRandom &random);
QRgb shiftGeneratedColor(QRgb color, double hueShift, double saturationShift, double valueShift);
// Extra darkening that keeps light text readable on a light palette: 0..0.22.
double generatedBackgroundContrastScrim(const QList<QRgb> &colors);

// The style with the generated colours of another.
LyricsPresentationStyle withGeneratedColorsOf(const LyricsPresentationStyle &style,
                                              const LyricsPresentationStyle &source);

} // namespace melodeck
