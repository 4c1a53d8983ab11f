#pragma once

#include <optional>

namespace melodeck {

// Where a tab row scrolls so that a tapped tab sits at least 8 px inside the viewport.
// None when the tab already does, or when the move would be under 1 px.
std::optional<double> tabScrollTarget(double currentOffset, double viewportWidth, double tabLeft,
                                      double tabWidth, double minOffset, double maxOffset);

} // namespace melodeck
