/*
 * Builds the role text styles, most of them through one helper that takes the measures and colour
 * and adds the display font family. sectionLabel and formLabel start from another role, so a
 * change to that role reaches them wherever they don't override it. settingsTileDescription and
 * songPreviewChord are filled by hand and leave the family at TextStyle's default.
 */
#include "theme/app_text_styles.h"

#include "theme/app_fonts.h"
#include "theme/app_palette.h"

#include <limits>

namespace melodeck::AppTextStyles {

namespace {

// NaN marks a letter spacing left open, unlike 0, which asks for none. It compares unequal even to
// itself, so test it with std::isnan, not ==.
constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

TextStyle inter(double size, int weight, double letterSpacing, double lineHeight, QColor color)
{
    TextStyle style;
    style.family = AppFonts::display();
    style.size = size;
    style.weight = weight;
    style.letterSpacing = letterSpacing;
    style.lineHeight = lineHeight;
    style.color = color;
    return style;
}

QColor rgba(QRgb value)
{
    return QColor::fromRgba(value);
}

} // namespace

TextStyle displayLarge()
{
    return inter(32, 900, -0.8, 1.15, rgba(AppPalette::textPrimary));
}
TextStyle displayMedium()
{
    return inter(28, 900, -0.5, 1.15, rgba(AppPalette::textPrimary));
}
TextStyle titleLarge()
{
    return inter(22, 800, -0.5, 1.25, rgba(AppPalette::textPrimary));
}
TextStyle titleMedium()
{
    return inter(20, 700, kUnset, 1.25, rgba(AppPalette::textPrimary));
}
TextStyle titleSmall()
{
    return inter(16, 800, kUnset, 1.25, rgba(AppPalette::textPrimary));
}
TextStyle bodyLarge()
{
    return inter(16, 500, 0, 1.35, rgba(AppPalette::textPrimary));
}
TextStyle bodyMedium()
{
    return inter(15, 500, 0, 1.35, rgba(AppPalette::textSecondary));
}
TextStyle bodySmall()
{
    return inter(14, 500, kUnset, 1.35, rgba(AppPalette::textMuted));
}
TextStyle labelLarge()
{
    return inter(14, 600, 0.3, 1.25, rgba(AppPalette::textPrimary));
}
TextStyle labelMedium()
{
    return inter(12, 700, 0.5, 1.25, rgba(AppPalette::textSecondary));
}
TextStyle labelSmall()
{
    return inter(11, 700, 1.2, 1.0, rgba(AppPalette::textMuted));
}
TextStyle button()
{
    // {} is an invalid QColor, so the style itself names no colour.
    return inter(16, 700, -0.2, 0, {});
}
TextStyle compactButton()
{
    return inter(10, 900, 1.4, 0, {});
}
TextStyle sectionLabel()
{
    // Family and line height still come from labelSmall. Alpha 140 of 255 is about 55% white.
    return labelSmall()
        .withColor(QColor(255, 255, 255, 140))
        .withSize(12)
        .withWeight(800)
        .withLetterSpacing(1.2);
}
TextStyle formLabel()
{
    return labelLarge().withColor(QColor(255, 255, 255, 153));
}
TextStyle settingsTileDescription()
{
    TextStyle style;
    style.size = 12;
    // Alpha comes first in a QRgb: 0x7F is 127 of 255, about half-opaque white.
    style.color = QColor::fromRgba(0x7FFFFFFF);
    return style;
}
TextStyle metadata(const QColor &color, bool compact)
{
    // An omitted colour arrives as an invalid QColor, so even a transparent one counts as chosen.
    return inter(compact ? 10 : 12, 600, compact ? 0 : 0.5, compact ? 1.0 : 1.25,
                 color.isValid() ? color : rgba(AppPalette::textMuted));
}
TextStyle songPreviewSection(const QColor &color)
{
    return inter(12, 700, 1.2, 0, color);
}
TextStyle songPreviewChord(const QColor &color, double fontSize)
{
    TextStyle style;
    style.size = fontSize;
    style.weight = 700;
    style.lineHeight = 1.2;
    style.color = color;
    return style;
}
TextStyle songPreviewLyric(const QColor &color, bool emphasized, double fontSize, bool withChords)
{
    return inter(fontSize, emphasized ? 500 : 400, kUnset, withChords ? 1.4 : 1.6, color);
}

} // namespace melodeck::AppTextStyles
