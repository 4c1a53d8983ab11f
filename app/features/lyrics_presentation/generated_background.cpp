/*
 * Makes random colour backgrounds for a slide style and converts between colours and hues.
 * generatedBackgroundStyle picks a palette, shifts its colours together and derives the scrim from
 * the shifted result, not from the fixed palette. The random values are drawn in a fixed order
 * (palette, angle, three shifts, vignette, glow), so adding or moving a draw changes the
 * background that a given random sequence produces.
 */
#include "features/lyrics_presentation/generated_background.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace melodeck {

namespace {

// Just below 360, where the hue circle would meet 0 again, so the top of the range stays distinct
// from its start.
constexpr double kMaxHue = 359.999;
constexpr double kSaturatedEnough = 0.08;

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted, green
// the most. Black gives 0 and white 1.
double relativeLuminance(QRgb color)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(color)) + 0.7152 * channel(qGreen(color)) +
           0.0722 * channel(qBlue(color));
}

double hueOf(const QColor &color)
{
    const double hue = color.hsvHueF();
    // Qt gives −1 for an achromatic colour.
    return hue < 0 ? 0.0 : hue * 360.0;
}

} // namespace

const QList<QList<QRgb>> &generatedBackgroundPalettes()
{
    // Built once and handed out by reference. The order within a row matters: its first colour,
    // once shifted, becomes the style's plain background colour.
    static const QList<QList<QRgb>> palettes{
        {0xFF063452, 0xFF0EA5E9, 0xFF8B5CF6, 0xFFF472B6, 0xFFFFD166},
        {0xFF3B0B4F, 0xFF7C3AED, 0xFFF97316, 0xFFFFD166, 0xFF2DD4BF},
        {0xFF064E3B, 0xFF14B8A6, 0xFF22C55E, 0xFF93C5FD, 0xFFF0FDFA},
        {0xFF4A0817, 0xFFDC2626, 0xFFF59E0B, 0xFFFB7185, 0xFFFFEDD5},
        {0xFF082F49, 0xFF2563EB, 0xFF06B6D4, 0xFFB026FF, 0xFF67E8F9},
        {0xFF334155, 0xFF475569, 0xFF38BDF8, 0xFFE879F9, 0xFFF8FAFC},
        {0xFF312E81, 0xFF4338CA, 0xFFEC4899, 0xFF22D3EE, 0xFFFEF08A},
        {0xFF581C87, 0xFF9333EA, 0xFFFF7A18, 0xFF38BDF8, 0xFFFFE4E6},
        {0xFF134E4A, 0xFF0F766E, 0xFFA855F7, 0xFFFDE68A, 0xFFBAE6FD},
        {0xFF78350F, 0xFF92400E, 0xFFEF4444, 0xFF60A5FA, 0xFFFBBF24}};
    return palettes;
}

double normalizePresentationHue(double hue)
{
    return std::clamp(hue, 0.0, kMaxHue);
}

QRgb presentationColorFromHue(double hue)
{
    return QColor::fromHsvF(normalizePresentationHue(hue) / 360.0, 0.68, 1.0).rgba();
}

std::optional<double> presentationHueOfColor(QRgb color)
{
    const QColor hsv = QColor::fromRgba(color).toHsv();
    const double saturation = hsv.hsvSaturationF();
    // Without this test a grey would report hue 0, which is red, because hueOf maps a missing hue
    // to 0.
    if (saturation < kSaturatedEnough)
        return std::nullopt;
    return normalizePresentationHue(hueOf(hsv));
}

LyricsPresentationStyle generatedBackgroundStyle(const LyricsPresentationStyle &style,
                                                 PresentationRandom &random)
{
    const auto &palettes = generatedBackgroundPalettes();
    // The index goes straight into palettes.at, so nextInt must stay within 0 to size - 1.
    const int index = random.nextInt(int(palettes.size()));
    const double angle = random.nextDouble();
    const QList<QRgb> colors = shiftGeneratedPalette(palettes.at(index), random);
    const QRgb first = colors.first();
    // With nextDouble in 0..1 the vignette lies in 0.24..0.40 and the glow in 0.88..1.0.
    const double vignette = random.nextDouble() * 0.16 + 0.24;
    const double glow = random.nextDouble() * 0.12 + 0.88;
    return style.copyWith({.backgroundColor = first,
                           .backgroundColorHue = hueOf(QColor::fromRgba(first).toHsv()),
                           .backgroundGradientColors = colors,
                           .backgroundGradientAngle = angle,
                           .backgroundVignette = vignette,
                           .backgroundGlow = glow,
                           .backgroundContrastScrim = generatedBackgroundContrastScrim(colors)});
}

QList<QRgb> shiftGeneratedPalette(const QList<QRgb> &palette, PresentationRandom &random)
{
    // Drawn once for the whole palette, so its colours move together. With nextDouble in 0..1 the
    // hue moves by -13 to 13 degrees, the saturation by -0.02 to 0.04 and the value by -0.055 to
    // -0.02.
    const double hueShift = random.nextDouble() * 26 - 13;
    const double saturationShift = random.nextDouble() * 0.06 - 0.02;
    const double valueShift = random.nextDouble() * 0.035 - 0.055;
    QList<QRgb> shifted;
    shifted.reserve(palette.size());
    for (const QRgb color : palette)
        shifted.append(shiftGeneratedColor(color, hueShift, saturationShift, valueShift));
    return shifted;
}

QRgb shiftGeneratedColor(QRgb color, double hueShift, double saturationShift, double valueShift)
{
    const QColor hsv = QColor::fromRgba(color).toHsv();
    // The hue stops at the ends: 355 shifted by 13 gives 359.999, not 8.
    const double hue = normalizePresentationHue(hueOf(hsv) + hueShift);
    // The limits also pull pale colours in. 0xFFF8FAFC has a saturation of about 0.02 and a value
    // of about 0.99, and comes out at 0.7 and 0.9 for the shifts drawn above.
    const double saturation = std::clamp(hsv.hsvSaturationF() + saturationShift, 0.7, 0.98);
    const double value = std::clamp(hsv.valueF() + valueShift, 0.44, 0.9);
    return QColor::fromHsvF(hue / 360.0, saturation, value, 1.0).rgba();
}

double generatedBackgroundContrastScrim(const QList<QRgb> &colors)
{
    // Guards the division by the number of colours below.
    if (colors.isEmpty())
        return 0.0;
    double sum = 0;
    double max = 0;
    int light = 0;
    for (const QRgb color : colors) {
        const double luminance = relativeLuminance(color);
        sum += luminance;
        max = std::max(max, luminance);
        if (luminance > 0.56)
            ++light;
    }
    const double n = double(colors.size());
    // Adds up the average luminance, the brightest colour and the share of light ones. Luminances
    // 0.2 and 0.7 give 0.11 * 0.42 + 0.08 * 0.30 + 0.5 * 0.05, about 0.095. The first two terms
    // are negative for a dark palette, and the clamp turns a negative total into 0.
    const double scrim = (sum / n - 0.34) * 0.42 + (max - 0.62) * 0.30 + (light / n) * 0.05;
    return std::clamp(scrim, 0.0, 0.22);
}

LyricsPresentationStyle withGeneratedColorsOf(const LyricsPresentationStyle &style,
                                              const LyricsPresentationStyle &source)
{
    // These are the fields generatedBackgroundStyle sets, so the two lists must change together;
    // one left out here would mix the values of two backgrounds.
    return style.copyWith({.backgroundColor = source.backgroundColor(),
                           .backgroundColorHue = source.backgroundColorHue(),
                           .backgroundGradientColors = source.backgroundGradientColors(),
                           .backgroundGradientAngle = source.backgroundGradientAngle(),
                           .backgroundVignette = source.backgroundVignette(),
                           .backgroundGlow = source.backgroundGlow(),
                           .backgroundContrastScrim = source.backgroundContrastScrim()});
}

} // namespace melodeck
