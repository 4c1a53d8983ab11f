#pragma once

#include "theme/button_theme_colors.h"

#include <QList>
#include <QRandomGenerator>

#include <optional>

namespace melodeck {

// The 40 accent presets; the position is the index older versions stored.
enum class AppButtonTheme {
    burntAmber,
    indigo,
    modernTeal,
    royalPurple,
    midnightRose,
    oceanBlue,
    lushGarden,
    goldenHour,
    electricViolet,
    midnightCity,
    frostyPearl,
    cyberNeon,
    sunsetMirage,
    nordicPine,
    cherryBlossom,
    deepSea,
    terracottaSun,
    cosmicNebula,
    mintyFresh,
    lavaFlow,
    emberOrange,
    honeyGlow,
    apricotBlaze,
    coralSun,
    copperDusk,
    arcticSky,
    cobaltWave,
    azureMist,
    glacierBlue,
    stormCurrent,
    emeraldIsle,
    seafoamBreeze,
    oliveMoss,
    jadePulse,
    graphiteSteel,
    moonlitSilver,
    obsidianGlow,
    velvetSlate,
    cloudedPearl,
    softStone,
};

inline constexpr int kAppButtonThemeCount = 40;

// Each preset's colours, in declaration order.
const QList<ButtonThemeColors> &appButtonThemes();
const ButtonThemeColors &appButtonThemeColors(AppButtonTheme theme);
// The identifier of the preset as text ("oceanBlue").
QString appButtonThemeName(AppButtonTheme theme);
// The preset at a legacy stored index; none outside 0..39.
std::optional<AppButtonTheme> appButtonThemeAt(qint64 index);

// Red, green and blue as six upper-case hexadecimal digits ("0061FF").
QString appColorHex(const QColor &color);
// The stored form of an accent: "303CFB-A950FB".
QString appButtonThemeStorageValue(const ButtonThemeColors &colors);
// The accent of stored text: a colour pair, a preset name, else indigo. Never fails.
ButtonThemeColors appButtonThemeFromStorageValue(const std::optional<QString> &text);
// A custom accent: the pair with a derived specular colour and the label "profile.theme".
ButtonThemeColors customAppButtonTheme(const QColor &primary, const QColor &secondary);
// Raises the HSV value of a picked colour to at least 0.7.
QColor constrainCustomAppAccentValue(const QColor &hsv);
// A pleasant random custom accent drawn from `random`.
ButtonThemeColors generateAppButtonThemeSuggestion(QRandomGenerator &random);

} // namespace melodeck
