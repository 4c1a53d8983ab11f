/*
 * Derives the colours of buttons from flags, accent colours and optional overrides, without
 * keeping any state. Each colour is settled by a chain of conditions in which the first match
 * wins, so the order of the tests is the precedence. In appButtonColors the fill comes first,
 * because the text contrast, press highlight and shadow are computed from it.
 */
#include "components/button_palette.h"

#include "core/max_contrast.h"
#include "theme/color_math.h"

namespace melodeck {

namespace {
QColor white(double opacity)
{
    return withOpacity(Qt::white, opacity);
}

// Compares alpha too, so a translucent version of either red does not match.
bool isStandardRed(const QColor &color)
{
    return color.isValid() && (color.rgba() == 0xFFF44336u || color.rgba() == 0xFFFF5252u);
}
} // namespace

// Fills that call for black text get the stronger mix: more of the fill and a brighter white. Any
// other contrast colour takes the second formula.
QColor buttonPressHighlight(const QColor &fill, const QColor &contrast)
{
    if (contrast == QColor(Qt::black))
        return lerpColor(withOpacity(fill, 0.6), white(0.3), 0.5);
    return lerpColor(withOpacity(fill, 0.4), white(0.2), 0.4);
}

AppButtonColors appButtonColors(const AppButtonLook &look)
{
    AppButtonColors colors;
    // Subtle wins over destructive and disabledLook. Here look.color becomes the fill itself; in
    // the next test it only serves to select the red pair.
    if (look.subtle) {
        colors.fillStart = colors.fillEnd = look.color.isValid() ? look.color : white(0.05);
    } else if (look.destructive || isStandardRed(look.color)) {
        colors.fillStart =
            look.disabledLook ? withOpacity(QColor(0xEF4444), 0.4) : QColor(0xEF4444);
        colors.fillEnd = look.disabledLook ? withOpacity(QColor(0xB91C1C), 0.4) : QColor(0xB91C1C);
    } else {
        colors.fillStart = look.disabledLook ? withOpacity(look.primary, 0.4) : look.primary;
        colors.fillEnd = look.disabledLook ? withOpacity(look.secondary, 0.4) : look.secondary;
    }
    // Taken from both ends of the gradient, as the text lies over the whole of it.
    const QColor contrast = maxContrast({colors.fillStart, colors.fillEnd});
    colors.text = look.textColor.isValid() ? look.textColor
                  : look.subtle            ? QColor(0xB0B0CC)
                                           : contrast;
    // Uses the computed contrast and not colors.text, so a caller's text colour leaves the
    // highlight unchanged.
    colors.pressHighlight = buttonPressHighlight(colors.fillStart, contrast);
    if (look.subtle) {
        colors.border = white(0.09);
        colors.borderWidth = 1;
    } else if (look.disabledLook) {
        // borderWidth keeps its default of 0 here.
        colors.border = Qt::transparent;
    } else {
        colors.border = white(0.15);
        colors.borderWidth = 1.2;
    }
    colors.shadow = look.disabledLook || look.subtle ? QColor(Qt::transparent)
                                                     : withOpacity(colors.fillStart, 0.3);
    return colors;
}

AppIconButtonColors appIconButtonColors(const AppIconButtonLook &look)
{
    AppIconButtonColors colors;
    // A caller's colour comes first, then plain, then filled; the rest get a translucent black.
    colors.fill = look.backgroundColor.isValid() ? look.backgroundColor
                  : look.plain                   ? QColor(Qt::transparent)
                  : look.filled                  ? look.secondary
                                                 : withOpacity(Qt::black, 0.3);
    colors.icon = look.iconColor.isValid() ? look.iconColor
                  : look.filled            ? maxContrast({look.secondary})
                                           : QColor(Qt::white);
    const QColor pressColor =
        look.pressedColor.isValid() ? look.pressedColor : withOpacity(look.secondary, 0.16);
    // Pressed is tested before hovered and focused, since a pressed button is usually hovered as
    // well; its default tint is twice as strong, 0.16 against 0.08.
    colors.overlay = look.pressed                   ? pressColor
                     : look.hovered || look.focused ? withOpacity(look.secondary, 0.08)
                                                    : QColor(Qt::transparent);
    // The accent ring of an active button is left out when it is filled, where the faint white
    // border applies instead.
    colors.border = look.borderColor.isValid()    ? look.borderColor
                    : look.plain                  ? QColor(Qt::transparent)
                    : look.active && !look.filled ? withOpacity(look.secondary, 0.58)
                                                  : white(0.08);
    return colors;
}

QColor textButtonForeground(const QColor &foreground, const QColor &disabledForeground,
                            bool enabled, bool pressed, bool hovered, bool focused)
{
    // Disabled comes first, so no pointer or focus state can light up a disabled label.
    if (!enabled)
        return disabledForeground;
    if (pressed)
        return withOpacity(foreground, 0.65);
    if (focused || hovered)
        return QColor(0xF0F0FF);
    return foreground;
}

} // namespace melodeck
