#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

namespace melodeck {

struct FiltersPopoverPlacement
{
    double left = 0;
    double top = 0;
    double width = 0;
    double maxHeight = 0;

    friend bool operator==(const FiltersPopoverPlacement &,
                           const FiltersPopoverPlacement &) = default;
};

// Where the opened songbook's filters popover goes: under the filter button, right edges
// aligned, 8 from every edge of the overlay. In an overlay too small for a 520-wide,
// 220-high panel the panel narrows to fit, and moves up when there is no room below the
// button. Nothing without an anchor or an overlay.
std::optional<FiltersPopoverPlacement> placeFiltersPopover(const std::optional<QRectF> &anchor,
                                                           const std::optional<QSizeF> &overlay);

} // namespace melodeck
