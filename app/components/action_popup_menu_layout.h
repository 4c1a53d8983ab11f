#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

namespace melodeck::ActionPopupMenuLayout {

inline constexpr double kScreenMargin = 8;
inline constexpr double kAnchorGap = 8;
inline constexpr double kSwitchTargetSlop = 8;

// What the height estimate needs of one item.
struct ItemExtent
{
    bool dividerBefore = false;
    bool sectionLabel = false;
    bool description = false;
    int descriptionMaxLines = 1;
};

// A list-form row: 48 without a description, else 64 plus 14 for every line above 2.
double rowHeight(bool description, int descriptionMaxLines);
// The menu's height before layout: the card form (with a section title) counts fixed 40 px
// cards 8 px apart under a 28 px title inside 26 px of padding; the list form adds up
// dividers, section labels and rows.
double estimateHeight(const QList<ItemExtent> &items, bool cardForm);

// The menu's left edge: its right edge on the anchor's, or centred on the anchor, kept
// 8 px inside the overlay.
double left(const QRectF &anchor, double overlayWidth, double width, bool centerOnAnchor);
// The standard menu's top: 8 px under the anchor, moved up so that the estimated bottom
// stays 8 px above the overlay's bottom.
double standardTop(const QRectF &anchor, double overlayHeight, double estimate);

// The panel route's placement: its top when below, its distance from the overlay's bottom
// when above, and the room it may fill (the scrolling limit).
struct PanelPlacement
{
    double belowTop = 0;
    double aboveBottom = 0;
    double maxHeight = 0;
    bool operator==(const PanelPlacement &) const = default;
};
PanelPlacement panelPlacement(const QRectF &anchor, double overlayHeight, bool above);

// The first switch target whose anchor, grown by 8 px on every side (right and bottom
// edges excluded), holds `point`; anchors that are not laid out are skipped.
std::optional<int> switchTargetAt(const QPointF &point,
                                  const QList<std::optional<QRectF>> &anchors);

} // namespace melodeck::ActionPopupMenuLayout
