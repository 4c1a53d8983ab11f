/*
 * Derives card sizes from the width left after the gaps between columns, and picks the column
 * count by width.
 */
#include "features/songbooks/rules/songbook_grid_geometry.h"

#include <algorithm>

namespace melodeck {

double SongbookGridGeometry::cardWidth(double availableWidth) const
{
    // Three columns in 800 with spacing 18 leave 764, so a card is about 254.7 wide.
    const double free = availableWidth - spacing * (columns - 1);
    return std::max(0.0, free / columns);
}

double SongbookGridGeometry::cardHeight(double availableWidth) const
{
    return cardWidth(availableWidth) / aspectRatio;
}

SongbookGridGeometry workspaceSongbookGrid(double availableWidth)
{
    if (availableWidth >= 1180)
        return {5, 0.76, 18};
    if (availableWidth >= 900)
        return {4, 0.72, 18};
    return {3, 0.72, 18};
}

SongbookGridGeometry compactSongbookGrid()
{
    return {2, 5.0 / 7.0, 16};
}

} // namespace melodeck
