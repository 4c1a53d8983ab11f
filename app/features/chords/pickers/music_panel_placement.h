#pragma once

#include <QRectF>
#include <QSizeF>

namespace melodeck {

// Where a musical picker opens: a 380-wide panel anchored to the tapped control on
// screens wider than 600, a bottom sheet otherwise.
namespace MusicPanelPlacement {

constexpr double panelWidth = 380;
constexpr double screenMargin = 16;
constexpr double anchorGap = 8;

bool usesAnchoredPanel(double screenWidth);
// The tallest the panel may be in a screen of that height.
double maxPanelHeight(double screenHeight);
// The panel's rectangle: centred under the anchor, above it when it would run off the
// bottom, and kept 16 from every edge.
QRectF panelRect(const QRectF &anchor, const QSizeF &screen, double contentHeight);

} // namespace MusicPanelPlacement

} // namespace melodeck
