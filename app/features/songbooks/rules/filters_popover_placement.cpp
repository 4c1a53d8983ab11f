#include "features/songbooks/rules/filters_popover_placement.h"

#include <algorithm>

namespace melodeck {

namespace {

constexpr double kWidth = 520;
constexpr double kMargin = 8;
constexpr double kMinHeight = 220;

} // namespace

std::optional<FiltersPopoverPlacement> placeFiltersPopover(const std::optional<QRectF> &anchor,
                                                           const std::optional<QSizeF> &overlay)
{
    if (!anchor || !overlay || overlay->isEmpty())
        return std::nullopt;
    const double overlayWidth = overlay->width();
    const double overlayHeight = overlay->height();
    FiltersPopoverPlacement placement;
    placement.width = std::max(0.0, std::min(kWidth, overlayWidth - 2 * kMargin));
    placement.left = std::clamp(anchor->right() - placement.width, kMargin,
                                std::max(kMargin, overlayWidth - placement.width - kMargin));
    const double tallest = std::max(0.0, overlayHeight - 2 * kMargin);
    const double shortest = std::min(kMinHeight, tallest);
    placement.top =
        std::clamp(anchor->bottom() + kMargin, kMargin, std::max(kMargin, overlayHeight - kMargin));
    placement.maxHeight = std::clamp(overlayHeight - placement.top - kMargin, shortest, tallest);
    // Too little room below the button for the shortest panel: it moves up instead of
    // running off the overlay.
    if (placement.top + placement.maxHeight > overlayHeight - kMargin)
        placement.top = std::max(kMargin, overlayHeight - kMargin - placement.maxHeight);
    return placement;
}

} // namespace melodeck
