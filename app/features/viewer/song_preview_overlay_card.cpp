/*
 * Fits a portrait card into the given space, shrinking it by width where needed, and applies the
 * full screen or side panel shape last.
 */
#include "features/viewer/song_preview_overlay_card.h"

#include "features/viewer/tools_panel_form.h"

#include <algorithm>

namespace melodeck {

QSizeF songPreviewOverlayCardSize(QSizeF space, bool fullscreen, bool sidePanelOpen)
{
    constexpr double ratio = 0.78;
    const double availableWidth = std::max(space.width() - 48, 320.0);
    const double availableHeight = std::max(space.height() - 32, 420.0);
    double height = std::clamp(availableHeight, 420.0, 1120.0);
    double width = ratio * height;
    // A space of 400 by 800 leaves 352 by 768; the wanted width of 599 does not fit, so the card
    // becomes 352 by about 451.
    if (availableWidth < width) {
        width = availableWidth;
        height = availableWidth / ratio;
    }
    QSizeF card{width, height};
    if (fullscreen)
        card = {availableWidth, availableHeight};
    else if (sidePanelOpen)
        card = {std::clamp(width + wideToolsPanelWidth, 320.0, availableWidth), height};
    // The 320 and 420 floors can exceed a small space, so the result is cut back to it.
    return {std::min(card.width(), space.width()), std::min(card.height(), space.height())};
}

} // namespace melodeck
