/*
 * Forwards each QML request for a role style to the AppTextStyles function of the same name, and
 * builds altered copies of a style from a map of changes. The bridge keeps no state, so what a
 * getter returns rests wholly on AppTextStyles, and what the other methods return also depends on
 * their arguments.
 */
#include "theme/text_styles_bridge.h"

#include "theme/app_text_styles.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace melodeck {

TextStyle TextStylesBridge::displayLarge() const
{
    return AppTextStyles::displayLarge();
}
TextStyle TextStylesBridge::displayMedium() const
{
    return AppTextStyles::displayMedium();
}
TextStyle TextStylesBridge::titleLarge() const
{
    return AppTextStyles::titleLarge();
}
TextStyle TextStylesBridge::titleMedium() const
{
    return AppTextStyles::titleMedium();
}
TextStyle TextStylesBridge::titleSmall() const
{
    return AppTextStyles::titleSmall();
}
TextStyle TextStylesBridge::bodyLarge() const
{
    return AppTextStyles::bodyLarge();
}
TextStyle TextStylesBridge::bodyMedium() const
{
    return AppTextStyles::bodyMedium();
}
TextStyle TextStylesBridge::bodySmall() const
{
    return AppTextStyles::bodySmall();
}
TextStyle TextStylesBridge::labelLarge() const
{
    return AppTextStyles::labelLarge();
}
TextStyle TextStylesBridge::labelMedium() const
{
    return AppTextStyles::labelMedium();
}
TextStyle TextStylesBridge::labelSmall() const
{
    return AppTextStyles::labelSmall();
}
TextStyle TextStylesBridge::button() const
{
    return AppTextStyles::button();
}
TextStyle TextStylesBridge::compactButton() const
{
    return AppTextStyles::compactButton();
}
TextStyle TextStylesBridge::sectionLabel() const
{
    return AppTextStyles::sectionLabel();
}
TextStyle TextStylesBridge::formLabel() const
{
    return AppTextStyles::formLabel();
}
TextStyle TextStylesBridge::settingsTileDescription() const
{
    return AppTextStyles::settingsTileDescription();
}

TextStyle TextStylesBridge::metadata(const QColor &color, bool compact) const
{
    return AppTextStyles::metadata(color, compact);
}

TextStyle TextStylesBridge::songPreviewSection(const QColor &color) const
{
    return AppTextStyles::songPreviewSection(color);
}

TextStyle TextStylesBridge::songPreviewChord(const QColor &color, double fontSize) const
{
    return AppTextStyles::songPreviewChord(color, fontSize);
}

TextStyle TextStylesBridge::songPreviewLyric(const QColor &color, bool emphasized, double fontSize,
                                             bool withChords) const
{
    return AppTextStyles::songPreviewLyric(color, emphasized, fontSize, withChords);
}

// Overwrites just the properties whose key is in the map and ignores keys other than the six
// tested here. With { size: 13 }, a style of size 16 and weight 700 comes back with size 13 and
// weight 700. The presence test matters: value() of a missing key would convert to an empty string
// or 0 and wipe the property.
TextStyle TextStylesBridge::with(const TextStyle &style, const QVariantMap &changes) const
{
    TextStyle result = style;
    if (changes.contains(u"family"_s))
        result.family = changes.value(u"family"_s).toString();
    if (changes.contains(u"size"_s))
        result.size = changes.value(u"size"_s).toDouble();
    if (changes.contains(u"weight"_s))
        result.weight = changes.value(u"weight"_s).toInt();
    // Unset is NaN here, so 0 counts as a set spacing of zero, and a value that can't be converted
    // also ends as 0.
    if (changes.contains(u"letterSpacing"_s))
        result.letterSpacing = changes.value(u"letterSpacing"_s).toDouble();
    if (changes.contains(u"lineHeight"_s))
        result.lineHeight = changes.value(u"lineHeight"_s).toDouble();
    // A colour name or "#rrggbb" string converts as well as a colour value; anything else gives an
    // invalid colour, which means inherited.
    if (changes.contains(u"color"_s))
        result.color = changes.value(u"color"_s).value<QColor>();
    return result;
}

} // namespace melodeck
