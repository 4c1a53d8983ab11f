#include "features/songs/filters_popover_placement.h"

#include <algorithm>

namespace melodeck {

namespace {

constexpr qreal popoverWidth = 520;
constexpr qreal margin = 8;
constexpr qreal leastHeight = 240;

// Like std::clamp, but a range that is empty (a window smaller than the popover) keeps the
// lower bound instead of failing.
qreal clampTo(qreal value, qreal low, qreal high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

FiltersPopoverPlacement filtersPopoverPlacement(const QRectF &anchor, const QSizeF &overlay)
{
    const qreal width = overlay.width();
    const qreal height = overlay.height();
    FiltersPopoverPlacement placement;
    placement.left = clampTo(anchor.right() - popoverWidth, margin, width - popoverWidth - margin);
    placement.top = clampTo(anchor.bottom() + margin, margin, height - margin);
    // Never taller than the overlay allows, whatever the least height says.
    placement.maxHeight =
        std::min(clampTo(height - placement.top - margin, leastHeight, height - 2 * margin),
                 std::max(qreal(0), height - 2 * margin));
    // A button low in the window: the popover moves up so its least height stays inside.
    placement.top =
        std::max(margin, std::min(placement.top, height - margin - placement.maxHeight));
    return placement;
}

} // namespace melodeck
