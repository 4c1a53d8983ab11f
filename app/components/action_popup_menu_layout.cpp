/*
 * Computes sizes and positions for the action popup menu from the anchor, the overlay and the
 * items, keeping no state between calls. Results are clamped so that an overlay too small for the
 * menu still gives a usable position.
 */
#include "components/action_popup_menu_layout.h"

#include <algorithm>

namespace melodeck::ActionPopupMenuLayout {

double rowHeight(bool description, int descriptionMaxLines)
{
    if (!description)
        return 48;
    // One or two lines both give 64; four lines give 64 + 14 * 2 = 92.
    return 64 + 14 * std::max(0, descriptionMaxLines - 2);
}

double estimateHeight(const QList<ItemExtent> &items, bool cardForm)
{
    if (cardForm) {
        const auto n = static_cast<double>(items.size());
        // Three cards give 26 + 28 + 120 + 16 = 190. The max stops an empty list from counting a
        // negative gap.
        return 26 + 28 + 40 * n + 8 * std::max(n - 1, 0.0);
    }
    double height = 0;
    for (const ItemExtent &item : items) {
        if (item.dividerBefore)
            height += 14;
        if (item.sectionLabel)
            height += 28;
        height += rowHeight(item.description, item.descriptionMaxLines);
    }
    return height;
}

double left(const QRectF &anchor, double overlayWidth, double width, bool centerOnAnchor)
{
    const double wanted = centerOnAnchor ? anchor.center().x() - width / 2 : anchor.right() - width;
    // std::clamp needs its upper bound to be no smaller than the lower, which the inner max
    // ensures; a menu too wide for the overlay starts at 8.
    return std::clamp(wanted, kScreenMargin,
                      std::max(kScreenMargin, overlayWidth - width - kScreenMargin));
}

double standardTop(const QRectF &anchor, double overlayHeight, double estimate)
{
    const double height = std::clamp(estimate, 0.0, std::max(0.0, overlayHeight - 16));
    return std::clamp(anchor.bottom() + kAnchorGap, kScreenMargin,
                      std::max(kScreenMargin, overlayHeight - height - kScreenMargin));
}

PanelPlacement panelPlacement(const QRectF &anchor, double overlayHeight, bool above)
{
    // The 16 is the anchor gap plus the screen margin.
    const double room = above ? anchor.top() - 16 : overlayHeight - anchor.bottom() - 16;
    return {anchor.bottom() + kAnchorGap, overlayHeight - anchor.top() + kAnchorGap,
            std::clamp(room, 0.0, std::max(0.0, overlayHeight))};
}

std::optional<int> switchTargetAt(const QPointF &point, const QList<std::optional<QRectF>> &anchors)
{
    for (int i = 0; i < anchors.size(); ++i) {
        if (!anchors[i])
            continue;
        const QRectF &a = *anchors[i];
        if (point.x() >= a.left() - kSwitchTargetSlop &&
            point.x() < a.right() + kSwitchTargetSlop && point.y() >= a.top() - kSwitchTargetSlop &&
            point.y() < a.bottom() + kSwitchTargetSlop)
            return i;
    }
    return std::nullopt;
}

} // namespace melodeck::ActionPopupMenuLayout
