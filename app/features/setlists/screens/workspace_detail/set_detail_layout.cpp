/*
 * Computes the detail page's geometry from plain sizes without keeping any state. One function
 * arranges the columns, the other slides the overview column between rail and full width, using
 * the width the first one picked.
 */
#include "set_detail_layout.h"

#include <algorithm>

namespace melodeck {

SetDetailBodyLayout setDetailBodyLayout(qreal width, qreal height, qreal shortestSide,
                                        qreal screenHeight)
{
    SetDetailBodyLayout layout;
    layout.sideBySide = width >= 900 || (shortestSide >= 600 && width >= 600);
    layout.overviewWidth = width >= 1120 ? 360 : width >= 900 ? 320 : 292;
    // Unbounded (the loading preview): the window less the chrome above, never below 520.
    layout.rowHeight = height >= 0 ? height : std::max<qreal>(screenHeight - 256, 520);
    return layout;
}

SetDetailCollapseFrame setDetailCollapseFrame(qreal overviewWidth, qreal t)
{
    const qreal clamped = std::clamp<qreal>(t, 0, 1);
    SetDetailCollapseFrame frame;
    // With an overview of 320, t = 0.5 gives 40 + 280 * 0.5 = 180.
    frame.columnWidth = kSetDetailRailWidth + (overviewWidth - kSetDetailRailWidth) * clamped;
    frame.gap = 8 + 10 * clamped;
    frame.overviewInteractive = clamped >= 0.99;
    frame.railInteractive = clamped <= 0.01;
    frame.iconRotation = 180 * (1 - clamped);
    return frame;
}

} // namespace melodeck
