#include "features/viewer/preview_tools_layout.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace PreviewToolsLayout {

double bottomPanelHeightLimit(BottomControlsPanel panel, bool phone, double screenHeight,
                              double topInset, double keyboardInset, bool *fixedHeight)
{
    const double room = std::max(screenHeight - topInset - keyboardInset - 12, 0.0);
    double limit = std::min(0.68 * screenHeight, 620.0);
    bool fixed = panel == BottomControlsPanel::addSong;
    if (phone &&
        (panel == BottomControlsPanel::addSong || panel == BottomControlsPanel::requestSong)) {
        limit = room;
        fixed = true;
    } else if (phone && panel == BottomControlsPanel::diagrams) {
        limit = std::min(room, 620.0);
    } else if (phone && panel == BottomControlsPanel::recordings) {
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
    return placement.top.value_or(64);
}

double tabletPanelHeightLimit(const TabletPanelPlacement &placement, double stackHeight,
                              double bottomInset)
{
    if (placement.bottom && !placement.top)
        return std::max(stackHeight - 16 - *placement.bottom, 0.0);
    return std::max(stackHeight - tabletPanelTop(placement) - (bottomInset + 12), 0.0);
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

} // namespace melodeck
