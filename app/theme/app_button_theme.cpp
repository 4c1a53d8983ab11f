/*
 * Holds the accent presets and converts accents to and from their stored text. Three lists run in
 * parallel, the enum, the colour table and the name table, and a preset's position ties them
 * together, so an insertion or a move must be made in all of them alike. Stored text is read as a
 * colour pair first and as a preset name second, with indigo as the last resort. Pairs read from
 * storage and random suggestions both pass through customAppButtonTheme, which derives the third
 * colour from the other two.
 */
#include "theme/app_button_theme.h"

#include "theme/color_math.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

// Built on the first call and kept until the program ends, so the references that
// appButtonThemeColors hands out stay valid.
const QList<ButtonThemeColors> &appButtonThemes()
{
    // Each row is primary, secondary, specular and the label's translation key. Row 5, for
    // example, is ocean blue because AppButtonTheme::oceanBlue has the value 5.
    static const QList<ButtonThemeColors> themes{
        {QColor::fromRgba(0xFFFF5F6D), QColor::fromRgba(0xFFFFC371), QColor::fromRgba(0xFFFFE0B2),
         u"profile.themes.burnt_amber"_s},
        {QColor::fromRgba(0xFF303CFB), QColor::fromRgba(0xFFA950FB), QColor::fromRgba(0xFFE9E7FF),
         u"profile.themes.indigo"_s},
        {QColor::fromRgba(0xFF008080), QColor::fromRgba(0xFF2ECC71), QColor::fromRgba(0xFFD1FAE5),
         u"profile.themes.modern_teal"_s},
        {QColor::fromRgba(0xFF8E2DE2), QColor::fromRgba(0xFF4A00E0), QColor::fromRgba(0xFFF3E8FF),
         u"profile.themes.royal_purple"_s},
        {QColor::fromRgba(0xFFDA4453), QColor::fromRgba(0xFF89216B), QColor::fromRgba(0xFFFCE7F3),
         u"profile.themes.midnight_rose"_s},
        {QColor::fromRgba(0xFF2193B0), QColor::fromRgba(0xFF6DD5ED), QColor::fromRgba(0xFFE0F2FE),
         u"profile.themes.ocean_blue"_s},
        {QColor::fromRgba(0xFF134E5E), QColor::fromRgba(0xFF71B280), QColor::fromRgba(0xFFDCFCE7),
         u"profile.themes.lush_garden"_s},
        {QColor::fromRgba(0xFFF2994A), QColor::fromRgba(0xFFF2C94C), QColor::fromRgba(0xFFFEF3C7),
         u"profile.themes.golden_hour"_s},
        {QColor::fromRgba(0xFF4776E6), QColor::fromRgba(0xFF8E54E9), QColor::fromRgba(0xFFEDE9FE),
         u"profile.themes.electric_violet"_s},
        {QColor::fromRgba(0xFF4B5563), QColor::fromRgba(0xFF707B8A), QColor::fromRgba(0xFFE5E7EB),
         u"profile.themes.midnight_city"_s},
        {QColor::fromRgba(0xFFF7FAFC), QColor::fromRgba(0xFFE3E8EF), QColor::fromRgba(0xFFFFFFFF),
         u"profile.themes.frosty_pearl"_s},
        {QColor::fromRgba(0xFF00F2FF), QColor::fromRgba(0xFF0061FF), QColor::fromRgba(0xFFE0F7FA),
         u"profile.themes.cyber_neon"_s},
        {QColor::fromRgba(0xFFF093FB), QColor::fromRgba(0xFFF5576C), QColor::fromRgba(0xFFFAE8FF),
         u"profile.themes.sunset_mirage"_s},
        {QColor::fromRgba(0xFF2D5A27), QColor::fromRgba(0xFF6A994E), QColor::fromRgba(0xFFF1F8E9),
         u"profile.themes.nordic_pine"_s},
        {QColor::fromRgba(0xFFFAD0C4), QColor::fromRgba(0xFFFFD1FF), QColor::fromRgba(0xFFFFF5F5),
         u"profile.themes.cherry_blossom"_s},
        {QColor::fromRgba(0xFF1E3A8A), QColor::fromRgba(0xFF3B82F6), QColor::fromRgba(0xFFEFF6FF),
         u"profile.themes.deep_sea"_s},
        {QColor::fromRgba(0xFFE2725B), QColor::fromRgba(0xFFF4A460), QColor::fromRgba(0xFFFFF7ED),
         u"profile.themes.terracotta_sun"_s},
        {QColor::fromRgba(0xFF614385), QColor::fromRgba(0xFF516395), QColor::fromRgba(0xFFF5F3FF),
         u"profile.themes.cosmic_nebula"_s},
        {QColor::fromRgba(0xFF00B09B), QColor::fromRgba(0xFF96C93D), QColor::fromRgba(0xFFF0FDF4),
         u"profile.themes.minty_fresh"_s},
        {QColor::fromRgba(0xFFCB2D3E), QColor::fromRgba(0xFFEF473A), QColor::fromRgba(0xFFFEF2F2),
         u"profile.themes.lava_flow"_s},
        {QColor::fromRgba(0xFFB84E12), QColor::fromRgba(0xFFE17B22), QColor::fromRgba(0xFFFFEBD9),
         u"profile.themes.ember_orange"_s},
        {QColor::fromRgba(0xFFE0A11B), QColor::fromRgba(0xFFF3C556), QColor::fromRgba(0xFFFFF6DA),
         u"profile.themes.honey_glow"_s},
        {QColor::fromRgba(0xFFE3873B), QColor::fromRgba(0xFFF1B26A), QColor::fromRgba(0xFFFFF0E1),
         u"profile.themes.apricot_blaze"_s},
        {QColor::fromRgba(0xFFD85A4A), QColor::fromRgba(0xFFF09474), QColor::fromRgba(0xFFFFECE7),
         u"profile.themes.coral_sun"_s},
        {QColor::fromRgba(0xFF9F4D2B), QColor::fromRgba(0xFFD47A3E), QColor::fromRgba(0xFFFFE8D8),
         u"profile.themes.copper_dusk"_s},
        {QColor::fromRgba(0xFF5BC0EB), QColor::fromRgba(0xFFA8E6FF), QColor::fromRgba(0xFFF0FBFF),
         u"profile.themes.arctic_sky"_s},
        {QColor::fromRgba(0xFF2B6CB0), QColor::fromRgba(0xFF63B3ED), QColor::fromRgba(0xFFEAF4FF),
         u"profile.themes.cobalt_wave"_s},
        {QColor::fromRgba(0xFF4FACFE), QColor::fromRgba(0xFF8FD3FE), QColor::fromRgba(0xFFEAF7FF),
         u"profile.themes.azure_mist"_s},
        {QColor::fromRgba(0xFF6A85B6), QColor::fromRgba(0xFFBAC8E0), QColor::fromRgba(0xFFF1F5FF),
         u"profile.themes.glacier_blue"_s},
        {QColor::fromRgba(0xFF355C7D), QColor::fromRgba(0xFF6C8EBF), QColor::fromRgba(0xFFE8EEF6),
         u"profile.themes.storm_current"_s},
        {QColor::fromRgba(0xFF0F9B6D), QColor::fromRgba(0xFF3BD389), QColor::fromRgba(0xFFE8FFF5),
         u"profile.themes.emerald_isle"_s},
        {QColor::fromRgba(0xFF2BC0A1), QColor::fromRgba(0xFFA1FFCE), QColor::fromRgba(0xFFEFFFF6),
         u"profile.themes.seafoam_breeze"_s},
        {QColor::fromRgba(0xFF556B2F), QColor::fromRgba(0xFF8FBC6B), QColor::fromRgba(0xFFF2F8E8),
         u"profile.themes.olive_moss"_s},
        {QColor::fromRgba(0xFF00A86B), QColor::fromRgba(0xFF5FE1B3), QColor::fromRgba(0xFFE8FFF7),
         u"profile.themes.jade_pulse"_s},
        {QColor::fromRgba(0xFF66707B), QColor::fromRgba(0xFF8C96A3), QColor::fromRgba(0xFFF3F4F6),
         u"profile.themes.graphite_steel"_s},
        {QColor::fromRgba(0xFFB9C4CF), QColor::fromRgba(0xFFD5DEE8), QColor::fromRgba(0xFFFFFFFF),
         u"profile.themes.moonlit_silver"_s},
        {QColor::fromRgba(0xFF41485A), QColor::fromRgba(0xFF687286), QColor::fromRgba(0xFFE5E7EB),
         u"profile.themes.obsidian_glow"_s},
        {QColor::fromRgba(0xFF59627B), QColor::fromRgba(0xFF818AA4), QColor::fromRgba(0xFFF1F5F9),
         u"profile.themes.velvet_slate"_s},
        {QColor::fromRgba(0xFFDCE3EA), QColor::fromRgba(0xFFF1F4F8), QColor::fromRgba(0xFFFFFFFF),
         u"profile.themes.clouded_pearl"_s},
        {QColor::fromRgba(0xFF92A0AA), QColor::fromRgba(0xFFBCC8D0), QColor::fromRgba(0xFFF8FAFC),
         u"profile.themes.soft_stone"_s},
    };
    return themes;
}

namespace {

// These names are matched against stored preferences, so renaming one makes settings that hold the
// old name fall back to indigo. They follow the enum's order, because the position found here
// indexes the colour table.
const QStringList &presetNames()
{
    static const QStringList names{
        u"burntAmber"_s,     u"indigo"_s,       u"modernTeal"_s,    u"royalPurple"_s,
        u"midnightRose"_s,   u"oceanBlue"_s,    u"lushGarden"_s,    u"goldenHour"_s,
        u"electricViolet"_s, u"midnightCity"_s, u"frostyPearl"_s,   u"cyberNeon"_s,
        u"sunsetMirage"_s,   u"nordicPine"_s,   u"cherryBlossom"_s, u"deepSea"_s,
        u"terracottaSun"_s,  u"cosmicNebula"_s, u"mintyFresh"_s,    u"lavaFlow"_s,
        u"emberOrange"_s,    u"honeyGlow"_s,    u"apricotBlaze"_s,  u"coralSun"_s,
        u"copperDusk"_s,     u"arcticSky"_s,    u"cobaltWave"_s,    u"azureMist"_s,
        u"glacierBlue"_s,    u"stormCurrent"_s, u"emeraldIsle"_s,   u"seafoamBreeze"_s,
        u"oliveMoss"_s,      u"jadePulse"_s,    u"graphiteSteel"_s, u"moonlitSilver"_s,
        u"obsidianGlow"_s,   u"velvetSlate"_s,  u"cloudedPearl"_s,  u"softStone"_s};
    return names;
}

// Brings an angle in degrees into 0 up to but not including 360. std::fmod keeps the sign of its
// input, hence the added turn: -30 stays -30, becomes 330 and remains 330, while 376 becomes 16,
// then 376, then 16 again.
double normalizedHue(double hue)
{
    return std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0);
}

// A tint of the lighter colour of the pair, 78 % of the way to white.
QColor deriveSpecularColor(const QColor &primary, const QColor &secondary)
{
    // On equal luminance the primary is taken. For the pair 303CFB and A950FB the second is
    // lighter, with more red and green and the same blue, so the tint starts from it.
    const QColor lighter =
        relativeLuminance(primary) >= relativeLuminance(secondary) ? primary : secondary;
    return lerpColor(lighter, QColor(Qt::white), 0.78);
}

// Expects digits already checked by the caller, since toUInt returns 0 for unreadable text and the
// result would be black. The OR sets the alpha byte, without which fromRgba would make the colour
// fully transparent.
QColor colorFromHex(const QString &digits)
{
    return QColor::fromRgba(0xFF000000u | digits.toUInt(nullptr, 16));
}

} // namespace

// The value must be one of the enum's, as the list is indexed without a check of its own; a number
// from outside goes through appButtonThemeAt first.
const ButtonThemeColors &appButtonThemeColors(AppButtonTheme theme)
{
    return appButtonThemes().at(static_cast<int>(theme));
}

QString appButtonThemeName(AppButtonTheme theme)
{
    return presetNames().at(static_cast<int>(theme));
}

std::optional<AppButtonTheme> appButtonThemeAt(qint64 index)
{
    // Compared as a 64-bit number before the cast, so a huge stored index cannot wrap round into
    // the valid range. 39 gives softStone, while 40 and -1 give none.
    if (index < 0 || index >= kAppButtonThemeCount)
        return std::nullopt;
    return static_cast<AppButtonTheme>(index);
}

QString appColorHex(const QColor &color)
{
    // The mask drops the alpha byte that rgb() sets, and the zero padding keeps six digits:
    // 0x0061FF would otherwise come out as "61FF", which the stored pair's pattern does not
    // accept.
    return u"%1"_s.arg(color.rgb() & 0xFFFFFFu, 6, 16, QChar(u'0')).toUpper();
}

// Only two colours are written. A preset saved this way comes back as a custom accent, with a
// derived specular colour and the general label in place of its own.
QString appButtonThemeStorageValue(const ButtonThemeColors &colors)
{
    return appColorHex(colors.primary) + u'-' + appColorHex(colors.secondary);
}

ButtonThemeColors appButtonThemeFromStorageValue(const std::optional<QString> &text)
{
    // Either letter case is accepted, but each side needs exactly six digits and nothing may
    // surround the pair, so "#303CFB-A950FB" does not match.
    static const QRegularExpression pair(u"^([0-9a-fA-F]{6})-([0-9a-fA-F]{6})\\z"_s);
    const QString value = text.value_or(QString()).trimmed();
    if (const auto match = pair.match(value); match.hasMatch())
        return customAppButtonTheme(colorFromHex(match.captured(1)),
                                    colorFromHex(match.captured(2)));
    // The name must match in case too: "oceanBlue" finds row 5, while "oceanblue" is not found and
    // ends as indigo.
    if (const qsizetype index = presetNames().indexOf(value); index >= 0)
        return appButtonThemes().at(index);
    // Reached by missing, blank and unknown text alike.
    return appButtonThemeColors(AppButtonTheme::indigo);
}

ButtonThemeColors customAppButtonTheme(const QColor &primary, const QColor &secondary)
{
    return {primary, secondary, deriveSpecularColor(primary, secondary), u"profile.theme"_s};
}

QColor constrainCustomAppAccentValue(const QColor &hsv)
{
    // A colour that is bright enough goes back untouched, in whatever colour model it came.
    if (hsv.valueF() >= 0.7)
        return hsv;
    // Hue, saturation and alpha are kept, so a value of 0.4 becomes 0.7 in the same tone. A grey
    // has the hue -1, which fromHsvF accepts, so black turns into a mid grey.
    return QColor::fromHsvF(hsv.hsvHueF(), hsv.hsvSaturationF(), 0.7, hsv.alphaF());
}

// Each statement draws at most once from the generator, so equal seeds give equal accents;
// reordering the draws changes what a seed yields.
ButtonThemeColors generateAppButtonThemeSuggestion(QRandomGenerator &random)
{
    // No base lies between 48 and 148, and the later shift is at most 6 degrees, which keeps
    // primary hues out of the range from 54 to 142.
    static constexpr int baseHues[] = {6,   18,  34,  48,  148, 164, 180, 196,
                                       212, 228, 246, 264, 282, 302, 322, 340};
    static constexpr int hueSteps[] = {-30, -24, -18, 18, 24, 30};
    const double base = baseHues[random.bounded(16)];
    const double primaryHue = normalizedHue(base + 12 * random.generateDouble() - 6);
    // The second hue lies 18 to 30 degrees away on either side, near enough to blend. The step can
    // cross zero: a primary hue of 0 with a step of -30 gives 330.
    const double secondaryHue = normalizedHue(primaryHue + hueSteps[random.bounded(6)]);
    const double primarySaturation = 0.58 + 0.2 * random.generateDouble();
    // From 0.72 to 0.88, above the 0.7 floor that constrainCustomAppAccentValue sets for picked
    // colours.
    const double primaryValue = 0.72 + 0.16 * random.generateDouble();
    // Less saturated than the primary by 0.02 to 0.1, then limited: a primary at 0.78 could give
    // up to 0.76, which is cut to 0.72.
    const double secondarySaturation =
        std::clamp(primarySaturation - 0.1 + 0.08 * random.generateDouble(), 0.48, 0.72);
    // Brighter than the primary in every case; 0.88 could reach 1.02, and the limit holds it at
    // 0.98, within what fromHsvF accepts.
    const double secondaryValue =
        std::clamp(primaryValue + 0.08 + 0.06 * random.generateDouble(), 0.82, 0.98);
    // fromHsvF takes the hue as a fraction of a turn, hence the division. The result is converted
    // to RGB, the model the presets use.
    return customAppButtonTheme(
        QColor::fromHsvF(primaryHue / 360.0, primarySaturation, primaryValue).toRgb(),
        QColor::fromHsvF(secondaryHue / 360.0, secondarySaturation, secondaryValue).toRgb());
}

} // namespace melodeck
