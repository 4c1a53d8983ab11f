/*
 * Answers QML's requests for colours, font families, gradients and avatar details by handing them
 * to the theme helpers and converting types on the way. Palette entries become QColor values, QML
 * lists become typed lists and an empty e-mail becomes an absent one. No method reads or changes
 * state in the bridge.
 */
#include "theme/theme_bridge.h"

#include "core/max_contrast.h"
#include "theme/app_fonts.h"
#include "theme/app_gradients.h"
#include "theme/app_palette.h"
#include "theme/app_tap_feedback.h"
#include "theme/avatar_theme.h"
#include "theme/color_math.h"
#include "theme/hex_to_color.h"

namespace melodeck {

// fromRgba keeps the alpha byte of the palette entry, whereas the QColor constructor that takes a
// QRgb would ignore it and make the colour opaque. The colour getters below convert the same way.
QColor ThemeBridge::pageBackground() const
{
    return QColor::fromRgba(AppPalette::pageBackground);
}
QColor ThemeBridge::schemeBackground() const
{
    return QColor::fromRgba(AppPalette::schemeBackground);
}
QColor ThemeBridge::surface() const
{
    return QColor::fromRgba(AppPalette::surface);
}
QColor ThemeBridge::card() const
{
    return QColor::fromRgba(AppPalette::card);
}
QColor ThemeBridge::inputFill() const
{
    return QColor::fromRgba(AppPalette::inputFill);
}
QColor ThemeBridge::divider() const
{
    return QColor::fromRgba(AppPalette::divider);
}
QColor ThemeBridge::outline() const
{
    return QColor::fromRgba(AppPalette::outline);
}
QColor ThemeBridge::primary() const
{
    return QColor::fromRgba(AppPalette::primary);
}
QColor ThemeBridge::secondary() const
{
    return QColor::fromRgba(AppPalette::secondary);
}
QColor ThemeBridge::tertiary() const
{
    return QColor::fromRgba(AppPalette::tertiary);
}
QColor ThemeBridge::error() const
{
    return QColor::fromRgba(AppPalette::error);
}
QColor ThemeBridge::textPrimary() const
{
    return QColor::fromRgba(AppPalette::textPrimary);
}
QColor ThemeBridge::textSecondary() const
{
    return QColor::fromRgba(AppPalette::textSecondary);
}
QColor ThemeBridge::textMuted() const
{
    return QColor::fromRgba(AppPalette::textMuted);
}
QString ThemeBridge::fontFamily() const
{
    return AppFonts::display();
}
QString ThemeBridge::symbolFontFamily() const
{
    return AppFonts::symbols();
}
QString ThemeBridge::iconFontFamily() const
{
    return AppFonts::icons();
}

QColor ThemeBridge::overlayColor(bool pressed, bool hovered, bool focused) const
{
    return AppTapFeedback::overlayColor(pressed, hovered, focused);
}

// The melodeck:: prefix is needed to reach the free function. Inside the class the bare name finds
// this method first, so the call would recurse without end. The same holds for maxContrast,
// hexToColor and avatarInitials below; lerp needs no prefix because its helper has another name.
QColor ThemeBridge::withOpacity(const QColor &color, double opacity) const
{
    return melodeck::withOpacity(color, opacity);
}

QColor ThemeBridge::lerp(const QColor &a, const QColor &b, double t) const
{
    return lerpColor(a, b, t);
}

// Each entry is converted on its own, so a QML list may mix colour values with colour strings. An
// entry that can't be converted is still passed on, as an invalid colour.
QColor ThemeBridge::maxContrast(const QVariantList &colors) const
{
    QList<QColor> list;
    for (const QVariant &color : colors)
        list.append(color.value<QColor>());
    return melodeck::maxContrast(list);
}

QColor ThemeBridge::hexToColor(const QString &text) const
{
    return melodeck::hexToColor(text);
}

LinearGradientSpec ThemeBridge::songbookGradient(const QString &coverColor) const
{
    return AppGradients::getSongbookGradient(coverColor);
}

LinearGradientSpec ThemeBridge::avatarGradient(const QString &themeValue) const
{
    return avatarThemeGradient(themeValue);
}

QColor ThemeBridge::avatarForeground(const QString &themeValue) const
{
    return avatarThemeForeground(themeValue);
}

// The e-mail arrives from QML as a plain string, so an empty one stands for none and is handed on
// as nullopt. The names go through unchanged, even when empty.
QString ThemeBridge::avatarInitials(const QString &firstName, const QString &lastName,
                                    const QString &email) const
{
    return melodeck::avatarInitials(firstName, lastName,
                                    email.isEmpty() ? std::nullopt : std::optional(email));
}

} // namespace melodeck
