#pragma once

#include <QRectF>
#include <QSizeF>

namespace melodeck {

// Where the workspace's filters popover stands: under its button, its right edge near the
// button's, inside the overlay.
struct FiltersPopoverPlacement
{
    qreal left = 0;
    qreal top = 0;
    qreal maxHeight = 0;

    friend bool operator==(const FiltersPopoverPlacement &,
                           const FiltersPopoverPlacement &) = default;
};

FiltersPopoverPlacement filtersPopoverPlacement(const QRectF &anchor, const QSizeF &overlay);

} // namespace melodeck
