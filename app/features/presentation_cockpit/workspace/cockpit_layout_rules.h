#pragma once

#include <optional>

namespace melodeck {

class LyricsPresentationState;

// The responsive grid of the media cards, the custom slide tiles and the slide browser: four,
// three, two or one column of equal width 12 apart, from the width left for the cells.
struct PresentationMediaGridLayout
{
    static constexpr double gap = 12;

    double width = 0;

    int columns() const;
    double cardWidth() const;
};

// The grid of a panel's body: 16 of it stay free for the scroll bar.
PresentationMediaGridLayout presentationGridForBody(double bodyWidth);

// The width of every slide tile of the browser for the browser's body width.
double slideBrowserTileWidth(double bodyWidth);
// The height of a song's tiles in the browser `width` wide: slide tiles of 190 in rows 12
// apart, as many to a row as fit, and the blank end slide's 52 on a row of its own.
double slideBrowserTilesHeight(int slideTiles, bool endTile, double tileWidth, double width);
// The program column beside the working area: 34 % of the row, between 360 and 440.
double programColumnWidth(double rowWidth);
// A custom slide cell and a library card: 10 of padding round a 28 header, a 7 gap and a
// 3:2 preview; the library's panel adds its 20 usage line.
double customSlideCellHeight(double tileWidth);
double mediaLibraryCardHeight(double cardWidth, bool panelMode);

// The timeline's strip shows whole tiles only (220 wide, 10 apart), at least one: the width of
// as many as `available` holds. A tile cut at the strip's edge would cut its live badge.
double timelineViewportWidth(double available);
// The timeline's offset that centres song `songIndex` as nearly as whole tiles allow.
double timelineScrollTarget(int songIndex, double viewportWidth, double maxOffset);
// The browser's offset that centres an item whose top is `itemTop` from the viewport's top.
double centredScrollTarget(double itemTop, double itemHeight, double offset, double viewportHeight,
                           double minOffset, double maxOffset);

// What the browser and the timeline mark: nothing while a custom slide is active, while the
// selection is cleared or without slides.
std::optional<int> selectedBrowserSlideIndex(const LyricsPresentationState &state);
std::optional<int> selectedTimelineSongIndex(const LyricsPresentationState &state);
// The draft slides of one song (its blank end slide included), and the first of them.
int songSlideCount(const LyricsPresentationState &state, int songIndex);
std::optional<int> firstSlideOfSong(const LyricsPresentationState &state, int songIndex);

} // namespace melodeck
