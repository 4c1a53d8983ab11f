/*
 * Picks one of three overlay strengths from the primary text colour: 12% when pressed, 6% when
 * hovered or focused, otherwise fully transparent.
 */
#include "theme/app_tap_feedback.h"

#include "theme/app_palette.h"
#include "theme/color_math.h"

namespace melodeck::AppTapFeedback {

QColor overlayColor(bool pressed, bool hovered, bool focused)
{
    const QColor base = QColor::fromRgba(AppPalette::textPrimary);
    if (pressed)
        return withOpacity(base, 0.12);
    if (hovered || focused)
        return withOpacity(base, 0.06);
    return Qt::transparent;
}

} // namespace melodeck::AppTapFeedback
