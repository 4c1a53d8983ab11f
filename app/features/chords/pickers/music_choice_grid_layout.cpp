/*
 * Fixes the number of rows first, spreads the buttons evenly over them, then derives the button
 * size and centres each row. A count of zero or less gives an empty layout.
 */
#include "features/chords/pickers/music_choice_grid_layout.h"

#include <algorithm>
#include <cmath>

namespace melodeck {

MusicChoiceGridLayout MusicChoiceGridLayout::compute(double width, int count)
{
    MusicChoiceGridLayout layout;
    if (count <= 0)
        return layout;
    // 46n - 2 is n buttons of 44 plus n - 1 gaps of 2; five buttons need 228.
    const bool oneRow = width >= 46.0 * count - 2;
    if (oneRow)
        layout.gap = std::clamp((width - 44.0 * count) / (count < 2 ? 1 : count - 1), 2.0, 6.0);
    // The last button needs no gap, hence the added 6: a width of 300 gives 306 / 50, so 6 per
    // row.
    const int rowLimit = std::clamp(int(std::floor((width + 6) / 50)), 1, count);
    layout.rows = oneRow ? 1 : (count + rowLimit - 1) / rowLimit;
    // Evens out the rows: 7 buttons at width 300 need 2 rows, set as 4 and 3, not 6 and 1.
    layout.columns = (count + layout.rows - 1) / layout.rows;
    layout.buttonSize =
        std::clamp((width - (layout.columns - 1) * layout.gap) / layout.columns, 44.0, 48.0);
    for (int row = 0; row < layout.rows; ++row) {
        const int first = row * layout.columns;
        const int inRow = std::min(layout.columns, count - first);
        const double rowWidth = inRow * layout.buttonSize + (inRow - 1) * layout.gap;
        const double left = (width - rowWidth) / 2;
        const double top = row * (layout.buttonSize + rowSpacing);
        for (int i = 0; i < inRow; ++i)
            layout.positions.append(QPointF(left + i * (layout.buttonSize + layout.gap), top));
    }
    layout.height = layout.rows * layout.buttonSize + (layout.rows - 1) * rowSpacing;
    return layout;
}

} // namespace melodeck
