/*
 * Plain arithmetic turns screen, inset and anchor measures into panel widths, top edges and height
 * limits, and a thin object passes the same rules on to QML. The free functions keep no state and
 * take or return an empty optional for an edge that is unset. The invokable methods translate at
 * that border: NaN becomes an empty optional on the way in, an empty optional becomes NaN on the
 * way out, and results with several values travel as a map.
 */
#include "features/viewer/preview_tools_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace PreviewToolsLayout {

double bottomPanelHeightLimit(BottomControlsPanel panel, bool phone, double screenHeight,
                              double topInset, double keyboardInset, bool *fixedHeight)
{
    // The space left between the top inset and the keyboard, less a 12 px gap. A screen of 800
    // with 40 on top and a keyboard of 300 leaves 448; a negative rest counts as 0.
    const double room = std::max(screenHeight - topInset - keyboardInset - 12, 0.0);
    double limit = std::min(0.68 * screenHeight, 620.0);
    bool fixed = panel == BottomControlsPanel::addSong;
    // These two panels take the whole room on a phone, so their height follows the keyboard. The
    // default limit ignores both insets: on a screen of 800 it stays at 544 whatever the keyboard
    // covers.
    if (phone &&
        (panel == BottomControlsPanel::addSong || panel == BottomControlsPanel::requestSong)) {
        limit = room;
        fixed = true;
    } else if (phone && panel == BottomControlsPanel::diagrams) {
        limit = std::min(room, 620.0);
    } else if (phone && panel == BottomControlsPanel::recordings) {
        // With a room of 448 on a screen of 800 the room wins over 544; with the keyboard closed
        // the 68 % share wins again.
        limit = std::min({room, 0.68 * screenHeight, 620.0});
    }
    if (fixedHeight)
        *fixedHeight = fixed;
    return limit;
}

double bottomCardWidth(bool toolsPanelActive, double availableWidth)
{
    const double cap = toolsPanelActive ? bottomActivePanelMaxWidth : bottomPlainPanelMaxWidth;
    return std::max(std::min(cap, availableWidth), 0.0);
}

double tabletPanelWidth(double screenWidth)
{
    return std::min(std::max(screenWidth - 24, 0.0), tabletPanelMaxWidth);
}

double tabletPanelTop(const TabletPanelPlacement &placement)
{
    // Only the top edge is consulted, so a placement with just a bottom edge also answers 64.
    return placement.top.value_or(64);
}

double tabletPanelHeightLimit(const TabletPanelPlacement &placement, double stackHeight,
                              double bottomInset)
{
    // A bottom edge counts only when no top is set; with both set the top decides. In the other
    // case a stack of 700, a top of 64 and an inset of 20 leave 700 - 64 - 32 = 604.
    if (placement.bottom && !placement.top)
        return std::max(stackHeight - 16 - *placement.bottom, 0.0);
    return std::max(stackHeight - tabletPanelTop(placement) - (bottomInset + 12), 0.0);
}

namespace {

// A clamp that keeps the lower bound when the range is empty.
double clampedTo(double value, double low, double high)
{
    // std::clamp is undefined when high is below low, which happens here once the overlay is
    // narrower than the popover and its margins.
    return high < low ? low : std::clamp(value, low, high);
}

} // namespace

ToolsPopoverPlacement toolsPopoverPlacement(const QRectF &anchor, const QSizeF &overlay,
                                            std::optional<QRectF> stack,
                                            std::optional<double> toolbarTop, double width)
{
    const double w = overlay.width();
    const double h = overlay.height();
    const QRectF room = stack.value_or(QRectF(QPointF(0, 0), overlay));
    ToolsPopoverPlacement placement;
    placement.opensUpward = anchor.center().y() > h / 2;
    // Opening upward, the popover is measured from the toolbar when its top is known, otherwise
    // from the anchor's own top edge.
    const double reference = placement.opensUpward && toolbarTop ? *toolbarTop : anchor.top();
    // With a stack and overlay 1000 wide and a popover of 300, upward gives 500 - 150 = 350 and
    // downward gives min(988, 992) - 300 = 688.
    const double left = placement.opensUpward ? room.center().x() - width / 2
                                              : std::min(room.right() - 12, w - 8) - width;
    placement.left = clampedTo(left, 8, w - width - 8);
    // Bottom is a distance from the overlay's lower edge. For h = 800 and a reference of 700 it is
    // 108, which leaves 8 px above the toolbar; the limit of 684 then puts the highest possible
    // top at 8.
    if (placement.opensUpward)
        placement.bottom = clampedTo(h - reference + 8, 8, h - 8);
    else
        placement.top = clampedTo(anchor.bottom() + 8, 8, h - 8);
    const double limit = placement.opensUpward ? reference - 16 : h - *placement.top - 8;
    // The inner max keeps the upper bound from dropping below 0, so this clamp always has a valid
    // range.
    placement.heightLimit = std::clamp(limit, 0.0, std::max(h - 16, 0.0));
    return placement;
}

} // namespace PreviewToolsLayout

namespace {

std::optional<double> present(double value)
{
    return std::isnan(value) ? std::nullopt : std::optional<double>(value);
}

} // namespace

QVariantMap PreviewToolsMetrics::bottomPanelHeight(const QString &panel, bool phone,
                                                   double screenHeight, double topInset,
                                                   double keyboardInset) const
{
    // A name that yields no panel is sized like the text panel.
    bool fixed = false;
    const double height = PreviewToolsLayout::bottomPanelHeightLimit(
        bottomControlsPanelFromName(panel).value_or(BottomControlsPanel::text), phone, screenHeight,
        topInset, keyboardInset, &fixed);
    return {{u"height"_s, height}, {u"fixed"_s, fixed}};
}

double PreviewToolsMetrics::bottomCardWidth(bool toolsPanelActive, double availableWidth) const
{
    return PreviewToolsLayout::bottomCardWidth(toolsPanelActive, availableWidth);
}

double PreviewToolsMetrics::tabletPanelWidth(double screenWidth) const
{
    return PreviewToolsLayout::tabletPanelWidth(screenWidth);
}

double PreviewToolsMetrics::tabletPanelTop(double top, double bottom) const
{
    return PreviewToolsLayout::tabletPanelTop({present(top), present(bottom)});
}

double PreviewToolsMetrics::tabletPanelHeightLimit(double top, double bottom, double stackHeight,
                                                   double bottomInset) const
{
    return PreviewToolsLayout::tabletPanelHeightLimit({present(top), present(bottom)}, stackHeight,
                                                      bottomInset);
}

QVariantMap PreviewToolsMetrics::popoverPlacement(const QRectF &anchor, double overlayWidth,
                                                  double overlayHeight, const QRectF &stack,
                                                  double toolbarTop, double width) const
{
    const PreviewToolsLayout::ToolsPopoverPlacement placement =
        PreviewToolsLayout::toolsPopoverPlacement(
            anchor, {overlayWidth, overlayHeight},
            stack.isEmpty() ? std::nullopt : std::optional(stack), present(toolbarTop), width);
    // The map has the same keys whichever way the popover opens. NaN never equals itself, so a
    // reader has to test for it with isNaN.
    const double unset = std::numeric_limits<double>::quiet_NaN();
    return {{u"left"_s, placement.left},
            {u"top"_s, placement.top.value_or(unset)},
            {u"bottom"_s, placement.bottom.value_or(unset)},
            {u"heightLimit"_s, placement.heightLimit},
            {u"opensUpward"_s, placement.opensUpward}};
}

} // namespace melodeck
