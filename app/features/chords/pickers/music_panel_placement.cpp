/*
 * Chooses between panel and sheet and places the panel, capping its height first because the
 * vertical position depends on it.
 */
#include "features/chords/pickers/music_panel_placement.h"

#include <algorithm>
#include <cmath>

namespace melodeck::MusicPanelPlacement {

bool usesAnchoredPanel(double screenWidth)
{
    // A comparison with NaN is false, so an unknown width needs its own test to get the panel.
    return std::isnan(screenWidth) || screenWidth > 600;
}

double maxPanelHeight(double screenHeight)
{
    return std::max(0.0, screenHeight - 2 * screenMargin);
}

QRectF panelRect(const QRectF &anchor, const QSizeF &screen, double contentHeight)
{
    const double height = std::clamp(contentHeight, 0.0, maxPanelHeight(screen.height()));
    // max before min: a screen narrower than the panel keeps it at the left margin.
    const double x = std::max(screenMargin, std::min(anchor.center().x() - panelWidth / 2,
                                                     screen.width() - panelWidth - screenMargin));
    double y = anchor.bottom() + anchorGap;
    // On a screen 800 high, a 300 panel under an anchor spanning 700 to 740 would end at 1048,
    // past 784, so it moves up to 392.
    if (y + height > screen.height() - screenMargin)
        y = anchor.top() - height - anchorGap;
    y = std::max(screenMargin, std::min(y, screen.height() - height - screenMargin));
    return QRectF(x, y, panelWidth, height);
}

} // namespace melodeck::MusicPanelPlacement
