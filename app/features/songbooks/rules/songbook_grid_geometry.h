#pragma once

namespace melodeck {

struct SongbookGridGeometry
{
    int columns = 2;
    // Card width divided by card height.
    double aspectRatio = 5.0 / 7.0;
    double spacing = 16;

    // The card size for the grid's available width (its side insets already taken off).
    double cardWidth(double availableWidth) const;
    double cardHeight(double availableWidth) const;

    friend bool operator==(const SongbookGridGeometry &, const SongbookGridGeometry &) = default;
};

// The workspace library's grid: 5, 4 or 3 columns by width, 18 apart.
SongbookGridGeometry workspaceSongbookGrid(double availableWidth);
// The compact library's grid: two columns of 5:7 cards, 16 apart.
SongbookGridGeometry compactSongbookGrid();

} // namespace melodeck
